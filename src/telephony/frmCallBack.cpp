/*
 * Lists the service slips whose event date falls within a chosen range and dials the account of a
 * chosen row. Activation sets the range to today through a month later, notes the slip count, and
 * loads the grid. The preset buttons and Load Grid reload it for new dates. LoadCallBackGrid reads
 * the slip file, keeps the slips in range, sorts them by date and fills seven columns. A
 * right-button release on the grid, or a click on the dial picture, passes the selected row's
 * telephone and name to frmDialer. The Menu button unloads the form and shows the menu.
 */
#include "telephony/frmCallBack.h"

#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/DialPicture.h"
#include "platform/FlexGridFormat.h"
#include "platform/OpensModal.h"
#include "telephony/frmDialer.h"
#include "widgets/FlexGrid.h"
#include "widgets/ProgramForms.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace DarivadiradUniqueRoutines;

namespace {

// Seven columns separated by "|"; LoadCallBackGrid fills them in this order, and dialCurrentRow
// reads column 3 as the number and column 0 as the name, so reordering here means changing both.
const QString kFormat =
    QStringLiteral("<Account Name                  |^Date            |^  Time   |^Telephone No   "
                   "|Assignedto                   |Service                       |SI");

QLabel* hint(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The label of the slot a stored number names; blank for anything else.
QString slotLabel(const DarivadiradVariables& vars, const QString& stored)
{
    bool ok = false;
    // A blank or non-numeric field fails toInt and gives a blank label; " 3" reads as 3 and shows
    // the label of slot 3, while 0 or 13 shows blank.
    const int slot = stored.trimmed().toInt(&ok);
    return ok && slot >= 1 && slot <= 12 ? vars.gSlotTime[slot] : QString();
}

// The team's name; blank for "0" (no team) and for a team that is gone.
QString teamName(const DarivadiradVariables& vars, const QString& stored)
{
    const int team = TeamNumber(stored);
    return team >= 1 && team <= vars.teamCount() ? vars.gAssign[team] : QString();
}

} // namespace

frmCallBack::frmCallBack(Program& program)
    : Form(program.forms(), QStringLiteral("frmCallBack")), m_program(program)
{
    setWindowTitle(QStringLiteral("Courtesy Calling"));

    fgTomorrow = new QTableWidget(this);
    fgTomorrow->setObjectName(QStringLiteral("fgTomorrow"));
    fgTomorrow->setAccessibleName(QStringLiteral("Upcoming Services"));
    fgTomorrow->setToolTip(QStringLiteral("Left Click to Select, Right Click to Call"));
    // The column widths and headings come from kFormat; the width of column 6 is then widened, so
    // this call must come first.
    FlexGridFormat::ApplyFormatString(fgTomorrow, kFormat);
    // The "SI" heading is shorter than the year and day it heads.
    fgTomorrow->setColumnWidth(
        6, fgTomorrow->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    fgTomorrow->verticalHeader()->hide();
    fgTomorrow->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgTomorrow->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgTomorrow->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter is on the viewport because mouse events reach it rather than the table itself.
    fgTomorrow->viewport()->installEventFilter(this);

    auto* heading = new QLabel(QStringLiteral("Find Upcoming Services by Date Range"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    heading->setFont(headingFont);

    DTStarting = new QDateEdit(this);
    DTStarting->setObjectName(QStringLiteral("DTStarting"));
    DTEnding = new QDateEdit(this);
    DTEnding->setObjectName(QStringLiteral("DTEnding"));
    auto* dates = new QGridLayout;
    const std::pair<QDateEdit*, const char*> pickers[] = {{DTStarting, "Select Starting Date"},
                                                          {DTEnding, "Select Ending Date"}};
    for (int i = 0; i < 2; ++i) {
        QDateEdit* picker = pickers[i].first;
        picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        picker->setCalendarPopup(true);
        auto* label = new QLabel(QString::fromLatin1(pickers[i].second), this);
        label->setBuddy(picker);
        dates->addWidget(label, 0, i);
        dates->addWidget(picker, 1, i);
    }

    // Each button's index is passed to cmdWeekly_Click, whose switch uses these values, so an
    // index changed here must change there too.
    const std::pair<int, const char*> buttons[] = {
        {3, "&Load Grid"}, {6, "Next Month"}, {7, "Next Qtr"}, {5, "Next Year"}};
    for (const auto& [index, caption] : buttons) {
        cmdWeekly[index] = new QPushButton(QString::fromLatin1(caption), this);
        cmdWeekly[index]->setObjectName(QStringLiteral("cmdWeekly_%1").arg(index));
        connect(cmdWeekly[index], &QPushButton::clicked, this,
                [this, i = index] { cmdWeekly_Click(i); });
    }
    auto* presets = new QHBoxLayout;
    presets->addWidget(new QLabel(QStringLiteral("or Select a Preset"), this));
    // Load Grid (index 3) stays out of this row; it sits under the date pickers because it keeps
    // the dates as picked.
    for (int index : {6, 7, 5})
        presets->addWidget(cmdWeekly[index]);
    presets->addStretch();

    Image2 = makeDialPicture(QStringLiteral("Click to Call Account"), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    connectOpensModal(Image2, this, [this] { Image2_Click(); });
    auto* call = new QHBoxLayout;
    call->addWidget(Image2);
    auto* callLabel = new QLabel(QStringLiteral("Click to Call Account"), this);
    call->addWidget(callLabel);
    call->addStretch();

    cmdTomorrow = new QPushButton(QStringLiteral("&Menu"), this);
    cmdTomorrow->setObjectName(QStringLiteral("cmdTomorrow"));
    cmdTomorrow->setToolTip(QStringLiteral("Return to  menu"));
    connect(cmdTomorrow, &QPushButton::clicked, this, [this] { cmdTomorrow_Click(); });

    auto* side = new QVBoxLayout;
    side->addWidget(heading);
    side->addWidget(hint(QStringLiteral("Find upcoming Service Events by entering a starting and "
                                        "ending date via the calendars, load the grid then select "
                                        "the account to call"),
                         this));
    side->addLayout(dates);
    side->addWidget(cmdWeekly[3]);
    side->addLayout(presets);
    side->addSpacing(12);
    side->addWidget(hint(QStringLiteral("Left Click to Select an Account"), this));
    side->addWidget(hint(QStringLiteral("Then Right Click to place a Call"), this));
    side->addLayout(call);
    side->addStretch();
    side->addWidget(cmdTomorrow);

    auto* window = new QHBoxLayout(this);
    window->addWidget(fgTomorrow, 1);
    window->addLayout(side);
    resize(1180, 560);
}

void frmCallBack::Form_Activate()
{
    // The hook is paired with UnhookMouseWheel in Form_Deactivate and Form_QueryUnload, so each
    // activation can hook again.
    FlexGrid::HookMouseWheel(this, fgTomorrow);
    const QDate today = m_program.clock().today();
    DTStarting->setDate(today);
    DTEnding->setDate(today.addMonths(1));
    // The count is taken once here; later reloads are capped at it, so slips added after
    // activation appear only after the form is activated again.
    if (m_program.disk().FileExistsOrRestore(kSlipsFile)) {
        m_recordCount = m_program.disk().RecordCount(kSlipsFile, SlipRecord::kLength);
        LoadCallBackGrid();
    } else {
        m_program.dialogs().MsgBox(QStringLiteral("No Service Slips were found"));
        // With no slip file there is nothing to list, so the form leaves for the menu straight
        // away.
        cmdTomorrow_Click();
    }
}

void frmCallBack::Form_Deactivate()
{
    FlexGrid::UnhookMouseWheel();
}

void frmCallBack::Form_QueryUnload(bool& cancel, UnloadMode mode)
{
    FlexGrid::UnhookMouseWheel();
    Form::Form_QueryUnload(cancel, mode);
}

void frmCallBack::ClearCallBackGrid()
{
    // Only the cell texts are cleared; the row count stays until LoadCallBackGrid sets it again
    // for the new result.
    fgTomorrow->clearContents();
}

void frmCallBack::LoadCallBackGrid()
{
    ClearCallBackGrid();
    const DarivadiradVariables& vars = m_program.vars();
    const QDate first = DTStarting->date();
    const QDate last = DTEnding->date();

    // The slips of the record count taken at activation, read in one go.
    const QByteArray content = m_program.disk().ReadFile(kSlipsFile).value_or(QByteArray());
    // The count is the smaller of the one taken at activation and the whole records the content
    // now holds, so a file that has shrunk is not read past its end.
    const qint64 count =
        qMin(m_recordCount, RecordFile::countFor(content.size(), SlipRecord::kLength));
    // The record where it lies in the content, not a copy; the last of a
    // damaged file may be short.
    const auto record = [&content](qint64 i) {
        // The offset is clamped to the content size, so an index past the end gives an empty
        // record rather than a pointer outside the buffer.
        const qsizetype at = qMin<qsizetype>(i * SlipRecord::kLength, content.size());
        return QByteArray::fromRawData(content.constData() + at,
                                       qMin<qsizetype>(SlipRecord::kLength, content.size() - at));
    };
    struct Call
    {
        QDate date;
        qint64 record;
    };
    std::vector<Call> calls;
    for (qint64 i = 0; i < count; ++i) {
        const QDate date =
            TextForms::parseShortDate(SlipRecord::fieldBytes(record(i), &SlipRecord::EventDate));
        // A date that does not read cannot be placed in the range.
        if (date.isValid() && date >= first && date <= last)
            calls.push_back({date, i});
    }
    // By the whole date, earliest first, equal dates in file order: the "SI"
    // text does not sort by date, neither as text (day 45 before day 5) nor as
    // a number (January before the December of the year before).
    std::stable_sort(calls.begin(), calls.end(),
                     [](const Call& a, const Call& b) { return a.date < b.date; });

    // Rows are set for the filtered list only; a range with no slips leaves an empty grid and no
    // current cell.
    fgTomorrow->setRowCount(int(calls.size()));
    const QList<Qt::Alignment> alignments = FlexGridFormat::CellAlignments(fgTomorrow);
    for (int row = 0; row < int(calls.size()); ++row) {
        const Call& call = calls[size_t(row)];
        const QByteArray bytes = record(call.record);
        // Only the fields the list shows: a year's calls are tens of
        // thousands of records.
        const auto field = [&bytes](QString SlipRecord::*member) {
            return SlipRecord::fieldText(bytes, member);
        };
        // The last cell is the year followed by the day of the year with no padding: 2024 with day
        // 45 gives "202445", with day 5 gives "20245".
        const QString cells[7] = {field(&SlipRecord::Name),
                                  field(&SlipRecord::EventDate),
                                  slotLabel(vars, field(&SlipRecord::StartSlot)),
                                  field(&SlipRecord::Tel),
                                  teamName(vars, field(&SlipRecord::Team)),
                                  field(&SlipRecord::Reason),
                                  QString::number(call.date.year()) +
                                      QString::number(call.date.dayOfYear())};
        for (int column = 0; column < 7; ++column)
            FlexGridFormat::SetText(fgTomorrow, row, column, cells[column], alignments[column]);
    }
    // Selecting the first row lets a call be placed right after loading without a left click.
    if (!calls.empty())
        fgTomorrow->setCurrentCell(0, 0);
}

void frmCallBack::cmdWeekly_Click(int index)
{
    const QDate today = m_program.clock().today();
    switch (index) {
    case 6:
        // QDate::addMonths moves to the month's last day when the day does not exist, so a 31
        // January today ends on the last day of February.
        DTEnding->setDate(today.addMonths(1));
        break;
    case 7:
        DTEnding->setDate(today.addMonths(3));
        break;
    case 5:
        DTEnding->setDate(today.addYears(1));
        break;
    // Load Grid changes no date; it reloads with the dates the pickers now hold.
    case 3:
        break;
    default:
        // Any other index leaves the dates and grid as they are.
        return;
    }
    if (index != 3)
        DTStarting->setDate(today);
    LoadCallBackGrid();
}

bool frmCallBack::eventFilter(QObject* watched, QEvent* event)
{
    // The release is only observed: it is still passed on to Form::eventFilter, so the table
    // handles the click as usual.
    if (watched == fgTomorrow->viewport() && event->type() == QEvent::MouseButtonRelease)
        fgTomorrow_MouseUp(static_cast<QMouseEvent*>(event)->button());
    return Form::eventFilter(watched, event);
}

void frmCallBack::fgTomorrow_MouseUp(Qt::MouseButton button)
{
    // A left click only selects, which the table does itself; only the right button places a call.
    if (button == Qt::RightButton)
        dialCurrentRow();
}

void frmCallBack::Image2_Click()
{
    dialCurrentRow();
}

void frmCallBack::dialCurrentRow()
{
    const int row = fgTomorrow->currentRow();
    // Without a listed call there is nobody to call.
    if (row < 0 || row >= fgTomorrow->rowCount())
        return;
    // Column 3 holds the telephone number and column 0 the account name, as laid out in kFormat.
    m_program.form<frmDialer>().DialFor(FlexGridFormat::Text(fgTomorrow, row, 3),
                                        FlexGridFormat::Text(fgTomorrow, row, 0));
}

void frmCallBack::cmdTomorrow_Click()
{
    // The form unloads before the menu is shown; Form_Activate also comes here when no slips were
    // found.
    Unload();
    m_program.ShowMenu();
}
