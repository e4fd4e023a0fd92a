/*
 * Builds a service contract for one customer from the RTF template. Form_Load installs the
 * template and fills the service, frequency and duration lists, and Form_Activate shows the
 * customer and contractor blocks and disables Create Contract. Build a New Contract loads the
 * template into m_body and enables Create. Create Contract fills the template's words into a copy
 * of m_body, saves it in the contracts folder under the account's name, and disables itself again.
 * m_servicesShown decides whether the service and price come from the lists or the manual boxes.
 */
#include "customers/frmContract.h"

#include "customers/GenericContract.h"
#include "foundation/AccountNames.h"
#include "foundation/ItemRecords.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"
#include "platform/ControlLabel.h"
#include "widgets/FlexGrid.h"
#include "widgets/ProgramForms.h"
#include "widgets/VerifyDataRoutines.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Only its first place in the template gets the service and cost.
const QString kMarker = QStringLiteral("(Insert Services and Prices Here)");
// Stands in for the end date when the duration is not one of the listed entries.
const QString kNoEndDate = QStringLiteral("_____________________");

// The price box's resting value; txtPrice_KeyDown clears the box only while it holds exactly this
// text.
QString zeroPrice()
{
    return TextForms::currency(0);
}

} // namespace

frmContract::frmContract(Program& program)
    : Form(program.forms(), QStringLiteral("frmContract")), m_program(program)
{
    setWindowTitle(QStringLiteral("Contract Creation Form"));

    // The steps are built before the document pane, and connectButtons runs last, because it
    // connects to the buttons and combos the build steps create.
    auto* outer = new QVBoxLayout(this);
    buildMenu(outer);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns, 1);

    // Left: the customer and the steps, top to bottom.
    auto* steps = new QVBoxLayout;
    columns->addLayout(steps, 0);
    buildCustomer(steps);
    buildServiceSteps(steps);
    buildTermSteps(steps);

    // Right: the document, where the file will be and how to use it.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    buildDocument(right);
    connectButtons();

    resize(1040, 900);
}

// ---------------------------------------------------------------------------
// Building the window

void frmContract::buildMenu(QVBoxLayout* outer)
{
    auto* bar = new QMenuBar(this);
    outer->setMenuBar(bar);
    QMenu* mnuShow = bar->addMenu(QStringLiteral("Show Services"));
    mnuShow->setObjectName(QStringLiteral("mnuShow"));
    // Form_Load enables this item only when the services file can be found.
    mnuServices = mnuShow->addAction(QStringLiteral("Services List"));
    mnuServices->setObjectName(QStringLiteral("mnuServices"));
    mnuManual = mnuShow->addAction(QStringLiteral("Manual Selection"));
    mnuManual->setObjectName(QStringLiteral("mnuManual"));
    // The menu choice only switches which of the two service frames is shown.
    connect(mnuServices, &QAction::triggered, this, [this] { mnuServices_Click(); });
    connect(mnuManual, &QAction::triggered, this, [this] { mnuManual_Click(); });
}

void frmContract::buildCustomer(QVBoxLayout* steps)
{
    auto* submitTo = new QLabel(QStringLiteral("Submit to:"), this);
    steps->addWidget(submitTo);
    // Form_Activate fills both labels from m_customer. The name label's text becomes
    // UNDERSIGNEDCUSTOMER in the contract.
    lblCustomerName = new QLabel(this);
    lblCustomerName->setObjectName(QStringLiteral("lblCustomerName"));
    // Both read as the values they show, described by what they are.
    lblCustomerName->setAccessibleDescription(QStringLiteral("Customer Name"));
    lblCustomerTel = new QLabel(this);
    lblCustomerTel->setObjectName(QStringLiteral("lblCustomerTel"));
    lblCustomerTel->setAccessibleDescription(QStringLiteral("Customer Telephone"));
    // Its text is put into the contract as CUSTOMERADDRESS.
    txtCustomerInfo = new QPlainTextEdit(this);
    txtCustomerInfo->setObjectName(QStringLiteral("txtCustomerInfo"));
    txtCustomerInfo->setReadOnly(true);
    txtCustomerInfo->setStyleSheet(QStringLiteral("background: #c0c0c0;"));
    txtCustomerInfo->setFixedHeight(84);
    submitTo->setBuddy(txtCustomerInfo);
    txtCustomerInfo->setAccessibleName(QStringLiteral("Submit to:"));
    auto* who = new QHBoxLayout;
    who->addWidget(lblCustomerName, 1);
    who->addWidget(lblCustomerTel);
    steps->addLayout(who);
    steps->addWidget(txtCustomerInfo);

    // The contractor's block goes into the contract only; it is not shown.
    txtContractor = new QPlainTextEdit(this);
    txtContractor->setObjectName(QStringLiteral("txtContractor"));
    txtContractor->setReadOnly(true);
    txtContractor->hide();
}

