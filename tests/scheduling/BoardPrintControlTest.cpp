/*
 * Drives the board's print controls and checks what reaches the printer. Print opens the paper
 * frame fraInvoice, whose title and marker shapes follow the chosen invoice type or schedule
 * length. Continue then runs the job: each printer dialog is answered from a queue set up
 * beforehand, and each finished job is a file in RecordingPrinter whose name and PDF text are
 * checked. On Linux, a kernel file watcher also counts how often the slip files are opened during
 * a run of all the teams.
 */
#include "BoardFixture.h"

#include "app/frmStartup.h"
#include "documents/PdfText.h"
#include "platform/ClickableLabel.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screenshots.h"
#include "support/TestSlips.h"
#include "support/UserInput.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

#include <cstdlib>
#include <map>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

using BoardPrinting = BoardFixture;

SlipRecord slip(const char* slipNo, int team, int start, int hours, const char* name,
                const char* tel)
{
    // Each helper slip is a scheduled "No heat" call on kToday for a Springfield customer whose
    // account is "ACC-" plus the first three letters of the name, e.g. "Ann Lee" gives "ACC-Ann".
    SlipRecord r =
        serviceSlip(QString::fromLatin1(slipNo), team, QDate(2026, 12, 14), start, hours);
    r.Reason = QStringLiteral("No heat");
    r.Status = QStringLiteral("Scheduled");
    setSpringfieldCustomer(r, QStringLiteral("ACC-") + QString::fromLatin1(name).left(3),
                           QString::fromLatin1(name), QString::fromLatin1(tel));
    return r;
}

int top(const frmMain& board, int shape)
{
    // Reads the marker's "Top" property, which the board sets when the frame is shown; tests
    // compare it with fixed values for each paper type.
    return board.Shape1[shape]->property("Top").toInt();
}

QStringList jobFiles(RecordingPrinter& printer)
{
    QStringList names;
    // completeBaseName drops only the last suffix, so a job's name stays whole; the list keeps the
    // order in which jobs finished, so tests compare both the names and their order.
    for (const QString& file : printer.finishedFiles())
        names << QFileInfo(file).completeBaseName();
    return names;
}

TEST_F(BoardPrinting, PaperFrameShowsWhereTheStubIs)
{
    putDay(1, kToday, {nullptr, "SA348-1 Ann Lee"});
    frmMain& board = open(ScreenMode::Invoices);
    // Invoice type 0 asks for perforated paper and hides marker 3; type 1, tried at the end of
    // this test, moves markers 1 and 2 to other tops.
    EXPECT_TRUE(UserInput::click(board.optInvoiceType[0]));
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    EXPECT_FALSE(board.fraInvoice->isHidden());
    EXPECT_EQ(board.fraInvoice->title(), "Insert Perforated Response Paper");
    // While the frame shows, the board's own Print is disabled, so only the frame's buttons go on.
    EXPECT_FALSE(board.cmdPrint->isEnabled());
    EXPECT_TRUE(board.Shape1[3]->isHidden());
    EXPECT_EQ(top(board, 1), 480);
    EXPECT_EQ(top(board, 2), 1343);
    // The arrow beside "Feed Direction" shows which edge goes in first.
    ASSERT_NE(board.lblDeposit[3], nullptr);
    ASSERT_NE(board.Picture2, nullptr);
    EXPECT_EQ(board.lblDeposit[3]->text(), "Feed Direction");
    EXPECT_TRUE(board.Picture2->isVisible());
    EXPECT_FALSE(board.Picture2->pixmap().isNull());
    const QRect label = board.lblDeposit[3]->geometry();
    const QRect arrow = board.Picture2->geometry();
    EXPECT_GE(arrow.left(), label.right()) << "beside the label";
    EXPECT_LT(std::abs(arrow.center().y() - label.center().y()), label.height());

    Screenshots screenshots;
    board.resize(board.size());
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("frmMain-print-invoices"));
    Screenshots::shoot(*board.fraInvoice, QStringLiteral("frmMain-paper-frame"));
    // A voice command saying "Print" finds the frame's Print, named as it
    // shows, while the board's own Print is disabled.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(board.cmdInvoiceContinue)->text(QAccessible::Name),
        "Print");

    // Cancelling closes the frame and re-enables Print, so a second Print with another type opens
    // the frame afresh.
    EXPECT_TRUE(UserInput::click(board.cmdCancelPrint));
    EXPECT_TRUE(board.fraInvoice->isHidden());
    EXPECT_TRUE(board.cmdPrint->isEnabled());

    EXPECT_TRUE(UserInput::click(board.optInvoiceType[1]));
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    EXPECT_EQ(top(board, 1), 2550);
    EXPECT_EQ(top(board, 2), 480);
}

