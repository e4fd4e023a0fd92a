/*
 * Runs the setup window. It builds the tab pages, fills the controls from the program's
 * Configuration, and copies each edit straight back into that Configuration. Nothing reaches the
 * disk until a list button or the save button calls the Save routines, each followed by a reload
 * so the controls show what was stored. Every change to the team list first passes through
 * settled(), which finishes any change the ChangeJournal still holds, so list positions match the
 * disk. Deleting a team checks for bookings through TeamSlipRecords and TeamFolders, then hands
 * the renumbering to TeamDeletion::Delete as one change.
 */
#include "setup/frmSetup.h"

#include "foundation/ChangeJournal.h"
#include "foundation/ConfigFiles.h"
#include "foundation/ItemFiles.h"
#include "foundation/ModemSettings.h"
#include "foundation/PrintSettingsFiles.h"
#include "foundation/Program.h"
#include "foundation/ProgramName.h"
#include "foundation/SlipNumbering.h"
#include "foundation/TeamDeletion.h"
#include "foundation/TeamFolders.h"
#include "foundation/TeamSlipRecords.h"
#include "platform/OpensModal.h"
#include "platform/SimpleCombo.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"
#include "widgets/FlexGrid.h"
#include "widgets/KeyFilter.h"
#include "widgets/ProgramForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DarivadiradUniqueRoutines;

namespace {

// Caption of the message shown when saving finds no assignment or no problem code.
const QString kFilesMissing = QStringLiteral("Files Missing");
// Shown when a team still has bookings from today on, whether they are found in the slip files or
// in the team's day files.
const QString kStillBooked =
    QStringLiteral("This Assignment still has Service Slips, Meetings or Events scheduled from "
                   "today on. Reschedule or delete them first.");
// Names both phone files in one message, because SavePhoneSettings reports a failure of either as
// a single false.
const QString kPhoneFiles = QStringLiteral("Phone.txt or CallID.txt");
// Passed to FileExistsOrRestore in Form_Load; a false result leaves the logo and its settings
// unloaded.
const QString kCompanyLogoFile = QStringLiteral("/CompanyLogo.txt");
const QString kLogoSettingsFile = QStringLiteral("/LogoSettings.txt");

// Box widths of the address styles, in twips.
constexpr int kWideBox = 5385;
// In USA style the City box is narrowed to kCityBox and the State box to at least kStateBox; the
// international style gives both kWideBox.
constexpr int kCityBox = 3150;
constexpr int kStateBox = 390;

// Makes a flat tool button with a standard icon at 24 by 24 pixels. With no caption only the icon
// shows; with one, the text sits beside the icon.
QToolButton* picture(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip,
                     const QString& caption = {})
{
    // The parent owns the button, so Qt deletes it along with the page or the window.
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    // A picture is a button to the desktop, named by its tip.
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    // Auto-raise keeps the button flat until the mouse is over it, so it looks like a picture
    // rather than a raised button.
    button->setAutoRaise(true);
    if (!caption.isEmpty()) {
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return button;
}

// A pointer arrow beside a hint: it shows where to look and does nothing on a
// click, so it is a picture, not a button: the keyboard passes it by, and a
// screen reader reads where it points without offering a press.
QLabel* pointer(QWidget* parent, const QString& pointsAt)
{
    auto* arrow = new QLabel(parent);
    // Uses the same 24 by 24 size as picture(), so arrows and buttons line up in a row.
    arrow->setPixmap(parent->style()->standardIcon(QStyle::SP_ArrowLeft).pixmap(QSize(24, 24)));
    arrow->setToolTip(pointsAt);
    arrow->setAccessibleName(pointsAt);
    return arrow;
}

} // namespace

// Builds every control at construction. Loading the data is left to Form_Load, and refreshing it
// to Form_Activate.
frmSetup::frmSetup(Program& program)
    : Form(program.forms(), QStringLiteral("frmSetup")), m_program(program)
{
    setWindowTitle(QStringLiteral("Vorlan Dispatcher Setup Form"));
    buildWindow();
}

// ---------------------------------------------------------------------------
// The window's controls

QLabel* frmSetup::wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void frmSetup::buildWindow()
{
    // The order of the addTab calls fixes each page's index. The Tab constants used by goToTab,
    // tabSetup_Click and ShowInvoiceTabs must match this order.
    tabSetup = new TabControl(this);
    tabSetup->addTab(buildBusinessTab(), QStringLiteral("Business Info"));
    tabSetup->addTab(buildAssignmentsTab(), QStringLiteral("Assignments"));
    tabSetup->addTab(buildProblemsTab(), QStringLiteral("Problem Descriptions"));
    tabSetup->addTab(buildOperationsTab(), QStringLiteral("Operations"));
    tabSetup->addTab(buildHelpTab(), QStringLiteral(" Help"));
    tabSetup->addTab(buildRepairTab(), QStringLiteral("Repair Invoices"));
    tabSetup->addTab(buildLogoTab(), QStringLiteral("LOGO"));
    tabSetup->addTab(buildServiceOrderTab(), QStringLiteral("Service Order/Invoice"));
    // currentChanged fires only when the index actually changes, so tabSetup_Click does not run
    // when the shown tab is picked again.
    connect(tabSetup, &QTabWidget::currentChanged, this, &frmSetup::tabSetup_Click);

    cmdQuit = new QPushButton(QStringLiteral("&Save Settings and Return to Menu"), this);
    connect(cmdQuit, &QPushButton::clicked, this, &frmSetup::cmdQuit_Click);
    // Image1[0] steps through the main tabs. Image1_Click tells its callers apart by index: 0 for
    // the main tabs, 5 for the sub-tabs.
    Image1[0] = picture(this, QStyle::SP_ArrowRight, QStringLiteral("Advance to the next tab"));
    auto* advance = new QLabel(QStringLiteral("Advance MainTab  --->"), this);
    advance->setBuddy(Image1[0]);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdQuit);
    bottom->addStretch(1);
    bottom->addWidget(advance);
    bottom->addWidget(Image1[0]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabSetup, 1);
    layout->addLayout(bottom);

    // Runs after every page has been built, so any Image1 entry a page makes exists by now. Each
    // click passes its own index on to Image1_Click.
    for (int i : {0, 5})
        connect(Image1[i], &QToolButton::clicked, this, [this, i] { Image1_Click(i); });

    // Runs last so that every control has been created. Members left null are skipped by the
    // helper inside nameObjects.
    nameObjects();
    resize(760, 560);
}

