// Times the schedule board's routines on a large program folder, each beside
// its floor: plain reads of the files it needs and the same writes, pushed to
// the disk as the routine pushes them.
//
// Generated once, on first use, in a temporary folder: ContractInfo.txt of
// 20,000 customers (three of them with a contract visit on the day booked),
// a service list of 300 entries, 100,000 slip records and 100,000 meetings
// spread over two years and 30 teams, and a month of team-day files.
//
// The routines are the ones the board's window calls: loading the day with
// its contract overlay and booking into it (the slip number taken, the
// journal, the team-day write and the slip record, all pushed to the disk),
// the day scan of the day view and the printouts, and the month calendar's
// counts.

#include "BenchSupport.h"
#include "foundation/BookingJournal.h"
#include "foundation/FieldMatch.h"
#include "foundation/ItemRecords.h"
#include "foundation/OleDate.h"
#include "foundation/Program.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipNumbering.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TextForms.h"
#include "platform/LayoutStore.h"
#include "scheduling/ContractOverlay.h"
#include "scheduling/DayDetails.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace DarivadiradUniqueRoutines;

namespace {

using namespace bench;

constexpr int kCustomers = 20'000;
constexpr int kRecords = 100'000;
constexpr int kTeams = 30;
const QDate kToday(2026, 12, 1);
const QDate kDay(2026, 12, 14);
constexpr int kTeam = 7;
// The team whose day the day view scans: one of the three whose generated
// slips fall on the day, so the scan decodes and places them.
constexpr int kScanTeam = 8;

// Every box would be a fault here: the generated data give no conflicts.
class NoDialogs final : public Dialogs
{
public:
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    void Beep() override {}
    bool ShowPrinter(Printer&) override { return false; }
    std::optional<quint32> ShowColor(quint32) override { return std::nullopt; }
    std::optional<FontChoice> ShowFont(const FontChoice&) override { return std::nullopt; }
    std::optional<QString> ShowOpen(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }

protected:
    MsgResult showMessage(const MessageRequest& request) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
        std::exit(1);
    }
};

QByteArray contractRecord(int i)
{
    QByteArray record(386, ' ');
    auto text = [&record](int at, int width, const QString& value) {
        record.replace(at, width, value.toLatin1().leftJustified(width, ' ', true));
    };
    // Three customers have the booked team's visit on the booked day, at
    // 01:00, 03:00 and 05:00.
    const bool onTheDay = i % 2000 == 0 && i < 6000;
    const QDate date = onTheDay ? kDay : kToday.addDays(i % 60);
    text(0, 35, QStringLiteral("Service %1").arg(i % 300));
    text(67, 40,
         onTheDay ? QStringLiteral("Team %1").arg(kTeam)
                  : QStringLiteral("Team %1").arg(i % kTeams + 1));
    char raw[8];
    qToLittleEndian(OleDate::fromDate(date), raw);
    record.replace(107, 8, QByteArray(raw, 8));
    text(129, 20,
         onTheDay ? QStringLiteral("0%1:00").arg(i / 2000 * 2 + 1) : QStringLiteral("10:00"));
    text(169, 30, QStringLiteral("Customer %1").arg(i));
    return record;
}

SlipRecord slipRecord(int i, QDate date)
{
    SlipRecord slip = serviceSlip(i, date);
    slip.Duration = QString::number(i % 2 + 1);
    return slip;
}

struct BoardData
{
    QTemporaryDir root;
    QString folder;
    std::unique_ptr<Program> program;
    DaySlots bookedDay;
    std::array<QString, 12> grid;

