// The board's print controls on the daily-work-schedule and service-invoice
// screens: the frames and options, which day can be printed, and the days
// the board hands to the printed documents.

#include "scheduling/frmMain.h"

#include "documents/BoardPrint.h"
#include "documents/InvoiceRows.h"
#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/Desktop.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The paper picture: twips of the original's sheet drawing, shown at one
// pixel per 15 twips, from the sheet's top at 480.
constexpr int kSheetTop = 480;
// The top of the remittance stub when it is at the sheet's foot.
constexpr int kStubFootTop = 2550;
// The paper picture is laid out in twips and drawn at 15 twips per pixel, so a twip top of 2550
// lands at (2550 - 480) / 15 = 138 pixels down the sheet widget.
constexpr int kTwipsPerPixel = 15;

const QString kBlankPrompt =
    QStringLiteral("Enter the Number of Blank Service Invoices\nthat you would like Printed");
const QString kBlankTitle = QStringLiteral("Print Blank Invoices");

// An arrow pointing up the sheet drawn below it: the top edge goes into the
// printer first.
QPixmap feedArrow()
{
    // The arrow is 24 pixels square: a triangular head from the top centre down to y 11, then a
    // 6-pixel-wide shaft from y 10 to the bottom, overlapping the head by one pixel so no gap
    // shows.
    constexpr int size = 24;
    QPixmap arrow(size, size);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::black));
    const QPointF head[] = {{size / 2.0, 1}, {size - 3.0, 11}, {3, 11}};
    painter.drawPolygon(head, 3);
    painter.drawRect(QRectF(size / 2.0 - 3, 10, 6, size - 11));
    return arrow;
}
} // namespace

