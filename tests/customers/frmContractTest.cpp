/*
 * Drives the contract window end to end in a fresh program folder. It covers installing or keeping
 * the generic RTF template, filling its placeholder words and services marker with the business,
 * the customer and the chosen terms, and writing one contract file per account under
 * Templates/Contracts. The Contract fixture fills the business lines, counts returns to the menu,
 * and offers open and buildAndCreate, which go through Generic (Build), manual entry and Create
 * with the confirmation queued. Tests compare written bytes, the text a reader sees, messages,
 * enabled buttons, accessible names and layout.
 */
#include "customers/frmContract.h"
#include "customers/GenericContract.h"
#include "foundation/ItemRecords.h"
#include "foundation/RichText.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFixture.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

// The template's place relative to the program folder, in the form put, get and path take.
const QString kTemplate = QStringLiteral("/Templates/Contracts/GenericContract.rtf");

// A small template as word processors write them: a header with fonts,
// colours and a generator naming one of the words, the services marker and
// every word, some of them split by control words and groups.
const QByteArray kFixtureHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1 COST "
    "Sans;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;}{\\*\\generator TERMS Writer 2.0;}\r\n";

// The splits are CREATION{\\b DATE}, CONTRACTOR\\b NAME, TERMIN{\\i ATIONS} and COS\\b T, so
// replacement has to look through groups and control words. TERMS and COST appear twice, and the
// marker appears twice, the first time bold inside a group.
QByteArray fixtureBody(const QByteArray& li)
{
    // li is what each \pard carries: nothing in the template, the indents in
    // the loaded document.
    return "\\pard" + li +
           "\\f0\\fs22 Agreement of CREATION{\\b DATE} between CONTRACTOR\\b NAME\\b0  "
           "and UNDERSIGNEDCUSTOMER.\\par\r\n"
           "\\pard " +
           li +
           "{\\b (Insert Services and Prices Here)}\\par\r\n"
           "\\pard " +
           li +
           "Term: TERMS from COMMENCING to TERMIN{\\i ATIONS}, billed FREQUENCY at COST.\\par\r\n"
           "\\pard " +
           li +
           "It will RENEWS. Again: TERMS, COS\\b T\\b0 .\\par\r\n"
           "\\pard " +
           li +
           "CONTRACTORADDRESS\\par\r\n"
           "\\pard " +
           li +
           "CUSTOMERADDRESS\\par\r\n"
           "\\pard " +
           li + "(Insert Services and Prices Here)\\par\r\n}";
}

// The template as an office would keep it: the body with no indents.
const QByteArray kFixture = kFixtureHead + fixtureBody("");

// The customer open uses when none is given; its account number 1001 names the written file
// "Contract - 1001.rtf".
ContractCustomer business()
{
    ContractCustomer c;
    c.acctNo = QStringLiteral("1001");
    c.acctName = QStringLiteral("Greenway Properties");
    c.address1 = QStringLiteral("12 Elm St");
    c.address2 = QStringLiteral("Suite 4");
    c.city = QStringLiteral("Springfield");
    c.state = QStringLiteral("IL");
    c.zip = QStringLiteral("62701");
    c.telephone = QStringLiteral("217-555-0100");
    return c;
}

// One record of the Services file; only the description and the price text are set, so a price can
// be stored as currency or as a plain number.
QByteArray serviceRecord(const QString& description, const QString& price)
{
    ServiceRecord r;
    r.Description = description;
    r.PriceText = price;
    return r.toBytes();
}

