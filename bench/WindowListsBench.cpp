// Times the lists two windows fill from files that grow with the data,
// through the windows' own routines, each beside what a plain program needs
// for the same list:
//
// - BlockedSearch: the blocked-days search ("&Load Grid") over a year of 30
//   teams, whose day files are there for every other day. Its floor opens
//   each team's day file of each day with the system's calls (a missing one
//   fails to open), reads it and puts the blocked days into a table.
// - CallBackList: the call-back list of a year ahead ("Next Year") from
//   100,000 slip records. Its floor reads Slips.txt whole, keeps the records
//   whose date is in the range, sorts them by date and puts the seven fields
//   the list shows into a table.

#include "BenchSupport.h"
#include "foundation/Cp1252.h"
#include "foundation/Program.h"
#include "foundation/TeamDayStore.h"
#include "scheduling/frmBlock.h"
#include "telephony/frmCallBack.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace bench;
using namespace DarivadiradUniqueRoutines;

constexpr int kTeams = 30;
constexpr int kSlips = 100'000;
const QDate kToday(2026, 12, 14);

struct ListsData
{
    QTemporaryDir root;
    std::unique_ptr<Program> program;
    frmBlock* block = nullptr;
    frmCallBack* callBack = nullptr;

    ListsData()
    {
        std::fprintf(stderr, "Generating a year of %d teams' days and %d slip records...\n", kTeams,
                     kSlips);
        check(root.isValid(), "temporary folder");
        PlatformServices services = quietServices(kToday);
        program = std::make_unique<Program>(root.path(), std::move(services));
        DarivadiradVariables& v = program->vars();
        v.gAssign = QStringList{QStringLiteral("populated")};
        for (int t = 1; t <= kTeams; ++t)
            v.gAssign << QStringLiteral("Team %1").arg(t);
        v.gYear = QString::number(kToday.year());
        BuildSlotTimes(*program);

        // Every other day of a year from today has a file; every ninth of
        // those is blocked, the rest hold a booking.
        for (QDate d = kToday; d <= kToday.addYears(1); d = d.addDays(2)) {
            for (int t = 1; t <= kTeams; ++t) {
                const QString folder =
                    root.filePath(QStringLiteral("%1/Team#%2").arg(d.year()).arg(t));
                QDir().mkpath(folder);
                DaySlots slots;
                const bool blocked = (d.dayOfYear() + t) % 9 == 0;
                slots.fill(blocked ? QStringLiteral("Vacation") : kFreeSlot);
                if (!blocked)
                    slots[t % 12] = QStringLiteral("SA%1-%2 Customer").arg(d.dayOfYear()).arg(t);
                writeFile(QStringLiteral("%1/%2.txt").arg(folder).arg(d.dayOfYear()),
                          DayScheduleBytes(slots));
            }
        }
        QByteArray slips;
        slips.reserve(qsizetype(kSlips) * SlipRecord::kLength);
        for (int i = 0; i < kSlips; ++i)
            slips += serviceSlip(i, kToday.addDays(i % 730 - 365)).toBytes();
        writeFile(root.filePath(QStringLiteral("Slips.txt")), slips);

        block = &program->form<frmBlock>();
        block->Show();
        program->forms().processPendingActivations();
        block->DTStartSearch->setDate(kToday);
        block->DTEndSearch->setDate(kToday.addYears(1));
        callBack = &program->form<frmCallBack>();
        callBack->Show();
        program->forms().processPendingActivations();
    }

    QString dayFile(int team, QDate day) const
    {
        return root.filePath(
            QStringLiteral("%1/Team#%2/%3.txt").arg(day.year()).arg(team).arg(day.dayOfYear()));
    }
};

ListsData& lists()
{
    return windowData<ListsData>();
}

void BM_BlockedSearch(benchmark::State& state)
{
    ListsData& d = lists();
    for (auto _ : state)
        d.block->cmdSearch->click();
    check(d.block->FGBlocked->rowCount() > 100, "blocked days found");
}

