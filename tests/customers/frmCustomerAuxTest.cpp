/*
 * Tests the customer window's data screen: six text boxes per account, each kept in its own file
 * under the account's folder, and six headings shared by all accounts. The DataScreen fixture
 * writes customers, opens the window and chooses the menu entry, and each test then drives the
 * screen's buttons by their index in cmdSaveAux. Tests cover saving and reloading, moving between
 * accounts, the RETAIN box, the large editor, and characters the files cannot hold. Where a test
 * needs a file or folder that refuses access, it makes one, and it skips if the system still lets
 * the access through.
 */
#include "CustomerFixture.h"

#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using namespace UserInput;

namespace {

// The customer window with its data screen opened from the menu entry.
class DataScreen : public CustomerFixture
{
protected:
    // Writes `customers` records, opens the window and chooses the data screen's menu entry. The
    // default of 3 gives the tests a C2 and a C3 to move to. The menu choice is checked with
    // EXPECT, not ASSERT, so the form is returned even if that check fails.
    frmCustomer& openData(int customers = 3)
    {
        putCustomers(customers);
        frmCustomer& form = open();
        EXPECT_TRUE(chooseMenu(form.mnuAux));
        return form;
    }

    // Folder name of data box i, counted from 0: box(3) is "AuxFile3", which the screen calls
    // "Data Box # 4".
    static QString box(int i) { return QStringLiteral("AuxFile%1").arg(i); }
    // Path in the fixture's own form, as put, get and isFile take it; for example, dataFile("C2",
    // 4) gives "/AuxFiles/C2/AuxFile4/Data.txt".
    static QString dataFile(const QString& acct, int i)
    {
        return QStringLiteral("/AuxFiles/%1/AuxFile%2/Data.txt").arg(acct).arg(i);
    }

    // The double-click goes to the viewport, not to the box itself, because a QPlainTextEdit takes
    // its mouse events through its viewport. sendEvent is synchronous, so whatever the
    // double-click shows is already on screen when this returns. No press or release is sent
    // before the double-click event.
    static void doubleClick(QPlainTextEdit* box)
    {
        QWidget* area = box->viewport();
        const QPointF at(area->width() / 2.0, area->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonDblClick, at, area->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &press);
    }
};

} // namespace

// ---------------------------------------------------------------------------
// The screen and its menu entry

TEST_F(DataScreen, TheMenuEntryShowsTheScreenInPlaceOfTheCustomerAndHidesItWithoutSaving)
{
    frmCustomer& form = openData();
    EXPECT_TRUE(form.mnuAux->isEnabled());
    EXPECT_TRUE(form.fraAux->isVisible());
    EXPECT_FALSE(form.txtCustomer[0]->isVisible());
    EXPECT_EQ(form.fraAux->title(), "Data for Customer 1");
    EXPECT_EQ(form.lblAccount->text(), "Customer 1");
    EXPECT_FALSE(form.fraBig->isVisible());
    EXPECT_FALSE(form.ckSaveAux->isChecked());
    // With no headings file, each heading falls back to "Heading #n", counted from 1.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(form.txtHeading[i]->text(), QStringLiteral("Heading #%1").arg(i + 1));

    // Choosing the menu entry a second time hides the screen without saving, so neither the data
    // file nor even the AuxFiles folder comes into being.
    form.txtAux[0]->setPlainText(QStringLiteral("not saved"));
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    EXPECT_FALSE(form.fraAux->isVisible());
    EXPECT_TRUE(form.txtCustomer[0]->isVisible());
    EXPECT_FALSE(isFile(dataFile("C1", 0)));
    EXPECT_FALSE(QFileInfo::exists(path("/AuxFiles")));
}