// Fixture for the contract window, on top of the fresh program folder.
class Contract : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        auto& b = program().config().txtBusiness;
        b[0] = QStringLiteral("Acme Lawn & Tree");
        b[1] = QStringLiteral("1 Main St");
        b[2] = QString();
        b[3] = QStringLiteral("Springfield");
        b[4] = QStringLiteral("IL");
        b[5] = QStringLiteral("62701");
        // The configuration's business lines are copied into the program variables, so both read
        // alike, with the second address line empty.
        program().vars().gBusiness = b;
        // Counts each return to the menu, so a test can see that the window closed itself.
        program().setShowMenu([this] { ++menuShown; });
    }

    // The customer is set before Show, so the loading that showing triggers already has it; settle
    // lets that loading finish before the test acts.
    frmContract& open(const ContractCustomer& customer = business())
    {
        frmContract& w = program().form<frmContract>();
        w.setCustomer(customer);
        w.Show();
        settle();
        return w;
    }

    // Manual mode, a description and a price, then Build and Create.
    // choose runs after Build, which puts the commencement date back to today.
    void buildAndCreate(frmContract& w, const QString& price = QStringLiteral("150"),
                        const std::function<void()>& choose = {})
    {
        EXPECT_TRUE(UserInput::click(w.cmdGeneric));
        if (choose)
            choose();
        // Manual mode takes the service and the price from the two text boxes instead of the
        // services lists.
        EXPECT_TRUE(UserInput::chooseMenu(w.mnuManual));
        w.txtService->setPlainText(QStringLiteral("Weekly lawn care"));
        w.txtPrice->setText(price);
        // The confirmation is queued before the click that raises it and is answered OK.
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Contract has been Created"));
        EXPECT_TRUE(UserInput::click(w.cmdAddServicetoBody));
    }

    // Reads the written contract as the text a reader sees, so checks ignore RTF markup; the file
    // name is built from the account number.
    QString contractText(const QString& acct = QStringLiteral("1001"))
    {
        return RichText(get(QStringLiteral("/Templates/Contracts/Contract - ") + acct +
                            QStringLiteral(".rtf")))
            .Text();
    }

    int menuShown = 0;
};

// With no template in the folder, opening the window writes the supplied one byte for byte. The
// supplied template must still carry the marker exactly once and every word, because the window
// fills them in.
TEST_F(Contract, LoadInstallsTheSuppliedTemplateOnlyWhereNoneIs)
{
    open();
    EXPECT_EQ(get(kTemplate), GenericContract::templateBytes());

    // The marker once and every word at least once, in the text a reader sees.
    const QString text = RichText(GenericContract::templateBytes()).Text();
    EXPECT_EQ(text.count(QStringLiteral("(Insert Services and Prices Here)")), 1);
    for (const char* key :
         {"CONTRACTORNAME", "UNDERSIGNEDCUSTOMER", "CREATIONDATE", "TERMS", "COMMENCING",
          "TERMINATIONS", "FREQUENCY", "COST", "RENEWS", "CONTRACTORADDRESS", "CUSTOMERADDRESS"})
        EXPECT_TRUE(text.contains(QLatin1String(key))) << key;
}

// An office's own template is left as it is on open, not overwritten by the supplied one.
TEST_F(Contract, AnOfficesOwnTemplateIsKept)
{
    put(kTemplate, kFixture);
    open();
    EXPECT_EQ(get(kTemplate), kFixture);
}

