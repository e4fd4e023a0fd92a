/*
 * Builds the routine menu and keeps its entries in step with the data on disk. Fifteen labels come
 * from kEntryTable, which gives each one a caption and a heading; buildWindow lays them out in
 * four groups, and buildMenuBar wires the menu bar to its handlers through a table of member
 * pointers. Form_Activate re-enables the entries from files and settings each time the menu comes
 * up, and Form_LostFocus turns two of them off again. A click records the routine in gScreenMode,
 * asks entryWindow for the window that handles it, shows that window and unloads the menu.
 */
#include "app/frmStartup.h"

#include "app/VorlanMasterModule.h"
#include "customers/frmCustomer.h"
#include "customers/frmHistory.h"
#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "platform/ClickableLabel.h"
#include "scheduling/frmBlock.h"
#include "scheduling/frmCallRecord.h"
#include "scheduling/frmDisplay.h"
#include "scheduling/frmMain.h"
#include "scheduling/frmReccuringEvents.h"
#include "setup/frmSetup.h"
#include "telephony/frmCallBack.h"
#include "telephony/frmCallID.h"
#include "widgets/ProgramForms.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Tested through FileExistsOrRestore in Form_Activate; finding it raises the print warning.
const QString kContractScheduling = QStringLiteral("/VorlanContractScheduling.exe");

// One menu entry. Its index in kEntryTable is also its lblSub index and, plus one, the gScreenMode
// it sets.
struct Entry
{
    const char* caption;
    int heading; // index into kHeadings; -1 for the entry that is never shown
};

const std::array<const char*, 4> kHeadings = {"Service Slip Routines", "Print Routines",
                                              "Phone Routines", "Other Routines"};

// The index is the entry's identity in lblSub, in entryWindow's switch and in gScreenMode, so the
// rows keep this order. Entry 11 has no caption and no heading: it is hidden and placed in no
// group.
const std::array<Entry, frmStartup::kEntries> kEntryTable = {{
    {"Place Reminder Calls", 2},
    {"Create a Service Slip", 0},
    {"Daily Work Schedules", 1},
    {"Schedule Vacation and Holiday Time", 3},
    {"Service Invoices", 1},
    {"Schedule Recurring Events", 0},
    {"Schedule Customer Meeting", 3},
    {"Set Unattended Monitoring", 2},
    {"Schedule Stored Slip(s)", 0},
    {"Reschedule a Slip(s)", 0},
    {"View Service History", 3},
    {"", -1},
    {"Create a Service Contract", 1},
    {"Create a Work Order", 1},
    {"Display Schedules", 0},
}};

// A function-local static, empty until a test sets it. An empty std::function tests false, so
// entryWindow then falls back to its switch.
frmStartup::EntryWindows& entryWindowsOverride()
{
    static frmStartup::EntryWindows windows;
    return windows;
}

} // namespace

frmStartup::frmStartup(Program& program)
    : Form(program.forms(), QStringLiteral("frmStartup")), m_program(program)
{
    setWindowTitle(QStringLiteral("Vorlan Dispatcher Sub Routine Menu"));
    buildWindow();
}

Dialogs& frmStartup::dlgPrint()
{
    return m_program.dialogs();
}

