// The board's team month calendar and its expanded day view.

#include "scheduling/frmMain.h"

#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/OpensModal.h"
#include "platform/UpDown.h"
#include "scheduling/DayDetails.h"
#include "telephony/frmDialer.h"
#include "widgets/ProgramForms.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DarivadiradUniqueRoutines;

namespace {

// Day numbers are drawn in blue and counts of booked hours in red, matching the frame's tooltip.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Works on a copy of the button's palette and sets it back, changing only the ButtonText role so
// the button's other colours stay as they are.
void setTextColour(QPushButton* box, const QColor& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::ButtonText, colour);
    box->setPalette(palette);
}

// A box outside the month shows nothing.
const QString kNoDay = QStringLiteral("No day");

// The program speaks English, whatever the machine's language.
QString dayAndMonth(const QDate& date)
{
    // Day first, then the full month name and no year: 15 December gives "15 December".
    return QStringLiteral("%1 %2")
        .arg(date.day())
        .arg(QLocale(QLocale::English, QLocale::UnitedStates).monthName(date.month()));
}

// A count of booked hours carries its unit on screen, so that a person who
// cannot tell the red count from a blue day number reads which it is.
QString bookedText(int booked)
{
    return QStringLiteral("%1 h").arg(booked);
}

// What a day box means, beginning with what it shows, so that a voice command
// saying the shown words finds it: "15 December", "5 h booked, 15 December".
QString dayBoxName(const QDate& date, int booked)
{
    // Zero is what BuildTeamMonthCalendar passes when it first numbers the boxes, so an unbooked
    // day is named by its date alone.
    if (booked < 1)
        return dayAndMonth(date);
    return bookedText(booked) + QStringLiteral(" booked, ") + dayAndMonth(date);
}

} // namespace

// Builds the month grid: one row of weekday headings, then 42 day boxes (six weeks of seven) in
// rows 1 to 6, and under them the team line, the team arrows and Hide. The boxes start empty and
// disabled until BuildTeamMonthCalendar fills them for a month.
void frmMain::buildTeamCalendar(QWidget* parent)
{
    fraTeamCal = new QGroupBox(QStringLiteral("Hours Availability/Usage by Team"), parent);
    fraTeamCal->setToolTip(QStringLiteral("No's in Red are Hours Already Scheduled"));
    fraTeamCal->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(fraTeamCal);

    txtCurrentDate = new QLineEdit(fraTeamCal);
    txtCurrentDate->setReadOnly(true);
    txtCurrentDate->setAlignment(Qt::AlignCenter);
    txtCurrentDate->setAccessibleName(QStringLiteral("Month"));
    layout->addWidget(txtCurrentDate);

    auto* days = new QGridLayout;
    days->setSpacing(4);
    static const char* const weekdays[7] = {"S", "M", "T", "W", "T", "F", "S"};
    // The weekday heading stands over each column, so it lines up with the
    // boxes whatever the font.
    for (int d = 0; d < 7; ++d) {
        auto* heading = new QLabel(QString::fromLatin1(weekdays[d]), fraTeamCal);
        heading->setAlignment(Qt::AlignCenter);
        days->addWidget(heading, 0, d);
    }
    // A day box opens its day on a click, Space or Return: a button to the
    // keyboard and the desktop. A box outside the month does nothing and is
    // disabled.
    for (int k = 0; k < 42; ++k) {
        Text1[k] = new QPushButton(fraTeamCal);
        Text1[k]->setAccessibleName(kNoDay);
        Text1[k]->setMinimumHeight(34);
        Text1[k]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Text1[k]->setEnabled(false);
        Text1[k]->installEventFilter(this);
        // Box k sits in week row 1 + k / 7 and weekday column k % 7. For example, box 9 is in row
        // 2, column 2 (Tuesday).
        days->addWidget(Text1[k], 1 + k / 7, k % 7);
        // The lambda captures k, so Text1_Click is given the box's index rather than a day number
        // and works the day out itself.
        connect(Text1[k], &QPushButton::clicked, this, [this, k] { Text1_Click(k); });
    }
    layout->addLayout(days);

    txtCurrentTeam = new QLineEdit(fraTeamCal);
    txtCurrentTeam->setReadOnly(true);
    txtCurrentTeam->setAccessibleName(QStringLiteral("Team"));
    UpDnTeam = new UpDown(Qt::Horizontal, fraTeamCal);
    UpDnTeam->downButton()->setAccessibleName(QStringLiteral("Previous Team"));
    UpDnTeam->upButton()->setAccessibleName(QStringLiteral("Next Team"));
    lblChangeTeam = new QLabel(QStringLiteral("Change Team Display"), fraTeamCal);
    cmdHide = new QPushButton(QStringLiteral("Hide"), fraTeamCal);
    auto* teamRow = new QHBoxLayout;
    teamRow->addWidget(txtCurrentTeam, 1);
    teamRow->addWidget(UpDnTeam);
    teamRow->addWidget(lblChangeTeam);
    teamRow->addStretch(1);
    teamRow->addWidget(cmdHide);
    layout->addLayout(teamRow);
    layout->addStretch(1);

    UpDnTeam->upButton()->setAccessibleName(QStringLiteral("Next Team"));
    UpDnTeam->downButton()->setAccessibleName(QStringLiteral("Previous Team"));
    connect(UpDnTeam, &UpDown::upClicked, this, &frmMain::UpDnTeam_UpClick);
    connect(UpDnTeam, &UpDown::downClicked, this, &frmMain::UpDnTeam_DownClick);
    connect(cmdHide, &QPushButton::clicked, this, &frmMain::cmdHide_Click);
}