TEST_F(Contract, EveryPlaceholderIsReplacedAndTheRestKeptByteForByte)
{
    put(kTemplate, kFixture);
    frmContract& w = open();
    EXPECT_TRUE(UserInput::click(w.cmdGeneric));
    EXPECT_TRUE(w.cmdAddServicetoBody->isEnabled());
    // Build loads the template with "\\li1440\\ri1080 " after each \\pard and enables Create.
    EXPECT_EQ(w.document().rtf(), kFixtureHead + fixtureBody("\\li1440\\ri1080 "));

    // Jan 31 plus one month lands on Feb 28 in 2027. The creation date stays the fixture's today,
    // 12/14/2026, as the expected text shows.
    buildAndCreate(w, QStringLiteral("150"), [&] {
        w.Calendar1->setSelectedDate(QDate(2027, 1, 31));
        w.cboDuration->setCurrentIndex(0); // 1 Month
        w.lstFrequency->setCurrentRow(1);  // Quarterly
        w.ckRenew->setChecked(true);
    });

    // Values in place of the words' first characters; the groups and control
    // words inside split words stay; the header, the second marker and the
    // line ends are as they were.
    const QByteArray expected =
        kFixtureHead + "\\pard\\li1440\\ri1080 \\f0\\fs22 Agreement of 12/14/2026{\\b } between "
                       "Acme Lawn & Tree\\b \\b0  "
                       "and Greenway Properties.\\par\r\n"
                       "\\pard \\li1440\\ri1080 {\\b Weekly lawn care - $150.00}\\par\r\n"
                       "\\pard \\li1440\\ri1080 Term: 1 Month from 1/31/2027 to 2/28/2027{\\i }, "
                       "billed Quarterly at $150.00.\\par\r\n"
                       "\\pard \\li1440\\ri1080 It will automatically Renew. Again: 1 Month, "
                       "$150.00\\b \\b0 .\\par\r\n"
                       "\\pard \\li1440\\ri1080 Acme Lawn & Tree\\par 1 Main St\\par Springfield, "
                       "IL 62701\\par\r\n"
                       "\\pard \\li1440\\ri1080 Greenway Properties\\par 12 Elm St\\par Suite "
                       "4\\par Springfield, IL 62701\\par\r\n"
                       "\\pard \\li1440\\ri1080 (Insert Services and Prices Here)\\par\r\n}";
    EXPECT_EQ(get(QStringLiteral("/Templates/Contracts/Contract - 1001.rtf")), expected);

    // The message names the full folder of the file, so the user can find it.
    const MessageRequest& done = dialogs().lastMessage();
    EXPECT_EQ(done.title, QStringLiteral("Contract Created"));
    EXPECT_EQ(done.text,
              QStringLiteral("The Contract has been Created\n"
                             "You can modify and Print it Using MicroSoft Word or WordPad\n"
                             "It is named Contract - 1001.rtf and is Located in \n") +
                  folder() +
                  QStringLiteral("/Templates/Contracts\nDo not create another Contract for this "
                                 "Customer\nuntil you have printed this Contract"));
    // Create is disabled once the contract has been written.
    EXPECT_FALSE(w.cmdAddServicetoBody->isEnabled());
    // As if each value had been pasted: the last one stays on the clipboard.
    EXPECT_EQ(desktop().clipboardText(),
              QStringLiteral("Greenway Properties\n12 Elm St\nSuite 4\nSpringfield, IL 62701"));
    // The window shows the contract as text.
    EXPECT_TRUE(w.txtBody->toPlainText().contains(QStringLiteral("Weekly lawn care - $150.00")));
}

