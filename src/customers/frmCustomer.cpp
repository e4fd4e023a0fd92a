// The customer window: building it, its life cycle, the account type, the
// navigation, the hand-over and the selected-customer strings. The record
// operations are in frmCustomerRecords.cpp.

#include "customers/frmCustomer.h"

#include "customers/frmContract.h"
#include "documents/frmWorkOrder.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/CustomerFileStore.h"
#include "foundation/CustomerRecords.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"
#include "platform/ControlLabel.h"
#include "platform/Dialogs.h"
#include "platform/OpensModal.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "scheduling/frmMain.h"
#include "scheduling/frmReccuringEvents.h"
#include "telephony/frmDialer.h"
#include "widgets/EventHook.h"
#include "widgets/FlexGrid.h"
#include "widgets/KeyFilter.h"
#include "widgets/ProgramForms.h"
#include "widgets/VerifyDataRoutines.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using VerifyDataRoutines::BuildFullName;

namespace {

// Light blue captions and labels, white boxes with blue text, on black.
// The window and its customer boxes take these as palettes: a style sheet on
// the window would put every control under the style-sheet style, the account
// list among them, which then costs twice as much for each key typed into it.
// The framed groups keep a sheet of their own for the border no palette draws;
// none of them holds the account list.
const QColor kBoardColour(Qt::black);
const QColor kCaptionColour(0x80, 0x80, 0xff);
const QColor kBoxColour(Qt::white);
const QColor kBoxTextColour(Qt::blue);
const char kGroupStyle[] =
    "QLabel, QGroupBox, QRadioButton { color: #8080ff; }"
    "QGroupBox { border: 1px solid #8080ff; margin-top: 8px; padding-top: 4px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 3px; }"
    "QLineEdit, QComboBox { background: white; color: blue; }";

// The window's bold Arial sizes the window and the results grid's columns;
// the controls show the application's font.
QFont controlFont()
{
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void setColours(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
                const QColor& colour)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

void paintBackground(QWidget* widget, const QColor& colour)
{
    setColours(widget,
               {QPalette::Base, QPalette::Button, QPalette::Window, widget->backgroundRole()},
               colour);
}

void paintText(QWidget* widget, const QColor& colour)
{
    setColours(
        widget,
        {QPalette::ButtonText, QPalette::WindowText, QPalette::Text, widget->foregroundRole()},
        colour);
    // Placeholders show in the text's colour, half covered.
    QColor placeholder = colour;
    placeholder.setAlpha(128);
    setColours(widget, {QPalette::PlaceholderText}, placeholder);
}

void paintBox(QWidget* box)
{
    paintBackground(box, kBoxColour);
    paintText(box, kBoxTextColour);
}

constexpr int kTypeYellow = 0xFFFF00;
constexpr int kTypeOrange = 0xFFC080;

QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QString trimmed(const QString& text)
{
    return TextForms::withoutBlanks(text);
}

} // namespace

frmCustomer::frmCustomer(Program& program)
    : Form(program.forms(), QStringLiteral("frmCustomer")), m_program(program)
{
    setWindowTitle(QStringLiteral("Customer Selection       "));
    buildWindow();
}

frmCustomer::~frmCustomer() = default;

// ---------------------------------------------------------------------------
// Building the window

void frmCustomer::buildWindow()
{
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    setFont(font);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    buildMenus();
    outer->setMenuBar(menuBar);

    auto* board = new QWidget(this);
    board->setObjectName(QStringLiteral("customerBoard"));
    board->setFont(controlFont());
    outer->addWidget(board, 1);

    auto* columns = new QHBoxLayout(board);
    columns->setContentsMargins(10, 8, 10, 8);
    columns->setSpacing(12);

    // The search and results frames lie over the customer boxes.
    m_leftStack = new QStackedWidget(board);
    m_customerPage = new QWidget;
    auto* left = new QVBoxLayout(m_customerPage);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(6);
    left->addWidget(buildAccountArea());
    left->addWidget(buildAddressArea());
    left->addWidget(buildPhoneArea());
    left->addStretch(1);
    m_leftStack->addWidget(m_customerPage);
    m_leftStack->addWidget(buildSearchFrame());
    m_leftStack->addWidget(buildResultsFrame());
    columns->addWidget(m_leftStack, 11);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(buildNavigateArea());
    right->addWidget(buildLocateArea());
    right->addWidget(buildActionsArea());
    right->addStretch(1);
    columns->addLayout(right, 9);

    buildAuxScreen(board);
    wireAccountList();
    paintControls();

    resize(twipsToPixels(this, 10305), twipsToPixels(this, 7365) + menuBar->sizeHint().height());
}

// Painted rather than given as the window's palette: a palette would pass the
// black on to every control, and the buttons draw their edges from it.
void frmCustomer::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), kBoardColour);
}