TEST_F(BoardPrinting, ScheduleLengthChangesThePaperWhileTheFrameShows)
{
    frmMain& board = open(ScreenMode::WorkSchedules);
    // pickTeam indices follow lstTeam, where index 3 follows the three trucks.
    pickTeam(board, 3); // All Teams
    EXPECT_TRUE(UserInput::click(board.optWorkSchedule[0]));
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    EXPECT_EQ(board.fraInvoice->title(), "Insert Plain Paper");
    EXPECT_FALSE(board.Shape1[3]->isHidden());
    EXPECT_TRUE(board.Shape1[1]->isHidden());
    EXPECT_TRUE(board.Shape1[2]->isHidden());
    // Changing the length while the frame is open updates its title and markers at once, without
    // clicking Print again.
    EXPECT_TRUE(UserInput::click(board.optWorkSchedule[1]));
    EXPECT_EQ(board.fraInvoice->title(), "Insert Perforated Response Paper");
    EXPECT_TRUE(board.Shape1[3]->isHidden());
    EXPECT_FALSE(board.Shape1[1]->isHidden());
    EXPECT_FALSE(board.Shape1[2]->isHidden());

    Screenshots screenshots;
    expectLayoutClean(board);
    expectControlsNamed(board);
    Screenshots::shoot(board, QStringLiteral("frmMain-print-schedules"));
}

TEST_F(BoardPrinting, ServiceInvoicesPrintEachCallAsItsOwnNamedJob)
{
    // With this setting each call on the team's day is its own invoice, with its own printer
    // dialog and its own job.
    program().config().optServiceInvoice = 1;
    // Two calls of Truck 1 today: 07:00 for one hour and 10:00 for two.
    put(QStringLiteral("/Slips.txt"),
        slip("SA348-1", 1, 2, 1, "Ann Lee", "555-0101").toBytes() +
            slip("SA348-2", 1, 5, 2, "Bob Ray", "555-0102").toBytes());
    putDay(1, kToday,
           {nullptr, "SA348-1 Ann Lee", nullptr, nullptr, "SA348-2 Bob Ray", "SA348-2 Bob Ray"});
    frmMain& board = open(ScreenMode::Invoices);
    pickTeam(board, 0);
    ASSERT_TRUE(board.cmdPrint->isEnabled());
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceContinue));

    EXPECT_EQ(dialogs().printerDialogs(), 2);
    EXPECT_EQ(jobFiles(printer()), QStringList({u"Invoice 2026-12-14 Truck 1 SA348-1"_qs,
                                                u"Invoice 2026-12-14 Truck 1 SA348-2"_qs}));
    EXPECT_TRUE(board.fraInvoice->isHidden());
    EXPECT_TRUE(board.cmdPrint->isEnabled());
    EXPECT_EQ(board.BlankCount, 0);
    // A busy depth of 0 shows that every busy state taken during the run was released.
    EXPECT_EQ(desktop().busyDepth(), 0);
    const QString second = PdfText::text(printer().finishedFiles().at(1));
    EXPECT_TRUE(second.contains(u"Bob Ray"_qs)) << second.toStdString();
    EXPECT_TRUE(second.contains(u"Problem Reported: No heat"_qs));
    EXPECT_FALSE(second.contains(u"Ann Lee"_qs));
}

