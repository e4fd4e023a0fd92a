// The benchmarks' main: the usual console table, then one line per routine
// with its time over its floor's (see BenchSupport.h), the goal, and what the
// floor does.

#include "BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            const std::string name = run.benchmark_name();
            const std::string base = name.substr(0, name.find('/'));
            if (!m_seconds.count(base))
                m_order.push_back(base);
            m_seconds[base] = run.real_accumulated_time / double(run.iterations);
        }
    }

    // False when a routine is over its goal or has no floor.
    bool printRatios() const
    {
        bool allWithin = true;
        std::printf("\n%-22s %11s %11s %6s %5s  %s\n", "routine", "routine ms", "floor ms", "ratio",
                    "goal", "floor");
        for (const std::string& name : m_order) {
            if (name.size() > 6 && name.compare(name.size() - 6, 6, "_Floor") == 0)
                continue;
            const auto floor = bench::floors().find(name);
            const double floorSeconds = find(name + "_Floor");
            const std::string shown = name.substr(3);
            if (floor == bench::floors().end() || floorSeconds <= 0) {
                std::printf("%-22s %11.4f %11s %6s %5s  (no floor measured)\n", shown.c_str(),
                            find(name) * 1e3, "-", "-", "-");
                allWithin = false;
                continue;
            }
            const double ratio = find(name) / floorSeconds;
            const bool within = ratio <= floor->second.goal;
            allWithin = allWithin && within;
            std::printf("%-22s %11.4f %11.4f %6.2f %4.0fx%s %s\n", shown.c_str(), find(name) * 1e3,
                        floorSeconds * 1e3, ratio, floor->second.goal, within ? " " : "!",
                        floor->second.what.c_str());
        }
        return allWithin;
    }

private:
    double find(const std::string& name) const
    {
        const auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0.0 : it->second;
    }

    std::vector<std::string> m_order;
    std::map<std::string, double> m_seconds;
};

// Every benchmark's data go under one folder of the run, removed at its end
// whichever way it ends: some data sets live to the process's end, and one
// whose set-up fails ends it.
QString& runFolder()
{
    static QString path;
    return path;
}

void removeRunFolder()
{
    if (!runFolder().isEmpty())
        QDir(runFolder()).removeRecursively();
}

// The offscreen platform says at every window shown that it cannot pass size
// hints on: nothing the table is about.
QtMessageHandler defaultHandler = nullptr;

void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    // The printed documents need fonts and the windows a widget application,
    // without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir run(QDir::tempPath() + QStringLiteral("/dispatcher_bench-XXXXXX"));
    run.setAutoRemove(false);
    if (run.isValid()) {
        runFolder() = run.path();
        // QTemporaryDir and QDir::tempPath read it at every call.
        qputenv("TMPDIR", QFile::encodeName(run.path()));
        std::atexit(removeRunFolder);
    }
    defaultHandler = qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
