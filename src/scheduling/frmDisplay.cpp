/*
 * Shows one day of up to four teams side by side in read-only hour grids and opens the slip view
 * for a booked hour. Form_Load stops the program when the assignment file is missing; otherwise it
 * labels the hour rows, lists the groups of four teams and shows the first group. GroupLast, the
 * last team number of the chosen group, is shared by every step: nameGrids, ShowTeamGroup and the
 * cell click all derive team numbers from it. A group pick, the date picker and the day arrows all
 * end in DTPicker1_Change, which keeps the date at or after today and reloads the four day files.
 * setPickerDate blocks the picker's signal, so a date set by the program does not run the change
 * handler by itself.
 */
#include "scheduling/frmDisplay.h"

#include "foundation/ConfigFiles.h"
#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/TeamDayStore.h"
#include "platform/ControlLabel.h"
#include "platform/FlexGridFormat.h"
#include "platform/HiddenViewCells.h"
#include "platform/UpDown.h"
#include "scheduling/frmSlip.h"
#include "widgets/FlexGrid.h"
#include "widgets/ProgramForms.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DarivadiradUniqueRoutines;

namespace {

const QString kAssignFile = QStringLiteral("/Assignto.txt");
// At most ten groups of four are listed, whatever the team count. Teams past the fortieth get no
// group.
constexpr int kMaxGroups = 10; // "Teams 1-4" to "Teams 37-40"

// The characters before the first blank form a number (a service slip of the
// numeric numbering style); a text without a blank does not.
bool startsWithNumber(const QString& text)
{
    // A blank at position 0, or no blank at all, gives false. So " 1042 X" and "1042" are not
    // numbered, while "1042 X" is.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return false;
    bool ok = false;
    // The text before the blank is parsed as a double, so "12.5 X" also counts as numbered.
    text.left(blank).toDouble(&ok);
    return ok;
}

} // namespace