void frmSetup::nameObjects()
{
    // Skips a null pointer, so an array entry that no page fills costs nothing.
    const auto name = [](QObject* object, const QString& text) {
        if (object)
            object->setObjectName(text);
    };
    // Names each array entry by its base and its position, for example txtBusiness0 to
    // txtBusiness8.
    const auto names = [&name](const auto& controls, const char* base) {
        for (int i = 0; i < int(controls.size()); ++i)
            name(controls[i], QString::fromLatin1(base) + QString::number(i));
    };
    name(tabSetup, QStringLiteral("tabSetup"));
    names(txtBusiness, "txtBusiness");
    names(lblAddress, "lblAddress");
    name(lblPostal, QStringLiteral("lblPostal"));
    name(cmdAddress, QStringLiteral("cmdAddress"));
    name(Image4, QStringLiteral("Image4"));
    name(Image5, QStringLiteral("Image5"));
    name(cboAssignments, QStringLiteral("cboAssignments"));
    name(cmdSave, QStringLiteral("cmdSave"));
    names(cmdChange, "cmdChange");
    name(cmdDelete, QStringLiteral("cmdDelete"));
    name(cboProblems, QStringLiteral("cboProblems"));
    name(cmdSavePC, QStringLiteral("cmdSavePC"));
    name(cmdDeletePC, QStringLiteral("cmdDeletePC"));
    name(tabSub, QStringLiteral("tabSub"));
    name(ckAlarms, QStringLiteral("ckAlarms"));
    name(ckPrompts, QStringLiteral("ckPrompts"));
    name(ckPhone, QStringLiteral("ckPhone"));
    name(ckCallerID, QStringLiteral("ckCallerID"));
    name(lblCallID, QStringLiteral("lblCallID"));
    name(txtModemPort, QStringLiteral("txtModemPort"));
    names(optServiceInvoice, "optServiceInvoice");
    name(ckSlipStyle, QStringLiteral("ckSlipStyle"));
    name(fraSlipNo, QStringLiteral("fraSlipNo"));
    name(txtNextSlip, QStringLiteral("txtNextSlip"));
    name(fraHelp1, QStringLiteral("fraHelp1"));
    name(fraHelp2, QStringLiteral("fraHelp2"));
    names(cmdHelp, "cmdHelp");
    name(cmdQuit, QStringLiteral("cmdQuit"));
    names(Image1, "Image1");
    names(Image1Pointer, "Image1");
    name(lstRItems, QStringLiteral("lstRItems"));
    name(txtInvoiceItem, QStringLiteral("txtInvoiceItem"));
    name(txtInvoiceItemCost, QStringLiteral("txtInvoiceItemCost"));
    name(lstInvoiceItems, QStringLiteral("lstInvoiceItems"));
    name(lstInvoiceItemsCost, QStringLiteral("lstInvoiceItemsCost"));
    name(UpDown1, QStringLiteral("UpDown1"));
    names(cmdRInvoice, "cmdRInvoice");
    name(fraHelp, QStringLiteral("fraHelp"));
    name(lstServices, QStringLiteral("lstServices"));
    name(lstItems, QStringLiteral("lstItems"));
    name(fraSelection, QStringLiteral("fraSelection"));
    name(fraSelectedItems, QStringLiteral("fraSelectedItems"));
    name(lstCurrentServices, QStringLiteral("lstCurrentServices"));
    name(lstCurrentItems, QStringLiteral("lstCurrentItems"));
    names(cmdServiceOrder, "cmdServiceOrder");
    name(fraStartTime, QStringLiteral("fraStartTime"));
    name(ck8, QStringLiteral("ck8"));
    name(ck7, QStringLiteral("ck7"));
    name(fraWDOptions, QStringLiteral("fraWDOptions"));
    name(optMF, QStringLiteral("optMF"));
    name(optMS, QStringLiteral("optMS"));
    name(optSF, QStringLiteral("optSF"));
    name(optSS, QStringLiteral("optSS"));
    name(Frame1, QStringLiteral("Frame1"));
    name(ckColor, QStringLiteral("ckColor"));
    name(txtBorders, QStringLiteral("txtBorders"));
    name(txtData, QStringLiteral("txtData"));
    name(lblFont, QStringLiteral("lblFont"));
    name(cboCopies, QStringLiteral("cboCopies"));
    name(ckSize, QStringLiteral("ckSize"));
    names(cmdServiceSlip, "cmdServiceSlip");
    name(Image2, QStringLiteral("Image2"));
    name(Frame2, QStringLiteral("Frame2"));
    name(Image3, QStringLiteral("Image3"));
    name(UpDown3, QStringLiteral("UpDown3"));
    name(UpDown2, QStringLiteral("UpDown2"));
    names(cmdLogo, "cmdLogo");
}

QWidget* frmSetup::buildBusinessTab()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // Row i shows labels[i] and txtBusiness[i]: index 5 is the postal code, 6 the telephone, 7 and
    // 8 the aux fields.
    const QString labels[9] = {
        QStringLiteral("Company Name"), QStringLiteral("Address 1"),
        QStringLiteral("Address 2"),    QStringLiteral("City"),
        QStringLiteral("St"),           QStringLiteral("Postal Code"),
        QStringLiteral("Telephone"),    QStringLiteral("Aux Field #1"),
        QStringLiteral("Aux Field #2"),
    };
    for (int i = 0; i < 9; ++i) {
        txtBusiness[i] = new TextBox(page);
        auto* label = new QLabel(labels[i], page);
        label->setBuddy(txtBusiness[i]);
        // Only the first lblAddress.size() labels are kept, because showAddressStyle relabels or
        // hides only those rows (3, 4 and 5).
        if (i < int(lblAddress.size()))
            lblAddress[i] = label;
        grid->addWidget(label, i, 0);
        grid->addWidget(txtBusiness[i], i, 1, Qt::AlignLeft);
        // Every box starts at the wide width. The postal and telephone boxes are narrowed below,
        // and City and State by showAddressStyle.
        txtBusiness[i]->setFixedWidth(twipsToPixels(this, kWideBox));
        // The double quote would break MyBusinessData.txt's quoted values.
        attachKeyFilter(txtBusiness[i], KeyFilterKind::Quote, m_program.dialogs());
        // Each keystroke copies the text into config.txtBusiness, so the configuration always
        // matches the boxes without a separate read at save time.
        connect(txtBusiness[i], &QLineEdit::textChanged, this,
                [this, i] { txtBusiness_Change(i); });
    }
    // Postal code up to 10 characters, telephone up to 12.
    txtBusiness[5]->setTypingLimit(10);
    txtBusiness[6]->setTypingLimit(12);
    txtBusiness[5]->setFixedWidth(twipsToPixels(this, 1800));
    txtBusiness[6]->setFixedWidth(twipsToPixels(this, 1800));

    // The postal code row holds its box and the red reminder beside it.
    lblPostal = new QLabel(QStringLiteral("Postal Code is Mandatory"), page);
    lblPostal->setStyleSheet(QStringLiteral("color: #c00000;"));
    // Taking the box out of the grid and re-adding it inside a row at the same cell lets the red
    // reminder sit right beside it.
    grid->removeWidget(txtBusiness[5]);
    auto* postal = new QHBoxLayout;
    postal->addWidget(txtBusiness[5]);
    postal->addSpacing(8);
    postal->addWidget(lblPostal);
    postal->addStretch(1);
    grid->addLayout(postal, 5, 1);

    // The starting caption is replaced by config.cmdAddressCaption as soon as showAddressStyle
    // runs.
    cmdAddress = new QPushButton(Configuration::kUsaAddress, page);
    connect(cmdAddress, &QPushButton::clicked, this, &frmSetup::cmdAddress_Click);

    Image4 = picture(page, QStyle::SP_DialogResetButton, QStringLiteral("Clear all business data"),
                     QStringLiteral("Clear"));
    Image5 =
        picture(page, QStyle::SP_BrowserReload,
                QStringLiteral("Reload the business data last saved"), QStringLiteral("Reload"));
    // Image4 asks a question in a message box before clearing, so it is connected through
    // connectOpensModal; Image5 reloads without asking.
    connectOpensModal(Image4, this, [this] { Image4_Click(); });
    connect(Image5, &QToolButton::clicked, this, &frmSetup::Image5_Click);

    auto* side = new QVBoxLayout;
    side->addWidget(cmdAddress);
    side->addSpacing(12);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(Image4);
    pictures->addWidget(Image5);
    pictures->addStretch(1);
    side->addLayout(pictures);
    side->addStretch(1);

    auto* row = new QHBoxLayout(page);
    row->addLayout(grid);
    row->addSpacing(12);
    row->addLayout(side);
    row->addStretch(1);
    // The empty stretch row below the nine field rows keeps the fields packed at the top.
    grid->setRowStretch(9, 1);
    return page;
}