    BoardData()
    {
        folder = root.filePath(QStringLiteral("board"));
        QDir().mkpath(folder);
        PlatformServices services;
        services.clock = std::make_unique<FixedClock>(kToday);
        services.layouts = std::make_unique<NoLayouts>();
        services.dialogs = std::make_unique<NoDialogs>();
        program = std::make_unique<Program>(folder, std::move(services));
        DarivadiradVariables& v = program->vars();
        v.gAssign = QStringList{QStringLiteral("populated")};
        for (int t = 1; t <= kTeams; ++t)
            v.gAssign << QStringLiteral("Team %1").arg(t);
        v.gYear = QStringLiteral("2026");
        BuildSlotTimes(*program);
        program->config().ckSlipStyle = 1;

        QByteArray contracts;
        for (int i = 0; i < kCustomers; ++i)
            contracts += contractRecord(i);
        writeFile(folder + QStringLiteral("/ContractInfo.txt"), contracts);
        QByteArray services300;
        for (int i = 0; i < 300; ++i) {
            ServiceRecord s;
            s.Description = QStringLiteral("Service %1").arg(i);
            s.PriceText = QStringLiteral("$45.00");
            s.HoursCode = qint16(i % 4); // an hour each: no event runs past the day
            services300 += s.toBytes();
        }
        writeFile(folder + QStringLiteral("/Services.txt"), services300);

        QByteArray slips, meetings;
        const QDate first(2026, 1, 1);
        for (int i = 0; i < kRecords; ++i) {
            slips += slipRecord(i, first.addDays(i % 730)).toBytes();
            SlipRecord meeting = slipRecord(i + 7, first.addDays((i * 7) % 730));
            meeting.EventType = QStringLiteral("Meeting");
            meeting.SlipNo.clear();
            meetings += meeting.toBytes();
        }
        writeFile(folder + QStringLiteral("/Slips.txt"), slips);
        writeFile(folder + QStringLiteral("/Meetings.txt"), meetings);

        // December of every team: a few bookings each day.
        for (int t = 1; t <= kTeams; ++t) {
            QDir().mkpath(folder + QStringLiteral("/2026/Team#%1").arg(t));
            for (int d = 1; d <= 31; ++d) {
                DaySlots slots;
                slots.fill(kFreeSlot);
                slots[(d + t) % 12] =
                    QStringLiteral("SA%1-%2 Customer %3").arg(d).arg(t).arg(d * t);
                const QDate date(2026, 12, d);
                writeFile(folder +
                              QStringLiteral("/2026/Team#%1/%2.txt").arg(t).arg(date.dayOfYear()),
                          DayScheduleBytes(slots));
            }
        }
        // Daily slip numbers, as start-up leaves them.
        check(LoadSlipCounter(*program), "the slip counter");
        bookedDay = LoadTeamDay(*program, kDay, QString::number(kTeam));
        // The scanned day's grid as the board shows it: the day's slips of
        // the team booked in their start slots, the first at each slot, so
        // the scan decodes every one of them and places those it owns.
        const DaySlots scanned = LoadTeamDay(*program, kDay, QString::number(kScanTeam));
        std::copy(scanned.begin(), scanned.end(), grid.begin());
        for (int i = 0; i < kRecords; ++i) {
            const SlipRecord slip = slipRecord(i, first.addDays(i % 730));
            if (slip.Team != QString::number(kScanTeam) ||
                slip.EventDate != TextForms::shortDate(kDay))
                continue;
            const int slot = slip.StartSlot.toInt();
            if (!grid[slot - 1].startsWith(QStringLiteral("SA%1-").arg(kDay.dayOfYear())))
                grid[slot - 1] = slip.SlipNo + QLatin1Char(' ') + slip.Name;
        }
    }

    QString file(const char* name) const { return folder + QLatin1Char('/') + QLatin1String(name); }
    QString dayFile(int team, QDate date) const
    {
        return folder + QStringLiteral("/2026/Team#%1/%2.txt").arg(team).arg(date.dayOfYear());
    }
};

BoardData& board()
{
    static BoardData data;
    return data;
}

// Load a team's day with its contract overlay, and book one hour into it.