// The new contract, then its service from the list or typed in.
void frmContract::buildServiceSteps(QVBoxLayout* steps)
{
    steps->addWidget(
        hintLabel(QStringLiteral("Click Build a New Contract to start the Process."), this));
    cmdGeneric = new QPushButton(QStringLiteral("Build a New Contract"), this);
    cmdGeneric->setObjectName(QStringLiteral("cmdGeneric"));
    steps->addWidget(cmdGeneric);

    steps->addWidget(hintLabel(QStringLiteral("Enter the Service and Price."), this));
    // Only one of fraServices and fraManual is shown at a time; mnuServices_Click and
    // mnuManual_Click switch between them.
    fraServices = new QGroupBox(QStringLiteral("Create from Services"), this);
    fraServices->setObjectName(QStringLiteral("fraServices"));
    // cboServices and cboPrices run in parallel. LoadServices adds one item to each per record, so
    // index i of one belongs to index i of the other.
    cboServices = new QComboBox(fraServices);
    cboServices->setObjectName(QStringLiteral("cboServices"));
    // Both are editable: Create Contract reads their current text, so a typed service or price is
    // used as it stands.
    cboServices->setEditable(true);
    cboPrices = new QComboBox(fraServices);
    cboPrices->setObjectName(QStringLiteral("cboPrices"));
    cboPrices->setEditable(true);
    auto* servicesGrid = new QGridLayout(fraServices);
    servicesGrid->addWidget(
        controlLabel(QStringLiteral("Select a Service"), cboServices, fraServices), 0, 0);
    servicesGrid->addWidget(controlLabel(QStringLiteral("Cost"), cboPrices, fraServices), 0, 1);
    servicesGrid->addWidget(cboServices, 1, 0);
    servicesGrid->addWidget(cboPrices, 1, 1);
    servicesGrid->setColumnStretch(0, 3);
    servicesGrid->setColumnStretch(1, 1);
    steps->addWidget(fraServices);

    fraManual = new QGroupBox(QStringLiteral("Create Manually"), this);
    fraManual->setObjectName(QStringLiteral("fraManual"));
    txtService = new QPlainTextEdit(fraManual);
    txtService->setObjectName(QStringLiteral("txtService"));
    txtService->setFixedHeight(48);
    txtPrice = new QLineEdit(fraManual);
    txtPrice->setObjectName(QStringLiteral("txtPrice"));
    txtPrice->setAlignment(Qt::AlignCenter);
    // The filter clears the zero price on the first key press and reformats or resets the price
    // when focus leaves.
    txtPrice->installEventFilter(this);
    auto* manualGrid = new QGridLayout(fraManual);
    manualGrid->addWidget(
        controlLabel(QStringLiteral("Enter a Service Description"), txtService, fraManual), 0, 0);
    manualGrid->addWidget(controlLabel(QStringLiteral("Enter the Price"), txtPrice, fraManual), 0,
                          1);
    manualGrid->addWidget(txtService, 1, 0);
    manualGrid->addWidget(txtPrice, 1, 1, Qt::AlignTop);
    manualGrid->setColumnStretch(0, 3);
    manualGrid->setColumnStretch(1, 1);
    steps->addWidget(fraManual);
}