void frmMain::buildPrintFrames(QWidget* parent)
{
    fraInvoiceType = new QGroupBox(QStringLiteral("Invoice Type Selection"), parent);
    auto* typeLayout = new QVBoxLayout(fraInvoiceType);
    // Index i of these captions is the index handed to optInvoiceType_Click, which stores it as
    // InvoiceStyle, so the order here fixes which style each number means.
    const char* styles[3] = {"Office Style Invoice (no items)",
                             "Standard Field Invoice (items w/prices)",
                             "Service Order Invoice   (services and items w/prices)"};
    for (int i = 0; i < 3; ++i) {
        optInvoiceType[i] = new QRadioButton(QString::fromLatin1(styles[i]), fraInvoiceType);
        typeLayout->addWidget(optInvoiceType[i]);
        connect(optInvoiceType[i], &QRadioButton::clicked, this,
                [this, i] { optInvoiceType_Click(i); });
    }
    auto* typeHint = new QLabel(QStringLiteral("Click Invoice Type Button"), fraInvoiceType);
    // Index 4 is the type frame's own Hide button; cmdInvoiceMemo_Click treats 4 as hiding this
    // frame, while 0 to 3 belong to the memo frame.
    cmdInvoiceMemo[4] = new QPushButton(QStringLiteral("Hide"), fraInvoiceType);
    auto* typeBottom = new QHBoxLayout;
    typeBottom->addWidget(typeHint);
    typeBottom->addStretch(1);
    typeBottom->addWidget(cmdInvoiceMemo[4]);
    typeLayout->addLayout(typeBottom);
    connect(cmdInvoiceMemo[4], &QPushButton::clicked, this, [this] { cmdInvoiceMemo_Click(4); });

    fraCopies = new QGroupBox(QStringLiteral("Print Schedule Option"), parent);
    auto* copiesLayout = new QVBoxLayout(fraCopies);
    optWorkSchedule[0] =
        new QRadioButton(QStringLiteral("Extended Schedule (12 Hours)"), fraCopies);
    optWorkSchedule[1] = new QRadioButton(QStringLiteral("Work Day Schedule (8 Hours)"), fraCopies);
    // The 8-hour schedule starts checked, so cmdPrint_Click shows the perforated paper unless the
    // user picks the extended schedule.
    optWorkSchedule[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        copiesLayout->addWidget(optWorkSchedule[i]);
        connect(optWorkSchedule[i], &QRadioButton::clicked, this,
                [this, i] { optWorkSchedule_Click(i); });
    }

    fraInvoice = new QGroupBox(parent);
    auto* paperLayout = new QVBoxLayout(fraInvoice);
    lblDeposit[3] = new QLabel(QStringLiteral("Feed Direction"), fraInvoice);
    Picture2 = new QLabel(fraInvoice);
    Picture2->setPixmap(feedArrow());
    Picture2->setAccessibleName(QStringLiteral("Feed Direction"));
    auto* feed = new QHBoxLayout;
    feed->addStretch(1);
    feed->addWidget(lblDeposit[3]);
    feed->addWidget(Picture2);
    feed->addStretch(1);
    // Named "Print" as it shows: the board's own Print, which opens this
    // frame, is disabled while the frame shows, so a voice command saying
    // "Print" means this one.
    cmdInvoiceContinue = new QPushButton(QStringLiteral("&Print"), fraInvoice);
    cmdCancelPrint = new QPushButton(QStringLiteral("Cancel Print"), fraInvoice);
    auto* paperButtons = new QHBoxLayout;
    paperButtons->addWidget(cmdInvoiceContinue);
    paperButtons->addWidget(cmdCancelPrint);
    auto* sheet = new QWidget(fraInvoice);
    // Twip heights of the three paper shapes: 1 is the remittance stub (855, 57 px), 2 the sheet
    // above or below it (2055, 137 px), 3 the whole plain sheet (2895, 193 px); index 0 is unused.
    const int heights[4] = {0, 855, 2055, 2895};
    // The stub at the foot reaches 30 twips below the whole sheet's box; the
    // picture takes it in whole, lower edge and all.
    sheet->setFixedSize(2715 / kTwipsPerPixel,
                        (kStubFootTop + heights[1] - kSheetTop) / kTwipsPerPixel);
    for (int i = 1; i <= 3; ++i) {
        Shape1[i] = new QFrame(sheet);
        Shape1[i]->setFrameShape(QFrame::Box);
        Shape1[i]->resize(2715 / kTwipsPerPixel, heights[i] / kTwipsPerPixel);
    }
    // Only the plain sheet is filled white; the perforated shapes are outlines only.
    Shape1[3]->setAutoFillBackground(true);
    Shape1[3]->setStyleSheet(QStringLiteral("background: white"));
    setShapeTop(3, 480);
    setShapeTop(2, 480);
    // The initial layout is the stub at the foot under the sheet, though the stub stays hidden
    // until cmdPrint_Click picks a paper.
    setShapeTop(1, kStubFootTop);
    Shape1[1]->hide();
    paperLayout->addLayout(feed);
    paperLayout->addWidget(sheet, 0, Qt::AlignHCenter);
    paperLayout->addLayout(paperButtons);
    connect(cmdInvoiceContinue, &QPushButton::clicked, this, &frmMain::cmdInvoiceContinue_Click);
    connect(cmdCancelPrint, &QPushButton::clicked, this, &frmMain::cmdCancelPrint_Click);
}

void frmMain::setShapeTop(int index, int top)
{
    // The twip top is kept on the widget as the "Top" property beside its pixel position, and the
    // pixel row is measured from the sheet's top at 480.
    Shape1[index]->setProperty("Top", top);
    Shape1[index]->move(0, (top - kSheetTop) / kTwipsPerPixel);
}