TEST_F(BoardPrinting, CancelAtTheFirstDialogKeepsThePaperFrame)
{
    putDay(1, kToday, {nullptr, "SA348-1 Ann Lee"});
    frmMain& board = open(ScreenMode::Invoices);
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    // A single refused answer is queued, so the first printer dialog refuses and the run stops at
    // once.
    dialogs().queuePrinterAnswer(false);
    dialogs().expectMessage(MsgResult::OK, u"The Invoice will not be Printed"_qs);
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceContinue));
    EXPECT_FALSE(board.fraInvoice->isHidden());
    // After a refusal the frame stays open with Print still disabled, so the user can try Continue
    // again or cancel.
    EXPECT_FALSE(board.cmdPrint->isEnabled());
    EXPECT_EQ(board.BlankCount, 0);
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
}

// A run of work schedules refused at its first printer dialog speaks of the
// schedule, on both schedule lengths and for one team or all of them.
TEST_F(BoardPrinting, CancelAtTheFirstDialogOfSchedulesSaysTheScheduleIsNotPrinted)
{
    putDay(1, kToday, {nullptr, "SA348-1 Ann Lee"});
    frmMain& board = open(ScreenMode::WorkSchedules);
    struct Case
    {
        int length;
        int team;
    };
    // The cases are: the first length for one team, the second length for one team, and the second
    // length for the last list entry, All Teams.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{1, board.lstTeam->count() - 1}}) {
        SCOPED_TRACE(board.lstTeam->itemText(c.team).toStdString());
        pickTeam(board, c.team);
        EXPECT_TRUE(UserInput::click(board.optWorkSchedule[c.length]));
        EXPECT_TRUE(UserInput::click(board.cmdPrint));
        dialogs().queuePrinterAnswer(false);
        dialogs().expectMessage(MsgResult::OK, u"The Schedule will not be Printed"_qs);
        EXPECT_TRUE(UserInput::click(board.cmdInvoiceContinue));
        // Checked after the click as well, so the wording is the schedule's and not the invoice's.
        EXPECT_EQ(dialogs().lastMessage().text, u"The Schedule will not be Printed"_qs);
        EXPECT_FALSE(board.fraInvoice->isHidden());
        // Closing the frame each round lets the next case's Print open it fresh.
        EXPECT_TRUE(UserInput::click(board.cmdCancelPrint));
    }
    EXPECT_TRUE(printer().finishedFiles().isEmpty());
}

TEST_F(BoardPrinting, BlankInvoicesAskForAWholeNumberUpTo255)
{
    frmMain& board = open(ScreenMode::Invoices);
    EXPECT_TRUE(UserInput::click(board.optInvoiceType[2]));

    // An empty answer cancels quietly: no error message is queued, and the frame stays closed.
    dialogs().queueInput(u""_qs);
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuBlankinvoices));
    EXPECT_TRUE(board.fraInvoice->isHidden());
    EXPECT_EQ(dialogs().inputs().back().title, u"Print Blank Invoices"_qs);
    EXPECT_EQ(dialogs().inputs().back().prompt,
              u"Enter the Number of Blank Service Invoices\nthat you would like Printed"_qs);

    // Out of range, negative, fractional and non-numeric answers each bring the same message and
    // leave the count, the style and the frame unchanged.
    for (const char* refused : {"256", "-1", "2.5", "abc"}) {
        dialogs().queueInput(QString::fromLatin1(refused));
        dialogs().expectMessage(MsgResult::OK, u"Enter a whole number from 0 to 255"_qs);
        EXPECT_TRUE(UserInput::chooseMenu(board.mnuBlankinvoices));
        EXPECT_EQ(board.BlankCount, 0) << refused;
        EXPECT_EQ(board.InvoiceStyle, 2) << refused;
        EXPECT_TRUE(board.fraInvoice->isHidden()) << refused;
    }

    dialogs().queueInput(u"3"_qs);
    EXPECT_TRUE(UserInput::chooseMenu(board.mnuBlankinvoices));
    // An accepted count switches to invoice type 1, so the frame opens for that paper, with marker
    // 1 at the same top as type 1 in PaperFrameShowsWhereTheStubIs.
    EXPECT_EQ(board.BlankCount, 3);
    EXPECT_TRUE(board.optInvoiceType[1]->isChecked());
    EXPECT_EQ(board.InvoiceStyle, 1);
    EXPECT_FALSE(board.fraInvoice->isHidden());
    EXPECT_EQ(top(board, 1), 2550);

    EXPECT_TRUE(UserInput::click(board.cmdInvoiceContinue));
    // Each blank invoice is a job with its own printer dialog; once the run ends the count goes
    // back to 0 and the frame closes.
    EXPECT_EQ(dialogs().printerDialogs(), 3);
    EXPECT_EQ(printer().finishedFiles().size(), 3);
    EXPECT_EQ(printer().count(u"text=\"REPAIR INVOICE  \""_qs), 3);
    EXPECT_EQ(board.BlankCount, 0);
    EXPECT_TRUE(board.fraInvoice->isHidden());
}

