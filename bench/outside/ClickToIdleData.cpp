// Makes a program folder for scripts/click-to-idle: the benchmarks' office at
// a scale (1 is the benchmarks' ten times a busy office, 0.1 a tenth of it),
// dated around the system's today, since the real program reads the real
// clock:
//
// - the setup's files for 30 teams, written by the setup's own writers;
// - Slips.txt and Meetings.txt as the slip browser's benchmark makes them
//   (80,000 and 20,000 records at 1, their dates a year either side of today)
//   and three service slips of "Team 8" tomorrow, booked in its day file;
// - ServiceHistory.txt and CAHistory.txt as the history benchmark makes them
//   (100,000 records each over the last two years) and the customers they
//   name (20,000).
//
// Usage: click_to_idle_data <empty folder> <scale>

#include "../BenchSupport.h"
#include "foundation/ConfigFiles.h"
#include "foundation/CustomerRecords.h"
#include "foundation/HistoryRecords.h"
#include "foundation/Program.h"
#include "foundation/TeamDayStore.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace bench;
using namespace DarivadiradUniqueRoutines;

constexpr int kTeams = 30;
constexpr int kDayTeam = 8;

QString account(int i, int accounts)
{
    return benchAccount(i, accounts);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <empty folder> <scale>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const double scale = std::atof(argv[2]);
    check(scale > 0 && QDir().mkpath(folder), "folder and scale");
    const auto scaled = [scale](int n) { return std::max(1, int(n * scale + 0.5)); };
    const QDate today = QDate::currentDate();
    const QDate day = today.addDays(1);

    PlatformServices services = quietServices(today);
    Program program(folder, std::move(services));
    {
        Configuration& config = program.config();
        for (int t = 1; t <= kTeams; ++t)
            config.cboAssignments << QStringLiteral("Team %1").arg(t);
        config.txtBusiness[0] = QStringLiteral("Comfort Heating");
        config.cboProblems = {QStringLiteral("No heat"), QStringLiteral("Leak")};
        config.ckSlipStyle = 1;
        check(SaveAssignments(program) && SaveBusiness(program) && SaveProblems(program) &&
                  SaveSettings(program),
              "setup files");
    }

    const int accounts = scaled(20'000);
    QByteArray slips;
    QByteArray meetings;
    const int slipCount = scaled(80'000);
    const int meetingCount = scaled(20'000);
    for (int i = 0; i < slipCount; ++i) {
        const QDate date = today.addDays((i * 7919) % 730 - 365);
        SlipRecord slip = serviceSlip(i, date);
        slip.AcctNo = account(i, accounts);
        slip.SlipNo = QStringLiteral("SA%1-%2").arg(date.dayOfYear()).arg(i % 40);
        slips += slip.toBytes();
    }
    for (int i = 0; i < meetingCount; ++i) {
        SlipRecord meeting = serviceSlip(i, today.addDays((i * 7919) % 730 - 365));
        meeting.AcctNo = account(i, accounts);
        meeting.EventType = QStringLiteral("Meeting");
        meeting.SlipNo.clear();
        meetings += meeting.toBytes();
    }
    // The day the day view shows: three slips of its team, each in its slots.
    DaySlots booked;
    booked.fill(kFreeSlot);
    for (int k = 0; k < 3; ++k) {
        SlipRecord slip = serviceSlip(k, day);
        slip.Team = QString::number(kDayTeam);
        slip.SlipNo = QStringLiteral("SA%1-%2").arg(day.dayOfYear()).arg(41 + k);
        slip.StartSlot = QString::number(1 + 4 * k);
        slip.Duration = QStringLiteral("2");
        slip.AcctNo = account(k, accounts);
        slip.Name = QStringLiteral("Day Customer %1").arg(k);
        slips += slip.toBytes();
        for (int s = 0; s < 2; ++s)
            booked[size_t(4 * k + s)] = slip.SlipNo + QLatin1Char(' ') + slip.Name;
    }
    writeFile(folder + QStringLiteral("/Slips.txt"), slips);
    writeFile(folder + QStringLiteral("/Meetings.txt"), meetings);
    for (int t = 1; t <= kTeams; ++t) {
        const QString teamFolder = folder + QStringLiteral("/%1/Team#%2").arg(day.year()).arg(t);
        check(QDir().mkpath(teamFolder), "team folder");
        DaySlots free;
        free.fill(kFreeSlot);
        writeFile(teamFolder + QStringLiteral("/%1.txt").arg(day.dayOfYear()),
                  DayScheduleBytes(t == kDayTeam ? booked : free));
    }

    const int historyCount = scaled(100'000);
    const auto [service, billing] = historyFiles(today, historyCount, accounts);
    writeFile(folder + QStringLiteral("/ServiceHistory.txt"), service);
    writeFile(folder + QStringLiteral("/CAHistory.txt"), billing);
    QByteArray customers;
    for (int i = 0; i < accounts; ++i) {
        CustomerRecord c;
        c.AcctNo = account(i, accounts);
        c.Name = QStringLiteral("Customer %1").arg(i);
        c.Flag1 = 1;
        customers += c.toBytes();
    }
    writeFile(folder + QStringLiteral("/CustomerData.txt"), customers);
    std::printf("%s: %d slips, %d meetings, 2 x %d history records, %d customers\n",
                qPrintable(folder), slipCount + 3, meetingCount, historyCount, accounts);
    return 0;
}
