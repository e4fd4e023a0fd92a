/*
 * Drives a scheduling program through its own windows, one user operation at a time, and then
 * checks the files it leaves behind. prepareOffice writes a known office folder: teams, customers
 * with their contract and cycle records, service slips with their day files, one meeting,
 * completed work, history files and the slip counters. operations() lists each user action as a
 * function over a Program, and findOperation picks one by name. checkInvariants reads the folder
 * afterwards and reports every broken rule as text; it accepts both the state before an operation
 * and the state after it. settle must follow each simulated click, so that pending form
 * activations and deferred deletions take effect before the next step looks at the forms.
 */
#include "CrashHarness.h"

#include "app/VorlanMasterModule.h"
#include "app/frmStartup.h"
#include "customers/frmCustomer.h"
#include "customers/frmHistory.h"
#include "foundation/ConfigFiles.h"
#include "foundation/CustomerRecords.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
#include "foundation/SlotOwnership.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "foundation/WrittenLineReader.h"
#include "platform/ClickableLabel.h"
#include "platform/FormRegistry.h"
#include "platform/QtSerialPort.h"
#include "platform/SimpleCombo.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "platform/UpDown.h"
#include "scheduling/frmCallRecord.h"
#include "scheduling/frmMain.h"
#include "scheduling/frmReccuringEvents.h"
#include "setup/frmSetup.h"
#include "support/BoardInput.h"
#include "support/StartAgain.h"
#include "support/TestCustomers.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"
#include "widgets/ProgramForms.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace crash {