TEST_F(BoardPrinting, AllTeamsPrintsTheLastTeamFirstEachWithItsOwnDay)
{
    put(QStringLiteral("/Slips.txt"),
        slip("SA348-1", 1, 3, 1, "Ann Lee", "555-0101").toBytes() +
            slip("SA348-2", 2, 4, 1, "Bob Ray", "555-0102").toBytes() +
            slip("SA348-3", 3, 5, 1, "Cy Dunn", "555-0103").toBytes());
    putDay(1, kToday, {nullptr, nullptr, "SA348-1 Ann Lee"});
    putDay(2, kToday, {nullptr, nullptr, nullptr, "SA348-2 Bob Ray"});
    putDay(3, kToday, {nullptr, nullptr, nullptr, nullptr, "SA348-3 Cy Dunn"});
    frmMain& board = open(ScreenMode::WorkSchedules);
    pickTeam(board, 3);
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    dialogs().queuePrinterAnswer(true);  // "&Print"
    // The first answer goes to the dialog opened by the frame's Print; after it comes one dialog
    // per team, starting with the last team.
    dialogs().queuePrinterAnswer(true);  // Truck 3
    dialogs().queuePrinterAnswer(false); // Truck 2
    dialogs().expectMessage(MsgResult::OK, u"The Schedule will not be Printed"_qs);
    // Refusing Truck 2 skips only that team: the message shows, and the run goes on to Truck 1, so
    // two jobs finish.
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceContinue));

    EXPECT_EQ(jobFiles(printer()), QStringList({u"Work Schedule 2026-12-14 Truck 3"_qs,
                                                u"Work Schedule 2026-12-14 Truck 1"_qs}));
    // The schedule length is left as the board opened it; with that length both pages print in
    // landscape.
    EXPECT_EQ(printer().count(u"orientation=Landscape"_qs), 2);
    const QString third = PdfText::text(printer().finishedFiles().at(0));
    EXPECT_TRUE(third.contains(u"Cy Dunn"_qs)) << third.toStdString();
    EXPECT_FALSE(third.contains(u"Ann Lee"_qs));
    const QString first = PdfText::text(printer().finishedFiles().at(1));
    EXPECT_TRUE(first.contains(u"Assigned to : Truck 1"_qs)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"Ann Lee"_qs));
    EXPECT_TRUE(board.fraInvoice->isHidden());
    EXPECT_EQ(desktop().busyDepth(), 0);
}

#ifdef Q_OS_LINUX
// The opens of the files of one folder, by name, as the kernel reports them:
// whatever route a routine takes to a file, it cannot read it unopened. The
// closes are watched too, only because the kernel folds an event into the
// one before it when both are the same: an open then never follows an open.
class FileOpens
{
public:
    // The descriptor is non-blocking, so read in take() returns -1 once no events are left instead
    // of waiting. If either call fails, m_watch is -1 and watching() is false.
    explicit FileOpens(const QString& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_watch(m_fd < 0 ? -1
                           : inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                               IN_OPEN | IN_CLOSE))
    {}
    ~FileOpens()
    {
        // Closing the inotify descriptor also drops its watch, so no inotify_rm_watch call is
        // needed.
        if (m_fd >= 0)
            close(m_fd);
    }
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    bool watching() const { return m_watch >= 0; }