// Lays out the twelve slots as two columns of six. i / 6 picks the column pair, so slots 0 to 5
// use columns 0 and 1 and slots 6 to 11 use columns 2 and 3. For example, slot 7 ("2PM") goes in
// row 1, columns 2 and 3. Each slot has a label button and a read-only text box.
void frmMain::buildDayView(QWidget* parent)
{
    fraDay = new QGroupBox(QStringLiteral("Work Schedule for "), parent);
    fraDay->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(fraDay);
    auto* hours = new QGridLayout;
    hours->setHorizontalSpacing(8);
    hours->setVerticalSpacing(4);
    static const char* const labels[12] = {"6AM", "7AM", "8AM", "9AM", "10AM", "11AM",
                                           "1PM", "2PM", "3PM", "4PM", "5PM",  "6PM"};
    for (int i = 0; i < 12; ++i) {
        Label2[i] = new QToolButton(fraDay);
        Label2[i]->setText(QString::fromLatin1(labels[i]));
        Label2[i]->setToolTip(QStringLiteral("Click to Call Back this Account"));
        Label2[i]->setAutoRaise(true);
        Label2[i]->setMinimumWidth(48);
        txtHourSlot[i] = new QPlainTextEdit(fraDay);
        txtHourSlot[i]->setReadOnly(true);
        txtHourSlot[i]->setAccessibleName(QString::fromLatin1(labels[i]));
        txtHourSlot[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        const int column = (i / 6) * 2;
        hours->addWidget(Label2[i], i % 6, column, Qt::AlignTop);
        hours->addWidget(txtHourSlot[i], i % 6, column + 1);
        // A label press dials the number LoadDayDetails stored in that label's tag.
        connectOpensModal(Label2[i], this, [this, i] { Label2_Click(i); });
    }
    layout->addLayout(hours, 1);
    cmdView[1] = new QPushButton(QStringLiteral("Close Window"), fraDay);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdView[1]);
    layout->addLayout(bottom);
    // The day view's own close button runs the same toggle as cmdView[0]. Because the view is
    // showing, the toggle hides it.
    connect(cmdView[1], &QPushButton::clicked, this, [this] { cmdView_Click(1); });
}