TEST_F(DataScreen, TheScreenShowsItsCaptionsTipsAndHelpTexts)
{
    frmCustomer& form = openData();
    QStringList labels;
    for (const QLabel* label : form.fraAux->findChildren<QLabel*>())
        labels << label->text();
    for (const char* help :
         {"You can create six different Headings",
          "(place the cursor over the Heading and Dbl-click to Clear)", "Enter New Heading, click",
          "Save Headings", "when All Headings are completed", "Headings apply to all Accounts",
          "Data is SAVED when clicking ", "Close Screen", "Show Next", "Show Previous",
          "If data in all text boxes will be the same in many accounts, click RETAIN to load the "
          "same data to the next account selected",
          "Enter unique data in each box for each account.",
          "(Double Click any Data Box for Larger Data Screen)"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(help))) << help;

    // Pairs of cmdSaveAux index and caption. The indexes do not follow screen order, which is why
    // the other tests name each button in a trailing comment: 0 saves headings, 2 closes, 3
    // reloads, 4 hides, 5 clears, 6 reloads the editor, 7 goes to the next account and 8 to the
    // previous one.
    const std::pair<int, const char*> captions[] = {{0, "Save &Headings"},
                                                    {3, "&Reload This Acct"},
                                                    {7, "&Show Next Account"},
                                                    {8, "Show &Previous Account"},
                                                    {2, "&Close Window"},
                                                    {4, "Hi&de"},
                                                    {5, "Clear"},
                                                    {6, "Oops, Reload"}};
    for (const auto& [index, caption] : captions)
        EXPECT_EQ(form.cmdSaveAux[index]->text(), QString::fromUtf8(caption));
    EXPECT_EQ(form.ckSaveAux->text(), "RETAIN Aux Data between Accounts");
    EXPECT_EQ(form.ckSaveAux->toolTip(),
              "The data for one account is not cleared when the next account is loaded");
    EXPECT_EQ(form.txtHeading[0]->toolTip(), "Applies to All Accounts");
    EXPECT_EQ(form.txtAux[0]->toolTip(), "Dbl Click to show in Big Window");
    EXPECT_EQ(form.txtAux[0]->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(form.lblAccount->font().underline());
}

TEST_F(DataScreen, EveryCustomerLoadedShowsItsOwnTexts)
{
    // The data files are written before the customers, so they are already in place when the
    // window loads.
    put(dataFile("C2", 2), "Second customer's notes\r\n");
    put(dataFile("C3", 2), "Third customer's notes\r\n");
    putCustomers(3);
    frmCustomer& form = open();
    // After moving with the customer window's own Next, the data screen is opened again so it
    // shows C2; the file's CRLF comes back as "\n".
    EXPECT_TRUE(click(form.cmdNav[2])); // the customer window's own Next
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    EXPECT_EQ(form.txtAux[2]->toPlainText(), "Second customer's notes\n");
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    EXPECT_TRUE(click(form.cmdNav[3]));
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    EXPECT_EQ(form.txtAux[2]->toPlainText(), "Third customer's notes\n");
    EXPECT_EQ(form.lblAccount->text(), "Customer 3");
}

TEST_F(DataScreen, AFileThatCannotBeReadIsSaidAndNotOverwrittenByAnEmptyBox)
{
    put(dataFile("C1", 1), "Kept\r\n");
    const QString file = path(dataFile("C1", 1));
    // Takes every permission away from the file. If it still opens, as it does for root, the
    // permissions are put back and the test skips.
    QFile::setPermissions(file, QFileDevice::Permissions());
    if (QFile(file).open(QIODevice::ReadOnly)) {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        GTEST_SKIP() << "this user reads every file";
    }
    putCustomers(3);
    // The message is expected during open(), because a customer's texts are loaded as the customer
    // is shown, before the menu entry is chosen.
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Data Box # 2 of this Account could not be read"));
    frmCustomer& form = open();
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    EXPECT_TRUE(click(form.cmdSaveAux[2]));
    // Permissions are restored before get() reads the file back. The unchanged bytes show that
    // closing did not write the unread box over the file.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(get(dataFile("C1", 1)), QByteArray("Kept\r\n"));
}

TEST_F(DataScreen, AnIndividualIsShownByTitleAndName)
{
    putCustomers(1);
    const CustomerRecord person =
        personCustomer(QStringLiteral("P1"), QStringLiteral("Ms"), QStringLiteral("Ann"),
                       QStringLiteral("B"), QStringLiteral("Carter"));
    // Replaces the customer file written by putCustomers(1) with a single person record, whose
    // screen label leaves out the middle name and whose frame title shows it as an initial.
    put("/CustomerData.txt", person.toBytes());
    frmCustomer& form = open();
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    EXPECT_EQ(form.lblAccount->text(), "Ms Ann Carter");
    EXPECT_EQ(form.fraAux->title(), "Data for Ms Ann B. Carter");
}

TEST_F(DataScreen, TheAccountsTextsAreShownEachLineEndedByItsBreak)
{
    put(dataFile("C2", 0), "Gate code 4411, ring twice\r\n\"Beware of dog\"\r\n");
    // Box 4's file has no closing line break, yet it is shown with one added. Box 1 has no file at
    // all and shows empty.
    put(dataFile("C2", 4), "Net 30"); // a sibling's file without its line end
    frmCustomer& form = openData();
    EXPECT_TRUE(click(form.cmdSaveAux[7]));
    EXPECT_EQ(form.txtAux[0]->toPlainText(), "Gate code 4411, ring twice\n\"Beware of dog\"\n");
    EXPECT_EQ(form.txtAux[4]->toPlainText(), "Net 30\n");
    EXPECT_EQ(form.txtAux[1]->toPlainText(), "");
}

// ---------------------------------------------------------------------------
// Saving and reloading

namespace {

// One round-trip case: the text typed into box 2, the bytes each save must write, and the box's
// text after a reload.
struct CycleCase
{
    const char* name;
    const char* typed;
    const char* file;  // the bytes every save writes
    const char* shown; // the box after a reload
};

// gtest calls this to name the parameter in failure output, instead of dumping the struct's bytes.
void PrintTo(const CycleCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs each CycleCase against the DataScreen fixture.
class SaveCycles : public DataScreen, public ::testing::WithParamInterface<CycleCase>
{
};

} // namespace

TEST_P(SaveCycles, TwoSaveAndReloadCyclesWriteTheSameBytes)
{
    const CycleCase& c = GetParam();
    frmCustomer& form = openData();
    form.txtAux[2]->setPlainText(QString::fromUtf8(c.typed));
    EXPECT_TRUE(click(form.cmdSaveAux[2])); // "&Close Window" saves
    EXPECT_FALSE(form.fraAux->isVisible());
    EXPECT_EQ(get(dataFile("C1", 2)), QByteArray(c.file));

    // Two reload-and-save rounds show that a save after a reload writes exactly the bytes of the
    // first save, so repeated visits never add or drop line breaks.
    for (int cycle = 1; cycle <= 2; ++cycle) {
        EXPECT_TRUE(chooseMenu(form.mnuAux));
        EXPECT_TRUE(click(form.cmdSaveAux[3])); // "&Reload This Acct"
        EXPECT_EQ(form.txtAux[2]->toPlainText(), QString::fromUtf8(c.shown)) << "cycle " << cycle;
        EXPECT_TRUE(click(form.cmdSaveAux[2]));
        EXPECT_EQ(get(dataFile("C1", 2)), QByteArray(c.file)) << "cycle " << cycle;
    }
    // The boxes left empty are written as empty lines.
    EXPECT_EQ(get(dataFile("C1", 0)), QByteArray("\r\n"));
}

// Line ends become CRLF, and a text not ending in a break gets one added, while "Boiler\n\n" keeps
// just its two. An empty box writes "\r\n" and reloads as empty. The accented letter and the euro
// sign are each written as a single byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, SaveCycles,
    ::testing::Values(CycleCase{"OneLine", "Net 30", "Net 30\r\n", "Net 30\n"},
                      CycleCase{"TwoLinesWithCommaAndQuotes",
                                "Gate code 4411, ring twice\n\"Beware of dog\"",
                                "Gate code 4411, ring twice\r\n\"Beware of dog\"\r\n",
                                "Gate code 4411, ring twice\n\"Beware of dog\"\n"},
                      CycleCase{"EndingWithABreak", "Keys at the office\n",
                                "Keys at the office\r\n", "Keys at the office\n"},
                      CycleCase{"AnEmptyLineInside", "Boiler\n\nFilters",
                                "Boiler\r\n\r\nFilters\r\n", "Boiler\n\nFilters\n"},
                      CycleCase{"TrailingEmptyLine", "Boiler\n\n", "Boiler\r\n\r\n", "Boiler\n\n"},
                      CycleCase{"Empty", "", "\r\n", ""},
                      CycleCase{"CodePageCharacters", "Caf\u00e9 \u20ac 12", "Caf\xe9 \x80 12\r\n",
                                "Caf\u00e9 \u20ac 12\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataScreen, ASiblingsFileIsWrittenBackByteForByte)
{
    // A box the user never touched, whose text holds quotes and commas, must come back from a save
    // byte for byte, unquoted.
    const QByteArray file = "Annual service in May, \"north\" unit\r\nContact: J. Smith\r\n";
    put(dataFile("C1", 5), file);
    frmCustomer& form = openData();
    EXPECT_TRUE(click(form.cmdSaveAux[2]));
    EXPECT_EQ(get(dataFile("C1", 5)), file);
}

TEST_F(DataScreen, AnAccountAddedInThisRunGetsItsFoldersOnSave)
{
    putCustomers(2);
    frmCustomer& form = open();
    EXPECT_TRUE(chooseMenu(form.mnuAdd));
    form.txtCustomer[0]->setText(QStringLiteral("N-77"));
    form.txtCustomer[8]->setText(QStringLiteral("Nora"));
    form.txtCustomer[10]->setText(QStringLiteral("Ng"));
    // The data screen opens only once the new customer is stored; ">>|"
    // stores it and shows it as the last one.
    EXPECT_TRUE(click(form.cmdNav[3]));
    // Trimmed before comparing, so padding in the account box does not count. The ASSERT stops the
    // test if ">>|" did not land on the new customer.
    ASSERT_EQ(form.txtCustomer[0]->text().trimmed(), QStringLiteral("N-77"));
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    form.txtAux[1]->setPlainText(QStringLiteral("New customer, call first"));
    EXPECT_TRUE(click(form.cmdSaveAux[2]));
    EXPECT_TRUE(dialogs().messages().empty());
    // All six box folders are made on the first save, not only the one holding text.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("/AuxFiles/N-77/") + box(i))).isDir()) << i;
    EXPECT_EQ(get(dataFile("N-77", 1)), QByteArray("New customer, call first\r\n"));

    EXPECT_TRUE(chooseMenu(form.mnuAux));
    form.txtAux[1]->clear();
    // Reload reads the saved file back, so the cleared box shows the stored text again, with its
    // line end.
    EXPECT_TRUE(click(form.cmdSaveAux[3]));
    EXPECT_EQ(form.txtAux[1]->toPlainText(), "New customer, call first\n");
}

TEST_F(DataScreen, ABlankAccountIsRefusedAndTheTextsStay)
{
    frmCustomer& form = openData();
    // The account box is emptied while the data screen is shown, so the save has no account to
    // file the texts under.
    form.txtCustomer[0]->clear();
    form.txtAux[0]->setPlainText(QStringLiteral("Keep me"));
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Enter the Account Number before the Data is Saved"));
    EXPECT_TRUE(click(form.cmdSaveAux[2]));
    EXPECT_EQ(dialogs().lastMessage().title, "Data not Saved");
    EXPECT_TRUE(form.fraAux->isVisible());
    EXPECT_EQ(form.txtAux[0]->toPlainText(), "Keep me");
    EXPECT_FALSE(QFileInfo::exists(path("/AuxFiles")));

    // Next is refused in the same way: the record stays at 1 and the typed text stays in its box.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("before the Data is Saved"));
    EXPECT_TRUE(click(form.cmdSaveAux[7]));
    EXPECT_EQ(form.CurRec, 1);
    EXPECT_EQ(form.txtAux[0]->toPlainText(), "Keep me");
}

TEST_F(DataScreen, AnAccountThatCannotNameAFolderIsRefusedAndNothingIsWrittenOutside)
{
    putCustomers(1);
    // A sibling program stored an account number that climbs out of AuxFiles.
    put("/CustomerData.txt", business(QStringLiteral("../C9"), QStringLiteral("Odd")).toBytes());
    frmCustomer& form = open();
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    form.txtAux[0]->setPlainText(QStringLiteral("Text"));
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("The Data cannot be Saved for this Account Number"));
    // The refusal keeps the screen open. Neither the AuxFiles folder nor a C9 folder beside it is
    // created.
    EXPECT_TRUE(click(form.cmdSaveAux[2]));
    EXPECT_TRUE(form.fraAux->isVisible());
    EXPECT_FALSE(QFileInfo::exists(path("/AuxFiles")));
    EXPECT_FALSE(QFileInfo::exists(path("/C9")));
}

namespace {

// Makes a folder refuse new entries, so nothing can be written beside a
// file in it; the files already there keep their bytes. A folder without
// write permission does it for a user; for root, who ignores permissions, the
// file system's immutable flag.
class LockedFolder
{
public:
    // Removes the folder's write permission first and keeps it that way if the probe can no longer
    // create a file. Otherwise, on Linux, it sets the immutable flag through ioctl; m_immutable
    // records whether that worked. If both fail, refusesNewFiles() stays false and the callers
    // skip.
    explicit LockedFolder(const QString& folder) : m_folder(folder)
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        if (refusesNewFiles())
            return;
#ifdef Q_OS_LINUX
        m_fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_immutable = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
#endif
    }
    // Clears the immutable flag only when this object set it, then closes the descriptor. Owner
    // read, write and execute are set whatever the folder had before, so the fixture can empty it
    // afterwards.
    ~LockedFolder()
    {
#ifdef Q_OS_LINUX
        if (m_immutable) {
            int flags = 0;
            ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0)
            ::close(m_fd);
#endif
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Creates a file named probe in the folder and removes it again on success, so the check
    // leaves the folder's contents as they were.
    bool refusesNewFiles() const
    {
        QFile probe(m_folder + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.close();
        probe.remove();
        return false;
    }

private:
    QString m_folder;
    // -1 while no directory descriptor is open, so the destructor closes only a real one.
    int m_fd = -1;
    bool m_immutable = false;
};

} // namespace

TEST_F(DataScreen, AFailedWriteKeepsTheOldTextSaysSoAndStays)
{
    put(dataFile("C1", 3), "Old terms\r\n");
    frmCustomer& form = openData();
    for (int i = 0; i < 6; ++i)
        form.txtAux[i]->setPlainText(QStringLiteral("New %1").arg(i));
    // The lock comes after openData, so loading the screen is not affected, and it covers only box
    // 3's folder, "Data Box # 4".
    LockedFolder locked(path(QStringLiteral("/AuxFiles/C1/AuxFile3")));
    if (!locked.refusesNewFiles())
        GTEST_SKIP() << "this file system lets every write through";
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Data Box # 4 could not be Saved"));
    // Next saves the boxes: box 2 is written, box 3 fails with the named box in the message, and
    // the move to C2 does not happen.
    EXPECT_TRUE(click(form.cmdSaveAux[7]));
    EXPECT_EQ(dialogs().lastMessage().title, "Data not Saved");
    EXPECT_EQ(get(dataFile("C1", 3)), QByteArray("Old terms\r\n"));
    EXPECT_EQ(get(dataFile("C1", 2)), QByteArray("New 2\r\n"));
    EXPECT_EQ(form.CurRec, 1) << "the account stays while its text is not saved";
    EXPECT_EQ(form.txtAux[3]->toPlainText(), "New 3");
}

TEST_F(DataScreen, FoldersThatCannotBeMadeAreReported)
{
    // A plain file at the account's folder path stops the folders from being made. That file keeps
    // its bytes and the screen stays open.
    put("/AuxFiles/C1", "a file where the account's folder belongs");
    frmCustomer& form = openData();
    form.txtAux[0]->setPlainText(QStringLiteral("Text"));
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("The Data folders of this Account could not be made"));
    EXPECT_TRUE(click(form.cmdSaveAux[2]));
    EXPECT_TRUE(form.fraAux->isVisible());
    EXPECT_EQ(get("/AuxFiles/C1"), QByteArray("a file where the account's folder belongs"));
}

// ---------------------------------------------------------------------------
// Moving between accounts

TEST_F(DataScreen, NextSavesThisAccountAndShowsTheNextOnesTexts)
{
    put(dataFile("C2", 0), "C2's own text\r\n");
    frmCustomer& form = openData();
    form.txtAux[0]->setPlainText(QStringLiteral("C1 text"));
    EXPECT_TRUE(click(form.cmdSaveAux[7]));
    EXPECT_EQ(get(dataFile("C1", 0)), QByteArray("C1 text\r\n"));
    EXPECT_EQ(form.CurRec, 2);
    EXPECT_EQ(form.lblAccount->text(), "Customer 2");
    EXPECT_EQ(form.fraAux->title(), "Data for Customer 2");
    EXPECT_EQ(form.txtAux[0]->toPlainText(), "C2's own text\n");

    // Previous saves C2's shown text, which writes back the same bytes it was loaded from, and
    // reloads C1's saved text.
    EXPECT_TRUE(click(form.cmdSaveAux[8]));
    EXPECT_EQ(form.CurRec, 1);
    EXPECT_EQ(form.txtAux[0]->toPlainText(), "C1 text\n");
    EXPECT_EQ(get(dataFile("C2", 0)), QByteArray("C2's own text\r\n"));
}

TEST_F(DataScreen, RetainCarriesTheTextsToTheNextAccount)
{
    put(dataFile("C2", 1), "C2's own text\r\n");
    frmCustomer& form = openData();
    EXPECT_TRUE(click(form.ckSaveAux));
    form.txtAux[0]->setPlainText(QStringLiteral("Same for all, \"monthly\""));
    form.txtAux[1]->setPlainText(QStringLiteral("Route 9\nNorth side"));
    // With RETAIN ticked, Next saves C1 but leaves the boxes as they were instead of loading C2's
    // files. C2's own file is untouched until a later save.
    EXPECT_TRUE(click(form.cmdSaveAux[7]));
    EXPECT_EQ(form.CurRec, 2);
    EXPECT_EQ(form.txtAux[0]->toPlainText(), "Same for all, \"monthly\"");
    EXPECT_EQ(form.txtAux[1]->toPlainText(), "Route 9\nNorth side");
    EXPECT_EQ(get(dataFile("C1", 1)), QByteArray("Route 9\r\nNorth side\r\n"));
    EXPECT_EQ(get(dataFile("C2", 1)), QByteArray("C2's own text\r\n")) << "not saved yet";

    // Closing saves the retained texts under C2, replacing C2's own box 1 text.
    EXPECT_TRUE(click(form.cmdSaveAux[2]));
    EXPECT_EQ(get(dataFile("C2", 0)), QByteArray("Same for all, \"monthly\"\r\n"));
    EXPECT_EQ(get(dataFile("C2", 1)), QByteArray("Route 9\r\nNorth side\r\n"));

    // Untick: the next account shows its own texts again.
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    EXPECT_TRUE(click(form.ckSaveAux));
    // Once unticked, Next saves C2 and loads C3, which has no files, so the boxes empty.
    EXPECT_TRUE(click(form.cmdSaveAux[7]));
    EXPECT_EQ(form.CurRec, 3);
    EXPECT_EQ(form.txtAux[0]->toPlainText(), "");
}

namespace {

// from is the record to start on; button is the cmdSaveAux index pressed, 7 for next or 8 for
// previous.
struct EndCase
{
    const char* name;
    int from;
    int button;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class AtTheEnds : public DataScreen, public ::testing::WithParamInterface<EndCase>
{
};

} // namespace

TEST_P(AtTheEnds, SavesAndStays)
{
    const EndCase& c = GetParam();
    frmCustomer& form = openData();
    // Sets the record directly and shows that account's texts, to reach the last record without
    // the navigation buttons.
    form.CurRec = c.from;
    form.ShowAccountAndAux();
    form.txtAux[5]->setPlainText(QStringLiteral("Edited"));
    // With no record to move to, the button still saves, stays on the same record and keeps the
    // edited text without reloading it, so no line break is added.
    EXPECT_TRUE(click(form.cmdSaveAux[c.button]));
    EXPECT_EQ(form.CurRec, c.from);
    EXPECT_EQ(get(dataFile(QStringLiteral("C%1").arg(c.from), 5)), QByteArray("Edited\r\n"));
    EXPECT_EQ(form.txtAux[5]->toPlainText(), "Edited");
}

INSTANTIATE_TEST_SUITE_P(Cases, AtTheEnds,
                         ::testing::Values(EndCase{"NextOnTheLast", 3, 7},
                                           EndCase{"PreviousOnTheFirst", 1, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataScreen, MovingDoesNotStoreTheCustomerRecord)
{
    frmCustomer& form = openData();
    const QByteArray before = get("/CustomerData.txt");
    // A customer field is edited on the data screen; moving between accounts saves only the texts,
    // so the customer file keeps its bytes.
    form.txtCustomer[2]->setText(QStringLiteral("typed, not stored"));
    EXPECT_TRUE(click(form.cmdSaveAux[7]));
    EXPECT_EQ(get("/CustomerData.txt"), before);
}

TEST_F(DataScreen, ReloadDropsUnsavedTextsUnlessRetained)
{
    put(dataFile("C1", 0), "Saved\r\n");
    frmCustomer& form = openData();
    form.txtAux[0]->setPlainText(QStringLiteral("Unsaved"));
    // Without RETAIN, Reload replaces the unsaved text with the file's. With RETAIN ticked, the
    // same button leaves the box alone.
    EXPECT_TRUE(click(form.cmdSaveAux[3]));
    EXPECT_EQ(form.txtAux[0]->toPlainText(), "Saved\n");
    EXPECT_TRUE(click(form.ckSaveAux));
    form.txtAux[0]->setPlainText(QStringLiteral("Unsaved"));
    EXPECT_TRUE(click(form.cmdSaveAux[3]));
    EXPECT_EQ(form.txtAux[0]->toPlainText(), "Unsaved");
}

TEST_F(DataScreen, ClearEmptiesItsBoxAndPutsTheCursorThere)
{
    frmCustomer& form = openData();
    for (int i = 0; i < 6; ++i)
        form.txtAux[i]->setPlainText(QStringLiteral("Box %1").arg(i));
    // Clicking a box's "<Clear" label empties only that box and moves the focus into it.
    EXPECT_TRUE(click(form.lblClear[4]));
    EXPECT_EQ(form.txtAux[4]->toPlainText(), "");
    EXPECT_TRUE(hasFocus(&form, form.txtAux[4]));
    EXPECT_EQ(form.txtAux[3]->toPlainText(), "Box 3");
    EXPECT_EQ(form.txtAux[5]->toPlainText(), "Box 5");
}

// ---------------------------------------------------------------------------
// Headings

TEST_F(DataScreen, HeadingsAreSavedAsSixLinesAndShownForEveryAccount)
{
    // A backup headings file is present, and the save must remove it, so that an old copy cannot
    // later replace the new headings.
    put("/Backup/AuxHeadings.txt", "Old 1\r\nOld 2\r\nOld 3\r\nOld 4\r\nOld 5\r\nOld 6\r\n");
    frmCustomer& form = openData();
    const char* headings[6] = {"Gate, Keys", "Equipment", "\"Special\" notes",
                               "Terms",      "",          "Billing"};
    for (int i = 0; i < 6; ++i) {
        form.txtHeading[i]->selectAll();
        type(form.txtHeading[i], QString::fromUtf8(headings[i]));
        // Typing an empty string into the selection would leave the old text, so the empty heading
        // is cleared explicitly.
        if (!*headings[i])
            form.txtHeading[i]->clear();
    }
    EXPECT_TRUE(click(form.cmdSaveAux[0]));
    EXPECT_EQ(
        get("/AuxHeadings.txt"),
        QByteArray("Gate, Keys\r\nEquipment\r\n\"Special\" notes\r\nTerms\r\n\r\nBilling\r\n"));
    EXPECT_FALSE(isFile("/Backup/AuxHeadings.txt")) << "the old copy would bring them back";

    // Edits not saved are replaced from the file at the next activation.
    form.txtHeading[1]->setText(QStringLiteral("not saved"));
    // Hide and open() bring back the same window, which the test keeps using through form;
    // activating it rereads the headings from the file, dropping the unsaved edit.
    form.Hide();
    settle();
    open();
    EXPECT_EQ(form.txtHeading[1]->text(), "Equipment");
    EXPECT_EQ(form.txtHeading[4]->text(), "");
    EXPECT_EQ(form.txtHeading[5]->text(), "Billing");
}

TEST_F(DataScreen, AShortHeadingsFileFillsTheHeadingsItHas)
{
    // A last line with no break is still read, and the headings past the file's two lines keep
    // their defaults.
    put("/AuxHeadings.txt", "Gate\r\nEquipment");
    frmCustomer& form = openData();
    EXPECT_EQ(form.txtHeading[0]->text(), "Gate");
    EXPECT_EQ(form.txtHeading[1]->text(), "Equipment");
    EXPECT_EQ(form.txtHeading[2]->text(), "Heading #3");
    EXPECT_EQ(form.txtHeading[5]->text(), "Heading #6");
}

TEST_F(DataScreen, TheHeadingsComeBackFromTheirBackupCopy)
{
    // With no main headings file, the backup copy supplies the headings and is written out as the
    // main file, byte for byte.
    put("/Backup/AuxHeadings.txt", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\n");
    frmCustomer& form = openData();
    EXPECT_EQ(form.txtHeading[5]->text(), "F");
    EXPECT_EQ(get("/AuxHeadings.txt"), QByteArray("A\r\nB\r\nC\r\nD\r\nE\r\nF\r\n"));
}

TEST_F(DataScreen, AFailedHeadingsSaveKeepsTheFileAndSaysSo)
{
    put("/AuxHeadings.txt", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\n");
    frmCustomer& form = openData();
    form.txtHeading[0]->setText(QStringLiteral("New"));
    // Locks the fixture's whole folder, so the headings file cannot be replaced; a failed save
    // leaves its bytes as they were.
    LockedFolder locked(folder());
    if (!locked.refusesNewFiles())
        GTEST_SKIP() << "this file system lets every write through";
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Headings could not be Saved"));
    EXPECT_TRUE(click(form.cmdSaveAux[0]));
    EXPECT_EQ(get("/AuxHeadings.txt"), QByteArray("A\r\nB\r\nC\r\nD\r\nE\r\nF\r\n"));
}

// ---------------------------------------------------------------------------
// Text that fits its file

namespace {

// The parameter picks the box under test: 0 is data box 3, 1 is heading 3, and 2 is the large
// editor, opened by double-clicking data box 3.
class RefusedText : public DataScreen, public ::testing::WithParamInterface<int>
{
protected:
    QWidget* target(frmCustomer& form)
    {
        switch (GetParam()) {
        case 0:
            return form.txtAux[2];
        case 1:
            return form.txtHeading[2];
        default:
            doubleClick(form.txtAux[2]);
            return form.txtBig;
        }
    }
    // Only QLineEdit and QPlainTextEdit are ever passed in, so anything that is not a line edit is
    // taken as a plain text editor.
    static QString text(QWidget* box)
    {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            return line->text();
        return static_cast<QPlainTextEdit*>(box)->toPlainText();
    }
};

} // namespace

TEST_P(RefusedText, ACharacterTheFileCannotHoldIsRefusedTypedOrPasted)
{
    frmCustomer& form = openData();
    QWidget* box = target(form);
    box->setFocus();
    // The heading starts with its default text, so it is cleared, leaving only the typed text to
    // compare.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->clear();
    // The accented letter and the euro sign are accepted, being characters the files can hold. The
    // check mark is refused, and the message carries the "Invalid Key entry" title.
    type(box, QStringLiteral("Caf\u00e9 \u20ac"));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("is invalid for this field"));
    type(box, QStringLiteral("\u2713"));
    EXPECT_EQ(dialogs().lastMessage().title, "Invalid Key entry");
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("is invalid for this field"));
    // A paste holding one refused character is refused whole, including the space and the "next"
    // around it.
    paste(box, QStringLiteral(" \u2192 next"));
    EXPECT_EQ(text(box), QStringLiteral("Caf\u00e9 \u20ac"));
}

// Names indexed by the parameter, so their order must match the values 0, 1 and 2 given below.
std::string refusedTextName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"DataBox", "Heading", "BigEditor"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Boxes, RefusedText, ::testing::Values(0, 1, 2), refusedTextName);

// ---------------------------------------------------------------------------
// The large editor

TEST_F(DataScreen, TheLargeEditorShowsOneBoxAndHidesBackIntoIt)
{
    put("/AuxHeadings.txt", "Gate\r\nEquipment\r\nNotes\r\nTerms\r\nParts\r\nBilling\r\n");
    put(dataFile("C1", 3), "Net 30\r\nNo checks\r\n");
    frmCustomer& form = openData();
    doubleClick(form.txtAux[3]);
    EXPECT_TRUE(form.fraBig->isVisible());
    // The caption joins the box number counted from 1, that box's heading and the account shown;
    // the editor takes the focus and a 12-point font.
    EXPECT_EQ(form.lblEditing->text(), "Editing Data Box # 4 - Terms - for Customer 1");
    EXPECT_EQ(form.txtBig->toPlainText(), "Net 30\nNo checks\n");
    EXPECT_TRUE(hasFocus(&form, form.txtBig));
    EXPECT_EQ(form.txtBig->font().pointSize(), 12);

    form.txtBig->setPlainText(QStringLiteral("Changed my mind"));
    // Oops, Reload brings back the text the editor opened with. Clear empties only the editor: the
    // small box keeps its text until Hide copies the editor's text into it.
    EXPECT_TRUE(click(form.cmdSaveAux[6])); // "Oops, Reload"
    EXPECT_EQ(form.txtBig->toPlainText(), "Net 30\nNo checks\n");
    EXPECT_TRUE(click(form.cmdSaveAux[5])); // "Clear"
    EXPECT_EQ(form.txtBig->toPlainText(), "");
    EXPECT_EQ(form.txtAux[3]->toPlainText(), "Net 30\nNo checks\n") << "until Hide";
    type(form.txtBig, QStringLiteral("Net 15"));
    EXPECT_TRUE(click(form.cmdSaveAux[4])); // "Hi&de"
    EXPECT_FALSE(form.fraBig->isVisible());
    EXPECT_TRUE(form.txtAux[3]->isVisible());
    EXPECT_EQ(form.txtAux[3]->toPlainText(), "Net 15");
    // Hide writes back only into the box that was opened, so its neighbour stays empty.
    EXPECT_EQ(form.txtAux[2]->toPlainText(), "");

    EXPECT_TRUE(click(form.cmdSaveAux[2]));
    EXPECT_EQ(get(dataFile("C1", 3)), QByteArray("Net 15\r\n"));
}

TEST_F(DataScreen, AnotherCustomerLoadedClosesTheLargeEditorSoItsTextStaysWithItsAccount)
{
    put(dataFile("C1", 0), "C1 gate code\r\n");
    frmCustomer& form = openData();
    doubleClick(form.txtAux[0]);
    // The data screen is hidden with the editor still open, and the customer window then moves to
    // C2.
    EXPECT_TRUE(chooseMenu(form.mnuAux)); // the screen hidden with the editor open
    EXPECT_TRUE(click(form.cmdNav[2]));
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    EXPECT_EQ(form.lblAccount->text(), "Customer 2");
    // Loading C2 closed the editor, so C1's gate code was not carried over; saving C2 writes only
    // an empty line.
    EXPECT_FALSE(form.fraBig->isVisible());
    EXPECT_EQ(form.txtAux[0]->toPlainText(), "");
    EXPECT_TRUE(click(form.cmdSaveAux[2]));
    EXPECT_EQ(get(dataFile("C2", 0)), QByteArray("\r\n"));
}

// ---------------------------------------------------------------------------
// As a person sees it

TEST_F(DataScreen, EveryControlIsNamedAndTheScreenLooksRight)
{
    Screenshots shots;
    put("/AuxHeadings.txt",
        "Gate & Access\r\nEquipment\r\nService Notes\r\nTerms\r\nParts on Hand\r\nBilling\r\n");
    put(dataFile("C1", 0), "Gate code 4411, ring twice\r\n\"Beware of dog\"\r\n");
    put(dataFile("C1", 1), "Gas furnace, 80,000 BTU (2019)\r\nCentral A/C 3 ton\r\n"
                           "Water heater 50 gal\r\n");
    put(dataFile("C1", 2), "Filter 16x25x1, change every visit\r\n");
    put(dataFile("C1", 3), "Net 30\r\nNo checks over $500\r\n");
    put(dataFile("C1", 4), "1 spare igniter in the truck\r\n");
    put(dataFile("C1", 5), "Bill to head office:\r\n12 Market St, Springfield\r\n");
    frmCustomer& form = openData();
    // The naming and layout checks run twice, with and without the large editor showing, and each
    // state is captured in its own screenshot.
    expectControlsNamed(form);
    expectLayoutClean(form);
    Screenshots::shoot(form, QStringLiteral("frmCustomer-data-screen"));

    doubleClick(form.txtAux[1]);
    expectControlsNamed(form);
    expectLayoutClean(form);
    Screenshots::shoot(form, QStringLiteral("frmCustomer-data-screen-large-editor"));

    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(form.lblClear[i]->text(), "<Clear");
    // Accessible names join the box number counted from 1 with its heading, and each clear label
    // is named for the box it empties.
    EXPECT_EQ(form.txtAux[3]->accessibleName(), "Data Box # 4 - Terms");
    EXPECT_EQ(form.lblClear[3]->accessibleName(), "Clear Data Box # 4");
}