void frmStartup::buildWindow()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    buildMenuBar(this, outer);

    auto* board = new QWidget(this);
    board->setObjectName(QStringLiteral("menuBoard"));
    // Labels are coloured by their role property: entries yellow, or grey when disabled, headings
    // underlined, notes italic. Text with no role stays white.
    board->setAutoFillBackground(true);
    board->setStyleSheet(
        QStringLiteral("#menuBoard { background: black; }"
                       "QLabel { color: white; }"
                       "QLabel[role=\"heading\"] { color: #7fd3ff; font-weight: bold; "
                       "text-decoration: underline; }"
                       "QLabel[role=\"entry\"] { color: #ffd75e; }"
                       "QLabel[role=\"entry\"]:disabled { color: #5c5c5c; }"
                       "QLabel[role=\"note\"] { color: #ff9f7f; font-style: italic; }"));
    outer->addWidget(board, 1);

    auto* layout = new QVBoxLayout(board);
    layout->setContentsMargins(36, 24, 36, 24);
    layout->setSpacing(18);

    auto* title = new QLabel(QStringLiteral("Vorlan Dispatcher Routines"), board);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title);

    // Every label is built here, hidden entry 11 included, so lblSub holds no null pointer for a
    // valid index.
    for (int i = 0; i < kEntries; ++i) {
        lblSub[i] = new ClickableLabel(QString::fromLatin1(kEntryTable[i].caption), board);
        lblSub[i]->setProperty("role", QStringLiteral("entry"));
        QFont font = lblSub[i]->font();
        font.setPointSizeF(font.pointSizeF() * 1.15);
        lblSub[i]->setFont(font);
        connect(lblSub[i], &ClickableLabel::clicked, this, [this, i] { lblSub_Click(i); });
    }
    lblSub[11]->hide();

    // Only Label1[12] and Label1[13] are used. They sit beside entries 2 and 4, the two print
    // routines that the print warning can disable.
    Label1[12] = new QLabel(QStringLiteral("Use your Contract Scheduling Program"), board);
    Label1[13] = new QLabel(QStringLiteral("to Print Work Schedules and Invoices"), board);
    for (QLabel* note : {Label1[12], Label1[13]}) {
        note->setProperty("role", QStringLiteral("note"));
        // The notes come and go with the print warning's answer; the menu
        // keeps its shape either way.
        QSizePolicy policy = note->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        note->setSizePolicy(policy);
        note->hide();
    }

    // Two columns of two groups each, the entries of a group in index order.
    auto* groups = new QGridLayout;
    groups->setHorizontalSpacing(48);
    groups->setVerticalSpacing(22);
    // The keyboard walks the entries as the eye reads them: down each group.
    QWidget* previous = nullptr;
    // The tab order runs by heading, then by index: heading 0 gives 1, 5, 8, 9, 14; heading 1
    // gives 2, 4, 12, 13; heading 2 gives 0, 7; heading 3 gives 3, 6, 10. Entry 11, with heading
    // -1, is left out.
    for (int h = 0; h < int(kHeadings.size()); ++h)
        for (int i = 0; i < kEntries; ++i)
            if (kEntryTable[i].heading == h) {
                if (previous)
                    setTabOrder(previous, lblSub[i]);
                previous = lblSub[i];
            }
    // x is the grid column and y the row: heading 0 goes top left, 1 top right, 2 bottom left and
    // 3 bottom right.
    const std::array<QPoint, 4> placeOfHeading = {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1),
                                                  QPoint(1, 1)};
    for (int h = 0; h < int(kHeadings.size()); ++h) {
        auto* group = new QGridLayout;
        group->setHorizontalSpacing(16);
        group->setVerticalSpacing(6);
        auto* heading = new QLabel(QString::fromLatin1(kHeadings[h]), board);
        heading->setProperty("role", QStringLiteral("heading"));
        group->addWidget(heading, 0, 0, 1, 2);
        int row = 1;
        for (int i = 0; i < kEntries; ++i) {
            if (kEntryTable[i].heading != h)
                continue;
            group->addWidget(lblSub[i], row, 0);
            // Column 1 of a group holds the note for entry 2 or 4; every other row leaves it
            // empty.
            if (i == 2)
                group->addWidget(Label1[12], row, 1);
            else if (i == 4)
                group->addWidget(Label1[13], row, 1);
            ++row;
        }
        // The stretch row below the last entry keeps a short group's entries at its top when the
        // other group in the same row is taller.
        group->setRowStretch(row, 1);
        groups->addLayout(group, placeOfHeading[h].y(), placeOfHeading[h].x(), Qt::AlignTop);
    }
    layout->addLayout(groups, 1);

    auto* footer =
        new QLabel(QStringLiteral("Click on the Sub-routine you wish to Perform"), board);
    footer->setAlignment(Qt::AlignHCenter);
    layout->addWidget(footer);
}