QWidget* frmSetup::buildAssignmentsTab()
{
    auto* page = new QWidget;
    cboAssignments = new SimpleCombo(page);
    cboAssignments->setFixedWidth(280);
    attachKeyFilter(cboAssignments->edit(), KeyFilterKind::Quote, m_program.dialogs());
    connect(cboAssignments, &SimpleCombo::itemClicked, this, &frmSetup::cboAssignments_Click);
    // Enter adds an assignment only from its own box; elsewhere it does
    // nothing, as the user expects of a page of fields. While a picked name
    // is being renamed Add is off, and Enter must not add the new name as
    // a further team.
    connect(cboAssignments, &SimpleCombo::returnPressed, this, [this] {
        if (cmdSave->isEnabled())
            cmdSave_Click();
    });

    cmdSave = new QPushButton(QStringLiteral("Add"), page);
    cmdChange[0] = new QPushButton(QStringLiteral("Change"), page);
    cmdDelete = new QPushButton(QStringLiteral("Delete"), page);
    connect(cmdSave, &QPushButton::clicked, this, &frmSetup::cmdSave_Click);
    connect(cmdChange[0], &QPushButton::clicked, this, [this] { cmdChange_Click(0); });
    connect(cmdDelete, &QPushButton::clicked, this, &frmSetup::cmdDelete_Click);
    // Change and Delete stay off until cboAssignments_Click records a picked position in
    // AssignIdx.
    cmdChange[0]->setEnabled(false);
    cmdDelete->setEnabled(false);

    // The combo's text part and its list have no caption of their own on
    // screen: the page's tab names them.
    cboAssignments->edit()->setAccessibleName(QStringLiteral("Assignment Name"));
    cboAssignments->list()->setAccessibleName(QStringLiteral("Assignments"));

    // Image1Pointer entries 1 and 2 belong to this page, and 3 and 4 to the Problem Descriptions
    // page.
    Image1Pointer[1] =
        pointer(page, QStringLiteral("Points to the box where a new Assignment is typed"));
    Image1Pointer[2] = pointer(page, QStringLiteral("Points to the list of Assignments"));

    auto* hints = new QGridLayout;
    hints->addWidget(Image1Pointer[1], 0, 0);
    hints->addWidget(wrappedLabel(QStringLiteral("Type a new Assignment here, then Add.")), 0, 1);
    hints->addWidget(Image1Pointer[2], 1, 0);
    hints->addWidget(wrappedLabel(QStringLiteral(
                         "Click an Assignment in the list to Change its name or Delete it.")),
                     1, 1);
    hints->addWidget(wrappedLabel(QStringLiteral(
                         "An Assignment can be an employee, a sub-contractor, a team, a truck "
                         "route or a territory. You can Create up to 30 Work Assignments.")),
                     2, 1);
    hints->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSave, 0, Qt::AlignLeft);
    cmdSave->setFixedWidth(120);
    buttons->addWidget(cmdChange[0], 0, Qt::AlignLeft);
    cmdChange[0]->setFixedWidth(120);
    buttons->addWidget(cmdDelete, 0, Qt::AlignLeft);
    cmdDelete->setFixedWidth(120);
    buttons->addSpacing(16);
    buttons->addLayout(hints);
    buttons->addStretch(1);

    auto* row = new QHBoxLayout(page);
    row->addWidget(cboAssignments);
    row->addSpacing(12);
    row->addLayout(buttons, 1);
    return page;
}

// Builds the Problem Descriptions page. Unlike the Assignments page it has no Change button and
// does not connect Enter, so entries are only added or deleted through the buttons.
QWidget* frmSetup::buildProblemsTab()
{
    auto* page = new QWidget;
    cboProblems = new SimpleCombo(page);
    cboProblems->setFixedWidth(280);
    attachKeyFilter(cboProblems->edit(), KeyFilterKind::Quote, m_program.dialogs());

    cmdSavePC = new QPushButton(QStringLiteral("Add"), page);
    cmdDeletePC = new QPushButton(QStringLiteral("Delete"), page);
    connect(cmdSavePC, &QPushButton::clicked, this, &frmSetup::cmdSavePC_Click);
    connect(cmdDeletePC, &QPushButton::clicked, this, &frmSetup::cmdDeletePC_Click);

    cboProblems->edit()->setAccessibleName(QStringLiteral("Problem Description"));
    cboProblems->list()->setAccessibleName(QStringLiteral("Problem Descriptions"));

    Image1Pointer[3] =
        pointer(page, QStringLiteral("Points to the box where a new Problem Description is typed"));
    Image1Pointer[4] = pointer(page, QStringLiteral("Points to the list of Problem Descriptions"));
    auto* hints = new QGridLayout;
    hints->addWidget(Image1Pointer[3], 0, 0);
    hints->addWidget(wrappedLabel(QStringLiteral("Type a new Problem Description here, then Add.")),
                     0, 1);
    hints->addWidget(Image1Pointer[4], 1, 0);
    hints->addWidget(
        wrappedLabel(QStringLiteral("Click a Problem Description in the list to Delete it.")), 1,
        1);
    hints->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSavePC, 0, Qt::AlignLeft);
    cmdSavePC->setFixedWidth(120);
    buttons->addWidget(cmdDeletePC, 0, Qt::AlignLeft);
    cmdDeletePC->setFixedWidth(120);
    buttons->addSpacing(16);
    buttons->addLayout(hints);
    buttons->addStretch(1);

    auto* row = new QHBoxLayout(page);
    row->addWidget(cboProblems);
    row->addSpacing(12);
    row->addLayout(buttons, 1);
    return page;
}