// Frequency, start, duration and renewal, then the button that creates it.
void frmContract::buildTermSteps(QVBoxLayout* steps)
{
    steps->addWidget(hintLabel(QStringLiteral("Select a Billing Frequency."), this));
    lstFrequency = new QListWidget(this);
    lstFrequency->setObjectName(QStringLiteral("lstFrequency"));
    lstFrequency->setFixedHeight(76);
    auto* frequencyRow = new QHBoxLayout;
    frequencyRow->addWidget(
        controlLabel(QStringLiteral("Select Billing Frequency"), lstFrequency, this), 0,
        Qt::AlignTop);
    frequencyRow->addWidget(lstFrequency, 1);
    steps->addLayout(frequencyRow);

    steps->addWidget(
        hintLabel(QStringLiteral("Click on the Calendar to select a commencement Date."), this));
    // A click only checks the date. A past date is reported but kept.
    Calendar1 = new QCalendarWidget(this);
    nameCalendarButtons(Calendar1);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGridVisible(true);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    steps->addWidget(controlLabel(QStringLiteral("Select a Commencement Date"), Calendar1, this));
    steps->addWidget(Calendar1);
    connect(Calendar1, &QCalendarWidget::clicked, this, [this] { Calendar1_Click(); });

    steps->addWidget(
        hintLabel(QStringLiteral("Select or enter the Duration of the Contract."), this));
    cboDuration = new QComboBox(this);
    cboDuration->setObjectName(QStringLiteral("cboDuration"));
    cboDuration->setEditable(true);
    // Typed text is not added to the list, so findText finds no match for it and the end date is
    // left blank.
    cboDuration->setInsertPolicy(QComboBox::NoInsert);
    auto* durationRow = new QHBoxLayout;
    durationRow->addWidget(
        controlLabel(QStringLiteral("Select the Contract Duration"), cboDuration, this));
    durationRow->addWidget(cboDuration, 1);
    steps->addLayout(durationRow);
    steps->addWidget(
        hintLabel(QStringLiteral("NOTE: If you enter a term other than those available, you "
                                 "will need to enter it manually on the contract."),
                  this));

    steps->addWidget(
        hintLabel(QStringLiteral("To automatically renew, click the Renew Checkbox."), this));
    ckRenew = new QCheckBox(QStringLiteral("Automatically Renew at the end of the Duration"), this);
    ckRenew->setObjectName(QStringLiteral("ckRenew"));
    steps->addWidget(ckRenew);

    steps->addWidget(hintLabel(
        QStringLiteral("Click Create Contract. The Contract will be created and stored."), this));
    cmdAddServicetoBody = new QPushButton(QStringLiteral("Create Contract"), this);
    cmdAddServicetoBody->setObjectName(QStringLiteral("cmdAddServicetoBody"));
    cmdAddServicetoBody->setToolTip(QStringLiteral("Loads the Default template"));
    // Stays disabled until Build a New Contract has loaded a template into m_body.
    cmdAddServicetoBody->setEnabled(false);
    steps->addWidget(cmdAddServicetoBody);
    steps->addStretch();
}