void frmMain::cmdPrint_Click()
{
    cmdCancelPrint->setEnabled(true);
    // The day frame is sent behind and hidden so it does not cover the paper frame shown below.
    if (!fraDay->isHidden()) {
        fraDay->lower();
        fraDay->hide();
    }
    if (m_program.vars().gScreenMode == ScreenMode::Invoices) {
        fraInvoice->setTitle(QStringLiteral("Insert Perforated Response Paper"));
        Shape1[3]->hide();
        Shape1[1]->show();
        // The stub is at the foot of the sheet, except on an Office Style
        // invoice, which has it at the head.
        if (BlankCount >= 1 || !optInvoiceType[0]->isChecked()) {
            setShapeTop(1, kStubFootTop);
            setShapeTop(2, 480);
        } else {
            setShapeTop(1, 480);
            // With the stub at the head (0 to 57 px), the sheet starts at (1343 - 480) / 15 = 57
            // px, directly under it.
            setShapeTop(2, 1343);
        }
    } else if (optWorkSchedule[0]->isChecked()) {
        fraInvoice->setTitle(QStringLiteral("Insert Plain Paper"));
        Shape1[1]->hide();
        Shape1[2]->hide();
        Shape1[3]->show();
    } else {
        fraInvoice->setTitle(QStringLiteral("Insert Perforated Response Paper"));
        Shape1[3]->hide();
        Shape1[2]->show();
        Shape1[1]->show();
    }
    fraInvoice->show();
    // Print stays disabled until cmdCancelPrint_Click or EndPrintMode re-enables it, so the paper
    // frame cannot be reopened on top of itself.
    cmdPrint->setEnabled(false);
}

void frmMain::cmdInvoiceContinue_Click()
{
    DarivadiradVariables& vars = m_program.vars();
    BoardPrint::Request request;
    request.options.addMemo = ckAddMemo->isChecked();
    request.options.printReason = ckPrintReason->isChecked();
    request.options.memo = InvoiceBlocks::LoadInvoiceMemo(m_program);
    request.length = optWorkSchedule[0]->isChecked() ? WorkSchedule::Length::TwelveHours
                                                     : WorkSchedule::Length::EightHours;
    {
        // The busy cursor is scoped to gathering the days only and is released before
        // BoardPrint::Print runs.
        BusyCursor busy(m_program.desktop());
        if (vars.gScreenMode == ScreenMode::Invoices) {
            request.mode = BoardPrint::Mode::Invoices;
            // InvoiceStyle is clamped to 0..2, the three invoice types, before it is cast to the
            // style enum.
            request.style = InvoiceBlocks::Style(qBound(0, InvoiceStyle, 2));
            request.blankCount = BlankCount;
            LoadDayDetails();
            request.days.push_back(dayToPrint());
        } else {
            request.mode = BoardPrint::Mode::Schedules;
            const int teams = vars.teamCount();
            // The team list holds the teams at indexes 0 to teams - 1, so an index equal to the
            // team count is the entry after them, "All Teams".
            if (teams > 0 && lstTeam->currentIndex() == teams) {
                // "All Teams": the last team prints first. Both slip files
                // are read once for all the teams.
                request.allTeams = true;
                const QDate date = Calender->selectedDate();
                const QByteArray slips =
                    DayScan::RecordsOfDay(m_program, DarivadiradUniqueRoutines::kSlipsFile, date);
                const QByteArray meetings = DayScan::RecordsOfDay(
                    m_program, DarivadiradUniqueRoutines::kMeetingsFile, date);
                for (int team = teams; team >= 1; --team) {
                    // gTeam is set to each team in turn while its day is built, so after the loop
                    // it is left at team 1.
                    vars.gTeam = QString::number(team);
                    request.days.push_back(teamDayToPrint(team, slips, meetings));
                }
            } else {
                LoadDayDetails();
                request.days.push_back(dayToPrint());
            }
        }
    }
    const BoardPrint::Outcome outcome = BoardPrint::Print(m_program, request);
    if (!outcome.started) {
        // The paper frame stays, for "&Print" again or "Cancel Print".
        BlankCount = 0;
        return;
    }
    // A started print closes the paper frame, re-enables Print and resets BlankCount.
    EndPrintMode();
}

DayPrintData frmMain::dayToPrint() const
{
    DayPrintData day;
    day.teamName = lstTeam->currentText();
    day.date = Calender->selectedDate();
    for (int r = 0; r < DayPrintData::kSlots; ++r) {
        SlotPrintData& slot = day.rows[r];
        // Rows are indexed from 0 here but slotText takes slot numbers from 1, so row 0 is slot 1.
        slot.text = slotText(r + 1);
        const QTableWidgetItem* time = fgHours->item(r, 0);
        // A time cell with no item gives an empty label rather than dereferencing null.
        slot.timeLabel = time ? time->text() : QString();
        slot.hourLabel = Label2[r]->text();
        slot.data = SlotData[r];
        slot.reason = SlotReason[r];
    }
    return day;
}