void frmCustomer::paintControls()
{
    for (QWidget* control : m_customerPage->findChildren<QWidget*>()) {
        if (control == lbLType)
            continue;
        if (qobject_cast<QLabel*>(control)) {
            paintText(control, kCaptionColour);
        } else if (qobject_cast<QLineEdit*>(control)) {
            paintBox(control);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            // The list that drops down shows its entries in the ordinary
            // colours within the box's frame; they are all its own, since it
            // would inherit the box's.
            paintBox(list);
            QPalette ordinary = QApplication::palette(list->view());
            ordinary.setResolveMask(~QPalette::ResolveMask(0));
            const QWidget* dropDown = list->view()->window();
            for (QWidget* part : dropDown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                part->setPalette(ordinary);
        }
    }
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        if (!qobject_cast<QGroupBox*>(group->parentWidget()))
            group->setStyleSheet(QString::fromLatin1(kGroupStyle) + group->styleSheet());
    }
}

void frmCustomer::buildMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setFont(controlFont());
    mnuFiles = menuBar->addMenu(QStringLiteral("Files"));
    mnuAdd = mnuFiles->addAction(QStringLiteral("Add a New Customer"));
    mnuDelete = mnuFiles->addAction(QStringLiteral("DELETE This customer"));
    mnuPrint = mnuFiles->addAction(QStringLiteral("View Customer List"));
    mnuAux = menuBar->addAction(QStringLiteral("Toggle Data Screen"));
    connect(mnuAdd, &QAction::triggered, this, [this] { mnuAdd_Click(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { mnuDelete_Click(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    connect(mnuAux, &QAction::triggered, this, [this] { mnuAux_Click(); });
}

QWidget* frmCustomer::buildAccountArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);

    Dialogs& dialogs = m_program.dialogs();
    for (int i = 0; i < int(txtCustomer.size()); ++i) {
        if (i == 4)
            continue;
        txtCustomer[i] = new TextBox(area);
        // The account number and the telephone also name folders and files.
        const bool name = i == 0 || i == 6;
        attachKeyFilter(txtCustomer[i], name ? KeyFilterKind::NameAndQuote : KeyFilterKind::Quote,
                        dialogs);
    }
    // The account field keeps 20 characters and names the account's folders,
    // so the box holds no more than is stored.
    txtCustomer[0]->setTypingLimit(20);
    txtCustomer[1]->setTypingLimit(45);
    txtCustomer[2]->setTypingLimit(35);
    txtCustomer[3]->setTypingLimit(25);
    txtCustomer[5]->setTypingLimit(10);
    txtCustomer[6]->setTypingLimit(12);
    txtCustomer[11]->setTypingLimit(12);
    txtCustomer[8]->setTypingLimit(15);
    txtCustomer[9]->setTypingLimit(1);
    txtCustomer[10]->setTypingLimit(25);
    txtCustomer[6]->setToolTip(QStringLiteral("AAA-EEE-NNNN"));
    new EventHook(txtCustomer[0], [this](QEvent* event) {
        // Only a move of the focus inside the window leaves the box: the
        // window losing the activation (to the duplicate question itself,
        // among others) does not, or a store refused over a duplicate number
        // asked the question a second time.
        if (LeavesForAnotherControl(event))
            txtCustomer_LostFocus(0);
        return false;
    });
    connect(txtCustomer[0], &QLineEdit::textChanged, this, [this] { m_acctRefused = false; });

    lblAcctNo = caption(QStringLiteral("Account No"), txtCustomer[0], area);
    cmdSame = new QPushButton(QStringLiteral("Set Acct = Tel"), area);
    connect(cmdSame, &QPushButton::clicked, this, [this] { cmdSame_Click(); });
    grid->addWidget(lblAcctNo, 0, 0);
    grid->addWidget(txtCustomer[0], 0, 1, 1, 3);
    grid->addWidget(cmdSame, 0, 4);

    lbLType = new QLabel(QStringLiteral("Individual"), area);
    lbLType->setObjectName(QStringLiteral("lbLType"));
    lbLType->setAutoFillBackground(true);
    lbLType->setAlignment(Qt::AlignCenter);
    // Read as the type it shows, with "Account Type" as its label.
    auto* typeCaption = caption(QStringLiteral("Account Type"), nullptr, area);
    typeCaption->setBuddy(lbLType);
    cmdAcctType = new QPushButton(QStringLiteral("&Toggle Type"), area);
    connect(cmdAcctType, &QPushButton::clicked, this, [this] { cmdAcctType_Click(); });
    grid->addWidget(typeCaption, 1, 0);
    grid->addWidget(lbLType, 1, 1, 1, 3);
    grid->addWidget(cmdAcctType, 1, 4);

    // The business name and the person's name share one place.
    cboTitle = new QComboBox(area);
    cboTitle->setEditable(true);
    cboTitle->setInsertPolicy(QComboBox::NoInsert);
    cboTitle->setCompleter(nullptr);
    setControlName(cboTitle, QStringLiteral("Title"));
    attachKeyFilter(cboTitle->lineEdit(), KeyFilterKind::Quote, dialogs);
    txtCustomer[8]->setAccessibleName(QStringLiteral("First name"));
    txtCustomer[9]->setAccessibleName(QStringLiteral("Middle initial"));
    txtCustomer[10]->setAccessibleName(QStringLiteral("Last name"));
    txtCustomer[1]->setAccessibleName(QStringLiteral("Name"));
    cboAccounts = new QComboBox(area);
    cboAccounts->setEditable(true);
    cboAccounts->setInsertPolicy(QComboBox::NoInsert);
    cboAccounts->setCompleter(nullptr);
    cboAccounts->setAccessibleName(QStringLiteral("Account List"));
    cboAccounts->hide();

    auto* names = new QHBoxLayout;
    names->setSpacing(4);
    names->addWidget(txtCustomer[1], 1);
    names->addWidget(cboTitle, 3);
    names->addWidget(txtCustomer[8], 4);
    names->addWidget(txtCustomer[9], 1);
    names->addWidget(txtCustomer[10], 5);
    names->addWidget(cboAccounts, 1);
    lblName = caption(QStringLiteral("Name"), txtCustomer[1], area);
    grid->addWidget(lblName, 2, 0);
    grid->addLayout(names, 2, 1, 1, 4);

    grid->addWidget(caption(QStringLiteral("Address 1"), txtCustomer[2], area), 3, 0);
    grid->addWidget(txtCustomer[2], 3, 1, 1, 4);
    grid->addWidget(caption(QStringLiteral("Address 2"), txtCustomer[3], area), 4, 0);
    grid->addWidget(txtCustomer[3], 4, 1, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    return area;
}

QWidget* frmCustomer::buildAddressArea()
{
    auto* area = new QWidget;
    auto* stack = new QVBoxLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);

    fraUSAddress = new QFrame(area);
    auto* us = new QGridLayout(fraUSAddress);
    us->setContentsMargins(0, 0, 0, 0);
    us->setHorizontalSpacing(6);
    cboCity = new QComboBox(fraUSAddress);
    cboCity->setEditable(true);
    cboCity->setInsertPolicy(QComboBox::NoInsert);
    cboCity->setCompleter(nullptr);
    cboStates = new QComboBox(fraUSAddress);
    cboStates->setEditable(true);
    cboStates->setInsertPolicy(QComboBox::NoInsert);
    cboStates->setCompleter(nullptr);
    // The city and the state are stored as the other boxes are.
    attachKeyFilter(cboCity->lineEdit(), KeyFilterKind::Quote, m_program.dialogs());
    attachKeyFilter(cboStates->lineEdit(), KeyFilterKind::Quote, m_program.dialogs());
    // Typing in the state box trims its text at every change.
    connect(cboStates, &QComboBox::editTextChanged, this, [this](const QString& text) {
        const QString kept = trimmed(text);
        if (kept != text)
            cboStates->setEditText(kept);
    });
    auto* cityLabel = caption(QStringLiteral("City"), cboCity, fraUSAddress);
    auto* stateLabel = caption(QStringLiteral("State"), cboStates, fraUSAddress);
    setControlName(cboCity, QStringLiteral("City"));
    setControlName(cboStates, QStringLiteral("State"));
    auto* postalLabel = caption(QStringLiteral("Postal Code"), txtCustomer[5], fraUSAddress);
    us->addWidget(cityLabel, 0, 0);
    us->addWidget(cboCity, 0, 1);
    us->addWidget(stateLabel, 0, 2);
    us->addWidget(cboStates, 0, 3);
    us->addWidget(postalLabel, 1, 2);
    us->addWidget(txtCustomer[5], 1, 3);
    us->setColumnStretch(1, 3);
    us->setColumnStretch(3, 2);

    fraIntAddress = new QFrame(area);
    auto* intl = new QGridLayout(fraIntAddress);
    intl->setContentsMargins(0, 0, 0, 0);
    intl->setHorizontalSpacing(6);
    txtAdd3 = new TextBox(fraIntAddress);
    txtAdd4 = new TextBox(fraIntAddress);
    txtAdd4->setTypingLimit(10);
    attachKeyFilter(txtAdd3, KeyFilterKind::NameAndQuote, m_program.dialogs());
    attachKeyFilter(txtAdd4, KeyFilterKind::NameAndQuote, m_program.dialogs());
    intl->addWidget(caption(QStringLiteral("Address 3"), txtAdd3, fraIntAddress), 0, 0);
    intl->addWidget(txtAdd3, 0, 1);
    intl->addWidget(caption(QStringLiteral("Address 4"), txtAdd4, fraIntAddress), 1, 0);
    intl->addWidget(txtAdd4, 1, 1);
    intl->setColumnStretch(1, 1);
    fraIntAddress->hide();

    stack->addWidget(fraUSAddress);
    stack->addWidget(fraIntAddress);
    return area;
}

QWidget* frmCustomer::buildPhoneArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->addWidget(caption(QStringLiteral("Phone"), txtCustomer[6], area), 0, 0);
    grid->addWidget(txtCustomer[6], 0, 1);
    grid->addWidget(caption(QStringLiteral("Cell"), txtCustomer[11], area), 1, 0);
    grid->addWidget(txtCustomer[11], 1, 1);
    grid->addWidget(caption(QStringLiteral("Fax, Email, ETC"), txtCustomer[7], area), 2, 0);
    grid->addWidget(txtCustomer[7], 2, 1, 1, 3);

    imgDialer = new QToolButton(area);
    imgDialer->setIcon(style()->standardIcon(QStyle::SP_DialogYesButton));
    imgDialer->setIconSize(QSize(28, 28));
    imgDialer->setAutoRaise(true);
    imgDialer->setFocusPolicy(Qt::StrongFocus);
    imgDialer->setToolTip(QStringLiteral(" Call Customer"));
    imgDialer->setAccessibleName(QStringLiteral("Call Customer"));
    connectOpensModal(imgDialer, this, [this] { imgDialer_Click(); });
    lblCall = caption(QStringLiteral("Call"), imgDialer, area);
    lblCall->setAlignment(Qt::AlignCenter);
    auto* dial = new QVBoxLayout;
    dial->setSpacing(0);
    dial->addWidget(imgDialer, 0, Qt::AlignHCenter);
    dial->addWidget(lblCall);
    grid->addLayout(dial, 0, 2, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return area;
}

QWidget* frmCustomer::buildNavigateArea()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    auto* navigate = new QGroupBox(QStringLiteral("Navigate"), area);
    auto* nav = new QHBoxLayout(navigate);
    const char* captions[7] = {"|<<", "<", ">", ">>|", ">", ">>>", ">>"};
    const char* names[7] = {
        "First customer",        "Previous customer",          "Next customer",   "Last customer",
        "A quarter of the file", "Three quarters of the file", "Half of the file"};
    for (int i = 0; i < 7; ++i) {
        cmdNav[i] = new QPushButton(QString::fromLatin1(captions[i]));
        cmdNav[i]->setAccessibleName(QString::fromLatin1(names[i]));
        cmdNav[i]->setMinimumWidth(36);
        connect(cmdNav[i], &QPushButton::clicked, this, [this, i] { cmdNav_Click(i); });
    }
    for (int i = 0; i < 4; ++i)
        nav->addWidget(cmdNav[i]);

    auto* position = new QGroupBox(QStringLiteral("Position"), area);
    auto* pos = new QVBoxLayout(position);
    pos->addWidget(new QLabel(QStringLiteral("(% of File)"), position));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNav[4]);
    buttons->addWidget(cmdNav[6]);
    buttons->addWidget(cmdNav[5]);
    pos->addLayout(buttons);

    row->addWidget(navigate, 4);
    row->addWidget(position, 3);
    return area;
}