// Braces and a backslash in the customer's name are escaped in the RTF, so they read back as
// typed, and a non-ASCII letter survives the round trip.
TEST_F(Contract, CustomerTextIsEscapedAndReadsBackAsTyped)
{
    put(kTemplate, kFixture);
    ContractCustomer c = business();
    c.acctName = QStringLiteral("{Smith & Sons}\\");
    c.address1 = QStringLiteral("Zo\u00eb's Yard");
    frmContract& w = open(c);
    buildAndCreate(w);
    const QString text = contractText();
    EXPECT_TRUE(text.contains(QStringLiteral("between Acme Lawn & Tree and {Smith & Sons}\\.")))
        << text.toStdString();
    // In the address block the lines are joined by \\par, which reads back as line breaks.
    EXPECT_TRUE(text.contains(QStringLiteral("{Smith & Sons}\\\nZo\u00eb's Yard\nSuite 4")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zo\u00eb's Yard")));
    EXPECT_TRUE(get(QStringLiteral("/Templates/Contracts/Contract - 1001.rtf"))
                    .contains("\\{Smith & Sons\\}\\\\"));
}

// Each word is replaced once in the template, so words that arrive inside inserted values stay.
// These are TERMS and the COST in COSTELLO in the name, and TERMS in a typed duration.
TEST_F(Contract, AWordInsideAnInsertedValueStays)
{
    put(kTemplate, kFixture);
    ContractCustomer c = business();
    c.acctName = QStringLiteral("COSTELLO TERMS Ltd");
    frmContract& w = open(c);
    w.cboDuration->setEditText(QStringLiteral("TERMS of 2 seasons"));
    buildAndCreate(w);
    const QString text = contractText();
    EXPECT_TRUE(text.contains(QStringLiteral("and COSTELLO TERMS Ltd.")));
    // A duration typed rather than chosen gets the blank termination line, the same line index -1
    // gets below.
    EXPECT_TRUE(text.contains(QStringLiteral("Term: TERMS of 2 seasons from 12/14/2026 to "
                                             "_____________________, billed Monthly at $150.00.")))
        << text.toStdString();
}

// Index 0 adds one month, 1 three months, 2 six and 3 twelve, and a month end falls back to the
// last day of a shorter month. For example, 11/30/2027 plus three months is 2/29/2028, and
// 2/29/2028 plus twelve months is 2/28/2029; -1 gives the blank line.
TEST_F(Contract, TerminationDateByDuration)
{
    struct Case
    {
        int index;
        QDate from;
        QString expected;
    };
    const Case cases[] = {
        {0, QDate(2027, 1, 31), QStringLiteral("2/28/2027")},
        {0, QDate(2028, 1, 31), QStringLiteral("2/29/2028")},
        {1, QDate(2026, 12, 14), QStringLiteral("3/14/2027")},
        {1, QDate(2027, 11, 30), QStringLiteral("2/29/2028")},
        {2, QDate(2027, 1, 31), QStringLiteral("7/31/2027")},
        {3, QDate(2028, 2, 29), QStringLiteral("2/28/2029")},
        {-1, QDate(2027, 1, 31), QStringLiteral("_____________________")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(frmContract::TerminationText(c.index, c.from), c.expected);
    }
}

// A person's full name is used as it is given, and the customer block leaves out an empty second
// address line.
TEST_F(Contract, AnIndividualIsNamedByTheFullName)
{
    ContractCustomer c = business();
    c.acctName = QStringLiteral("Mr John Q. Public");
    c.address2.clear();
    frmContract& w = open(c);
    EXPECT_EQ(w.lblCustomerName->text(), QStringLiteral("Mr John Q. Public"));
    // No empty line for a missing second address line.
    EXPECT_EQ(w.txtCustomerInfo->toPlainText(),
              QStringLiteral("Mr John Q. Public\n12 Elm St\nSpringfield, IL 62701"));
    buildAndCreate(w);
    const QString text = contractText();
    EXPECT_TRUE(text.contains(QStringLiteral("and Mr John Q. Public (the \"Customer\")")))
        << text.toStdString();
}

// For an address outside the US, lines three and four take the place of the city, state and zip
// line.
TEST_F(Contract, AnInternationalAddressTakesLinesThreeAndFour)
{
    ContractCustomer c = business();
    c.usAddress = false;
    c.address3 = QStringLiteral("Toronto ON");
    c.address4 = QStringLiteral("M5V 2T6 Canada");
    frmContract& w = open(c);
    EXPECT_EQ(
        w.txtCustomerInfo->toPlainText(),
        QStringLiteral("Greenway Properties\n12 Elm St\nSuite 4\nToronto ON\nM5V 2T6 Canada"));
}

// The template is removed only after open, so the window's own install has already run. Build then
// reports the missing file, beeps once, closes back to the menu and writes nothing.
TEST_F(Contract, AMissingTemplateIsReportedAndNothingWritten)
{
    frmContract& w = open();
    QFile::remove(path(kTemplate));
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("The Generic Contract File could not be Found"));
    EXPECT_TRUE(UserInput::click(w.cmdGeneric));
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_FALSE(w.cmdAddServicetoBody->isEnabled());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(QDir(path(QStringLiteral("/Templates/Contracts"))).entryList(QDir::Files).size(), 0);
}

// Account numbers with a slash, a parent-folder name or only spaces are refused before anything is
// written. Each pass reopens the window and queues its own refusal.
TEST_F(Contract, AnUnsafeAccountNumberIsRefused)
{
    for (const QString& acct : {QStringLiteral("12/34"), QStringLiteral("..\\x"),
                                QStringLiteral(".."), QStringLiteral("  ")}) {
        SCOPED_TRACE(acct.toStdString());
        ContractCustomer c = business();
        c.acctNo = acct;
        frmContract& w = open(c);
        dialogs().expectMessage(MsgResult::OK,
                                QStringLiteral("cannot be used to name a Contract file"));
        EXPECT_TRUE(UserInput::click(w.cmdGeneric));
        EXPECT_FALSE(w.cmdAddServicetoBody->isEnabled());
        checkScriptUsed();
    }
    EXPECT_EQ(QDir(path(QStringLiteral("/Templates/Contracts"))).entryList(QDir::Files),
              QStringList{QStringLiteral("GenericContract.rtf")});
    // A slash in the account number would otherwise point the file at a folder outside Contracts.
    EXPECT_FALSE(isFile(QStringLiteral("/Templates/Contract - 12/34.rtf")));
}

// Answering No leaves the old file and closes the window; showing the window again and answering
// Yes lets a new contract replace the old one.
TEST_F(Contract, AnExistingContractIsReplacedOnlyOnYes)
{
    const QString file = QStringLiteral("/Templates/Contracts/Contract - 1001.rtf");
    put(file, "old contract");
    frmContract& w = open();
    dialogs().expectMessage(MsgResult::No, QStringLiteral("A Contract Exists for this Account"));
    EXPECT_TRUE(UserInput::click(w.cmdGeneric));
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Replace Existing Contract"));
    EXPECT_EQ(dialogs().lastMessage().buttons, MsgButtons::YesNo);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(get(file), "old contract");

    w.Show();
    settle();
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("A Contract Exists for this Account"));
    buildAndCreate(w);
    EXPECT_TRUE(contractText().contains(QStringLiteral("Weekly lawn care - $150.00")));
}

// A price that does not read as an amount is refused; Create stays enabled and no file is written.
TEST_F(Contract, APriceThatIsNoAmountIsRefused)
{
    frmContract& w = open();
    EXPECT_TRUE(UserInput::click(w.cmdGeneric));
    EXPECT_TRUE(UserInput::chooseMenu(w.mnuManual));
    w.txtService->setPlainText(QStringLiteral("Pruning"));
    w.txtPrice->setText(QStringLiteral("ten dollars"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Enter the Price as an amount"));
    EXPECT_TRUE(UserInput::click(w.cmdAddServicetoBody));
    EXPECT_TRUE(w.cmdAddServicetoBody->isEnabled());
    EXPECT_FALSE(isFile(QStringLiteral("/Templates/Contracts/Contract - 1001.rtf")));
}

TEST_F(Contract, AFailedWriteIsReportedAndCreateStaysAvailable)
{
    // A folder where the contract file should go: the file cannot be written.
    QDir().mkpath(path(QStringLiteral("/Templates/Contracts/Contract - 1001.rtf")));
    // Create stays enabled after the failed write, and no success message is shown.
    frmContract& w = open();
    EXPECT_TRUE(UserInput::click(w.cmdGeneric));
    EXPECT_TRUE(UserInput::chooseMenu(w.mnuManual));
    w.txtPrice->setText(QStringLiteral("20"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Contract could not be saved."));
    EXPECT_TRUE(UserInput::click(w.cmdAddServicetoBody));
    EXPECT_TRUE(w.cmdAddServicetoBody->isEnabled());
    EXPECT_FALSE(dialogs().messageTexts().join(QString()).contains(
        QStringLiteral("The Contract has been Created")));
}

// With a Services file the window opens in services mode. Choosing a service selects the price on
// the same row, and a price stored as 120 shows as $120.00.
TEST_F(Contract, ServicesListFillsBothCombosInStep)
{
    put(QStringLiteral("/Services.txt"),
        serviceRecord(QStringLiteral("Lawn care"), QStringLiteral("$45.00")) +
            serviceRecord(QStringLiteral("Hedge trimming"), QStringLiteral("120")));
    frmContract& w = open();
    EXPECT_TRUE(w.mnuServices->isEnabled());
    EXPECT_TRUE(w.fraServices->isVisible());
    EXPECT_FALSE(w.fraManual->isVisible());
    ASSERT_EQ(w.cboServices->count(), 2);
    EXPECT_EQ(w.cboPrices->itemText(1), QStringLiteral("$120.00"));
    UserInput::choose(w.cboServices, 1);
    EXPECT_EQ(w.cboPrices->currentText(), QStringLiteral("$120.00"));

    EXPECT_TRUE(UserInput::click(w.cmdGeneric));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Contract has been Created"));
    EXPECT_TRUE(UserInput::click(w.cmdAddServicetoBody));
    EXPECT_TRUE(contractText().contains(QStringLiteral("Hedge trimming - $120.00")));
}

// With no Services file the services menu is disabled and manual entry is shown with its defaults.
TEST_F(Contract, WithoutServicesFileTheWindowOpensInManualMode)
{
    frmContract& w = open();
    EXPECT_FALSE(w.mnuServices->isEnabled());
    EXPECT_TRUE(w.fraManual->isVisible());
    EXPECT_FALSE(w.fraServices->isVisible());
    EXPECT_EQ(w.txtPrice->text(), QStringLiteral("$0.00"));
    EXPECT_EQ(w.cboDuration->currentText(), QStringLiteral("1 Year"));
    EXPECT_EQ(w.lstFrequency->currentItem()->text(), QStringLiteral("Monthly"));
}

// The parts of the window's lists and calendar that the desktop reads as
// controls of their own carry the caption of the control they belong to: the
// duration's box typed into, the calendar's grid of days.
TEST_F(Contract, TheDurationsBoxAndTheCalendarsDaysAreNamedByTheirCaptions)
{
    frmContract& w = open();
    // A part that cannot be found is reported as "(missing)", not dereferenced.
    const auto name = [](QWidget* part) {
        return part ? QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name)
                    : QStringLiteral("(missing)");
    };
    EXPECT_EQ(name(w.cboDuration->lineEdit()), "Select the Contract Duration");
    EXPECT_EQ(name(w.Calendar1->findChild<QAbstractItemView*>()), "Select a Commencement Date");
}

// A date before the fixture's today, 12/14/2026, draws a warning, yet the selection is not put
// back.
TEST_F(Contract, ACommencementDateBeforeTodayIsReportedButKept)
{
    frmContract& w = open();
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Your Calendar Selection is Invalid"));
    UserInput::clickDate(w.Calendar1, QDate(2026, 12, 1));
    EXPECT_EQ(w.Calendar1->selectedDate(), QDate(2026, 12, 1));
}

// Uses the supplied template. 1234.5 becomes $1,234.50, index 1 reads as 3 Months ending
// 3/14/2027, an unchecked Renew reads "will not", and no word or marker is left.
TEST_F(Contract, TheSuppliedTemplateMakesAContractThatReadsRight)
{
    frmContract& w = open();
    w.cboDuration->setCurrentIndex(1);
    buildAndCreate(w, QStringLiteral("1234.5"));
    const QString text = contractText();
    EXPECT_TRUE(text.contains(QStringLiteral("This Service Agreement is made on 12/14/2026 between "
                                             "Acme Lawn & Tree (the \"Contractor\") "
                                             "and Greenway Properties (the \"Customer\").")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Weekly lawn care - $1,234.50")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "This Agreement runs for 3 Months, commencing on 12/14/2026 and ending on 3/14/2027.")));
    EXPECT_TRUE(text.contains(QStringLiteral("will not automatically Renew for a like term")));
    for (const char* key :
         {"CONTRACTORNAME", "UNDERSIGNEDCUSTOMER", "CREATIONDATE", "TERMS", "COMMENCING",
          "FREQUENCY", "COST", "RENEWS", "ADDRESS", "(Insert Services"})
        EXPECT_FALSE(text.contains(QLatin1String(key))) << key;

    // The finished window is shot and its layout and control names are checked, with focus in the
    // body.
    Screenshots shots;
    w.txtBody->setFocus();
    Screenshots::shoot(w, QStringLiteral("frmContract"));
    expectLayoutClean(w);
    expectControlsNamed(w);
}

// The written contract opened by a word processor from the distribution, as
// the user will open it; LibreOffice is not a dependency of the build.
TEST_F(Contract, AWordProcessorReadsTheContract)
{
    // The check is skipped when soffice is not on the search path.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; install it with "
                        "`apt-get install libreoffice-writer-nogui` to run this check";
    frmContract& w = open();
    buildAndCreate(w);
    QTemporaryDir out;
    // A temporary user profile keeps the conversion away from any existing LibreOffice settings.
    QTemporaryDir profile;
    QProcess convert;
    convert.start(soffice,
                  {QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                   QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                   out.path(), path(QStringLiteral("/Templates/Contracts/Contract - 1001.rtf"))});
    // The first start of a headless LibreOffice can be slow, so it gets up to two minutes.
    ASSERT_TRUE(convert.waitForFinished(120000));
    QFile text(out.path() + QStringLiteral("/Contract - 1001.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << convert.readAllStandardError().toStdString();
    const QString read = QString::fromUtf8(text.readAll());
    EXPECT_TRUE(read.contains(QStringLiteral("SERVICE AGREEMENT")));
    EXPECT_TRUE(read.contains(QStringLiteral("between Acme Lawn & Tree (the \"Contractor\") and "
                                             "Greenway Properties")));
    EXPECT_TRUE(read.contains(QStringLiteral("Weekly lawn care - $150.00")));
    // A placeholder left in the text the word processor reads would mean it parsed the file
    // differently from RichText.
    EXPECT_FALSE(read.contains(QStringLiteral("CUSTOMERADDRESS")));
}

} // namespace