DayPrintData frmMain::teamDayToPrint(int team, const QByteArray& slips, const QByteArray& meetings)
{
    DarivadiradVariables& vars = m_program.vars();
    const QDate date = Calender->selectedDate();
    const DarivadiradUniqueRoutines::DaySlots slots =
        DarivadiradUniqueRoutines::LoadTeamDay(m_program, date, QString::number(team));
    const DayDetails details = DayScan::Scan(slips, meetings, date, QString::number(team), slots,
                                             vars.gSlotTime, m_program.config().usaAddress());
    // The on-screen day supplies the time and hour labels and the date; the team's name, slot
    // texts, data and reasons are then overwritten from that team's stored day.
    DayPrintData day = dayToPrint();
    day.teamName = vars.gAssign.value(team);
    for (int r = 0; r < DayPrintData::kSlots; ++r) {
        day.rows[r].text = slots[r];
        day.rows[r].data = details.slotData[r];
        day.rows[r].reason = details.slotReason[r];
    }
    return day;
}

void frmMain::cmdCancelPrint_Click()
{
    fraInvoice->hide();
    // Unlike EndPrintMode, cancelling leaves BlankCount as it is.
    cmdPrint->setEnabled(true);
}

void frmMain::EndPrintMode()
{
    fraInvoice->hide();
    cmdPrint->setEnabled(true);
    BlankCount = 0;
}

void frmMain::CheckInvoicesForDay()
{
    bool found = false;
    // The scan stops at the first slot of 1 to 12 whose text is a service slip; one is enough to
    // enable Print and the first View button.
    for (int r = 1; r <= 12 && !found; ++r)
        found = InvoiceRows::isServiceSlipText(slotText(r));
    cmdPrint->setEnabled(found);
    cmdView[0]->setEnabled(found);
    if (found)
        cmdPrint->setFocus();
}

void frmMain::mnuBlankinvoices_Click()
{
    Dialogs& dialogs = m_program.dialogs();
    const QString answer = dialogs.InputBox(kBlankPrompt, kBlankTitle);
    // An empty answer, as from cancelling the input box, leaves everything unchanged.
    if (answer.isEmpty())
        return;
    const std::optional<int> count = BoardPrint::ParseBlankCount(answer);
    if (!count) {
        // A count the invoices cannot be printed from changes nothing.
        dialogs.MsgBox(QStringLiteral("Enter a whole number from 0 to 255"), MsgButtons::OK,
                       MsgIcon::Exclamation, kBlankTitle);
        return;
    }
    BlankCount = *count;
    // Blank invoices are printed as Standard Field invoices: the button is checked in code, which
    // does not emit clicked, so optInvoiceType_Click is called directly to store the style.
    optInvoiceType[1]->setChecked(true);
    optInvoiceType_Click(1);
    // With BlankCount set, cmdPrint_Click places the stub at the sheet's foot.
    cmdPrint_Click();
}

void frmMain::mnuInvoiceStyle_Click()
{
    // The memo frame is hidden first, then the invoice type frame is toggled between shown and
    // hidden.
    fraMemo->hide();
    fraInvoiceType->setVisible(fraInvoiceType->isHidden());
}

void frmMain::optInvoiceType_Click(int index)
{
    // Only the button that is now checked records its index as InvoiceStyle.
    if (optInvoiceType[index]->isChecked())
        InvoiceStyle = index;
}

void frmMain::optWorkSchedule_Click(int index)
{
    Q_UNUSED(index);
    // While the paper frame is open, changing the schedule length redraws it for the paper that
    // length needs; otherwise the choice is only read when printing starts.
    if (!fraInvoice->isHidden())
        cmdPrint_Click();
}