void frmStartup::buildMenuBar(QWidget* parent, QVBoxLayout* layout)
{
    auto* bar = new QMenuBar(parent);
    // The layout owns the bar as its menu bar, so the bar sits above the board instead of taking a
    // slot among its items.
    layout->setMenuBar(bar);

    QMenu* files = bar->addMenu(QStringLiteral("Files"));
    mnuCreate = files->addAction(QStringLiteral("Create/Modify"));
    mnuVudezizeza = files->addAction(QStringLiteral("Visit Vudezizeza on the Web"));
    files->addSeparator();
    mnuExit = files->addAction(QStringLiteral("&Exit"));

    QMenu* orders = bar->addMenu(QStringLiteral("Order Forms"));
    mnuDeluxeForms = orders->addMenu(QStringLiteral("Deluxe Business Forms"));
    mnuDeluxe = mnuDeluxeForms->addAction(QStringLiteral("Checks and Envelopes"));
    mnuDepositSlips = mnuDeluxeForms->addAction(QStringLiteral("Deposit Slips"));
    mnuPPaper = orders->addAction(QStringLiteral("Plain Paper"));
    mnuPPPaper = orders->addAction(QStringLiteral("Perforated Papaer"));
    mnuGraytex = orders->addAction(QStringLiteral("Proposal Sets"));
    mnuAddress = orders->addAction(QStringLiteral("Address Labels"));
    mnuLabels = orders->addAction(QStringLiteral("Shipping Labels"));

    // A menu-bar title that acts itself, without a menu below it.
    mnuHelp = bar->addAction(QStringLiteral("Help"));

    // Actions and handlers are paired in one table so that the connect is written once.
    // triggered's bool argument is dropped, which Qt allows for a slot with fewer parameters.
    const std::pair<QAction*, void (frmStartup::*)()> handlers[] = {
        {mnuCreate, &frmStartup::mnuCreate_Click},
        {mnuVudezizeza, &frmStartup::mnuVudezizeza_Click},
        {mnuExit, &frmStartup::mnuExit_Click},
        {mnuDeluxe, &frmStartup::mnuDeluxe_Click},
        {mnuDepositSlips, &frmStartup::mnuDepositSlips_Click},
        {mnuPPaper, &frmStartup::mnuPPaper_Click},
        {mnuPPPaper, &frmStartup::mnuPPPaper_Click},
        {mnuGraytex, &frmStartup::mnuGraytex_Click},
        {mnuAddress, &frmStartup::mnuAddress_Click},
        {mnuLabels, &frmStartup::mnuLabels_Click},
        {mnuHelp, &frmStartup::mnuHelp_Click},
    };
    for (const auto& [action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
}

Form* frmStartup::entryWindow(Program& program, int index)
{
    // Once a test has set its function, that function answers for every index, null included.
    if (const EntryWindows& windows = entryWindowsOverride())
        return windows(program, index);
    // Each entry's window joins here as it becomes part of the program:
    //   0 frmCallBack; 1, 6, 11, 12, 13 frmCustomer; 2, 4, 8 frmMain;
    //   3 frmBlock; 5 frmReccuringEvents; 7 frmCallID; 9 frmCallRecord;
    //   10 frmHistory; 14 frmDisplay.
    // Until then an entry has no window and its click leaves the user on the
    // menu.
    switch (index) {
    // Several entries share a window: 1, 6, 11, 12 and 13 all open frmCustomer, and 2, 4 and 8
    // open frmMain. The window tells them apart by gScreenMode.
    case 0:
        return &program.form<frmCallBack>();
    case 1:
    case 6:
    case 11:
    case 12:
    case 13:
        return &program.form<frmCustomer>();
    case 2:
    case 4:
    case 8:
        return &program.form<frmMain>();
    case 3:
        return &program.form<frmBlock>();
    case 5:
        return &program.form<frmReccuringEvents>();
    case 7:
        return &program.form<frmCallID>();
    case 9:
        return &program.form<frmCallRecord>();
    case 10:
        return &program.form<frmHistory>();
    case 14:
        return &program.form<frmDisplay>();
    default:
        break;
    }
    return nullptr;
}

void frmStartup::setEntryWindowsForTest(EntryWindows windows)
{
    // Setting an empty function brings the switch back.
    entryWindowsOverride() = std::move(windows);
}

void frmStartup::lblSub_Click(int index)
{
    // Out-of-range indices and disabled entries are ignored, so clicking a greyed entry does
    // nothing.
    if (index < 0 || index >= kEntries || !lblSub[index]->isEnabled())
        return;
    // Entry index plus one: entry 0 stores mode 1 and entry 14 mode 15. It is stored before
    // entryWindow loads the window, so that load already sees it.
    m_program.vars().gScreenMode = static_cast<ScreenMode>(index + 1);
    // The window's Load runs here; its Activate, which builds its screen by
    // gScreenMode, runs once this click has finished.
    Form* window = entryWindow(m_program, index);
    if (!window)
        return; // the menu stays: the routine is not available yet
    window->Show();
    Unload();
}

void frmStartup::Form_Activate()
{
    CommonDiskRoutines& disk = m_program.disk();
    DarivadiradVariables& vars = m_program.vars();

    // Every activation starts from the enabled state. A No given on an earlier activation lasts
    // only if the question is asked again and answered No again.
    Label1[12]->hide();
    Label1[13]->hide();
    lblSub[4]->setEnabled(true);
    lblSub[2]->setEnabled(true);

    // A sibling program prints these better; once the user has said Yes the
    // question stays away for the rest of the run, even across reloads.
    if (!vars.printWarningYes && disk.FileExistsOrRestore(kContractScheduling)) {
        const MsgResult answer = m_program.dialogs().MsgBox(
            QStringLiteral("Vudezizeza's Contract Scheduling Program has been Detected\n"
                           "Contract Events will be shown in Daily Time Slots\n"
                           "We recommend using Vorlan Contract Scheduling to print Schedules\n"
                           "Click YES to Enable Schedule and Invoice printing anyway"),
            MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Print Warning"));
        // Yes is kept in printWarningYes and leaves both print entries on. No shows the two notes
        // and greys out entries 2 and 4 until the next activation.
        if (answer == MsgResult::Yes) {
            vars.printWarningYes = true;
        } else {
            Label1[12]->show();
            Label1[13]->show();
            lblSub[4]->setEnabled(false);
            lblSub[2]->setEnabled(false);
        }
    }

    // Entry 1 is always available. Entries 8 and 9 start off and are turned on only when the files
    // below hold data.
    lblSub[1]->setEnabled(true);
    lblSub[8]->setEnabled(false);
    lblSub[9]->setEnabled(false);

    const QString& unscheduled = DarivadiradUniqueRoutines::kUnscheduledSlipsFile;
    if (disk.FileExistsOrRestore(unscheduled)) {
        // Any bytes at all count, as the length divided by the record length
        // is then above zero.
        const qint64 length = QFileInfo(disk.Resolve(unscheduled)).size();
        // A 5-byte file gives 5 / kLength, which is above zero for any positive record length, so
        // entry 8 is on; an empty file gives 0 and leaves it off.
        lblSub[8]->setEnabled(double(length) / SlipRecord::kLength > 0);
    }

    using DarivadiradUniqueRoutines::OpenSlipFile;
    for (const QString& name :
         {DarivadiradUniqueRoutines::kSlipsFile, DarivadiradUniqueRoutines::kMeetingsFile}) {
        // Opening makes a missing file (after trying its backup copy) and
        // counts its records into gRecCount.
        const RecordFile file = OpenSlipFile(m_program, name);
        // gRecCount is read after each open. The first file with a record enables entry 9 and ends
        // the loop, so the meetings file is not opened when the slips file already has records.
        if (vars.gRecCount > 0) {
            lblSub[9]->setEnabled(true);
            break;
        }
    }

    // Entry 7 is only ever disabled here, when no comm port is set. Entry 0 follows the phone
    // setting both ways.
    if (vars.gCommPort == 0)
        lblSub[7]->setEnabled(false);
    lblSub[0]->setEnabled(m_program.config().ckPhone != 0);
}

void frmStartup::Form_LostFocus()
{
    // They stay disabled until the menu is activated again.
    lblSub[4]->setEnabled(false);
    lblSub[9]->setEnabled(false);
}

bool frmStartup::event(QEvent* event)
{
    // The check runs on a zero-delay timer so that it comes after Qt has moved the activation. At
    // that point a null activeWindow and no modal widget mean another application holds it. A
    // deactivation while the program is ending, or while the menu is hidden, is ignored.
    if (event->type() == QEvent::WindowDeactivate) {
        // Qt also deactivates the menu for its own message boxes and dialogs;
        // only a switch to another application counts. Which one it is shows
        // once the activation has moved.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !registry().isEnding() && !QApplication::activeWindow() &&
                !QApplication::activeModalWidget())
                Form_LostFocus();
        });
    }
    return Form::event(event);
}