QWidget* frmCustomer::buildLocateArea()
{
    auto* box = new QGroupBox(QStringLiteral("Locate Accounts"));
    auto* column = new QVBoxLayout(box);
    column->setSpacing(4);
    const char* captions[4] = {"&Search by Criteria,such as Street Address",
                               "&Find Account in Name List Alphbetically",
                               "Select from &Account List", "&Locate Account in Name List "};
    for (int i = 0; i < 4; ++i)
        Command1[i] = new QPushButton(QString::fromLatin1(captions[i]), box);
    for (int i : {2, 1, 3, 0})
        column->addWidget(Command1[i]);
    for (int i = 0; i < 4; ++i)
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    return box;
}

QWidget* frmCustomer::buildActionsArea()
{
    auto* box = new QGroupBox(QStringLiteral("Actions"));
    auto* column = new QVBoxLayout(box);
    column->setSpacing(4);
    cmdCustomer[0] = new QPushButton(QStringLiteral("Cancel Add &New"), box);
    cmdNew = new QPushButton(QStringLiteral("Add New Customer"), box);
    cmdCustomer[1] = new QPushButton(QStringLiteral("&Select this Account Start Routine"), box);
    cmdExit = new QPushButton(QStringLiteral("&Menu"), box);
    for (QPushButton* button : {cmdCustomer[0], cmdNew, cmdCustomer[1], cmdExit})
        column->addWidget(button);
    cmdCustomer[0]->hide();
    connect(cmdCustomer[0], &QPushButton::clicked, this, [this] { cmdCustomer_Click(0); });
    connect(cmdCustomer[1], &QPushButton::clicked, this, [this] { cmdCustomer_Click(1); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    return box;
}

// ---------------------------------------------------------------------------
// Life cycle

void frmCustomer::Form_Load()
{
    CurRec = 1;
    cboTitle->clear();
    cboTitle->addItems({QStringLiteral("Mr/Mrs"), QStringLiteral("Mr."), QStringLiteral("Mrs"),
                        QStringLiteral("Ms"), QStringLiteral("Miss")});
    cboTitle->setCurrentIndex(-1);
    optSearch[8]->setChecked(true);
    if (m_program.disk().FileExistsOrRestore(QStringLiteral("/StatesList.txt")))
        LoadStatesList();
    SetBillingDefaults();
    imgDialer->setVisible(!m_program.vars().gModemFeaturesDisabled);
    lblCall->setVisible(!m_program.vars().gModemFeaturesDisabled);
}

void frmCustomer::LoadStatesList()
{
    // The file holds the fifty state codes as comma-separated values; a file
    // with fewer fills the list with the values it has.
    cboStates->clear();
    WrittenLineReader in = m_program.disk().OpenForInput(QStringLiteral("/StatesList.txt"));
    for (int i = 0; i < 50; ++i) {
        const std::optional<QString> value = in.next();
        if (!value)
            break;
        cboStates->addItem(*value);
    }
    cboStates->setCurrentIndex(-1);
}

void frmCustomer::Form_Activate()
{
    DarivadiradVariables& vars = m_program.vars();
    CommonDiskRoutines& disk = m_program.disk();

    FlexGrid::HookMouseWheel(this, fgCustomersFound);
    SetBillingDefaults();
    LoadAuxHeadings();
    ClearCustomerBoxes();

    lbLType->setText(QStringLiteral("Business"));
    cmdAcctType_Click();

    USAddress = m_program.config().cmdAddressCaption == Configuration::kUsaAddress;
    fraUSAddress->setVisible(USAddress);
    fraIntAddress->setVisible(!USAddress);

    // The dial picture stays hidden for the whole run when no modem answered.
    imgDialer->setVisible(!vars.gModemFeaturesDisabled);
    lblCall->setVisible(!vars.gModemFeaturesDisabled);

    // An add left unfinished (the user left without creating the customer)
    // ends here: the boxes were just cleared and the count comes from the file.
    if (m_adding)
        endAdd();

    m_fileUnreadable = false;
    cmdNew->setEnabled(true);
    m_storedAcctNo.clear();
    m_onFile = false;
    if (disk.FileExistsOrRestore(QString::fromLatin1(CustomerRecord::kFileName))) {
        const std::optional<ListedNames> customers = readListedCustomers();
        if (!customers) {
            showUnreadableFile();
            return;
        }
        completePartialCustomer();
        // The billing files are rebuilt before a customer is loaded, since
        // loading one reads them.
        RecCount = int(CustomerFiles::CustomerCount(disk));
        if (!disk.FileExistsOrRestore(QString::fromLatin1(ContractRecord::kFileName)))
            BuildContractInfo(1);
        if (!disk.FileExistsOrRestore(QString::fromLatin1(CycleRecord::kFileName)))
            BuildCycleInfo(1);
        EnableNavButtons(true);
        EnableLocateButtons(true);
        CurRec = qBound(1, CurRec, qMax(RecCount, 1));
        if (customers->accounts.size() == RecCount)
            fillLists(*customers);
        else
            FillAccountAndCityLists();
        LoadCustomer();
        enableRecordMenus(true);
    } else {
        RecCount = 0;
        CurRec = 1;
        EnableNavButtons(false);
        EnableLocateButtons(false);
        cboCity->setEditText(vars.gBusiness[3]);
        txtCustomer[5]->setText(vars.gBusiness[5]);
        cboStates->setEditText(vars.gBusiness[4]);
        txtCustomer[6]->setText(vars.gBusiness[6].left(7) + QLatin1Char('-'));
        txtCustomer[0]->setFocus();
        m_program.dialogs().MsgBox(
            QStringLiteral("Your Customer File is Empty\nCreate your First Customer Now"),
            MsgButtons::OK, MsgIcon::None, QStringLiteral("Create Customers"));
        enableRecordMenus(true);
        mnuDelete->setEnabled(false);
        if (!disk.FileExistsOrRestore(QString::fromLatin1(ContractRecord::kFileName)))
            BuildContractInfo(1);
        if (!disk.FileExistsOrRestore(QString::fromLatin1(CycleRecord::kFileName)))
            BuildCycleInfo(1);
    }
    txtCustomer[0]->setFocus();
}

// Esc is the cancel key: the same as "&Menu".
void frmCustomer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdExit_Click();
        return;
    }
    Form::keyPressEvent(event);
}