frmDisplay::frmDisplay(Program& program)
    : Form(program.forms(), QStringLiteral("frmDisplay")), m_program(program)
{
    setWindowTitle(QStringLiteral("Work Schedules"));

    lstTeams = new QListWidget(this);
    lstTeams->setObjectName(QStringLiteral("lstTeams"));
    auto* teamsLabel = controlLabel(QStringLiteral("Select Team Range"), lstTeams, this);
    lstTeams->setMaximumHeight(110);
    // Only itemClicked is connected, so a mouse click runs the group change. Moving the current
    // row with the keyboard does not.
    connect(lstTeams, &QListWidget::itemClicked, this, [this] { lstTeams_Click(); });

    DTPicker1 = new QDateEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    DTPicker1->setCalendarPopup(true);
    auto* dateLabel = new QLabel(QStringLiteral("Select Date to View"), this);
    dateLabel->setBuddy(DTPicker1);
    // Every edit the user makes in the picker runs the change handler. Dates the program sets go
    // through setPickerDate, which blocks this signal.
    connect(DTPicker1, &QDateEdit::dateChanged, this, [this] { DTPicker1_Change(); });

    UpDown1 = new UpDown(Qt::Horizontal, this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->downButton()->setAccessibleName(QStringLiteral("Previous Day"));
    UpDown1->upButton()->setAccessibleName(QStringLiteral("Next Day"));
    connect(UpDown1, &UpDown::downClicked, this, [this] { UpDown1_DownClick(); });
    connect(UpDown1, &UpDown::upClicked, this, [this] { UpDown1_UpClick(); });

    cmdSchedule = new QPushButton(QStringLiteral("&Menu"), this);
    cmdSchedule->setObjectName(QStringLiteral("cmdSchedule"));
    connect(cmdSchedule, &QPushButton::clicked, this, [this] { cmdSchedule_Click(); });

    // The hint line uses lblTeam slots 5, 7 and 9, so it does not clash with the team captions in
    // slots 1 to 4. Slot 7 is made bold below.
    const std::pair<int, const char*> instruction[] = {
        {5, "Click any "}, {7, "Event "}, {9, "in any Grid to Display Details"}};
    auto* hint = new QHBoxLayout;
    hint->setSpacing(0);
    for (const auto& [index, text] : instruction) {
        lblTeam[index] = new QLabel(QString::fromLatin1(text), this);
        lblTeam[index]->setObjectName(QStringLiteral("lblTeam_%1").arg(index));
        hint->addWidget(lblTeam[index]);
    }
    QFont eventFont = lblTeam[7]->font();
    eventFont.setBold(true);
    lblTeam[7]->setFont(eventFont);
    hint->addStretch();

    auto* grids = new QGridLayout;
    grids->setHorizontalSpacing(24);
    for (int g = 1; g <= 4; ++g) {
        lblTeam[g] = new QLabel(QStringLiteral("No assignment"), this);
        lblTeam[g]->setObjectName(QStringLiteral("lblTeam_%1").arg(g));
        QFont font = lblTeam[g]->font();
        font.setPointSize(9);
        font.setBold(true);
        font.setUnderline(true);
        lblTeam[g]->setFont(font);

        // Twelve rows, one per hour slot; column 0 is the time and column 1 the event text.
        QTableWidget* grid = new QTableWidget(12, 2, this);
        grid->setObjectName(QStringLiteral("fgHours_%1").arg(g));
        grid->setHorizontalHeaderLabels({QStringLiteral("Time"), QStringLiteral("Event")});
        grid->verticalHeader()->hide();
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setColumnWidth(0, 80);
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The minimum height fits the header plus twelve rows of 24 pixels, so all twelve hours
        // are visible with the vertical scroll bar turned off.
        grid->setMinimumSize(420, grid->horizontalHeader()->sizeHint().height() + 12 * 24 + 4);
        for (int row = 0; row < 12; ++row)
            grid->setRowHeight(row, 24);
        connect(grid, &QTableWidget::cellClicked, this,
                [this, g](int row, int) { fgHours_Click(g, row); });
        fgHours[g] = grid;
        hideCellsWhileHidden(grid, grid);
        // This name holds only until nameGrids renames the grid after its team.
        grid->setAccessibleName(QStringLiteral("No Team %1").arg(g));

        // Grids 1 and 2 share the first pair of layout rows and grids 3 and 4 the second pair.
        // Each caption sits directly above its grid. For example, g = 3 gives r = 2 and c = 0, so
        // caption 3 goes in row 2 and grid 3 in row 3 of column 0.
        const int r = (g - 1) / 2 * 2;
        const int c = (g - 1) % 2;
        grids->addWidget(lblTeam[g], r, c);
        grids->addWidget(grid, r + 1, c);
    }

    auto* picker = new QVBoxLayout;
    picker->addWidget(dateLabel);
    picker->addWidget(DTPicker1);
    picker->addWidget(UpDown1, 0, Qt::AlignLeft);
    picker->addStretch();

    auto* teams = new QVBoxLayout;
    teams->addWidget(teamsLabel);
    teams->addWidget(lstTeams);

    auto* top = new QHBoxLayout;
    top->addLayout(teams);
    top->addSpacing(24);
    top->addLayout(picker);
    top->addStretch();
    top->addWidget(cmdSchedule, 0, Qt::AlignTop);

    auto* window = new QVBoxLayout(this);
    window->addLayout(top);
    window->addLayout(hint);
    window->addLayout(grids, 1);
}

void frmDisplay::Form_Load()
{
    // Without the assignment file there are no teams to show, so the program ends instead of
    // opening an empty window.
    if (!m_program.disk().FileExistsOrRestore(kAssignFile)) {
        m_program.dialogs().Beep();
        m_program.dialogs().MsgBox(QStringLiteral("No assignments Found"));
        m_program.EndProgram();
        return;
    }
    // LabelHourRows reads vars.gSlotTime, and LoadTeamGroups reads the team count and gAssign. So
    // this order of calls is kept.
    BuildSlotTimes(m_program);
    LabelHourRows();
    InitTeamDisplay();
    LoadAssignments(m_program);
    LoadTeamGroups();
    ShowTeamGroup();
    setPickerDate(m_program.clock().today());
}

void frmDisplay::Form_Activate()
{
    FlexGrid::UnhookMouseWheel();
    // Shown again from the menu, the day may have passed and the bookings
    // changed while the window was hidden: the shown group and date are read
    // again, a past date moved to today.
    const QDate today = m_program.clock().today();
    // Only a date in the past is moved. A later date chosen before the window was hidden stays as
    // it was.
    if (DTPicker1->date() < today)
        setPickerDate(today);
    ShowTeamGroup();
}

void frmDisplay::Form_Deactivate()
{
    FlexGrid::UnhookMouseWheel();
}

void frmDisplay::setPickerDate(const QDate& date)
{
    // The blocker ends at the end of the scope. Callers that need the grids refreshed call
    // DTPicker1_Change themselves, as the day arrows do.
    const QSignalBlocker quiet(DTPicker1);
    DTPicker1->setDate(date);
}

void frmDisplay::LabelHourRows()
{
    const DarivadiradVariables& vars = m_program.vars();
    for (int g = 1; g <= 4; ++g) {
        for (int row = 1; row <= 12; ++row) {
            auto* time = new QTableWidgetItem(
                vars.gSlotTime[row] + (row <= 6 ? QStringLiteral("am") : QStringLiteral("pm")));
            time->setTextAlignment(Qt::AlignCenter);
            fgHours[g]->setItem(row - 1, 0, time);
            auto* event = new QTableWidgetItem;
            event->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            fgHours[g]->setItem(row - 1, 1, event);
        }
        fgHours[g]->setCurrentCell(0, 1);
    }
}

void frmDisplay::InitTeamDisplay()
{
    // The list is emptied first, so a later LoadTeamGroups does not add the groups a second time.
    lstTeams->clear();
    setPickerDate(m_program.clock().today());
}

void frmDisplay::LoadTeamGroups()
{
    const int teams = m_program.vars().teamCount();
    // The count is rounded up to whole groups. Nine teams give (9 + 3) / 4 = 3 groups: "Teams
    // 1-4", "Teams 5-8" and "Teams 9-12".
    const int groups = qMin(kMaxGroups, (teams + 3) / 4);
    for (int i = 0; i < groups; ++i)
        lstTeams->addItem(QStringLiteral("Teams %1-%2").arg(4 * i + 1).arg(4 * i + 4));
    // An Assignto.txt without any team has no group to select: the grids
    // stay free.
    if (lstTeams->count() > 0) {
        // setCurrentRow does not emit itemClicked, so the click handler is called directly to fill
        // the grids.
        lstTeams->setCurrentRow(0);
        lstTeams_Click();
    } else {
        // GroupLast 0 makes ShowTeamGroup's range empty. nameGrids then checks teams 1 to 4
        // against a team count of zero and hides every grid.
        GroupLast = 0;
        for (int g = 1; g <= 4; ++g)
            lblTeam[g]->clear();
        nameGrids();
        ClearScheduleGrids();
    }
}

// Each grid is named by the team it shows, as its caption above it. A grid
// past the office's last team is hidden with its caption: on screen it would
// be an empty grid under no name; it keeps a name that says it has no team.
void frmDisplay::nameGrids()
{
    const int teams = m_program.vars().teamCount();
    for (int g = 1; g <= 4; ++g) {
        // The team a grid stands for in the current group. For example, GroupLast 8 gives teams 5
        // to 8 in grids 1 to 4.
        const int team = qMax(GroupLast - 4, 0) + g;
        const bool present = team <= teams;
        // A present team's grid takes its caption, trimmed, plus " Schedule". A missing team's
        // grid is named "No Team n", with n the team number it would have.
        fgHours[g]->setAccessibleName(present ? lblTeam[g]->text().trimmed() +
                                                    QStringLiteral(" Schedule")
                                              : QStringLiteral("No Team %1").arg(team));
        fgHours[g]->setVisible(present);
        lblTeam[g]->setVisible(present);
    }
}

void frmDisplay::lstTeams_Click()
{
    const int index = lstTeams->currentRow();
    if (index < 0)
        return;
    // The row index selects the group, so row 2 gives GroupLast 12 and teams 9 to 12.
    GroupLast = 4 * (index + 1);
    const DarivadiradVariables& vars = m_program.vars();
    for (int g = 1; g <= 4; ++g)
        lblTeam[g]->clear();
    // Captions and grids are emptied before refilling. A team past the last one therefore keeps a
    // blank caption and a free grid.
    ClearScheduleGrids();
    for (int k = 1; k <= 4; ++k) {
        const int team = GroupLast - 4 + k;
        if (team <= vars.teamCount())
            lblTeam[k]->setText(vars.gAssign[team]);
    }
    nameGrids();
    // Runs the date check and reloads the four day files for the new group.
    DTPicker1_Change();
}

void frmDisplay::DTPicker1_Change()
{
    const QDate today = m_program.clock().today();
    // A past date beeps, frees the grids, moves the picker back to today without running this
    // handler again, and says why. The grids are then shown for today.
    if (DTPicker1->date() < today) {
        m_program.dialogs().Beep();
        ClearScheduleGrids();
        setPickerDate(today);
        m_program.dialogs().MsgBox(QStringLiteral("Date selection cannot be before today"));
    }
    ShowTeamGroup();
}

void frmDisplay::UpDown1_DownClick()
{
    // Stepping back from today lands on a past date, which the change handler turns back to today
    // with its message.
    setPickerDate(DTPicker1->date().addDays(-1));
    DTPicker1_Change();
}

void frmDisplay::UpDown1_UpClick()
{
    setPickerDate(DTPicker1->date().addDays(1));
    DTPicker1_Change();
}

void frmDisplay::ShowTeamGroup()
{
    ClearScheduleGrids();
    const int teams = m_program.vars().teamCount();
    // Covers teams GroupLast - 3 to GroupLast. qMax keeps the start at 1 when GroupLast is 0,
    // which makes the range empty. The loop stops at the office's last team.
    for (int team = qMax(1, GroupLast - 3); team <= GroupLast; ++team) {
        if (team > teams)
            break;
        ShowTeamDay(team);
    }
}

void frmDisplay::ShowTeamDay(int team)
{
    const QDate date = DTPicker1->date();
    // The path is /year/Team#n/day.txt, with the year padded to four digits and the day of the
    // year unpadded. For example, team 3 on day 33 reads Team#3/33.txt under that year's folder.
    const QString name = QStringLiteral("/%1/Team#%2/%3.txt")
                             .arg(date.year(), 4, 10, QLatin1Char('0'))
                             .arg(team)
                             .arg(date.dayOfYear());
    // Day files are never restored from the Backup folder; a missing one is
    // a free day, and a short one leaves its last slots free.
    if (!m_program.disk().FileIsPresent(name))
        return;
    // A day file that cannot be read fills the grid with UnreadableDay's texts instead of leaving
    // it free.
    FillTeamGrid(team, ReadDaySchedule(m_program.disk().Resolve(name)).value_or(UnreadableDay()));
}

void frmDisplay::FillTeamGrid(int team, const std::array<QString, 12>& slots)
{
    // The team's place in its group. For example, team 10 gives (9 % 4) + 1 = grid 2.
    const int g = (team - 1) % 4 + 1;
    for (int i = 0; i < 12; ++i) {
        QTableWidgetItem* cell = fgHours[g]->item(i, 1);
        cell->setText(slots[i]);
        QFont font = cell->font();
        // Booked hours are bold and free hours are not, so the booked ones stand out at a glance.
        font.setBold(slots[i] != kFreeSlot);
        cell->setFont(font);
    }
}

void frmDisplay::ClearScheduleGrids()
{
    for (int g = 1; g <= 4; ++g) {
        for (int row = 0; row < 12; ++row) {
            QTableWidgetItem* cell = fgHours[g]->item(row, 1);
            // A cell that has not been made yet is skipped instead of being dereferenced.
            if (!cell)
                continue;
            cell->setText(kFreeSlot);
            // Removing the background role returns the cell to the grid's default colour.
            cell->setData(Qt::BackgroundRole, QVariant());
            QFont font = cell->font();
            font.setBold(false);
            cell->setFont(font);
        }
    }
}

void frmDisplay::fgHours_Click(int grid, int row)
{
    DarivadiradVariables& vars = m_program.vars();
    const QTableWidgetItem* cell = fgHours[grid]->item(row, 1);
    vars.gSlotText = cell ? cell->text() : QString();
    // A free hour has nothing behind it, so the click only beeps.
    if (vars.gSlotText.contains(QLatin1String("No Event "))) {
        m_program.dialogs().Beep();
        return;
    }
    // Kinds are tried in order: 1 slips, 2 meetings, 3 project records. A kind whose file is
    // absent is skipped, and the first kind whose text test matches opens the slip view. When none
    // matches, the click does nothing.
    const QString files[] = {kSlipsFile, kMeetingsFile, kProjectRecordsFile};
    for (int kind = 1; kind <= 3; ++kind) {
        if (!m_program.disk().FileExistsOrRestore(files[kind - 1]))
            continue;
        const QString& text = vars.gSlotText;
        // A service slot is recognised by "SA" anywhere in the text or by a leading slip number.
        // Meetings are recognised by "Mtg" and projects by "Pj".
        const bool match = kind == 1 ? text.contains(QLatin1String("SA")) || startsWithNumber(text)
                           : kind == 2 ? text.contains(QLatin1String("Mtg"))
                                       : text.contains(QLatin1String("Pj"));
        if (!match)
            continue;
        vars.gSlotKind = kind;
        vars.gSlotTeam = lblTeam[grid]->text();
        frmSlip& slip = m_program.form<frmSlip>();
        // All twelve hour texts of the clicked grid go with the request, so the slip view receives
        // the whole day as shown.
        SlotOwnership::DayTexts day;
        for (int r = 0; r < 12; ++r) {
            if (const QTableWidgetItem* hour = fgHours[grid]->item(r, 1))
                day[size_t(r)] = hour->text();
        }
        // The team number is derived from GroupLast and the grid index, and the row is passed
        // 1-based as a slot number.
        slip.setShownDay(DTPicker1->date(), GroupLast - 4 + grid, row + 1, day);
        slip.ShowModal();
        return;
    }
}

void frmDisplay::cmdSchedule_Click()
{
    // The window is only hidden, so Form_Activate refreshes the group and the date when the menu
    // shows it again.
    Hide();
    m_program.ShowMenu();
}