void frmStartup::mnuCreate_Click()
{
    // The setup shows the menu again when it returns.
    Hide();
    m_program.form<frmSetup>().Show();
}

void frmStartup::mnuVudezizeza_Click()
{
    VorlanMasterModule::OpenWebPage(m_program, WebPages::kMakerSite);
}

void frmStartup::mnuExit_Click()
{
    // Nothing follows this call, as EndProgram requires of its callers where it returns.
    VorlanMasterModule::EndProgram(m_program);
}

void frmStartup::offerPage(const QString& title, const QStringList& lines, const QString& url)
{
    // The lines are joined with newlines into one message. Only Yes opens the page; No or closing
    // the box does nothing.
    if (m_program.dialogs().MsgBox(lines.join(QLatin1Char('\n')), MsgButtons::YesNo, MsgIcon::None,
                                   title) == MsgResult::Yes)
        VorlanMasterModule::OpenWebPage(m_program, url);
}

void frmStartup::mnuDeluxe_Click()
{
    offerPage(QStringLiteral("Connect to Deluxe"),
              {QStringLiteral("Forms for Vudezizeza's Vorlan Checkbook Program"),
               QStringLiteral("Check SSLM102-1 and Envelope 92500"),
               QStringLiteral("Click YES to Connect")},
              WebPages::kChecks);
}