void BM_BoardDayAndBooking(benchmark::State& state)
{
    BoardData& d = board();
    Program& program = *d.program;
    const QString team = QString::number(kTeam);
    for (auto _ : state) {
        const DaySlots slots = LoadTeamDay(program, kDay, team);
        std::array<QString, 13> grid;
        std::array<bool, 13> overlay{};
        for (int r = 1; r <= 12; ++r)
            grid[r] = slots[r - 1];
        ContractOverlay::Place(program, kDay, QStringLiteral("Team %1").arg(kTeam), grid, overlay);
        benchmark::DoNotOptimize(grid);
        // The booking as the board stores it: a slip number taken (its
        // counter written first), then the journal, the day (written back
        // as it was, so every round books the same way) and the slip record,
        // each pushed to the disk, and the journal removed.
        const std::optional<QString> number = TakeSlipNumber(program);
        check(number.has_value(), "a slip number");
        SlipRecord slip = slipRecord(3, kDay);
        slip.SlipNo = *number;
        BookingJournal::Booking booking;
        booking.file = kSlipsFile;
        booking.record = slip.toBytes();
        booking.day = {kDay, team, slots};
        booking.dayBefore = slots;
        check(BookingJournal::Store(program, booking) == BookingJournal::Result::Stored,
              "the booking stored");
        state.PauseTiming();
        // Keep Slips.txt at its size.
        QFile f(d.file("Slips.txt"));
        f.resize(qint64(kRecords) * SlipRecord::kLength);
        state.ResumeTiming();
    }
}

// The floor: one plain read of each file the routine needs (the day file's
// with the system's own calls, as the routine reads it), and in
// ContractInfo.txt each record's visit date compared with the day; the counter,
// the journal and the day file each replaced as a careful program replaces
// a file, the record appended, all pushed to the disk; the journal removed.
void BM_BoardDayAndBooking_Floor(benchmark::State& state)
{
    BoardData& d = board();
    const QByteArray day = DayScheduleBytes(d.bookedDay);
    const QByteArray record = slipRecord(3, kDay).toBytes();
    const QByteArray journal = record + day + day;
    const QString scratchCounter = d.folder + QStringLiteral("/scratch-counter.txt");
    const QString scratchJournal = d.folder + QStringLiteral("/scratch-journal.txt");
    const QString scratchDay = d.folder + QStringLiteral("/scratch-day.txt");
    const QString scratchSlips = d.folder + QStringLiteral("/scratch-slips.txt");
    static char dayBuffer[64 * 1024];
    const double visitDay = OleDate::fromDate(kDay);
    // The record goes onto a copy of Slips.txt, kept at its size as the
    // routine's is: a sync after the cut costs more than one on a file that
    // only grows.
    const qint64 slipsSize = qint64(kRecords) * SlipRecord::kLength;
    QFile::remove(scratchSlips);
    check(QFile::copy(d.file("Slips.txt"), scratchSlips), "a copy of Slips.txt");
    QFile(scratchSlips).resize(slipsSize);
    int counter = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            plainSmallRead(d.dayFile(kTeam, kDay), dayBuffer, sizeof dayBuffer));
        {
            // Every customer's visit date looked at, to find the day's.
            QFile file(d.file("ContractInfo.txt"));
            file.open(QIODevice::ReadOnly);
            const QByteArray contracts = file.readAll();
            int onTheDay = 0;
            for (qsizetype at = 0; at + 386 <= contracts.size(); at += 386) {
                const double stored = qFromLittleEndian<double>(contracts.constData() + at + 107);
                onTheDay += stored >= visitDay && stored < visitDay + 1;
            }
            check(onTheDay >= 3, "the day's contract visits");
        }
        benchmark::DoNotOptimize(plainRead(d.file("Services.txt")));
        syncedReplace(scratchCounter, QByteArray("\"335\",") + QByteArray::number(++counter));
        syncedReplace(scratchJournal, journal);
        syncedReplace(scratchDay, day);
        syncedAppend(scratchSlips, record);
        QFile::remove(scratchJournal);
        state.PauseTiming();
        QFile(scratchSlips).resize(slipsSize);
        state.ResumeTiming();
    }
}

// The day view's scan of both slip files.