// A plain program's search, with the system's own calls: each team's year
// folder opened once and each day file in it opened by its name there, read
// and closed; its first line compared with the reasons as bytes; a blocked
// day's row given to the grid.
void BM_BlockedSearch_Floor(benchmark::State& state)
{
    ListsData& d = lists();
    QTableWidget table(2, 3);
    static char buffer[64 * 1024];
    QList<QByteArray> reasons;
    for (const QString& reason : frmBlock::Reasons())
        reasons << reason.toLatin1();
    for (auto _ : state) {
        table.clearContents();
        table.setRowCount(2);
        int row = 1;
        for (int t = 1; t <= kTeams; ++t) {
            int folder = -1;
            int folderYear = 0;
            for (QDate day = kToday; day <= kToday.addYears(1); day = day.addDays(1)) {
                if (day.year() != folderYear) {
                    if (folder >= 0)
                        ::close(folder);
                    folderYear = day.year();
                    folder = ::open(
                        QFile::encodeName(
                            d.root.filePath(QStringLiteral("%1/Team#%2").arg(folderYear).arg(t)))
                            .constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                }
                char name[16];
                std::snprintf(name, sizeof name, "%d.txt", day.dayOfYear());
                const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
                if (fd < 0)
                    continue;
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                ::close(fd);
                const QByteArrayView first =
                    plainDayLines(QByteArrayView(buffer, std::max<ssize_t>(n, 0))).front();
                if (std::none_of(reasons.begin(), reasons.end(),
                                 [first](const QByteArray& reason) { return reason == first; }))
                    continue;
                table.setItem(row, 0, new QTableWidgetItem(d.program->vars().gAssign[t]));
                table.setItem(row, 1, new QTableWidgetItem(TextForms::shortDate(day)));
                table.setItem(row, 2, new QTableWidgetItem(QString::fromLatin1(first)));
                ++row;
                table.setRowCount(row + 1);
            }
            if (folder >= 0)
                ::close(folder);
        }
        benchmark::DoNotOptimize(table.rowCount());
    }
    check(table.rowCount() > 100, "the floor lists the blocked days");
}

void BM_CallBackList(benchmark::State& state)
{
    ListsData& d = lists();
    for (auto _ : state)
        d.callBack->cmdWeekly[5]->click();
    check(d.callBack->fgTomorrow->rowCount() > 1000, "call-backs listed");
}

// Where a slip field lies in each record.
struct SlipField
{
    qsizetype at = 0;
    qsizetype width = 0;
};

SlipField slipField(QString SlipRecord::*member)
{
    const FieldPlace field = PlaceOf(kSlipRecordFields, member);
    return {field.offset, field.width};
}

// A field's text as the window shows it: its padding cut off.
QString plainFieldText(const char* record, SlipField field)
{
    QByteArrayView bytes(record + field.at, field.width);
    while (!bytes.isEmpty() && (bytes.back() == ' ' || bytes.back() == '\0'))
        bytes.chop(1);
    while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\0'))
        bytes = bytes.sliced(1);
    return Cp1252::decode(bytes);
}

// A number of one to nine digits, padding around it allowed; 0 otherwise.
int plainNumber(const char* record, SlipField field)
{
    const QByteArrayView bytes = QByteArrayView(record + field.at, field.width).trimmed();
    if (bytes.isEmpty() || bytes.size() > 9)
        return 0;
    int number = 0;
    for (const char c : bytes) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

// A plain program's call-back list: Slips.txt read whole, each record's date
// looked at, where the records of the range begin kept and sorted by date,
// then the seven fields shown read from each kept record into a cell of the
// same grid (one item per cell, as the window's grid holds them), the middle
// three centred as the window shows them.
void BM_CallBackList_Floor(benchmark::State& state)
{
    ListsData& d = lists();
    const DarivadiradVariables& vars = d.program->vars();
    QTableWidget table(0, 7);
    const QDate last = kToday.addYears(1);
    const SlipField date = slipField(&SlipRecord::EventDate);
    const SlipField name = slipField(&SlipRecord::Name);
    const SlipField slot = slipField(&SlipRecord::StartSlot);
    const SlipField tel = slipField(&SlipRecord::Tel);
    const SlipField team = slipField(&SlipRecord::Team);
    const SlipField reason = slipField(&SlipRecord::Reason);
    for (auto _ : state) {
        const QByteArray content = plainWholeRead(d.root.filePath(QStringLiteral("Slips.txt")));
        std::vector<std::pair<QDate, qsizetype>> calls;
        for (qsizetype at = 0; at + SlipRecord::kLength <= content.size();
             at += SlipRecord::kLength) {
            const QDate day = TextForms::parseShortDate(
                QByteArrayView(content.constData() + at + date.at, date.width));
            if (day.isValid() && day >= kToday && day <= last)
                calls.emplace_back(day, at);
        }
        std::stable_sort(calls.begin(), calls.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        table.clearContents();
        table.setRowCount(int(calls.size()));
        for (int row = 0; row < int(calls.size()); ++row) {
            const auto& [day, at] = calls[size_t(row)];
            const char* record = content.constData() + at;
            const int slotNumber = plainNumber(record, slot);
            const int teamNumber = plainNumber(record, team);
            const QString cells[7] = {
                plainFieldText(record, name),
                plainFieldText(record, date),
                slotNumber >= 1 && slotNumber <= 12 ? vars.gSlotTime[slotNumber] : QString(),
                plainFieldText(record, tel),
                teamNumber >= 1 && teamNumber <= vars.teamCount() ? vars.gAssign[teamNumber]
                                                                  : QString(),
                plainFieldText(record, reason),
                QString::number(day.year()) + QString::number(day.dayOfYear())};
            for (int column = 0; column < 7; ++column) {
                auto* cell = new QTableWidgetItem(cells[column]);
                if (column >= 1 && column <= 3)
                    cell->setTextAlignment(Qt::AlignCenter);
                table.setItem(row, column, cell);
            }
        }
        benchmark::DoNotOptimize(table.rowCount());
    }
    // The same list the window shows, cell for cell.
    d.callBack->cmdWeekly[5]->click();
    const QTableWidget& shown = *d.callBack->fgTomorrow;
    bool same = shown.rowCount() == table.rowCount();
    for (int row = 0; same && row < table.rowCount(); ++row) {
        for (int column = 0; same && column < 7; ++column)
            same = shown.item(row, column)->text() == table.item(row, column)->text() &&
                   shown.item(row, column)->textAlignment() ==
                       (table.item(row, column)->textAlignment() |
                        (column < 1 || column > 3 ? Qt::AlignLeft | Qt::AlignVCenter : 0));
    }
    check(same, "the floor lists what the window lists");
}

} // namespace

BENCH_WITH_FLOOR(BM_BlockedSearch, 3,
                 "each team folder opened, each day file in it opened, read, listed");
BENCH_WITH_FLOOR(BM_CallBackList, 5,
                 "Slips.txt read whole, a year's calls sorted, their seven fields listed");