void frmCustomer::Form_Deactivate()
{
    FlexGrid::UnhookMouseWheel();
}

// ---------------------------------------------------------------------------
// Account type and the boxes

void frmCustomer::cmdAcctType_Click()
{
    SetAccountType(lbLType->text() == u"Individual" ? QStringLiteral("Business")
                                                    : QStringLiteral("Individual"));
}

void frmCustomer::setTypeLabel(bool business)
{
    lbLType->setText(business ? QStringLiteral("Business") : QStringLiteral("Individual"));
    // A leaf: its sheet reaches no other control.
    lbLType->setStyleSheet(
        QStringLiteral("color: black; border: 1px solid #808080; padding: 1px 6px; background: %1;")
            .arg(QColor::fromRgb(business ? kTypeOrange : kTypeYellow).name()));
}

void frmCustomer::SetAccountType(const QString& type)
{
    const CustomerRecord& customer = m_program.vars().gCustomer;
    txtCustomer[0]->setFocus();
    const bool business = type == u"Business";
    if (business) {
        AcctName = TrimmedField(customer.Name);
    } else {
        AcctName =
            BuildFullName(customer.Title, customer.FirstName, customer.MI, customer.LastName);
    }
    txtCustomer[1]->setVisible(business);
    cboTitle->setVisible(!business);
    for (int i : {8, 9, 10})
        txtCustomer[i]->setVisible(!business);
    lblName->setBuddy(business ? static_cast<QWidget*>(txtCustomer[1]) : cboTitle);
    setTypeLabel(business);
    if (!business)
        cboTitle->setFocus();
    fraAux->setTitle(QStringLiteral("Data for ") + AcctName);
}