void BM_BoardDayScan(benchmark::State& state)
{
    BoardData& d = board();
    Program& program = *d.program;
    const auto scan = [&] {
        return DayScan::Scan(DayScan::RecordsOfDay(program, kSlipsFile, kDay),
                             DayScan::RecordsOfDay(program, kMeetingsFile, kDay), kDay,
                             QString::number(kScanTeam), d.grid, program.vars().gSlotTime, true);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(scan());
    const DayDetails placed = scan();
    check(std::count_if(placed.slotData.begin(), placed.slotData.end(),
                        [](const auto& row) { return !row[SlotTel].isEmpty(); }) >= 1,
          "the scanned day's slips placed");
}

// One file at a time read from start to end into a reused block with the
// system's calls, and in each the records of the team and day picked by
// their bytes and decoded: every record's team field is looked at, as the
// day view needs.
void BM_BoardDayScan_Floor(benchmark::State& state)
{
    BoardData& d = board();
    const QByteArray team = QByteArray::number(kScanTeam);
    const QByteArray date = TextForms::shortDate(kDay).toLatin1();
    const QByteArray blank(SlipRecord::kLength, ' ');
    const auto at = [&blank](QString SlipRecord::*member) {
        const QByteArrayView field = SlipRecord::fieldBytes(blank, member);
        return std::pair{field.data() - blank.constData(), field.size()};
    };
    const std::pair<qsizetype, qsizetype> teamField = at(&SlipRecord::Team);
    const std::pair<qsizetype, qsizetype> dateField = at(&SlipRecord::EventDate);
    const qsizetype teamAt = teamField.first, teamWidth = teamField.second;
    const qsizetype dateAt = dateField.first, dateWidth = dateField.second;
    std::vector<SlipRecord> found;
    for (auto _ : state) {
        found.clear();
        for (const char* name : {"Slips.txt", "Meetings.txt"}) {
            plainBlockRead(
                d.file(name), SlipRecord::kLength, [&](const char* block, qsizetype count) {
                    for (qsizetype n = 0; n < count; ++n) {
                        const char* record = block + n * SlipRecord::kLength;
                        if (trimmedFieldBytes(QByteArrayView(record + teamAt, teamWidth)) == team &&
                            trimmedFieldBytes(QByteArrayView(record + dateAt, dateWidth)) == date)
                            found.push_back(
                                SlipRecord::fromBytes(QByteArray(record, SlipRecord::kLength)));
                    }
                });
        }
        benchmark::DoNotOptimize(found);
    }
    check(!found.empty(), "the floor finds the day's slips");
}

// The team month calendar's counts of December.

void BM_BoardMonth(benchmark::State& state)
{
    BoardData& d = board();
    for (auto _ : state)
        benchmark::DoNotOptimize(DayScan::BookedSlotsOfMonth(*d.program, kDay, kTeam, kToday));
}

// Each day file read with the system's calls, its lines that are not free
// counted.
void BM_BoardMonth_Floor(benchmark::State& state)
{
    BoardData& d = board();
    static char buffer[64 * 1024];
    std::array<int, 32> booked{};
    for (auto _ : state) {
        for (int day = 1; day <= 31; ++day) {
            const qsizetype n =
                plainSmallRead(d.dayFile(kTeam, QDate(2026, 12, day)), buffer, sizeof buffer);
            booked[day] = 0;
            for (const QByteArrayView line :
                 plainDayLines(QByteArrayView(buffer, std::max<qsizetype>(n, 0))))
                booked[day] += !line.isEmpty() && line != QByteArrayView("No Event Scheduled");
        }
        benchmark::DoNotOptimize(booked);
    }
}

BENCH_WITH_FLOOR(
    BM_BoardDayAndBooking, 50,
    "3 files read, visit dates compared; counter, journal, day replaced, record appended, synced");
BENCH_WITH_FLOOR(BM_BoardDayScan, 20,
                 "both slip files read in a reused block, the day's records picked");
BENCH_WITH_FLOOR(BM_BoardMonth, 200, "31 day files read, their booked lines counted");

} // namespace