void frmStartup::mnuDepositSlips_Click()
{
    // Unlike the other order items, deposit slips open their page without asking first.
    VorlanMasterModule::OpenWebPage(m_program, WebPages::kDepositSlips);
}

void frmStartup::mnuPPaper_Click()
{
    offerPage(QStringLiteral("Order Paper"),
              {QStringLiteral("Use Plain Paper for Reports (etc)"),
               QStringLiteral("Click Yes to connect to a Supplier")},
              WebPages::kCopyPaper);
}

void frmStartup::mnuPPPaper_Click()
{
    offerPage(QStringLiteral("Order Paper"),
              {QStringLiteral("Perforated Response Paper is used to create"),
               QStringLiteral("Field Invoices with a Tear-off Completion Summary"),
               QStringLiteral("Click Yes to connect to a Supplier")},
              WebPages::kPerforatedPaper);
}

void frmStartup::mnuGraytex_Click()
{
    offerPage(QStringLiteral("Order Graytex Forms"),
              {QStringLiteral("Graytex offers 2 and 3 part carbonless paper"),
               QStringLiteral("Suitable for creating a Proposal Form on which"),
               QStringLiteral("information can be hand written as well as printed"),
               QStringLiteral("Connect to Graytex Now")},
              WebPages::kCarbonlessForms);
}

void frmStartup::mnuAddress_Click()
{
    offerPage(QStringLiteral("Order Paper"),
              {QStringLiteral("30 to a Page Mailing Labels"),
               QStringLiteral("Click Yes to connect to a Supplier")},
              WebPages::kAddressLabels);
}

void frmStartup::mnuLabels_Click()
{
    offerPage(QStringLiteral("Order Labels"),
              {QStringLiteral("Click YES to Connect to a Supplier")}, WebPages::kShippingLabels);
}

void frmStartup::mnuHelp_Click()
{
    VorlanMasterModule::OpenWebPage(m_program, WebPages::kUserManual);
}