namespace {

// Serves as the fake clock's date and as the cutoff for future work. Its day of the year is 348,
// which is why today's slip numbers are SA348-n and why checkInvariants expects "348" in
// Counter.txt.
const QDate kToday(2026, 12, 14);
using namespace DarivadiradUniqueRoutines;

// The service slips of the prepared folder: each customer's name is booked
// once, so a slip lost or doubled shows by its name.
struct Booked
{
    // The slip number, stored as-is in SlipRecord::SlipNo.
    const char* slipNo;
    QDate date;
    // The team number counted from 1; kTeams[team - 1] is its crew name.
    int team;
    // The first booked hour counted from 1; day files index it as start - 1.
    int start;
    // The number of consecutive hours booked, starting at start.
    int hours;
    // The index n of account "Cn" and of the name "Customer n".
    int customer;
};
// Customers 2 to 6 each appear once, and team 3 has no booking here. Customer 1 is left for the
// meeting, the past work and the new bookings, which the lost-or-doubled count does not track.
const Booked kBooked[] = {
    {"SA348-1", QDate(2026, 12, 15), 1, 3, 2, 2}, {"SA348-2", QDate(2026, 12, 16), 2, 5, 1, 3},
    {"SA348-3", QDate(2026, 12, 16), 1, 7, 2, 4}, {"SA347-1", QDate(2026, 12, 18), 2, 1, 1, 5},
    {"SA346-2", QDate(2026, 12, 21), 4, 2, 1, 6},
};
// The number of prepared customers, C1 to Cn. Both prepareOffice and the "customer is gone" check
// loop over this range.
constexpr int kCustomers = 6;

// The teams of the prepared folder; a booking's crew is the name of its
// team there.
const QStringList kTeams = {QStringLiteral("Truck 1"), QStringLiteral("Truck 2"),
                            QStringLiteral("Truck 3"), QStringLiteral("Truck 4")};
// The team deleted by the team delete: it has only past work, and a team
// with bookings follows it.
constexpr int kDeletedTeam = 3;
// The team the setup adds.
const QString kAddedTeam = QStringLiteral("Truck 5");

// The history files of the prepared folder, as a sibling program wrote
// them: the records of each account, in file order.
const char* const kServiceAccounts[] = {"C1", "C3", "C1", "C4"};
// Within each history file, the record's position n (from 1) becomes its date "10/n/2026" and its
// number.
const char* const kBillingAccounts[] = {"C3", "C1", "C4"};
// The account the account purge purges.
const QString kPurgedAccount = QStringLiteral("C3");

// Converts to Latin-1 and pads with spaces to exactly width bytes, cutting longer text. For
// example, "Bob" at width 40 gives "Bob" followed by 37 spaces.
QByteArray padded(const QString& text, int width)
{
    return text.toLatin1().leftJustified(width, ' ', true);
}

// Builds one fixed-width service history record of 30+25+15+35+40 = 145 bytes. Its name is
// "Customer " plus the account without its leading letter, so "C3" gives "Customer 3".
QByteArray serviceHistory(const QString& account, int n)
{
    return padded(QStringLiteral("Customer ") + account.mid(1), 30) + padded(account, 25) +
           padded(QStringLiteral("10/%1/2026").arg(n), 15) +
           padded(QStringLiteral("Service %1").arg(n), 35) + padded(QStringLiteral("Bob"), 40);
}

// Builds one fixed-width billing history record of 45+25+15+60+10 = 155 bytes, laid out like
// serviceHistory.
QByteArray billingHistory(const QString& account, int n)
{
    return padded(QStringLiteral("Customer ") + account.mid(1), 45) + padded(account, 25) +
           padded(QStringLiteral("10/%1/2026").arg(n), 15) +
           padded(QStringLiteral("INV-%1").arg(n), 60) + padded(QStringLiteral("12.50"), 10);
}

// The prepared history file, without the records of `without` when given.
QByteArray historyFile(bool billing, const QString& without = QString())
{
    // n counts every account, including skipped ones, so the records that remain keep their
    // numbers. Without C3, the service file holds records 1, 3 and 4, byte for byte the same as in
    // the full file, which the purge check compares against.
    QByteArray bytes;
    int n = 0;
    const auto add = [&](const char* account) {
        ++n;
        if (QLatin1String(account) != without)
            bytes += billing ? billingHistory(QLatin1String(account), n)
                             : serviceHistory(QLatin1String(account), n);
    };
    if (billing) {
        for (const char* account : kBillingAccounts)
            add(account);
    } else {
        for (const char* account : kServiceAccounts)
            add(account);
    }
    return bytes;
}

QString customerName(int i)
{
    return QStringLiteral("Customer %1").arg(i);
}

// Builds a Scheduled, unpaid "No heat" service slip from a Booked entry. The team, hours and start
// slot are stored as decimal text, and the address fields are copied from the customer record made
// for that account.
SlipRecord slipOf(const Booked& b)
{
    const CustomerRecord c =
        businessCustomer(QStringLiteral("C%1").arg(b.customer), customerName(b.customer));
    SlipRecord r;
    r.EventType = QStringLiteral("Service");
    r.SlipNo = QString::fromLatin1(b.slipNo);
    r.Team = QString::number(b.team);
    r.Mode = QStringLiteral("Hours");
    r.Duration = QString::number(b.hours);
    r.EventDate = TextForms::shortDate(b.date);
    r.StartSlot = QString::number(b.start);
    r.Reason = QStringLiteral("No heat");
    r.Status = QStringLiteral("Scheduled");
    r.Amount = QStringLiteral("$0.00");
    r.AcctNo = c.AcctNo;
    r.Name = c.Name;
    r.Street = c.Address1;
    r.City = c.CityAddr3;
    r.State = c.State;
    r.Zip = c.ZipAddr4;
    r.Tel = c.Tel;
    return r;
}

// The day file path of a team: year, team number, then day of the year. Team 1 on 2026-12-15 gives
// "/2026/Team#1/349.txt", the shape that checkInvariants' dayFile pattern reads back.
QString dayName(int team, QDate date)
{
    return QStringLiteral("/%1/Team#%2/%3.txt").arg(date.year()).arg(team).arg(date.dayOfYear());
}

// Prepared customer i gets contract name "Contract i" and date March i. checkInvariants expects
// account Ci to read exactly that name.
QByteArray contractFor(int i)
{
    ContractRecord record = ContractRecord::defaults(QDate(2026, 3, i));
    record.ServiceName = QStringLiteral("Contract %1").arg(i);
    return record.toBytes();
}

// Prepared customer i gets cycle text "Cycle i", which checkInvariants expects beside account Ci.
QByteArray cycleFor(int i)
{
    CycleRecord record = CycleRecord::defaults();
    record.Field1 = QStringLiteral("Cycle %1").arg(i);
    return record.toBytes();
}

// Splits the bytes into whole SlipRecord::kLength records. A trailing partial record is ignored,
// and empty input gives an empty vector.
std::vector<SlipRecord> recordsOf(const QByteArray& bytes)
{
    std::vector<SlipRecord> out;
    for (qsizetype at = 0; at + SlipRecord::kLength <= bytes.size(); at += SlipRecord::kLength)
        out.push_back(SlipRecord::fromBytes(bytes.mid(at, SlipRecord::kLength)));
    return out;
}

// Treats an unreadable or absent file as empty, so the record readers simply see no records.
QByteArray fileBytes(Program& program, const QString& name)
{
    return program.disk().ReadFile(name).value_or(QByteArray());
}

// The board as the menu leaves it for a chosen customer.
void chooseCustomer(Program& program, int i)
{
    // Fills the global selection as the menu would after a customer is picked, with no apartment.
    // The board and the recurring-events window then book for this customer without the customer
    // window.
    const CustomerRecord c = businessCustomer(QStringLiteral("C%1").arg(i), customerName(i));
    DarivadiradVariables& v = program.vars();
    v.gSelAcctNo = c.AcctNo;
    v.gSelName = c.Name;
    v.gSelStreet = c.Address1;
    v.gSelApt.clear();
    v.gSelCity = c.CityAddr3;
    v.gSelState = c.State;
    v.gSelZip = c.ZipAddr4;
    v.gSelTel = c.Tel;
}

frmStartup& menu(Program& program)
{
    // Shows the startup form and settles it, so the caller can click its labels at once.
    frmStartup& form = program.form<frmStartup>();
    form.Show();
    settle(program);
    return form;
}

frmCallRecord& slipBrowser(Program& program)
{
    // EXPECT rather than ASSERT, because gtest's fatal ASSERT macros only work in functions
    // returning void. A browser that fails to open is reported and still returned.
    EXPECT_TRUE(UserInput::click(menu(program).lblSub[9]));
    settle(program);
    frmCallRecord& browser = program.form<frmCallRecord>();
    EXPECT_TRUE(browser.isVisible()) << "the slip browser did not open";
    return browser;
}

// The list view brought up from the menu and the first row whose column
// shows the text clicked: column 5 holds the slip number, column 0 the date.
void showRow(frmCallRecord& browser, const QString& text, int column = 5)
{
    // Switches the browser to its list view through the View menu only when the summary grid is
    // hidden, since choosing the menu again could change the view.
    if (!browser.fgSummary->isVisibleTo(&browser)) {
        EXPECT_TRUE(UserInput::chooseMenu(browser.mnuView));
    }
    // Clicks only the first row whose cell matches and stops there. If no row matches, the test
    // fails without clicking anything.
    for (int row = 0; row < browser.summaryRows(); ++row) {
        if (browser.summaryText(row, column) == text) {
            EXPECT_TRUE(UserInput::clickRow(browser.fgSummary, row));
            return;
        }
    }
    ADD_FAILURE() << "no row for " << text.toStdString();
}

void showSlip(frmCallRecord& browser, const QString& slipNo)
{
    showRow(browser, slipNo);
}

frmCustomer& customerWindow(Program& program)
{
    // The screen mode is set before Show so that the window opens in service-slip mode, the mode
    // whose Select button leads to the board.
    program.vars().gScreenMode = ScreenMode::ServiceSlip;
    frmCustomer& form = program.form<frmCustomer>();
    form.Show();
    settle(program);
    return form;
}

// The operations, each as a user does it.

void bookOnBoard(Program& program)
{
    // Create a Service Slip: the customer window, Select, the board.
    EXPECT_TRUE(UserInput::click(menu(program).lblSub[1]));
    settle(program);
    frmCustomer& customers = program.form<frmCustomer>();
    ASSERT_TRUE(customers.isVisible());
    EXPECT_TRUE(UserInput::click(customers.cmdCustomer[1]));
    settle(program);
    // pickTeam counts from 0, so index 2 books team 3. This books two hours of team 3 on 12/17 for
    // the customer the customer window opens on.
    frmMain& board = program.form<frmMain>();
    ASSERT_TRUE(board.isVisible());
    BoardInput::pickTeam(board, 2);
    BoardInput::clickDate(board, QDate(2026, 12, 17));
    BoardInput::setHours(board, 2);
    BoardInput::clickRow(board, 4);
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle(program);
}

// Books customer 1 for a recurring "Weekly filter change" on three consecutive days, 12/21 to
// 12/23, each clicked in the window's calendar.
void scheduleRecurring(Program& program)
{
    chooseCustomer(program, 1);
    frmReccuringEvents& w = program.form<frmReccuringEvents>();
    w.Show();
    settle(program);
    EXPECT_TRUE(UserInput::click(w.cmdContinue));
    EXPECT_TRUE(
        UserInput::type(w.cboEventTitle->lineEdit(), QStringLiteral("Weekly filter change")));
    for (const QDate d : {QDate(2026, 12, 21), QDate(2026, 12, 22), QDate(2026, 12, 23)})
        EXPECT_TRUE(UserInput::clickDate(w.EventCalendar, d));
    EXPECT_TRUE(UserInput::click(w.CmdButton[2]));
    settle(program);
}

// The slip browser from the menu, the slip's row clicked, a button pressed.
void pressForSlip(Program& program, const QString& slipNo, QPushButton* frmCallRecord::*button)
{
    // button is a pointer to a member, such as &frmCallRecord::cmdCancel, so each browser action
    // reuses the same open, find and click steps.
    frmCallRecord& browser = slipBrowser(program);
    showSlip(browser, slipNo);
    EXPECT_TRUE(UserInput::click(browser.*button));
    settle(program);
}

void rescheduleWithBoardOpen(Program& program)
{
    // SA348-2 is team 2's one-hour booking on 12/16. The Reschedule button opens the board, where
    // it is moved to 12/22 without closing the board first.
    pressForSlip(program, QStringLiteral("SA348-2"), &frmCallRecord::cmdReschedule);
    frmMain& board = program.form<frmMain>();
    ASSERT_TRUE(board.isVisible());
    BoardInput::clickDate(board, QDate(2026, 12, 22));
    BoardInput::clickRow(board, 8);
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle(program);
}

// The meeting moved to another hour of its own day and team: the new record
// replaces one of its own file on the very day it frees.
void rescheduleMeetingOnItsOwnDay(Program& program)
{
    // The meeting is the only prepared record dated 12/17, so the row is found by its date in
    // column 0, since the meeting has no slip number.
    frmCallRecord& browser = slipBrowser(program);
    showRow(browser, QStringLiteral("12/17/2026"), 0);
    EXPECT_TRUE(UserInput::click(browser.cmdReschedule));
    settle(program);
    frmMain& board = program.form<frmMain>();
    ASSERT_TRUE(board.isVisible());
    // Index 0 is team 1, the meeting's own team, so the move stays within one day file.
    BoardInput::pickTeam(board, 0);
    BoardInput::clickDate(board, QDate(2026, 12, 17));
    BoardInput::clickRow(board, 5);
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle(program);
}

void rescheduleToAnUnscheduledSlip(Program& program)
{
    pressForSlip(program, QStringLiteral("SA348-2"), &frmCallRecord::cmdReschedule);
    frmMain& board = program.form<frmMain>();
    ASSERT_TRUE(board.isVisible());
    // With Save Unscheduled checked, the slip should leave Slips and appear once in
    // UnscheduledSlips, which the lost-or-doubled count includes.
    EXPECT_TRUE(UserInput::setChecked(board.ckSaveUnscheduled, true));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle(program);
}

void deleteFromBrowser(Program& program)
{
    // Cancels SA348-3. This is the only prepared slip that checkInvariants allows to be missing.
    pressForSlip(program, QStringLiteral("SA348-3"), &frmCallRecord::cmdCancel);
}

void completeFromBrowser(Program& program)
{
    // Completes SA348-1. It must then be counted once, now among the completed slips, and no
    // longer own its hours.
    pressForSlip(program, QStringLiteral("SA348-1"), &frmCallRecord::cmdCompleted);
}

void addCustomer(Program& program)
{
    frmCustomer& form = customerWindow(program);
    EXPECT_TRUE(UserInput::click(form.cmdNew));
    // A user types the new customer only into the blank screen of an add; a
    // store of the customer shown that failed (and said so) keeps it there.
    ASSERT_TRUE(form.cmdCustomer[0]->isVisibleTo(&form))
        << "the window did not go to a new customer";
    // Account N9 does not start with 'C'. checkInvariants therefore treats it as a new customer,
    // whose contract and cycle must not carry any prepared name.
    EXPECT_TRUE(UserInput::type(form.txtCustomer[0], QStringLiteral("N9")));
    EXPECT_TRUE(UserInput::type(form.txtCustomer[8], QStringLiteral("Nora")));
    EXPECT_TRUE(UserInput::type(form.txtCustomer[10], QStringLiteral("Ng")));
    EXPECT_TRUE(UserInput::click(form.cmdNav[1])); // stores the new customer
    settle(program);
}

void deleteTeam(Program& program)
{
    // Shows the setup form directly, then opens its Assignments tab.
    frmSetup& setup = program.form<frmSetup>();
    setup.Show();
    settle(program);
    EXPECT_TRUE(UserInput::clickTab(setup.tabSetup, frmSetup::TabAssignments));
    SimpleCombo* teams = setup.cboAssignments;
    // Rows count from 0, so row kDeletedTeam - 1 = 2 is "Truck 3".
    EXPECT_TRUE(UserInput::clickRow(teams->list(), kDeletedTeam - 1));
    EXPECT_TRUE(UserInput::click(setup.cmdDelete));
    settle(program);
}

// A new team typed into the setup's Assignments and saved: it writes the
// team list a team delete guards.
void addTeam(Program& program)
{
    // Uses the same Assignments tab as deleteTeam, but the team name is typed into the combo's
    // edit box instead of picked from its list.
    frmSetup& setup = program.form<frmSetup>();
    setup.Show();
    settle(program);
    EXPECT_TRUE(UserInput::clickTab(setup.tabSetup, frmSetup::TabAssignments));
    EXPECT_TRUE(UserInput::type(setup.cboAssignments->edit(), kAddedTeam));
    EXPECT_TRUE(UserInput::click(setup.cmdSave));
    settle(program);
}

frmHistory& historyWindow(Program& program)
{
    // The history window is the startup menu's label 10. As in slipBrowser, failing to open is
    // reported without stopping, since a reference must still be returned.
    EXPECT_TRUE(UserInput::click(menu(program).lblSub[10]));
    settle(program);
    frmHistory& form = program.form<frmHistory>();
    EXPECT_TRUE(form.isVisible()) << "the history window did not open";
    return form;
}

void purgeAccountHistory(Program& program)
{
    frmHistory& form = historyWindow(program);
    // Selects C3 by looking up its position in the account combo, so the choice does not depend on
    // the order in which the window lists accounts.
    EXPECT_TRUE(UserInput::choose(form.cboAccounts, form.cboAccounts->findText(kPurgedAccount)));
    EXPECT_TRUE(UserInput::click(form.cmdHistory[3]));
    settle(program);
}

void purgeAllHistory(Program& program)
{
    // Unlike the account purge, no account is chosen first.
    EXPECT_TRUE(UserInput::click(historyWindow(program).cmdHistory[2]));
    settle(program);
}

void deleteCustomer(Program& program)
{
    frmCustomer& form = customerWindow(program);
    // cmdNav[2] moves to the second customer, C2. This is the one account that checkInvariants
    // allows to be gone.
    EXPECT_TRUE(UserInput::click(form.cmdNav[2])); // the second customer
    // Deleted only once the window shows it: a store of the first customer
    // that failed (and said so) keeps the first on screen.
    ASSERT_EQ(form.txtCustomer[0]->text().trimmed(), QStringLiteral("C2"))
        << "the window did not go to the second customer";
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuDelete));
    settle(program);
}

} // namespace