// Shows the month of the calendar's selected date for the current team. First every box is
// cleared, since the previous month may have used other boxes. Then each day is numbered. Finally
// each day's number is overwritten with its booked-hour count in red when that count is at least
// 1.
void frmMain::BuildTeamMonthCalendar()
{
    const DarivadiradVariables& vars = m_program.vars();
    const QDate value = Calender->selectedDate();
    const QDate first(value.year(), value.month(), 1);
    // MonthLabel is indexed by month number 1 to 12, so element 0 is never read.
    txtCurrentDate->setText(MonthLabel[first.month()] + QLatin1Char(' ') +
                            QString::number(first.year()));
    const int days = first.daysInMonth();
    // Qt counts Monday as 1 and Sunday as 7. Taking % 7 + 1 makes Sunday 1 and Saturday 7, which
    // matches the grid's columns. Day d then lands in box weekday + d - 2. For example, a month
    // starting on a Wednesday gives weekday 4, so day 1 goes in box 3. The highest box used is 7 +
    // 31 - 2 = 36, which stays inside the 42 boxes.
    const int weekday = first.dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    for (QPushButton* box : Text1) {
        box->setText(QString());
        setTextColour(box, kBlue);
        box->setAccessibleName(kNoDay);
        box->setEnabled(false);
    }
    for (int d = 1; d <= days; ++d) {
        QPushButton* box = Text1[weekday + d - 2];
        box->setText(QString::number(d));
        box->setAccessibleName(dayBoxName(first.addDays(d - 1), 0));
        box->setEnabled(true);
    }

    // The result is indexed by day of the month, 1 to 31. Element 0 is not read here.
    const std::array<int, 32> booked = DayScan::BookedSlotsOfMonth(
        m_program, first, TeamNumber(vars.gTeam), m_program.clock().today());
    for (int d = 1; d <= days; ++d) {
        if (booked[d] >= 1) {
            QPushButton* box = Text1[weekday + d - 2];
            // The count replaces the day number, so a booked day shows, for example, "5 h". Its
            // accessible name still carries the date.
            box->setText(bookedText(booked[d]));
            setTextColour(box, kRed);
            box->setAccessibleName(dayBoxName(first.addDays(d - 1), booked[d]));
        }
    }
}

void frmMain::mnuTeamCal_Click()
{
    // Showing raises the frame over the board and then runs lstTeam_Click. Hiding lowers the frame
    // first.
    if (fraTeamCal->isHidden()) {
        fraTeamCal->show();
        fraTeamCal->raise();
        lstTeam_Click();
    } else {
        fraTeamCal->lower();
        fraTeamCal->hide();
    }
}

void frmMain::cmdHide_Click()
{
    mnuTeamCal_Click();
}

void frmMain::Text1_Click(int index)
{
    // A disabled box has empty text, so a box outside the month is ignored here too. A booked box
    // still has text and counts as a day.
    if (index < 0 || index >= int(Text1.size()) || Text1[index]->text().isEmpty())
        return;
    // The first non-empty box in the first week row is day 1. The box pressed then gives day index
    // + 1 - firstBox. For example, with firstBox 3, box 10 gives day 8.
    int firstBox = -1;
    for (int k = 0; k < 7; ++k) {
        if (!Text1[k]->text().isEmpty()) {
            firstBox = k;
            break;
        }
    }
    if (firstBox < 0)
        return;
    fraTeamCal->hide();
    const QDate value = Calender->selectedDate();
    // The date is set through setCalendarDate, and then Calender_DateClick is called directly to
    // load that day onto the board.
    setCalendarDate(QDate(value.year(), value.month(), index + 1 - firstBox));
    Calender_DateClick();
    // The box pressed has gone with the month: the keyboard goes on in the
    // day it opened, not to the next button in the window (Menu, which a
    // Space would press).
    if (fgHours->isVisibleTo(this))
        fgHours->setFocus(Qt::OtherFocusReason);
    else
        Calender->setFocus(Qt::OtherFocusReason);
}