    // The opens since the last call.
    std::map<QString, int> take()
    {
        std::map<QString, int> opens;
        // Aligned for inotify_event so the casts below read each header from a correctly aligned
        // address.
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            // Several reads may be needed when events fill the buffer; the loop ends on a read of
            // 0 or -1.
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return opens;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events about the watched folder itself carry no name (len 0) and are skipped;
                // only opens are counted, so the close events are read and passed over.
                if (event->len > 0 && (event->mask & IN_OPEN))
                    ++opens[QFile::decodeName(event->name)];
                // Each record is the fixed header followed by len name bytes, which include the
                // name's padding.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
    int m_watch;
};

// With many teams and large slip files, a scan of both files per team would
// hold the first page back for seconds: the run reads each of them once.
TEST_F(BoardPrinting, AllTeamsReadsEachSlipFileOnceForTheWholeRun)
{
    put(QStringLiteral("/Slips.txt"),
        slip("SA348-1", 1, 3, 1, "Ann Lee", "555-0101").toBytes() +
            slip("SA348-2", 2, 4, 1, "Bob Ray", "555-0102").toBytes() +
            slip("SA348-3", 3, 5, 1, "Cy Dunn", "555-0103").toBytes());
    // An empty slip number makes a meeting entry with no slip; its day line is Truck 2's slot 6.
    SlipRecord meeting = slip("", 2, 6, 1, "Di Moss", "555-0104");
    meeting.EventType = QStringLiteral("Meeting");
    meeting.Reason = QStringLiteral("Mtg - Parts order");
    put(QStringLiteral("/Meetings.txt"), meeting.toBytes());
    putDay(1, kToday, {nullptr, nullptr, "SA348-1 Ann Lee"});
    putDay(2, kToday,
           {nullptr, nullptr, nullptr, "SA348-2 Bob Ray", nullptr, "Mtg - 11:00 - Di Moss"});
    putDay(3, kToday, {nullptr, nullptr, nullptr, nullptr, "SA348-3 Cy Dunn"});
    frmMain& board = open(ScreenMode::WorkSchedules);
    FileOpens opens(folder());
    // Without a watch the counts would all read 0, so the test is skipped instead of passing on
    // nothing.
    if (!opens.watching())
        GTEST_SKIP() << "the kernel's file events cannot be watched here";
    // Drops the opens made while the board was opening, so the counts below cover only the print
    // run.
    opens.take();

    pickTeam(board, 3); // All Teams
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceContinue));

    const std::map<QString, int> opened = opens.take();
    const auto count = [&opened](const char* name) {
        const auto it = opened.find(QString::fromLatin1(name));
        return it == opened.end() ? 0 : it->second;
    };
    EXPECT_EQ(count("Slips.txt"), 1);
    EXPECT_EQ(count("Meetings.txt"), 1);
    // Each team's day is still its own: the run printed every one of them.
    ASSERT_EQ(jobFiles(printer()), QStringList({u"Work Schedule 2026-12-14 Truck 3"_qs,
                                                u"Work Schedule 2026-12-14 Truck 2"_qs,
                                                u"Work Schedule 2026-12-14 Truck 1"_qs}));
    const QString second = PdfText::text(printer().finishedFiles().at(1));
    EXPECT_TRUE(second.contains(u"Bob Ray"_qs)) << second.toStdString();
    // Truck 2's page holds both its call and its meeting, and neither of the other teams'
    // customers.
    EXPECT_TRUE(second.contains(u"Di Moss"_qs)) << second.toStdString();
    EXPECT_FALSE(second.contains(u"Ann Lee"_qs));
    EXPECT_FALSE(second.contains(u"Cy Dunn"_qs));
}
#endif

TEST_F(BoardPrinting, OneTeamsScheduleFromTheDailyWorkSchedulesScreen)
{
    put(QStringLiteral("/Slips.txt"), slip("SA348-2", 2, 3, 2, "Bob Ray", "555-0102").toBytes());
    putDay(2, kToday, {nullptr, nullptr, "SA348-2 Bob Ray", "SA348-2 Bob Ray"});
    frmMain& board = open(ScreenMode::WorkSchedules);
    // Index 1 is the second team, Truck 2.
    pickTeam(board, 1);
    EXPECT_TRUE(UserInput::click(board.optWorkSchedule[0]));
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceContinue));

    ASSERT_EQ(jobFiles(printer()), QStringList({u"Work Schedule 2026-12-14 Truck 2"_qs}));
    // Schedule length 0 prints in portrait, unlike the landscape pages of the earlier All Teams
    // runs.
    EXPECT_TRUE(printer().has(u"orientation=Portrait"_qs));
    const QString text = PdfText::text(printer().finishedFiles().first());
    EXPECT_TRUE(text.contains(u"Assigned to : Truck 2"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Date: 12/14/2026"_qs));
    EXPECT_TRUE(text.contains(u"Bob Ray"_qs));
    // The call fills slots 3 and 4 but is listed once on the page.
    EXPECT_EQ(text.count(u"Bob Ray"_qs), 1) << "a two-hour call printed once";
}

} // namespace