RunningProgram::RunningProgram(const QString& folder)
{
    // The fake services run the program at 10:00 on kToday. Unscripted messages are allowed, so a
    // message box the script did not foresee does not stop the operation.
    PlatformServices services = fakeServices(folder, QDateTime(kToday, QTime(10, 0)), dialogs);
    dialogs->allowUnscriptedMessages(true);
    // The serial port's callback returns an empty string for every request.
    services.serial = std::make_unique<QtSerialPort>([](int) { return QString(); });
    program = std::make_unique<Program>(folder, std::move(services));
    // The program's terminate request only sets ended, so the test process keeps running and can
    // still inspect the folder.
    program->setTerminate([this](int) { ended = true; });
    // Each modal form is hidden as soon as it is shown, so a modal window never stays open waiting
    // for the test.
    program->forms().setModalHandler([](Form& form) { form.Hide(); });
}

RunningProgram::~RunningProgram() = default;

// menu reopens the startup form last, so the next operation starts from it as the user would.
void closeWindows(Program& program)
{
    // Unloaded, as at the program's end, so the next change finds each window
    // as its first opening does (the customer window on its first customer,
    // not on the one the first change left).
    program.forms().unloadAll();
    settle(program);
    menu(program);
}

void settle(Program& program)
{
    // Runs pending form activations first; their handlers may schedule further deletions.
    program.forms().processPendingActivations();
    // Destroys the objects queued by deleteLater, so unloaded forms are really gone before the
    // next step looks for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the program's own save routines for its settings, so the settings files are in the
// program's own format. Each save is an ASSERT, so a folder that fails to prepare stops the test.
void prepareOffice(const QString& folder, bool continuousNumbers)
{
    RunningProgram running(folder);
    Program& program = *running.program;
    Configuration& config = program.config();
    config.cboAssignments = kTeams;
    ASSERT_TRUE(SaveAssignments(program));
    config.txtBusiness[0] = QStringLiteral("Acme Heating");
    ASSERT_TRUE(SaveBusiness(program));
    config.cboProblems = {QStringLiteral("No heat"), QStringLiteral("Leak")};
    ASSERT_TRUE(SaveProblems(program));
    // Style 0 means continuous numbers and 1 daily numbers. checkInvariants treats any nonzero
    // style as daily.
    config.ckSlipStyle = continuousNumbers ? 0 : 1;
    ASSERT_TRUE(SaveSettings(program));

    QList<CustomerRecord> customers;
    for (int i = 1; i <= kCustomers; ++i)
        customers << businessCustomer(QStringLiteral("C%1").arg(i), customerName(i));
    putCustomerFiles(folder, customers, contractFor, cycleFor);

    const auto put = [&](const QString& name, const QByteArray& bytes) {
        TestFiles::put(folder + name, bytes);
    };

    std::map<QString, DaySlots> days;
    // Days are keyed by their file path. A day seen for the first time starts fully free, so only
    // the booked hours differ from kFreeSlot.
    const auto dayOf = [&](int team, QDate date) -> DaySlots& {
        auto [it, added] = days.try_emplace(dayName(team, date));
        if (added)
            it->second.fill(kFreeSlot);
        return it->second;
    };
    QByteArray slips;
    for (const Booked& b : kBooked) {
        const SlipRecord r = slipOf(b);
        slips += r.toBytes();
        // Each booked hour of a slip shows its number and customer name. SA348-1 (team 1, start 3,
        // 2 hours) fills indices 2 and 3 of /2026/Team#1/349.txt with "SA348-1 Customer 2".
        for (int s = b.start; s < b.start + b.hours; ++s)
            dayOf(b.team, b.date)[s - 1] = r.SlipNo + u' ' + r.Name;
    }
    put(QStringLiteral("/Slips.txt"), slips);

    // The meeting takes team 1's hour 2 on 12/17 and has no slip number. Its day slot shows its
    // Reason text rather than a slip number.
    SlipRecord meeting = slipOf({"", QDate(2026, 12, 17), 1, 2, 1, 1});
    meeting.EventType = QStringLiteral("Meeting");
    meeting.SlipNo.clear();
    meeting.Name = QStringLiteral("Office");
    meeting.Reason = QStringLiteral("Mtg - 07:00 - Office");
    put(QStringLiteral("/Meetings.txt"), meeting.toBytes());
    dayOf(1, QDate(2026, 12, 17))[1] = meeting.Reason;

    // Dated in October, before kToday, so checkInvariants ignores the hours of this completed
    // work.
    SlipRecord done = slipOf({"SA300-1", QDate(2026, 10, 27), 1, 1, 1, 1});
    done.Status = QStringLiteral("Completed");
    // The past work of the team the team delete deletes.
    SlipRecord doneByDeleted = slipOf({"SA301-1", QDate(2026, 10, 28), kDeletedTeam, 1, 1, 1});
    doneByDeleted.Status = QStringLiteral("Completed");
    put(QStringLiteral("/CompletedSlips.txt"), done.toBytes() + doneByDeleted.toBytes());
    // A day of that team whose booking was taken back: its folder holds a
    // file to remove with it.
    dayOf(kDeletedTeam, QDate(2026, 12, 20));

    put(QStringLiteral("/ServiceHistory.txt"), historyFile(false));
    put(QStringLiteral("/CAHistory.txt"), historyFile(true));

    // The day files are written only after every booking and the meeting have been marked, so each
    // file is written once with all its hours.
    for (const auto& [name, slots] : days)
        put(name, DayScheduleBytes(slots));
    // Holds today's day 348 and the next number, 4, which is ahead of the stored SA348-1 to
    // SA348-3.
    put(QStringLiteral("/Counter.txt"), "\"348\",4\r\n");
    put(QStringLiteral("/PurgedDate.txt"), "347\r\n");
    // SlipNo.txt exists only under continuous numbers, and checkInvariants reads it only when
    // present.
    if (continuousNumbers)
        put(QStringLiteral("/SlipNo.txt"), "1234\r\n");
}

const std::vector<Operation>& operations()
{
    // Built once on the first call. Each name is distinct, so the first match in findOperation is
    // the only one.
    static const std::vector<Operation> table = {
        {"Booking", "sched", false, bookOnBoard},
        {"BookingContinuousNumbers", "sched", true, bookOnBoard},
        {"RecurringSchedule", "sched", false, scheduleRecurring},
        {"RecurringScheduleContinuousNumbers", "sched", true, scheduleRecurring},
        {"RescheduleWithBoardOpen", "sched", false, rescheduleWithBoardOpen},
        {"RescheduleMeetingOnItsOwnDay", "sched", false, rescheduleMeetingOnItsOwnDay},
        {"RescheduleToAnUnscheduledSlip", "sched", false, rescheduleToAnUnscheduledSlip},
        {"SlipBrowserDelete", "slots", false, deleteFromBrowser},
        {"Completion", "slots", false, completeFromBrowser},
        {"CustomerAdd", "cust", false, addCustomer},
        {"CustomerDelete", "cust", false, deleteCustomer},
        {"TeamDelete", "teamdelete", false, deleteTeam},
        {"TeamAdd", "teamdelete", false, addTeam},
        {"AccountHistoryPurge", "teamdelete", false, purgeAccountHistory},
        {"AllHistoryPurge", "teamdelete", false, purgeAllHistory},
    };
    return table;
}

const Operation* findOperation(const QString& name)
{
    // Linear search by exact name; returns nullptr for an unknown name.
    for (const Operation& op : operations()) {
        if (name == QLatin1String(op.name))
            return &op;
    }
    return nullptr;
}

// Returns one line of text per broken rule, so an empty list means the folder passed every check.
QStringList checkInvariants(Program& program)
{
    QStringList problems;
    const QString root = program.programFolder();

    // Every file whole.
    struct RecordFileName
    {
        const char* name;
        int length;
    };
    const RecordFileName recordFiles[] = {
        {"/Slips.txt", SlipRecord::kLength},
        {"/Meetings.txt", SlipRecord::kLength},
        {"/CompletedSlips.txt", SlipRecord::kLength},
        {"/UnscheduledSlips.txt", SlipRecord::kLength},
        {"/CustomerData.txt", CustomerRecord::kLength},
        {"/ContractInfo.txt", ContractRecord::kLength},
        {"/CycleInfo.txt", CycleRecord::kLength},
    };
    for (const RecordFileName& f : recordFiles) {
        const QFileInfo info(root + QLatin1String(f.name));
        // An absent file passes; a present one must hold a whole number of fixed-length records.
        if (info.exists() && info.size() % f.length != 0)
            problems << QStringLiteral("%1 holds %2 bytes, not whole records")
                            .arg(QLatin1String(f.name))
                            .arg(info.size());
    }
    // Walks every file, hidden ones included, at any depth. A leftover temporary name is reported
    // wherever it sits, and only paths shaped like day files are read as days.
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    static const QRegularExpression dayFile(QStringLiteral("/(\\d{4})/Team#(\\d+)/(\\d+)\\.txt$"));
    std::map<std::tuple<int, QDate, int>, QString> bookedSlots; // team, date, slot 0..11
    while (files.hasNext()) {
        const QString path = files.next();
        if (SafeFile::isTemporaryName(QFileInfo(path).fileName()))
            problems
                << QStringLiteral("stray temporary file %1").arg(QDir(root).relativeFilePath(path));
        const QRegularExpressionMatch m = dayFile.match(path);
        if (!m.hasMatch())
            continue;
        const QByteArray bytes = TestFiles::get(path);
        const int team = m.captured(2).toInt();
        // The day of the year is added to January 1st. For example, "/2026/Team#1/349.txt" gives
        // 2026-01-01 plus 348 days, which is 2026-12-15.
        const QDate date = QDate(m.captured(1).toInt(), 1, 1).addDays(m.captured(3).toInt() - 1);
        // A day file must hold exactly twelve newline bytes, one per hour.
        if (bytes.count('\n') != 12)
            problems
                << QStringLiteral("%1 is not twelve lines").arg(QDir(root).relativeFilePath(path));
        const DaySlots slots = ReadDaySchedule(path).value_or(UnreadableDay());
        for (int s = 0; s < 12; ++s) {
            // Only taken hours are collected, keyed by team, date and hour counted from 0.
            if (slots[size_t(s)] != kFreeSlot)
                bookedSlots[{team, date, s}] = slots[size_t(s)];
        }
    }

    // Under daily numbers, Counter.txt readable and of today.
    const bool daily = program.config().ckSlipStyle != 0;
    WrittenLineReader counter(fileBytes(program, QStringLiteral("/Counter.txt")));
    const QString counterDay = counter.readText();
    // Under continuous numbers the counter is set to the largest qint64, so the later check that
    // today's numbers are below it never reports a problem.
    const qint64 counterValue = daily ? counter.readInteger(0) : std::numeric_limits<qint64>::max();
    // The counter must name day 348, today's day of the year, with a next number of at least 1.
    if (daily && (counterDay != QLatin1String("348") || counterValue < 1))
        problems << QStringLiteral("Counter.txt does not hold today's counter");

    // SlipNo.txt, when there is one, readable.
    qint64 slipNoValue = std::numeric_limits<qint64>::max();
    if (program.disk().FileIsPresent(QStringLiteral("/SlipNo.txt"))) {
        WrittenLineReader slipNo(fileBytes(program, QStringLiteral("/SlipNo.txt")));
        slipNoValue = slipNo.readInteger(0);
        if (slipNoValue < 1)
            problems << QStringLiteral("SlipNo.txt does not hold a number");
    }

    // Every record its slots, every booked slot its record.
    const std::vector<SlipRecord> slips = recordsOf(fileBytes(program, kSlipsFile));
    const std::vector<SlipRecord> meetings = recordsOf(fileBytes(program, kMeetingsFile));
    const std::vector<SlipRecord> completed = recordsOf(fileBytes(program, kCompletedSlipsFile));
    const std::vector<SlipRecord> unscheduled =
        recordsOf(fileBytes(program, kUnscheduledSlipsFile));
    std::set<std::tuple<int, QDate, int>> owned;
    // For each future record, the day of its team is rebuilt from the collected hours, and
    // SlotOwnership decides which of that day's hours belong to the record. Each hour in the
    // record's range must be among them. Past records and records with an empty range are skipped.
    const auto claim = [&](SlipFile file, const std::vector<SlipRecord>& records) {
        for (const SlipRecord& r : records) {
            const QDate date = QDate::fromString(r.EventDate.trimmed(), QStringLiteral("M/d/yyyy"));
            const SlotOwnership::SlotRange range = SlotOwnership::RangeOf(r);
            if (date < kToday || range.isEmpty())
                continue;
            const int team = r.Team.trimmed().toInt();
            DaySlots day;
            day.fill(kFreeSlot);
            // Hours here count from 1, as in the record's range, while the keys count from 0;
            // hence the s - 1.
            for (int s = 1; s <= 12; ++s) {
                const auto it = bookedSlots.find({team, date, s - 1});
                if (it != bookedSlots.end())
                    day[size_t(s - 1)] = it->second;
            }
            const std::array<bool, 12> mine =
                SlotOwnership::OwnedSlots(file, r, day, program.vars().gSlotTime);
            for (int s = range.first; s <= range.last; ++s) {
                if (mine[size_t(s - 1)])
                    owned.insert({team, date, s - 1});
                else
                    problems << QStringLiteral("%1 %2 of %3 lacks its hour %4 of team %5")
                                    .arg(r.SlipNo.trimmed(), r.Name.trimmed(),
                                         r.EventDate.trimmed())
                                    .arg(s)
                                    .arg(team);
            }
        }
    };
    // Only scheduled slips and meetings claim hours. Completed and unscheduled records must
    // therefore hold none, and any hour still showing one is reported below.
    claim(Slips, slips);
    claim(Meetings, meetings);
    for (const auto& [key, text] : bookedSlots) {
        // Every taken future hour must have been claimed by exactly the record it shows. Past
        // hours are not checked.
        if (std::get<1>(key) >= kToday && !owned.count(key))
            problems << QStringLiteral("hour %1 of team %2 on %3 shows \"%4\" without its record")
                            .arg(std::get<2>(key) + 1)
                            .arg(std::get<0>(key))
                            .arg(TextForms::shortDate(std::get<1>(key)), text);
    }

    // No slip number twice; the counter ahead of every number of today.
    QMap<QString, int> numbers;
    // Numbers are collected across scheduled, meeting and completed records. A repeat is reported
    // once, on its second appearance.
    for (const std::vector<SlipRecord>* records : {&slips, &meetings, &completed}) {
        for (const SlipRecord& r : *records) {
            const QString no = r.SlipNo.trimmed();
            if (no.isEmpty())
                continue;
            if (++numbers[no] == 2)
                problems << QStringLiteral("slip number %1 is stored twice").arg(no);
            static const QRegularExpression today(QStringLiteral("^SA348-(\\d+)$"));
            const QRegularExpressionMatch m = today.match(no);
            // A stored number of today must be below the counter on disk. With a counter of 4, a
            // stored SA348-4 is reported.
            if (m.hasMatch() && m.captured(1).toLongLong() >= counterValue)
                problems << QStringLiteral("Counter.txt (%1) is not past the stored %2")
                                .arg(counterValue)
                                .arg(no);
            // Under daily numbers, the in-memory next number, gCounter, must also be past every
            // stored number of today.
            if (daily && m.hasMatch() && m.captured(1).toLongLong() >= program.vars().gCounter)
                problems << QStringLiteral("the next number %1 is not past the stored %2")
                                .arg(program.vars().gSlipNo, no);
            // Continuous numbers: SlipNo.txt and the next number past it.
            bool numeric = false;
            const qint64 seq = no.toLongLong(&numeric);
            // Only purely numeric slip numbers take part in the continuous checks, so SA-style
            // numbers never compare against SlipNo.txt.
            if (numeric && seq >= slipNoValue)
                problems << QStringLiteral("SlipNo.txt (%1) is not past the stored %2")
                                .arg(slipNoValue)
                                .arg(no);
            if (numeric && !daily && seq >= program.vars().gSlipSeq)
                problems << QStringLiteral("the next number %1 is not past the stored %2")
                                .arg(program.vars().gSlipSeq)
                                .arg(no);
        }
    }

    // No booking lost or doubled: each customer of the prepared slips is
    // booked, completed or stored unscheduled exactly once (a deleted one at
    // most once).
    for (const Booked& b : kBooked) {
        const QString name = customerName(b.customer);
        int count = 0;
        // Counts by customer name across scheduled, completed and unscheduled records. A slip that
        // is moved, completed or set aside still counts once, and one that was lost or copied does
        // not.
        for (const std::vector<SlipRecord>* records : {&slips, &completed, &unscheduled}) {
            for (const SlipRecord& r : *records)
                count += r.Name.trimmed() == name;
        }
        // SA348-3 is the slip that the browser delete cancels, so it may be missing, but it still
        // may not appear twice.
        const bool mayBeGone = QLatin1String(b.slipNo) == QLatin1String("SA348-3");
        if (count > 1 || (count == 0 && !mayBeGone))
            problems << QStringLiteral("%1 (%2) is booked %3 times")
                            .arg(name, QLatin1String(b.slipNo))
                            .arg(count);
    }

    // The meeting is never lost nor doubled, wherever it was moved.
    int officeMeetings = 0;
    for (const SlipRecord& r : meetings)
        officeMeetings += r.Name.trimmed() == QLatin1String("Office");
    // Counts by the meeting's name "Office" in Meetings alone, so a move that dropped or copied
    // the meeting shows here.
    if (officeMeetings != 1)
        problems << QStringLiteral("the meeting is stored %1 times").arg(officeMeetings);

    // The three customer files of equal length and parallel.
    const QByteArray customers = fileBytes(program, QStringLiteral("/CustomerData.txt"));
    const QByteArray contracts = fileBytes(program, QStringLiteral("/ContractInfo.txt"));
    const QByteArray cycles = fileBytes(program, QStringLiteral("/CycleInfo.txt"));
    // The customer file sets the count; the contract and cycle files must hold the same number of
    // records.
    const qint64 count = customers.size() / CustomerRecord::kLength;
    if (contracts.size() / ContractRecord::kLength != count ||
        cycles.size() / CycleRecord::kLength != count)
        problems << QStringLiteral("customer files hold %1, %2 and %3 records")
                        .arg(count)
                        .arg(contracts.size() / ContractRecord::kLength)
                        .arg(cycles.size() / CycleRecord::kLength);
    QSet<QString> accounts;
    for (qint64 n = 0; n < count; ++n) {
        const QString acct = CustomerRecord::fromBytes(customers.mid(n * CustomerRecord::kLength,
                                                                     CustomerRecord::kLength))
                                 .AcctNo.trimmed();
        accounts.insert(acct);
        const QString contract =
            ContractRecord::fromBytes(
                contracts.mid(n * ContractRecord::kLength, ContractRecord::kLength))
                .ServiceName.trimmed();
        const QString cycle =
            CycleRecord::fromBytes(cycles.mid(n * CycleRecord::kLength, CycleRecord::kLength))
                .Field1.trimmed();
        // A prepared account Cn must read "Contract n" and "Cycle n". Any other account, such as
        // the N9 the add stores, must carry no prepared name, so a record shifted between
        // customers is caught in either direction.
        const bool prepared = acct.startsWith(u'C');
        const QString expectedContract =
            prepared ? QStringLiteral("Contract ") + acct.mid(1) : QString();
        const QString expectedCycle = prepared ? QStringLiteral("Cycle ") + acct.mid(1) : QString();
        const bool contractOk = prepared ? contract == expectedContract
                                         : !contract.startsWith(QLatin1String("Contract "));
        const bool cycleOk =
            prepared ? cycle == expectedCycle : !cycle.startsWith(QLatin1String("Cycle "));
        if (!contractOk || !cycleOk)
            problems << QStringLiteral(
                            "customer %1 (record %2) reads contract \"%3\" and cycle \"%4\"")
                            .arg(acct)
                            .arg(n + 1)
                            .arg(contract, cycle);
    }
    for (int i = 1; i <= kCustomers; ++i) {
        // C2 is exempt because the customer delete removes the second customer.
        if (i != 2 && !accounts.contains(QStringLiteral("C%1").arg(i)))
            problems << QStringLiteral("customer C%1 is gone").arg(i);
    }

    // Team names and their bookings matching: the list is the prepared one,
    // or the prepared one without the deleted team, and every booking's team
    // number names its crew (its hours were checked in that team's folder
    // above).
    WrittenLineReader assignto(fileBytes(program, QStringLiteral("/Assignto.txt")));
    QStringList names;
    // Reads every value written in the team list, in order, until the reader runs out.
    while (const std::optional<QString> name = assignto.next())
        names << *name;
    QStringList withoutDeleted = kTeams;
    withoutDeleted.removeAt(kDeletedTeam - 1);
    // The added team, if any, comes last, after whatever the list was.
    QStringList listed = names;
    // Only a trailing "Truck 5" is removed, so the remaining list must equal the prepared teams or
    // the prepared teams without "Truck 3".
    if (listed.value(listed.size() - 1) == kAddedTeam)
        listed.removeLast();
    const bool deleted = listed == withoutDeleted;
    if (listed != kTeams && !deleted)
        problems << QStringLiteral("Assignto.txt lists %1").arg(names.join(u','));
    // No folder stands for a team the list does not have: a team added later
    // would take its days. (A listed team's missing folder is made by its
    // first booking.)
    for (const QString& year : {QStringLiteral("2026"), QStringLiteral("2027")}) {
        // The folder one past the last listed team must not exist in either year. With three teams
        // listed after the delete, /2026/Team#4 must be gone, since team 4's work now lives under
        // number 3.
        const QString beyond = QStringLiteral("/%1/Team#%2").arg(year).arg(names.size() + 1);
        if (QFileInfo(root + beyond).isDir())
            problems << QStringLiteral("%1 is there with %2 teams listed")
                            .arg(beyond.mid(1))
                            .arg(names.size());
    }
    for (const Booked& b : kBooked) {
        for (const SlipRecord& r : slips) {
            if (r.Name.trimmed() != customerName(b.customer))
                continue;
            // A slip's team number must still lead to its original crew. After the delete, SA346-2
            // of "Truck 4" must be stored as team 3, because the list's third name is then "Truck
            // 4".
            const QString crew = names.value(r.Team.trimmed().toInt() - 1);
            if (crew != kTeams[b.team - 1])
                problems << QStringLiteral("%1 is booked for team %2 (%3), not %4")
                                .arg(QLatin1String(b.slipNo), r.Team.trimmed(), crew,
                                     kTeams[b.team - 1]);
        }
    }
    // The deleted team's past slip, SA301-1, must name team 0 once the team list lacks "Truck 3",
    // and team 3 otherwise.
    for (const SlipRecord& r : completed) {
        if (r.SlipNo.trimmed() == QLatin1String("SA301-1") &&
            r.Team.trimmed().toInt() != (deleted ? 0 : kDeletedTeam))
            problems << QStringLiteral("the deleted team's past work names team %1")
                            .arg(r.Team.trimmed());
    }
    // Any entry named "Deleted Team#..." or ending in ".renumbered", at any depth, counts as left
    // behind.
    static const QRegularExpression leftOver(
        QStringLiteral("(/Deleted Team#[^/]*$|\\.renumbered$)"));
    QDirIterator entries(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (leftOver.match(path).hasMatch())
            problems << QStringLiteral("%1 is left behind").arg(QDir(root).relativeFilePath(path));
    }

    // The history files whole: as prepared, purged of the purged account in
    // both, or both gone (an empty one is what the window makes of none).
    const auto history = [&](const QString& name) -> std::optional<QByteArray> {
        if (!program.disk().FileIsPresent(name))
            return std::nullopt;
        const QByteArray bytes = fileBytes(program, name);
        return bytes.isEmpty() ? std::nullopt : std::optional<QByteArray>(bytes);
    };
    const std::optional<QByteArray> services = history(QStringLiteral("/ServiceHistory.txt"));
    const std::optional<QByteArray> bills = history(QStringLiteral("/CAHistory.txt"));
    const bool asPrepared = services == historyFile(false) && bills == historyFile(true);
    const bool accountPurged = services == historyFile(false, kPurgedAccount) &&
                               bills == historyFile(true, kPurgedAccount);
    const bool allPurged = !services && !bills;
    // Exactly one of three whole states is accepted: untouched, with C3 purged from both files, or
    // with both files gone. Any mixture is reported, with -1 standing for a file that is absent.
    if (!asPrepared && !accountPurged && !allPurged)
        problems << QStringLiteral("the history files hold %1 and %2 bytes, purged in part")
                        .arg(services ? services->size() : -1)
                        .arg(bills ? bills->size() : -1);
    return problems;
}

QString bookOnce(Program& program)
{
    // Customer 1 is chosen as the menu would, and the board is shown directly in service-slip
    // mode, without the customer window.
    chooseCustomer(program, 1);
    program.vars().gScreenMode = ScreenMode::ServiceSlip;
    frmMain& board = program.form<frmMain>();
    board.Show();
    settle(program);
    // Index 2 is team 3, matched below as Team "3". 12/30 has no prepared booking, so the first
    // record found for that date and team is the new one.
    BoardInput::pickTeam(board, 2);
    const QDate date(2026, 12, 30);
    BoardInput::clickDate(board, date);
    BoardInput::setHours(board, 1);
    BoardInput::clickRow(board, 1);
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle(program);
    // Returns the stored number of the new slip, or an empty string when no record for that day
    // and team was saved.
    for (const SlipRecord& r : recordsOf(fileBytes(program, kSlipsFile))) {
        if (r.EventDate.trimmed() == TextForms::shortDate(date) && r.Team.trimmed() == u'3')
            return r.SlipNo.trimmed();
    }
    return QString();
}

} // namespace crash