void frmMain::cmdView_Click(int index)
{
    // The button pressed does not matter. Either press hides the day view if it is showing, or
    // loads and shows it otherwise.
    Q_UNUSED(index);
    if (!fraDay->isHidden()) {
        fraDay->lower();
        fraDay->hide();
        return;
    }
    // The view is loaded before it is shown, so it never appears holding a previous date's or
    // team's hours.
    LoadDayDetails();
    fraDay->show();
    fraDay->raise();
    fraDay->setTitle(QStringLiteral("Work Schedule for ") + lstTeam->currentText() +
                     QLatin1Char(' ') + TextForms::shortDate(Calender->selectedDate()));
}

// Hands the grid's slot texts and both slip files' records for the selected date to DayScan::Scan.
// It keeps the scan's per-slot data for the printouts and fills each hour box. Each label's "tag"
// gets the number Label2_Click dials, and each hour box's "tag" gets the name passed with it.
void frmMain::LoadDayDetails()
{
    DarivadiradVariables& vars = m_program.vars();
    std::array<QString, 12> grid;
    // Grid rows 1 to 12 go into grid elements 0 to 11.
    for (int r = 1; r <= 12; ++r)
        grid[r - 1] = slotText(r);
    const QDate date = Calender->selectedDate();
    const DayDetails day =
        DayScan::Scan(DayScan::RecordsOfDay(m_program, kSlipsFile, date),
                      DayScan::RecordsOfDay(m_program, kMeetingsFile, date), date, vars.gTeam, grid,
                      vars.gSlotTime, m_program.config().usaAddress());
    SlotData = day.slotData;
    SlotReason = day.slotReason;
    SlotRow = day.slotRow;
    for (int i = 0; i < 12; ++i) {
        txtHourSlot[i]->setPlainText(day.hourText[i]);
        txtHourSlot[i]->setProperty("tag", day.hourTag[i]);
        Label2[i]->setProperty("tag", day.labelTag[i]);
    }
}

void frmMain::Label2_Click(int index)
{
    if (index < 0 || index >= int(Label2.size()))
        return;
    const QString number = Label2[index]->property("tag").toString();
    // A slot with no number does nothing, and so does any slot while gPhoneOn is off.
    if (number.isEmpty() || !m_program.vars().gPhoneOn)
        return;
    dial(number, txtHourSlot[index]->property("tag").toString());
}

void frmMain::dial(const QString& number, const QString& name)
{
    m_program.form<frmDialer>().DialFor(number, name);
}

// Copies the current slip as eight trimmed lines for a text message. The lines are: heading with
// slip number, name, street, city/state/zip, phone, date, time and reason.
void frmMain::cmdSaveTextMessage_Click()
{
    const SlipRecord& slip = m_program.vars().gSlip;
    const int start = slip.StartSlot.trimmed().toInt();
    // A StartSlot that is not a number becomes 0 through toInt. That value, or any value outside 1
    // to 12, leaves the "at" line with no time, since gSlotTime is read only for slots 1 to 12.
    const QString label = start >= 1 && start <= 12 ? m_program.vars().gSlotTime[start] : QString();
    const QStringList lines = {
        QStringLiteral("Service Attention - ") + slip.SlipNo.trimmed(),
        slip.Name.trimmed(),
        slip.Street.trimmed(),
        slip.City.trimmed() + QStringLiteral(", ") + slip.State.trimmed() + QLatin1Char(' ') +
            slip.Zip.trimmed(),
        slip.Tel.trimmed(),
        QStringLiteral("Scheduled for ") + slip.EventDate.trimmed(),
        QStringLiteral("at ") + label,
        slip.Reason.trimmed(),
    };
    m_program.desktop().setClipboardText(lines.join(QLatin1Char('\n')));
    m_program.dialogs().MsgBox(
        QStringLiteral("The Service Attention Data is now on the System Clipboard\n"
                       "Paste it into the Message Area of your Text Messaging Screen"));
    // Once the text has been copied and the message shown, the button is disabled.
    cmdSaveTextMessage->setEnabled(false);
}