namespace {

// A person starts at the menu, opens the daily work schedules, picks the
// second team and prints its day; the printer dialog and the message box that
// close over the board must not send it through its Activate again, which
// would put the first team back in the list.
TEST_F(BoardPrinting, ATeamsDayPrintedFromTheMenuAsAPersonDoes)
{
    put(QStringLiteral("/Slips.txt"),
        slip("SA348-2", 2, 3, 2, "Bob Ray", "555-0102").toBytes() +
            slip("SA348-3", 2, 7, 1, "Cy Dunn", "555-0103").toBytes());
    putDay(2, kToday,
           {nullptr, nullptr, "SA348-2 Bob Ray", "SA348-2 Bob Ray", nullptr, nullptr,
            "SA348-3 Cy Dunn"});
    // Replaces the fixture's counter so that leaving the board shows the real startup menu, as in
    // the program.
    program().setShowMenu([this] { program().form<frmStartup>().Show(); });
    frmStartup& menu = program().form<frmStartup>();
    menu.Show();
    settle();
    ASSERT_EQ(menu.lblSub[2]->text(), u"Daily Work Schedules"_qs);
    ASSERT_TRUE(menu.lblSub[2]->isEnabled());
    EXPECT_TRUE(UserInput::click(menu.lblSub[2]));
    settle();

    frmMain& board = program().form<frmMain>();
    ASSERT_TRUE(board.isVisible());
    // After the menu label is clicked, the menu is either unloaded or hidden while the board is
    // up.
    EXPECT_FALSE(program().forms().isLoaded<frmStartup>() && menu.isVisible());
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::WorkSchedules);
    pickTeam(board, 1);
    EXPECT_TRUE(UserInput::click(board.optWorkSchedule[0]));
    ASSERT_TRUE(board.cmdPrint->isEnabled());
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    dialogs().queuePrinterAnswer(true); // "&Print"
    dialogs().queuePrinterAnswer(true); // Truck 2's schedule
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceContinue));
    // Qt hands the activation back to the board once the dialog has closed.
    QEvent backFromDialog(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&board, &backFromDialog);
    settle();

    EXPECT_EQ(dialogs().printerDialogs(), 2);
    ASSERT_EQ(jobFiles(printer()), QStringList({u"Work Schedule 2026-12-14 Truck 2"_qs}));
    const QString text = PdfText::text(printer().finishedFiles().first());
    EXPECT_TRUE(text.contains(u"Assigned to : Truck 2"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Date: 12/14/2026"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Bob Ray"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Cy Dunn"_qs)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Ann Lee"_qs));
    EXPECT_EQ(board.lstTeam->currentIndex(), 1);
    EXPECT_EQ(board.lstTeam->currentText(), u"Truck 2"_qs);

    // A refused printer dialog brings its message box; both close over the
    // board and the chosen team is still the one chosen.
    EXPECT_TRUE(UserInput::click(board.cmdPrint));
    dialogs().queuePrinterAnswer(true);  // "&Print"
    dialogs().queuePrinterAnswer(false); // Truck 2's schedule
    dialogs().expectMessage(MsgResult::OK, u"The Schedule will not be Printed"_qs);
    EXPECT_TRUE(UserInput::click(board.cmdInvoiceContinue));
    QEvent backFromBox(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&board, &backFromBox);
    settle();
    // Two more dialogs are counted than before; the refused schedule adds no job, so one file is
    // still listed.
    EXPECT_EQ(dialogs().printerDialogs(), 4);
    EXPECT_EQ(printer().finishedFiles().size(), 1);
    EXPECT_EQ(board.lstTeam->currentIndex(), 1);
    EXPECT_EQ(board.lstTeam->currentText(), u"Truck 2"_qs);
    EXPECT_TRUE(board.isVisible());
}

} // namespace
