// The benchmarks' main: the usual console table, then one line per routine
// with its time over its floor's (see BenchSupport.h), the goal, and what the
// floor does.

#include "BenchSupport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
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

} // namespace

int main(int argc, char** argv)
{
    // The printed documents need fonts and the windows a widget application,
    // without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