void frmCustomer::ClearCustomerBoxes()
{
    for (TextBox* box : txtCustomer) {
        if (box)
            box->clear();
    }
    cboCity->setEditText(QString());
    txtAdd3->clear();
    txtAdd4->clear();
}

void frmCustomer::cmdSame_Click()
{
    if (txtCustomer[6]->text().isEmpty()) {
        m_program.dialogs().Beep();
        return;
    }
    txtCustomer[0]->setText(txtCustomer[6]->text());
}

void frmCustomer::EnableNavButtons(bool enabled)
{
    for (QPushButton* button : cmdNav)
        button->setEnabled(enabled);
}

void frmCustomer::EnableLocateButtons(bool enabled)
{
    // "&Locate Account in Name List " stays enabled: its list beeps when
    // there is no customer file.
    for (int i = 0; i < 3; ++i)
        Command1[i]->setEnabled(enabled);
}

void frmCustomer::enableRecordMenus(bool enabled)
{
    mnuAdd->setEnabled(enabled);
    mnuDelete->setEnabled(enabled);
    // Data boxes typed for a customer being added would stay on disk under
    // its number should the add be cancelled.
    mnuAux->setEnabled(enabled);
}

void frmCustomer::showUnreadableFile()
{
    // Shown as blank customers, the file would be written over by the next
    // store; nothing is shown from it and nothing written to it.
    m_fileUnreadable = true;
    RecCount = 0;
    CurRec = 1;
    EnableNavButtons(false);
    EnableLocateButtons(false);
    enableRecordMenus(false);
    cmdNew->setEnabled(false);
    customerFileUnreadable();
}