void frmContract::buildDocument(QVBoxLayout* right)
{
    txtBody = new QPlainTextEdit(this);
    txtBody->setObjectName(QStringLiteral("txtBody"));
    txtBody->setAccessibleName(QStringLiteral("Contract"));
    // The contract is edited and printed in a word processor; here it is read.
    txtBody->setReadOnly(true);
    txtBody->setMinimumWidth(460);
    // On focus the filter moves the caret one line down, to the end of that line.
    txtBody->installEventFilter(this);
    right->addWidget(txtBody, 1);
    right->addWidget(
        hintLabel(QStringLiteral("The file name will be Contract - (Followed by the Account "
                                 "Number) and has an extension of .rtf."),
                  this));
    right->addWidget(
        hintLabel(QStringLiteral("Use Microsoft Word or WordPad to alter or Print it."), this));
    // Shows the program folder followed by the contracts folder, where ContractFileName places the
    // files.
    auto* folderHint =
        hintLabel(QStringLiteral("Contracts are stored in ") + m_program.programFolder() +
                      QString::fromLatin1(GenericContract::kFolder),
                  this);
    folderHint->setObjectName(QStringLiteral("lblFolder"));
    right->addWidget(folderHint);
    auto* buttons = new QHBoxLayout;
    // Redo runs Form_Activate again. That resets the fields and disables Create Contract, so a new
    // contract needs Build a New Contract first.
    Command2 = new QPushButton(QStringLiteral("&Redo"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    cmdMenu = new QPushButton(QStringLiteral("Return to the &Menu"), this);
    cmdMenu->setObjectName(QStringLiteral("cmdMenu"));
    cmdMenu->setToolTip(QStringLiteral("Returns to the main menu"));
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(cmdMenu);
    right->addLayout(buttons);
}

void frmContract::connectButtons()
{
    connect(cmdGeneric, &QPushButton::clicked, this, [this] { cmdGeneric_Click(); });
    connect(cmdAddServicetoBody, &QPushButton::clicked, this,
            [this] { cmdAddServicetoBody_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdMenu, &QPushButton::clicked, this, [this] { cmdMenu_Click(); });
    // activated fires only on a user choice, not on setCurrentIndex, so the two combos following
    // each other do not set each other off in a loop.
    connect(cboServices, qOverload<int>(&QComboBox::activated), this,
            [this] { cboServices_Click(); });
    connect(cboPrices, qOverload<int>(&QComboBox::activated), this, [this] { cboPrices_Click(); });
}

// Returns nullopt when AccountNames::folderNameFor gives no name or an empty one. Otherwise, for a
// name N, the result is the contracts folder followed by "/Contract - N.rtf".
std::optional<QString> frmContract::ContractFileName(const QString& acctNo)
{
    const std::optional<QString> name = AccountNames::folderNameFor(acctNo);
    // A blank account would name every blank account's contract alike.
    if (!name || name->isEmpty())
        return std::nullopt;
    return QString::fromLatin1(GenericContract::kFolder) + QStringLiteral("/Contract - ") + *name +
           QStringLiteral(".rtf");
}

// durationIndex follows cboDuration's entries: 0, 1, 2 and 3 add 1, 3 and 6 months and one year.
// Any other index, such as -1 for a typed duration, gives the underscore line. For example, 15
// March with index 1 ends on 15 June.
QString frmContract::TerminationText(int durationIndex, QDate commencing)
{
    // Calendar months: a day past the end of the resulting month becomes its
    // last day (31 January plus one month is the last day of February).
    switch (durationIndex) {
    case 0:
        return TextForms::shortDate(commencing.addMonths(1));
    case 1:
        return TextForms::shortDate(commencing.addMonths(3));
    case 2:
        return TextForms::shortDate(commencing.addMonths(6));
    case 3:
        return TextForms::shortDate(commencing.addYears(1));
    default:
        return kNoEndDate;
    }
}

// ---------------------------------------------------------------------------
// Life cycle

void frmContract::Form_Load()
{
    // The program brings its own template along; one the office put there,
    // perhaps reworded, stays as it is.
    GenericContract::Install(m_program.disk());

    // The services list mode is chosen when Services.txt is present or can be brought back;
    // otherwise only manual entry is offered and its menu item is disabled.
    if (m_program.disk().FileExistsOrRestore(QStringLiteral("/Services.txt"))) {
        mnuServices->setEnabled(true);
        LoadServices();
        mnuServices_Click();
    } else {
        mnuServices->setEnabled(false);
        mnuManual_Click();
    }
    // Both lists are cleared first, so loading the window again does not duplicate their entries.
    lstFrequency->clear();
    lstFrequency->addItems({QStringLiteral("Monthly"), QStringLiteral("Quarterly"),
                            QStringLiteral("Semi-Annually"), QStringLiteral("Annually")});
    lstFrequency->setCurrentRow(0);
    cboDuration->clear();
    cboDuration->addItems({QStringLiteral("1 Month"), QStringLiteral("3 Months"),
                           QStringLiteral("6 Months"), QStringLiteral("1 Year")});
    // Index 3 preselects "1 Year".
    cboDuration->setCurrentIndex(3);
}

void frmContract::LoadServices()
{
    cboServices->clear();
    cboPrices->clear();
    const std::optional<QByteArray> content =
        m_program.disk().ReadFile(QStringLiteral("/Services.txt"));
    if (!content)
        return;
    // Every record, however many: the list is not limited to a byte counter.
    const qint64 count = RecordFile::countFor(content->size(), ServiceRecord::kLength);
    for (qint64 n = 0; n < count; ++n) {
        QByteArray bytes = content->mid(n * ServiceRecord::kLength, ServiceRecord::kLength);
        bytes = bytes.leftJustified(ServiceRecord::kLength, ' ');
        const ServiceRecord record = ServiceRecord::fromBytes(bytes);
        cboServices->addItem(record.Description.trimmed());
        bool ok = false;
        const qint64 price = TextForms::parseCurrency(record.PriceText.trimmed(), &ok);
        // A price that parses is shown in currency form; otherwise its trimmed text is kept, so
        // the two lists stay the same length.
        cboPrices->addItem(ok ? TextForms::currency(price) : record.PriceText.trimmed());
    }
    // Neither combo starts with a selection; the user's pick sets both.
    cboServices->setCurrentIndex(-1);
    cboPrices->setCurrentIndex(-1);
}

void frmContract::Form_Activate()
{
    // Each activation resets the commencement date to today and disables Create until a template
    // is loaded again.
    Calendar1->setSelectedDate(m_program.clock().today());
    cmdAddServicetoBody->setEnabled(false);

    const ContractCustomer& c = m_customer;
    // The name a person or a business goes by; an individual's business-name
    // box is empty.
    lblCustomerName->setText(c.acctName);
    lblCustomerTel->setText(c.telephone);
    QString block = c.acctName + QLatin1Char('\n') + c.address1 + QLatin1Char('\n');
    if (!c.address2.isEmpty())
        block += c.address2 + QLatin1Char('\n');
    // A US address ends in one "city, state zip" line; any other ends in address3 and address4 on
    // two lines. address2 appears only when it is not empty.
    if (c.usAddress)
        block += c.city + QStringLiteral(", ") + c.state + QLatin1Char(' ') + c.zip;
    else
        block += c.address3 + QLatin1Char('\n') + c.address4;
    txtCustomerInfo->setPlainText(block);

    txtService->clear();
    txtPrice->setText(zeroPrice());
    lstFrequency->setCurrentRow(0);
    txtBody->show();

    const auto& b = m_program.config().txtBusiness;
    QString contractor = b[0] + QLatin1Char('\n') + b[1] + QLatin1Char('\n');
    if (!b[2].isEmpty())
        contractor += b[2] + QLatin1Char('\n');
    contractor += b[3] + QStringLiteral(", ") + b[4] + QLatin1Char(' ') + b[5];
    txtContractor->setPlainText(contractor);
}

void frmContract::Form_Deactivate()
{
    // Leaving the window saves its layout after releasing the grid mouse-wheel hook.
    FlexGrid::UnhookMouseWheel();
    saveLayout();
}

void frmContract::Command2_Click()
{
    Form_Activate();
}

void frmContract::backToMenu()
{
    // The window is hidden, not closed, before the menu is shown.
    Hide();
    m_program.ShowMenu();
}

void frmContract::cmdMenu_Click()
{
    backToMenu();
}

// ---------------------------------------------------------------------------
// Building the contract

void frmContract::cmdGeneric_Click()
{
    Dialogs& dialogs = m_program.dialogs();
    CommonDiskRoutines& disk = m_program.disk();
    const std::optional<QString> contractFile = ContractFileName(m_customer.acctNo);
    if (!contractFile) {
        dialogs.MsgBox(QStringLiteral("The Account Number \"") + m_customer.acctNo +
                           QStringLiteral("\" cannot be used to name a Contract file.\n"
                                          "Give the customer an Account Number without / or \\ "
                                          "and try again."),
                       MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // Declining to replace an existing contract returns to the menu instead of staying on this
    // window.
    if (disk.FileIsPresent(*contractFile)) {
        const MsgResult answer = dialogs.MsgBox(
            QStringLiteral("A Contract Exists for this Account\n"
                           "Click Yes to Delete it and create a new Contract"),
            MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Replace Existing Contract"));
        if (answer != MsgResult::Yes) {
            backToMenu();
            return;
        }
    }
    const QString templateName = QString::fromLatin1(GenericContract::kTemplate);
    RichText loaded;
    // A missing template and one that RichText cannot load get the same message and the same
    // return to the menu.
    if (!disk.FileIsPresent(templateName) || !loaded.LoadFile(disk.Resolve(templateName))) {
        dialogs.Beep();
        dialogs.MsgBox(
            QStringLiteral("The Generic Contract File could not be Found\n"
                           "Please ask the supplier of this program for a replacement."));
        backToMenu();
        return;
    }
    cmdAddServicetoBody->setEnabled(true);
    Calendar1->setSelectedDate(m_program.clock().today());
    // m_body holds the indented template. Create Contract fills a copy of it, so a failed save
    // leaves the template intact.
    m_body = loaded;
    // Every paragraph set in one inch from the left and three quarters of an
    // inch from the right.
    m_body.SetParagraphIndents(1440, 1080);
    showBody();
}

void frmContract::cmdAddServicetoBody_Click()
{
    Dialogs& dialogs = m_program.dialogs();
    // The source follows the frame that is shown, not which boxes hold text.
    const bool fromList = servicesShown();
    const QString service = fromList ? cboServices->currentText() : txtService->toPlainText();
    const QString priceText = fromList ? cboPrices->currentText() : txtPrice->text();

    bool priceOk = false;
    const qint64 price = TextForms::parseCurrency(priceText.trimmed(), &priceOk);
    // An empty price is refused as well as one that does not parse. Focus goes back to the box the
    // price came from.
    if (priceText.trimmed().isEmpty() || !priceOk) {
        dialogs.Beep();
        dialogs.MsgBox(fromList
                           ? QStringLiteral("Select a Service with its Price (Cost) first.")
                           : QStringLiteral("Enter the Price as an amount, for example 150.00"),
                       MsgButtons::OK, MsgIcon::Exclamation);
        if (fromList)
            cboServices->setFocus(Qt::OtherFocusReason);
        else
            txtPrice->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The file name is checked again here because it is needed to save.
    const std::optional<QString> contractFile = ContractFileName(m_customer.acctNo);
    if (!contractFile) {
        dialogs.MsgBox(QStringLiteral("The Account Number \"") + m_customer.acctNo +
                           QStringLiteral("\" cannot be used to name a Contract file."),
                       MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }

    const QString cost = TextForms::currency(price);
    const QString renews = ckRenew->isChecked() ? QStringLiteral("automatically Renew")
                                                : QStringLiteral("not automatically Renew");
    // A typed duration is not one of the list's entries, even when it reads
    // like one: its end date is left for the user to write in.
    const int listed = cboDuration->findText(cboDuration->currentText(), Qt::MatchExactly);
    const QDate commencing = Calendar1->selectedDate();
    const QString terminates = TerminationText(listed, commencing);

    // One pass over the template: the marker at its first place, each word at
    // every place, never inside a value put in before it.
    const QList<RichText::Replacement> replacements{
        {kMarker, service + QStringLiteral(" - ") + cost, true},
        {QStringLiteral("CONTRACTORNAME"), m_program.vars().gBusiness[0], false},
        {QStringLiteral("UNDERSIGNEDCUSTOMER"), lblCustomerName->text(), false},
        {QStringLiteral("CREATIONDATE"), TextForms::shortDate(m_program.clock().today()), false},
        {QStringLiteral("TERMS"), cboDuration->currentText(), false},
        {QStringLiteral("COMMENCING"), TextForms::shortDate(commencing), false},
        {QStringLiteral("TERMINATIONS"), terminates, false},
        {QStringLiteral("FREQUENCY"),
         lstFrequency->currentItem() ? lstFrequency->currentItem()->text() : QString(), false},
        {QStringLiteral("COST"), cost, false},
        {QStringLiteral("RENEWS"), renews, false},
        {QStringLiteral("CONTRACTORADDRESS"), txtContractor->toPlainText(), false},
        {QStringLiteral("CUSTOMERADDRESS"), txtCustomerInfo->toPlainText(), false},
    };
    RichText contract = m_body;
    // counts has one entry per replacement, the number of places it filled, in the same order.
    const std::vector<int> counts = contract.Replace(replacements);

    CommonDiskRoutines& disk = m_program.disk();
    QString error;
    // The folder is made before saving in case it was removed after Form_Load. A save error's text
    // is appended to the message.
    if (!disk.MakeAppFolder(QString::fromLatin1(GenericContract::kFolder)) ||
        !contract.SaveFile(disk.Resolve(*contractFile), &error)) {
        dialogs.MsgBox(QStringLiteral("The Contract could not be saved.\n") + error, MsgButtons::OK,
                       MsgIcon::Critical, QStringLiteral("Contract not Created"));
        return;
    }
    // After a successful save, m_body holds the filled contract, and Create is disabled until a
    // new template is loaded.
    m_body = contract;
    showBody();
    // As pasting each value left it: the clipboard holds the last one put in.
    for (qsizetype i = replacements.size() - 1; i >= 0; --i) {
        if (counts[std::size_t(i)] > 0) {
            m_program.desktop().setClipboardText(replacements[i].value);
            break;
        }
    }
    cmdAddServicetoBody->setEnabled(false);

    // ContractFileName succeeded above for this same account, which relies on folderNameFor giving
    // a name again here.
    const QString acct = *AccountNames::folderNameFor(m_customer.acctNo);
    dialogs.MsgBox(QStringLiteral("The Contract has been Created\n"
                                  "You can modify and Print it Using MicroSoft Word or WordPad\n"
                                  "It is named Contract - ") +
                       acct + QStringLiteral(".rtf and is Located in \n") +
                       m_program.programFolder() + QString::fromLatin1(GenericContract::kFolder) +
                       QStringLiteral("\nDo not create another Contract for this Customer\n"
                                      "until you have printed this Contract"),
                   MsgButtons::OK, MsgIcon::None, QStringLiteral("Contract Created"));
}

void frmContract::showBody()
{
    // Only the plain text is shown; the formatting lives in m_body and the saved file.
    txtBody->setPlainText(m_body.Text());
}

// ---------------------------------------------------------------------------
// Services, price and dates

bool frmContract::servicesShown() const
{
    return m_servicesShown;
}

void frmContract::mnuServices_Click()
{
    m_servicesShown = true;
    fraServices->show();
    fraManual->hide();
}

void frmContract::mnuManual_Click()
{
    m_servicesShown = false;
    fraServices->hide();
    fraManual->show();
}

void frmContract::cboServices_Click()
{
    // The price at the service's index is selected, and the reverse happens below, keeping the
    // pair matched.
    cboPrices->setCurrentIndex(cboServices->currentIndex());
}

void frmContract::cboPrices_Click()
{
    cboServices->setCurrentIndex(cboPrices->currentIndex());
}

void frmContract::txtPrice_KeyDown()
{
    // The filter sees the key before the box does, so a first key typed over the zero price
    // replaces it instead of being appended.
    if (txtPrice->text() == zeroPrice())
        txtPrice->clear();
}

void frmContract::txtPrice_LostFocus()
{
    bool ok = false;
    const qint64 price = TextForms::parseCurrency(txtPrice->text().trimmed(), &ok);
    // A valid, non-empty price is rewritten in currency form. Anything else beeps and puts back
    // the zero price.
    if (ok && !txtPrice->text().trimmed().isEmpty()) {
        txtPrice->setText(TextForms::currency(price));
    } else {
        m_program.dialogs().Beep();
        txtPrice->setText(zeroPrice());
    }
}

void frmContract::Calendar1_Click()
{
    // Reported, but the date stays as chosen.
    if (Calendar1->selectedDate() < m_program.clock().today())
        VerifyDataRoutines::ShowInvalidCalendarSelection(m_program.dialogs());
}

bool frmContract::eventFilter(QObject* watched, QEvent* event)
{
    // Every event is still passed on to Form::eventFilter, so nothing is swallowed here.
    if (watched == txtPrice) {
        if (event->type() == QEvent::KeyPress)
            txtPrice_KeyDown();
        else if (event->type() == QEvent::FocusOut)
            txtPrice_LostFocus();
    } else if (watched == txtBody && event->type() == QEvent::FocusIn) {
        // The caret one line down, at the end of that line.
        QTextCursor cursor = txtBody->textCursor();
        // This runs on every focus-in, so each return to the contract moves the caret one line
        // further down.
        cursor.movePosition(QTextCursor::Down);
        cursor.movePosition(QTextCursor::EndOfLine);
        txtBody->setTextCursor(cursor);
    }
    return Form::eventFilter(watched, event);
}
