// Times the lists two windows fill from files that grow with the data,
// through the windows' own routines, each beside what a plain program needs
// for the same list:
//
// - BlockedSearch: the blocked-days search ("&Load Grid") over a year of 30
//   teams, whose day files are there for every other day. Its floor opens
//   each team's day file of each day with the system's calls (a missing one
//   fails to open), reads it and puts the blocked days into a table.
// - CallBackList: the call-back list of a year ahead ("Next Year") from
//   100,000 slip records. Its floor reads Slips.txt, decodes the records of
//   the range, sorts them by date and puts them into a table.

#include "BenchSupport.h"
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
        std::fprintf(stderr, "Generating a year of %d teams' days and %d slip records...\n",
                     kTeams, kSlips);
        check(root.isValid(), "temporary folder");
        PlatformServices services;
        services.clock = std::make_unique<FixedClock>(kToday);
        services.layouts = std::make_unique<NoLayouts>();
        services.dialogs = std::make_unique<AnsweringDialogs>(MsgResult::OK);
        services.desktop = std::make_unique<QuietDesktop>();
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
        slips.reserve(qsizetype(kSlips) * SlipRecord::Length);
        for (int i = 0; i < kSlips; ++i)
            slips += serviceSlip(i, kToday.addDays(i % 730 - 365)).encode();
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
        return root.filePath(QStringLiteral("%1/Team#%2/%3.txt")
                                 .arg(day.year())
                                 .arg(team)
                                 .arg(day.dayOfYear()));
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

void BM_BlockedSearch_Floor(benchmark::State& state)
{
    ListsData& d = lists();
    QTableWidget table(2, 3);
    static char buffer[64 * 1024];
    for (auto _ : state) {
        table.clearContents();
        table.setRowCount(2);
        int row = 1;
        for (int t = 1; t <= kTeams; ++t) {
            for (QDate day = kToday; day <= kToday.addYears(1); day = day.addDays(1)) {
                const qsizetype n = plainSmallRead(d.dayFile(t, day), buffer, sizeof buffer);
                if (n < 0)
                    continue;
                const QString first =
                    QString::fromLatin1(plainDayLines(QByteArrayView(buffer, n)).front());
                if (!frmBlock::Reasons().contains(first))
                    continue;
                table.setItem(row, 0, new QTableWidgetItem(d.program->vars().gAssign[t]));
                table.setItem(row, 1, new QTableWidgetItem(TextForms::shortDate(day)));
                table.setItem(row, 2, new QTableWidgetItem(first));
                ++row;
                table.setRowCount(row + 1);
            }
        }
        benchmark::DoNotOptimize(table.rowCount());
    }
}

void BM_CallBackList(benchmark::State& state)
{
    ListsData& d = lists();
    for (auto _ : state)
        d.callBack->cmdWeekly[5]->click();
    check(d.callBack->fgTomorrow->rowCount() > 1000, "call-backs listed");
}

void BM_CallBackList_Floor(benchmark::State& state)
{
    ListsData& d = lists();
    QTableWidget table(0, 7);
    const QDate last = kToday.addYears(1);
    for (auto _ : state) {
        QFile file(d.root.filePath(QStringLiteral("Slips.txt")));
        file.open(QIODevice::ReadOnly);
        const QByteArray content = file.readAll();
        std::vector<std::pair<QDate, SlipRecord>> calls;
        for (qsizetype at = 0; at + SlipRecord::Length <= content.size();
             at += SlipRecord::Length) {
            const QByteArray raw = QByteArray::fromRawData(content.constData() + at,
                                                           SlipRecord::Length);
            const QDate date = TextForms::parseShortDate(
                SlipRecord::fieldBytes(raw, &SlipRecord::EventDate));
            if (date.isValid() && date >= kToday && date <= last)
                calls.emplace_back(date, SlipRecord::decode(raw));
        }
        std::stable_sort(calls.begin(), calls.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        table.clearContents();
        table.setRowCount(int(calls.size()));
        for (int row = 0; row < int(calls.size()); ++row) {
            const SlipRecord& s = calls[size_t(row)].second;
            const QString cells[7] = {s.Name, s.EventDate, s.StartSlot, s.Tel,
                                      s.Team, s.Reason,    s.SlipNo};
            for (int column = 0; column < 7; ++column)
                table.setItem(row, column, new QTableWidgetItem(cells[column]));
        }
        benchmark::DoNotOptimize(table.rowCount());
    }
}

} // namespace

BENCH_WITH_FLOOR(BM_BlockedSearch, 3, "each team's day file of each day opened, read, listed");
BENCH_WITH_FLOOR(BM_CallBackList, 5, "Slips.txt read, a year's calls decoded, sorted, listed");