QWidget* frmSetup::buildHelpTab()
{
    auto* page = new QWidget;

    // The help is split over two frames shown one at a time, and each frame's Toggle Help button
    // swaps to the other.
    fraHelp1 = new QFrame(page);
    auto* first = new QVBoxLayout(fraHelp1);
    first->addWidget(wrappedLabel(QStringLiteral(
        "<b>Business Info</b> &mdash; Enter your company name, address and telephone as they "
        "are to appear on invoices, work orders and schedules. The two Aux Fields print below "
        "them (a licence or tax number, a fax line). If you also use other programs of the "
        "Vorlan family, the business data they saved may appear here automatically. Choose USA "
        "or International style addresses with the address button.<br><br>"
        "<b>Assignments</b> &mdash; the employees, sub-contractors, teams, truck routes or "
        "territories you schedule work for. You can Create up to 30 Work Assignments.<br><br>"
        "<b>Problem Descriptions</b> &mdash; the reasons your customers call, offered when a "
        "service is booked.<br><br>"
        "<b>Printing</b> &mdash; print in colour or black, with the border and text colours and "
        "the printer font you choose. Invoices come in three styles: Office Style (no items), "
        "Repair Invoice (items with prices) and Service Order/Invoice (services and items with "
        "prices).<br><br>"
        "<b>Scheduling</b> &mdash; service slips are numbered by the program (SA + day of the "
        "year + a number counting up through the day) or continuously from a number you enter "
        "once.")));
    cmdHelp[1] = new QPushButton(QStringLiteral("Toggle Help"), fraHelp1);
    first->addWidget(cmdHelp[1], 0, Qt::AlignRight);
    first->addStretch(1);

    fraHelp2 = new QFrame(page);
    auto* second = new QVBoxLayout(fraHelp2);
    second->addWidget(wrappedLabel(QStringLiteral(
        "<b>Operations (continued)</b><br><br>"
        "<b>Work Days</b> &mdash; your usual start time and the days of the week work may be "
        "scheduled on.<br><br>"
        "<b>Phone Connection</b> &mdash; tell the program whether a telephone is connected "
        "behind the modem and whether you use Caller ID, and on which COM port the modem "
        "is.<br><br>"
        "<b>Program Assistance</b> &mdash; switch the alarm sound on errors and the prompts and "
        "confirmations on or off.<br><br>"
        "<b>Repair Invoices</b> &mdash; a list of up to 13 items with prices that every Repair "
        "invoice offers.<br><br>"
        "<b>LOGO</b> &mdash; your company logo for printed forms. Copy the picture into the "
        "program folder first and choose it from there, not from a network or removable "
        "drive.")));
    cmdHelp[0] = new QPushButton(QStringLiteral("Toggle Help"), fraHelp2);
    second->addWidget(cmdHelp[0], 0, Qt::AlignRight);
    second->addStretch(1);
    // Only the first frame shows when the page opens.
    fraHelp2->hide();

    // cmdHelp[1] sits on the first frame, so its click passes 1 and cmdHelp_Click shows fraHelp2.
    // cmdHelp[0] on the second frame passes 0 and brings fraHelp1 back.
    for (int i = 0; i < 2; ++i)
        connect(cmdHelp[i], &QPushButton::clicked, this, [this, i] { cmdHelp_Click(i); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fraHelp1);
    layout->addWidget(fraHelp2);
    return page;
}

// ---------------------------------------------------------------------------
// Configuration -> controls

void frmSetup::showConfiguration()
{
    showBusinessBoxes();
    showAddressStyle();
    showLists();
    showItemLists();
    showOptions();
}

void frmSetup::showBusinessBoxes()
{
    const Configuration& config = m_program.config();
    // Only boxes whose text differs are set. Setting a box fires textChanged, which writes the
    // same text back into the configuration through txtBusiness_Change.
    for (int i = 0; i < int(txtBusiness.size()); ++i)
        if (txtBusiness[i]->text() != config.txtBusiness[i])
            txtBusiness[i]->setText(config.txtBusiness[i]);
}

// USA style turns rows 3 and 4 into City and State and shows the postal row with its reminder. The
// international style relabels them Address 3 and 4 and hides the postal row.
void frmSetup::showAddressStyle()
{
    const bool usa = m_program.config().usaAddress();
    cmdAddress->setText(m_program.config().cmdAddressCaption);
    lblPostal->setVisible(usa);
    lblAddress[3]->setText(usa ? QStringLiteral("City") : QStringLiteral("Address 3"));
    lblAddress[4]->setText(usa ? QStringLiteral("State") : QStringLiteral("Address 4"));
    lblAddress[5]->setVisible(usa);
    txtBusiness[5]->setVisible(usa);
    txtBusiness[3]->setFixedWidth(twipsToPixels(this, usa ? kCityBox : kWideBox));
    // 390 twips are too narrow for two capitals in this font.
    txtBusiness[4]->setFixedWidth(
        usa ? std::max(twipsToPixels(this, kStateBox),
                       txtBusiness[4]->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12)
            : twipsToPixels(this, kWideBox));
    // A State box takes two characters; the international Address 4 takes up to 55.
    txtBusiness[4]->setTypingLimit(usa ? 2 : 55);
}

void frmSetup::showLists()
{
    cboAssignments->setItems(m_program.config().cboAssignments);
    cboProblems->setItems(m_program.config().cboProblems);
}

// Returns true at once when nothing is pending. Otherwise Settle finishes the pending change,
// which may rewrite the team list, so the assignment lists are reloaded and shown again. The
// result is that of Settle.
bool frmSetup::settled(const ChangeJournal::Guarded& touches)
{
    Program& program = m_program;
    if (!ChangeJournal::Pending(program.disk()))
        return true;
    const bool settled = ChangeJournal::Settle(program, touches);
    // Kept across the reload, which resets the combo's items, so the name the user is typing is
    // not lost.
    const QString typed = cboAssignments->text();
    LoadAssignments(program);
    FillAssignmentLists(program);
    showLists();
    cboAssignments->setText(typed);
    return settled;
}

void frmSetup::showOptions()
{
    const Configuration& config = m_program.config();
    // The settings store switches as integers; any value other than zero counts as on.
    ckAlarms->setChecked(config.ckAlarms != 0);
    ckPrompts->setChecked(config.ckPrompts != 0);
    ckPhone->setChecked(config.ckPhone != 0);
    ckCallerID->setChecked(config.ckCallerID != 0);
    lblCallID->setVisible(config.ckCallerID != 0);
    for (int i = 0; i < int(optServiceInvoice.size()); ++i)
        optServiceInvoice[i]->setChecked(config.optServiceInvoice == i);
    ckSlipStyle->setChecked(config.ckSlipStyle != 0);
    fraSlipNo->setVisible(config.fraSlipNoVisible);
    if (txtNextSlip->text() != config.txtNextSlip)
        txtNextSlip->setText(config.txtNextSlip);
    if (txtModemPort->text() != config.txtModemPort)
        txtModemPort->setText(config.txtModemPort);
    // Without a modem the phone settings have nothing to act on.
    tabSub->setTabEnabled(SubPhone, config.phoneTabEnabled);
    showOptionPages();
}

// ---------------------------------------------------------------------------
// Life cycle

void frmSetup::Form_Load()
{
    Program& program = m_program;
    SizeItemPriceArray(program);
    LoadAdditionalItems(program);
    LoadCustomItems(program);
    LoadInvoiceItems(program);
    // The modem probe; without a modem the phone tab and the dial pictures go.
    VorlanMasterModule::LoadPhoneSettings(program);
    LoadPrintColors(program);
    // FileExistsOrRestore gives false when the file can be neither found nor restored, and the
    // logo data is then left as it was.
    if (program.disk().FileExistsOrRestore(kCompanyLogoFile))
        LoadCompanyLogo(program);
    if (program.disk().FileExistsOrRestore(kLogoSettingsFile))
        LoadLogoSettings(program);
    LoadServices(program);
    ShowBusinessData();
    LoadCurrentServices(program);
    LoadCurrentItems(program);
    showConfiguration();
}

// goToTab does not fire tabSetup_Click when the Business tab is already shown, so the focus is set
// here instead, but only while the first box can take it.
void frmSetup::Form_Activate()
{
    // Start-up may have loaded settings since this window last showed them.
    showConfiguration();
    ShowBusinessData();
    ShowInvoiceTabs();
    goToTab(TabBusiness);
    if (txtBusiness[0]->isEnabled())
        focusControl(txtBusiness[0]);
}

void frmSetup::Form_Deactivate()
{
    FlexGrid::UnhookMouseWheel();
}

// ---------------------------------------------------------------------------
// Tabs, advance pictures and help pages

void frmSetup::ShowInvoiceTabs()
{
    const int style = m_program.config().optServiceInvoice;
    tabSetup->setTabVisible(TabRepair, style == Configuration::RepairStyle);
    tabSetup->setTabVisible(TabServiceOrder, style == Configuration::ServiceOrderStyle);
}

void frmSetup::optServiceInvoice_Click(int index)
{
    // Stored in the configuration at once and written out by cmdQuit_Click.
    m_program.config().optServiceInvoice = index;
    ShowInvoiceTabs();
}

void frmSetup::tabSetup_Click(int index)
{
    switch (index) {
    case TabBusiness:
        focusControl(txtBusiness[0]);
        break;
    // Entering the Assignments tab puts it in Add mode: Change and Delete wait for a fresh click
    // in the list.
    case TabAssignments:
        cmdSave->setEnabled(true);
        cmdChange[0]->setEnabled(false);
        cmdDelete->setEnabled(false);
        focusControl(cboAssignments);
        break;
    case TabProblems:
        focusControl(cboProblems);
        break;
    default:
        // The Repair tab's item box comes with the Repair page.
        break;
    }
}

void frmSetup::goToTab(int index)
{
    // Going to the tab already shown runs no click handler.
    tabSetup->setCurrentIndex(index);
}

void frmSetup::Image1_Click(int index)
{
    // Only the two arrow pictures step tabs: index 0 the main tabs, index 5 the Operations
    // sub-tabs. Any other index does nothing.
    TabControl* tabs = index == 0 ? tabSetup : index == 5 ? tabSub : nullptr;
    if (!tabs)
        return;
    // The next visible tab, wrapping to the first; TabControl never shows a
    // hidden one, so hidden invoice tabs are passed over.
    const int last = tabs->count() - 1;
    int next = tabs->currentIndex();
    // Example with eight tabs in the Service Order style: from Help (4), tab 5 is hidden and
    // skipped, so LOGO (6) is shown. In Office style, from LOGO (6), tab 7 is hidden, so the loop
    // wraps to 0. The loop also stops at 0, so it cannot spin forever.
    do
        next = next >= last ? 0 : next + 1;
    while (!tabs->isTabVisible(next) && next != 0);
    tabs->setCurrentIndex(next);
}

void frmSetup::cmdHelp_Click(int index)
{
    // Index 0 shows the first help frame and index 1 the second; the other frame is hidden.
    fraHelp1->setVisible(index == 0);
    fraHelp2->setVisible(index == 1);
}

// ---------------------------------------------------------------------------
// Business Info

void frmSetup::txtBusiness_Change(int index)
{
    // Keeps the configuration equal to the box after every keystroke; nothing is written to disk
    // here.
    m_program.config().txtBusiness[index] = txtBusiness[index]->text();
}

void frmSetup::ShowBusinessData()
{
    // Copies the stored business values from gBusiness into the configuration and the boxes, then
    // derives the address style from them.
    Configuration& config = m_program.config();
    const auto& business = m_program.vars().gBusiness;
    // With no assignment yet, Add is enabled so that the first one can be entered.
    if (config.cboAssignments.isEmpty())
        cmdSave->setEnabled(true);
    // Only indices 0 to 7 are taken from gBusiness.
    for (int i = 0; i <= 7; ++i)
        config.txtBusiness[i] = business[i];
    showBusinessBoxes();
    // A company without a postal code keeps its address international;
    // everything else, a fresh installation too, is USA style. The switch
    // below flips the caption, so it starts from the other style.
    const bool international = !business[0].isEmpty() && business[5].isEmpty();
    config.cmdAddressCaption =
        international ? Configuration::kUsaAddress : Configuration::kInternationalAddress;
    cmdAddress_Click();
}

// Toggles the address style through the caption. Leaving USA style clears the postal code in the
// configuration. Going back to USA style takes the postal code last stored in gBusiness[5], not
// one typed before the switch.
void frmSetup::cmdAddress_Click()
{
    Configuration& config = m_program.config();
    if (config.cmdAddressCaption == Configuration::kUsaAddress) {
        config.cmdAddressCaption = Configuration::kInternationalAddress;
        config.txtBusiness[5].clear();
    } else {
        config.cmdAddressCaption = Configuration::kUsaAddress;
        config.txtBusiness[5] = m_program.vars().gBusiness[5];
    }
    showBusinessBoxes();
    showAddressStyle();
}

void frmSetup::Image4_Click()
{
    // Only a Yes answer clears; any other answer leaves the data as it is.
    const MsgResult answer = m_program.dialogs().MsgBox(
        QStringLiteral("Do you want to reset (clear)all Business Data?"), MsgButtons::YesNo,
        MsgIcon::Question, QStringLiteral("Reset Business Data"));
    if (answer != MsgResult::Yes)
        return;
    // Clears all nine fields in the configuration. The disk keeps the stored data until
    // cmdQuit_Click saves, and Image5 can reload it until then.
    for (QString& text : m_program.config().txtBusiness)
        text.clear();
    showBusinessBoxes();
    focusControl(txtBusiness[0]);
}

void frmSetup::Image5_Click()
{
    // Reads the stored business data again, then redraws the boxes from the configuration; nothing
    // is written.
    LoadBusinessData(m_program);
    showBusinessBoxes();
}

bool frmSetup::telephoneIsValid() const
{
    // The last four characters must be digits: "555-1234" and "12" pass,
    // "12AB", "-123" and an empty box do not.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // Trimmed first so that trailing blanks do not hide the final digits. right(4) of a shorter
    // text is the whole text.
    const QString telephone = txtBusiness[6]->text().trimmed();
    return !telephone.isEmpty() && digits.match(telephone.right(4)).hasMatch();
}

// ---------------------------------------------------------------------------
// Assignments

QString frmSetup::scheduleYear() const
{
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    const QString& year = m_program.vars().gYear;
    return fourDigits.match(year).hasMatch() ? year
                                             : QString::number(m_program.clock().today().year());
}

// n is the team's number counted from 1, so the team at list position 0 has folder Team#1. The
// result is false when the folder cannot be made.
bool frmSetup::MakeFolder(int n)
{
    return m_program.disk().MakeAppFolder(TeamFolders::teamFolder(scheduleYear(), n));
}

// Builds the message from the caller's file or folder name.
void frmSetup::reportNotSaved(const QString& what)
{
    m_program.dialogs().MsgBox(QStringLiteral("Could not save ") + what +
                                   QStringLiteral(". What was stored before is unchanged. Check "
                                                  "that the disk has room and that the file is "
                                                  "not in use, then try again."),
                               MsgButtons::OK, MsgIcon::Critical,
                               QStringLiteral("Setup Not Saved"));
}

// Text of blanks only counts as blank. The beep follows gAlarms and the message follows gPrompts,
// but the focus always goes back to the box, and true tells the caller to stop.
bool frmSetup::refusedBlankName(const QString& name)
{
    if (!name.trimmed().isEmpty())
        return false;
    Program& program = m_program;
    if (program.vars().gAlarms)
        program.dialogs().Beep();
    if (program.vars().gPrompts)
        program.dialogs().MsgBox(QStringLiteral("Enter an Assignment Name"));
    focusControl(cboAssignments);
    return true;
}

// Adds the typed name as the last assignment, in this order: blank check, settling a pending
// change, the kMaxAssignments limit, a duplicate check, and the save with rollback. Only after all
// of these is the team folder made.
void frmSetup::cmdSave_Click()
{
    Program& program = m_program;
    Configuration& config = program.config();
    const QString name = cboAssignments->text();
    if (refusedBlankName(name))
        return;
    // The list written below must be the one on the disk.
    if (!settled(TeamDeletion::TeamList())) {
        focusControl(cboAssignments);
        return;
    }
    // At the limit the click only beeps, and only when alarms are on; no message is shown.
    if (config.cboAssignments.size() >= kMaxAssignments) {
        if (program.vars().gAlarms)
            program.dialogs().Beep();
        focusControl(cboAssignments);
        return;
    }
    // An exact, case-sensitive match: a name already in the list empties the box silently and
    // moves focus to Add.
    if (config.cboAssignments.contains(name)) {
        cboAssignments->setText(QString());
        focusControl(cmdSave);
        return;
    }

    config.cboAssignments.append(name);
    if (!SaveAssignments(program)) {
        // Taking the name off again keeps the configuration equal to the Assignto.txt left on
        // disk.
        config.cboAssignments.removeLast();
        reportNotSaved(QStringLiteral("Assignto.txt"));
        focusControl(cboAssignments);
        return;
    }
    cboAssignments->setText(QString());
    LoadAssignments(program);
    FillAssignmentLists(program);
    showLists();
    // The new team is last, so its number equals the new count; for example, a fourth team gets
    // Team#4. A folder failure is reported, but the team stays saved, and cmdQuit_Click tries
    // every folder again.
    if (!MakeFolder(int(config.cboAssignments.size())))
        reportNotSaved(QStringLiteral("the folder ") + scheduleYear() + QStringLiteral("\\Team#") +
                       QString::number(config.cboAssignments.size()));
    focusControl(cboAssignments);
}

void frmSetup::cboAssignments_Click(int index)
{
    // A picked list entry switches the page to edit mode. AssignIdx keeps its position for
    // cmdChange_Click.
    cmdSave->setEnabled(false);
    cmdChange[0]->setEnabled(true);
    cmdDelete->setEnabled(true);
    AssignIdx = index;
}

void frmSetup::cmdChange_Click(int index)
{
    if (index != 0)
        return; // the colour and font buttons of the Printing sub-tab
    Program& program = m_program;
    QStringList& names = program.config().cboAssignments;
    // Nothing has been picked, or the position no longer exists in the list.
    if (AssignIdx < 0 || AssignIdx >= names.size())
        return;
    const QString name = cboAssignments->text();
    // A blank team could not be booked or told apart from another.
    if (refusedBlankName(name))
        return;
    // A pending delete may move the team clicked to another line.
    const QString chosen = names[AssignIdx];
    if (!settled(TeamDeletion::TeamList())) {
        focusControl(cboAssignments);
        return;
    }
    // Settling may have removed or moved teams, so the position is found again by the old name. If
    // that name is gone, the rename is dropped.
    AssignIdx = int(names.indexOf(chosen));
    if (AssignIdx < 0)
        return;
    // Delete finds a team by its name, so two teams of one name would put
    // the other team's bookings at risk.
    for (int i = 0; i < names.size(); ++i) {
        if (i != AssignIdx && names[i] == name) {
            if (program.vars().gAlarms)
                program.dialogs().Beep();
            program.dialogs().MsgBox(QStringLiteral("Another Assignment already has this name"));
            focusControl(cboAssignments);
            return;
        }
    }
    const QString old = names[AssignIdx];
    // The old name is kept so that a failed save can restore both the configuration and the
    // position.
    names[AssignIdx] = name;
    if (!SaveAssignments(program)) {
        names[AssignIdx] = old;
        reportNotSaved(QStringLiteral("Assignto.txt"));
        return;
    }
    LoadAssignments(program);
    showLists();
    // Back to Add mode after a rename.
    cboAssignments->setText(QString());
    cmdSave->setEnabled(true);
    cmdChange[0]->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void frmSetup::cmdDelete_Click()
{
    Program& program = m_program;
    // A change left under way (one whose end the user was told is still to
    // come) is finished first: the team numbers below must be those on the
    // disk.
    if (!settled(ChangeJournal::Guarded::Everything())) {
        focusControl(cboAssignments);
        return;
    }
    // The team is found by the exact text in the box, not by AssignIdx; for example, a match at
    // position 2 makes TeamNo 3.
    const int index = cboAssignments->findExact(cboAssignments->text());
    if (index < 0) {
        focusControl(cboAssignments);
        return;
    }
    // TeamNo is the member DeleteTeamFolder reads; it counts from 1.
    TeamNo = index + 1;
    if (DeleteTeamFolder()) {
        LoadAssignments(program);
        FillAssignmentLists(program);
        showLists();
        cboAssignments->setText(QString());
        cmdSave->setEnabled(true);
        // The position clicked now names another team.
        AssignIdx = -1;
        cmdChange[0]->setEnabled(false);
    }
    focusControl(cboAssignments);
}

// Deletes assignment TeamNo: its folders go and the later teams move down by
// one in every schedule tree from this year on, the slip records' team
// numbers follow, and Assignto.txt last, as one change (TeamDeletion.h).
// Refused while the team has work from today on. What can fail is checked
// and what needs room is written before anything changes; a failure then
// says why and changes nothing. True when the team is deleted, also when
// only start-up can finish it.
bool frmSetup::DeleteTeamFolder()
{
    Program& program = m_program;
    // A copy taken before anything changes, and handed to TeamDeletion::Delete as the list to
    // rewrite.
    const QStringList names = program.config().cboAssignments;

    const auto refuse = [&program](const QString& why) {
        program.dialogs().MsgBox(why + QStringLiteral("\n\nThe Assignment was not deleted."),
                                 MsgButtons::OK, MsgIcon::Exclamation,
                                 QStringLiteral("Assignment Not Deleted"));
        return false;
    };
    // A journal still pending here means settling could not finish it, so no new change is started
    // on top of it.
    if (ChangeJournal::Pending(program.disk()))
        return refuse(QStringLiteral("A change of your files that was under way could not be "
                                     "completed. Close the program and start it again."));

    // Deleting a team with work ahead would leave that work with no team, or
    // hand it to the team that takes the number.
    const QDate today = program.clock().today();
    const QStringList years = TeamFolders::scheduleYears(program.disk(), scheduleYear());
    // prepare() reads every slip file and builds the renumbered content in memory; nothing is
    // written yet. A read failure refuses the delete with the name of the file.
    TeamSlipRecords records(program.disk(), TeamNo, today);
    if (!records.prepare())
        return refuse(records.failure());
    // Either source of bookings refuses: a slip record of the team dated today or later (or with a
    // date that cannot be read), or a day file of the team from today on.
    if (!records.bookedFile().isEmpty() ||
        !TeamFolders::bookedDayFile(program.disk(), years, TeamNo, today).isEmpty())
        return refuse(kStillBooked);

    // The prepared records go with the call so that their write, undo and finish can be done
    // together with the folder work.
    const TeamDeletion::Result result =
        TeamDeletion::Delete(program, years, TeamNo, names, records);
    switch (result.outcome) {
    // Nothing changed: the reason is shown with the refusal message.
    case TeamDeletion::Outcome::NotDeleted:
        return refuse(result.failure);
    case TeamDeletion::Outcome::NotSaved:
        reportNotSaved(result.failure);
        return false;
    // Part of the change is on disk. True is returned so that the caller reloads the lists from
    // what the disk now holds.
    case TeamDeletion::Outcome::Unfinished:
        program.dialogs().MsgBox(
            result.failure +
                QStringLiteral("\n\nThe Assignment is deleted only in part. Close the program "
                               "and start it again: the change is completed then, before "
                               "anything is scheduled."),
            MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Assignment Not Deleted Completely"));
        return true;
    case TeamDeletion::Outcome::Deleted:
        break;
    }
    // Extra notes from the deletion are shown as information, after a complete delete only.
    if (!result.leftOver.isEmpty())
        program.dialogs().MsgBox(result.leftOver, MsgButtons::OK, MsgIcon::Information);
    return true;
}

// ---------------------------------------------------------------------------
// Problem Descriptions

void frmSetup::cmdSavePC_Click()
{
    Program& program = m_program;
    QStringList& problems = program.config().cboProblems;
    const QString text = cboProblems->text();
    // Empty text or an exact duplicate only empties the box and moves focus to Add.
    if (text.isEmpty() || problems.contains(text)) {
        cboProblems->setText(QString());
        focusControl(cmdSavePC);
        return;
    }
    problems.append(text);
    if (!SaveProblems(program)) {
        // Removed again so the list in memory matches ProblemCode.txt.
        problems.removeLast();
        reportNotSaved(QStringLiteral("ProblemCode.txt"));
        focusControl(cboProblems);
        return;
    }
    cboProblems->setText(QString());
    LoadProblemCodes(program);
    showLists();
    focusControl(cboProblems);
}

void frmSetup::cmdDeletePC_Click()
{
    Program& program = m_program;
    QStringList& problems = program.config().cboProblems;
    // A snapshot of the whole list, restored if saving fails.
    const QStringList before = problems;
    const int index = problems.indexOf(cboProblems->text());
    if (index >= 0)
        problems.removeAt(index);
    // Saves even when the text matched no entry; the list is then written unchanged.
    if (!SaveProblems(program)) {
        problems = before;
        reportNotSaved(QStringLiteral("ProblemCode.txt"));
    } else {
        LoadProblemCodes(program);
    }
    showLists();
    focusControl(cboProblems);
}

// ---------------------------------------------------------------------------
// Operations

void frmSetup::ckAlarms_Click()
{
    // These switches only change the configuration; gAlarms, gPrompts and the phone switches take
    // the new value in cmdQuit_Click.
    m_program.config().ckAlarms = ckAlarms->isChecked() ? 1 : 0;
}

void frmSetup::ckPrompts_Click()
{
    m_program.config().ckPrompts = ckPrompts->isChecked() ? 1 : 0;
}

void frmSetup::ckPhone_Click()
{
    m_program.config().ckPhone = ckPhone->isChecked() ? 1 : 0;
}

void frmSetup::ckCallerID_Click()
{
    Configuration& config = m_program.config();
    config.ckCallerID = ckCallerID->isChecked() ? 1 : 0;
    // The Caller ID label shows exactly while the Caller ID box is checked.
    config.lblCallIDVisible = config.ckCallerID != 0;
    lblCallID->setVisible(config.lblCallIDVisible);
}

void frmSetup::ckSlipStyle_Click()
{
    Configuration& config = m_program.config();
    config.ckSlipStyle = ckSlipStyle->isChecked() ? 1 : 0;
    // The slip-number frame shows only while the box is cleared. LoadSlipNumber then fills the
    // number, and showOptions redraws every option control from the configuration.
    config.fraSlipNoVisible = config.ckSlipStyle == 0;
    if (config.fraSlipNoVisible)
        LoadSlipNumber(m_program);
    showOptions();
}

void frmSetup::txtModemPort_LostFocus()
{
    // Taken when the user is done with the box, so that "1" on the way to
    // "12" is never the port in use. Only a port the serial port can take
    // reaches the settings.
    QString& port = m_program.config().txtModemPort;
    if (const std::optional<int> number =
            VorlanMasterModule::modemPortNumber(txtModemPort->text())) {
        // Stored as the number's own text, so the box shows the port as the settings hold it.
        port = QString::number(*number);
    } else if (txtModemPort->text() != port) {
        if (m_program.vars().gAlarms)
            m_program.dialogs().Beep();
    }
    // The box shows the port in use.
    if (txtModemPort->text() != port)
        txtModemPort->setText(port);
}

void frmSetup::txtNextSlip_Change()
{
    m_program.config().txtNextSlip = txtNextSlip->text();
}

void frmSetup::ShowSlipNoError()
{
    // Leads the user to the slip-number box on the Scheduling sub-tab, empties it, and clears the
    // error flag so the next save starts fresh.
    goToTab(TabOperations);
    tabSub->setCurrentIndex(SubScheduling);
    txtNextSlip->clear();
    focusControl(txtNextSlip);
    m_program.config().slipError = false;
}

// ---------------------------------------------------------------------------
// Save and return

void frmSetup::cmdQuit_Click()
{
    Program& program = m_program;
    Configuration& config = program.config();
    DarivadiradVariables& vars = program.vars();
    // Only this save's own slip number may stop it.
    config.slipError = false;
    // The team list is saved below as the disk has it once a pending
    // delete is finished; while one is still pending the list stays as the
    // disk has it.
    const bool listFree = settled(TeamDeletion::TeamList());
    // A port typed but not yet taken (the button's shortcut leaves the focus
    // in the box).
    txtModemPort_LostFocus();

    if (!telephoneIsValid()) {
        program.dialogs().MsgBox(QStringLiteral("Your Telephone Number (structure) is invalid"));
        // The invalid number is cleared, so the user types it again.
        txtBusiness[6]->clear();
        focusControl(txtBusiness[6]);
        return;
    }

    if (!SaveBusiness(program)) {
        reportNotSaved(QStringLiteral("MyBusinessData.txt"));
        return;
    }
    // Reloaded after the save so the boxes show the data as it was stored.
    LoadBusinessData(program);
    showBusinessBoxes();

    // At least one assignment and one problem code are required. Files already saved above stay
    // saved when either check stops the save.
    if (config.cboAssignments.isEmpty()) {
        program.dialogs().MsgBox(QStringLiteral("You must create at least one assignment"),
                                 MsgButtons::OK, MsgIcon::None, kFilesMissing);
        goToTab(TabAssignments);
        focusControl(cboAssignments);
        return;
    }
    if (config.cboProblems.isEmpty()) {
        program.dialogs().MsgBox(QStringLiteral("You must create at least one problem code"),
                                 MsgButtons::OK, MsgIcon::None, kFilesMissing);
        goToTab(TabProblems);
        focusControl(cboProblems);
        return;
    }

    // Makes sure every team from 1 to the count has its folder for the schedule year, not only the
    // teams added in this session.
    for (int n = 1; n <= config.cboAssignments.size(); ++n) {
        if (!MakeFolder(n)) {
            reportNotSaved(QStringLiteral("the folder ") + scheduleYear() +
                           QStringLiteral("\\Team#") + QString::number(n));
            return;
        }
    }

    // Skipped while a pending change holds the list, so the disk's Assignto.txt is not overwritten
    // by the list in memory.
    if (listFree && !SaveAssignments(program)) {
        reportNotSaved(QStringLiteral("Assignto.txt"));
        return;
    }
    LoadAssignments(program);
    FillAssignmentLists(program);

    if (!SaveProblems(program)) {
        reportNotSaved(QStringLiteral("ProblemCode.txt"));
        return;
    }
    LoadProblemCodes(program);
    showLists();

    // The live switch is set before the first phone save so that the file gets the new phone
    // setting.
    vars.gPhoneOn = config.ckPhone != 0;
    if (!VorlanMasterModule::SavePhoneSettings(program)) {
        reportNotSaved(kPhoneFiles);
        return;
    }

    vars.gCallerIdOn = config.ckCallerID != 0;
    vars.gAlarms = config.ckAlarms != 0;
    vars.gPrompts = config.ckPrompts != 0;

    if (!SaveSettings(program)) {
        // The name is shown without its first character, as the other file names are. The counter
        // file named depends on the slip style, because SaveSettings may also write it.
        reportNotSaved(QString::fromLatin1(kSettingsFileName).mid(1) +
                       (config.ckSlipStyle ? QStringLiteral(" or Counter.txt")
                                           : QStringLiteral(" or SlipNo.txt")));
        return;
    }
    // Again, now with the caller-ID switch.
    if (!VorlanMasterModule::SavePhoneSettings(program)) {
        reportNotSaved(kPhoneFiles);
        return;
    }

    // Set only by this save, since it was cleared at the start; the user is led to the slip-number
    // box instead of returning.
    if (config.slipError) {
        ShowSlipNoError();
        return;
    }

    if (!SavePrintColors(program)) {
        reportNotSaved(QStringLiteral("PrintColors.txt"));
        return;
    }

    // Reads the saved settings back so the program's live values follow what was stored.
    LoadSettings(program);
    // The modem the program holds open is kept, not probed away.
    VorlanMasterModule::LoadPhoneSettings(program);
    showOptions();

    if (!SaveInvoiceItems(program)) {
        reportNotSaved(QStringLiteral("InvoiceItems.txt"));
        return;
    }
    LoadInvoiceItems(program);
    showItemLists();
    if (!SaveLogoSettings(program)) {
        reportNotSaved(QStringLiteral("LogoSettings.txt"));
        return;
    }

    // An empty result means every required file exists; otherwise it lists what is missing, and
    // the window stays open on the Business tab.
    const QString missing = MissingSetupFile(program);
    if (missing.isEmpty()) {
        Hide();
        program.ShowMenu();
        return;
    }
    program.dialogs().MsgBox(QStringLiteral("You Have Not Created All Required Files\n") + missing);
    goToTab(TabBusiness);
}