void frmCustomer::completePartialCustomer()
{
    const qint64 record =
        CustomerFileStore::CompletePartialCustomer(m_program.disk(), m_program.clock().today());
    if (record > 0) {
        m_program.dialogs().MsgBox(
            QStringLiteral("The last Customer of your Customer File was incomplete.\n"
                           "It is kept as Customer # %1, with blanks where its data is missing:\n"
                           "correct it, or delete it.")
                .arg(record),
            MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Incomplete Customer"));
    } else if (record < 0) {
        m_program.dialogs().MsgBox(
            QStringLiteral("The last Customer of your Customer File is incomplete\n"
                           "and could not be completed. It is kept as it is;\n"
                           "no Customer can be added until it is."),
            MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Incomplete Customer"));
    }
}

// ---------------------------------------------------------------------------
// Navigation, adding, leaving

void frmCustomer::cmdNav_Click(int index)
{
    StoreCustomer();
    if (!RecordOK)
        return;
    const int quarter = RecCount / 4;
    switch (index) {
    case 0:
        CurRec = 1;
        break;
    case 1:
        CurRec = qMax(1, CurRec - 1);
        break;
    case 2:
        CurRec = CurRec >= RecCount ? 1 : CurRec + 1;
        break;
    case 3:
        CurRec = qMax(1, RecCount);
        break;
    case 4:
    case 5:
    case 6:
        if (RecCount < 4)
            return;
        CurRec = (index == 4 ? 1 : index == 6 ? 2 : 3) * quarter;
        break;
    default:
        return;
    }
    LoadCustomer();
}

void frmCustomer::cmdNew_Click()
{
    mnuAdd_Click();
}

void frmCustomer::mnuAdd_Click()
{
    // The data screen closes first, as its own button closes it, keeping its
    // texts: while adding it cannot be opened again.
    if (!fraAux->isHidden()) {
        cmdSaveAux_Click(2);
        if (!fraAux->isHidden())
            return;
    }
    NewCustomer();
    if (!m_adding)
        return;
    ResetBillingDefaults();
    enableRecordMenus(false);
}

void frmCustomer::endAdd()
{
    m_adding = false;
    cmdCustomer[0]->hide();
}

bool frmCustomer::loadPicked(int record)
{
    if (m_adding) {
        // The customer being added stays on screen; storing it or "Cancel
        // Add &New" ends the add, and then the pick can be made.
        closeLookupFrames();
        m_program.dialogs().MsgBox(
            QStringLiteral("Enter Account Data or\n Click Cancel AddNew if Visible"));
        txtCustomer[0]->setFocus();
        return false;
    }
    CurRec = record;
    LoadCustomer();
    return true;
}

void frmCustomer::cmdCustomer_Click(int index)
{
    if (index == 0) {
        // Cancel Add: only while an add is under way, and the count comes
        // back from the file, so it can never fall below the stored records.
        if (!m_adding)
            return;
        endAdd();
        RecCount = int(CustomerFiles::CustomerCount(m_program.disk()));
        CurRec = 1;
        LoadCustomer();
        enableRecordMenus(true);
        return;
    }
    StoreCustomer();
    // The selected-customer strings are published even after a refused
    // store; the caller reads them only once a hand-over happened.
    SaveCustomer();
    if (!RecordOK)
        return;
    Form* next = handOverWindow(m_program.vars().gScreenMode);
    if (next) {
        next->Show();
        Hide();
    } else {
        returnToMenu();
    }
}

Form* frmCustomer::handOverWindow(ScreenMode mode)
{
    // Each routine's window joins here as it becomes part of the program:
    //   ServiceSlip and Meeting frmMain (the schedule board),
    //   RecurringEvents frmReccuringEvents, Contract frmContract, WorkOrder
    //   frmWorkOrder.
    // Any other mode, and a routine whose window is not there yet, goes back
    // to the menu; the customer is stored either way.
    switch (mode) {
    case ScreenMode::ServiceSlip:
    case ScreenMode::Meeting:
        return &m_program.form<frmMain>();
    case ScreenMode::RecurringEvents:
        // The recurring-events window stayed on screen; it shows the customer
        // from the selected-customer strings when it is activated again.
        return &m_program.form<frmReccuringEvents>();
    case ScreenMode::Contract: {
        frmContract& contract = m_program.form<frmContract>();
        ContractCustomer c;
        c.acctNo = txtCustomer[0]->text();
        c.acctName = AcctName;
        c.address1 = txtCustomer[2]->text();
        c.address2 = txtCustomer[3]->text();
        c.city = cboCity->currentText();
        c.state = cboStates->currentText();
        c.zip = txtCustomer[5]->text();
        c.address3 = txtAdd3->text();
        c.address4 = txtAdd4->text();
        c.telephone = txtCustomer[6]->text();
        c.usAddress = USAddress;
        contract.setCustomer(c);
        return &contract;
    }
    case ScreenMode::WorkOrder: {
        frmWorkOrder& workOrder = m_program.form<frmWorkOrder>();
        workOrder.setAcctName(AcctName);
        return &workOrder;
    }
    default:
        return nullptr;
    }
}

void frmCustomer::returnToMenu()
{
    Hide();
    m_program.ShowMenu();
}

void frmCustomer::imgDialer_Click()
{
    if (!CheckPhoneFormat())
        return;
    // The customer is dialed even when the store was refused; the number is
    // the one the record holds.
    StoreCustomer();
    const CustomerRecord& customer = m_program.vars().gCustomer;
    const QString tel = TrimmedField(customer.Tel);
    const QString cell = TrimmedField(customer.Cell);
    QString number = tel.isEmpty() ? cell : tel;
    if (!tel.isEmpty() && !cell.isEmpty()) {
        const MsgResult answer = m_program.dialogs().MsgBox(
            QStringLiteral("Click YES to dial Phone,\nClick NO to dial Cell"), MsgButtons::YesNo,
            MsgIcon::None, QStringLiteral("Select Phone or Cell"));
        number = answer == MsgResult::Yes ? tel : cell;
    }
    // The window's Activate reloads the customer once the dialer closes.
    m_program.form<frmDialer>().DialFor(number, AcctName);
}

void frmCustomer::cmdExit_Click()
{
    // With nothing shown from an unreadable file there is nothing to store.
    if (m_fileUnreadable) {
        returnToMenu();
        return;
    }
    if (!CheckPhoneFormat())
        return;
    StoreCustomer();
    if (RecordOK)
        returnToMenu();
}

void frmCustomer::SaveCustomer()
{
    DarivadiradVariables& vars = m_program.vars();
    vars.gSelAcctNo = trimmed(txtCustomer[0]->text());
    if (trimmed(vars.gCustomer.AcctType) == u"Business") {
        // As the record stores it: the board and the recurring events write
        // the name into the hour as well as into the slip, and the two must
        // be the same name for the hour to be the slip's.
        vars.gSelName = TextForms::trimmedName(txtCustomer[1]->text());
    } else {
        QString name;
        if (const QString title = trimmed(cboTitle->currentText()); !title.isEmpty())
            name += title + QLatin1Char(' ');
        if (!txtCustomer[8]->text().isEmpty())
            name += trimmed(txtCustomer[8]->text()) + QLatin1Char(' ');
        if (!txtCustomer[9]->text().isEmpty())
            name += trimmed(txtCustomer[9]->text()) + QLatin1Char(' ');
        if (!txtCustomer[10]->text().isEmpty())
            name += trimmed(txtCustomer[10]->text());
        vars.gSelName = TextForms::trimmedName(name);
    }
    vars.gSelStreet = trimmed(txtCustomer[2]->text());
    vars.gSelApt = trimmed(txtCustomer[3]->text());
    if (USAddress) {
        vars.gSelCity = trimmed(cboCity->currentText());
        vars.gSelState = trimmed(cboStates->currentText());
        vars.gSelZip = trimmed(txtCustomer[5]->text());
    } else {
        vars.gSelCity = trimmed(txtAdd3->text());
        vars.gSelState = QString();
        vars.gSelZip = txtAdd4->text();
    }
    vars.gSelTel = trimmed(txtCustomer[6]->text());
}
