#pragma once

#include <QtGlobal>

#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// Start-up looks at thousands of names whose looks do not depend on each
// other (a status call per customer folder, a listing per team folder, a
// block of slip records): most of that time is spent waiting on the file
// system, so a few threads share it.
namespace ParallelShares {

// At most this many shares at once, the calling thread's included.
inline constexpr qsizetype kMostShares = 6;

// Runs work(from, to) over [0, count) in shares of at least leastPerShare
// items: the calling thread takes the last share, threads of their own the
// others, and it returns when all are done. Each share must touch only what
// is its own. Where no thread can be had, the calling thread does that share
// too.
template <typename Work> void run(qsizetype count, qsizetype leastPerShare, Work&& work)
{
    if (count <= 0)
        return;
    const qsizetype most =
        std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, kMostShares);
    const qsizetype shares =
        std::clamp<qsizetype>(count / std::max<qsizetype>(leastPerShare, 1), 1, most);
    const qsizetype size = (count + shares - 1) / shares;
    std::vector<std::thread> workers;
    std::vector<std::pair<qsizetype, qsizetype>> leftOver;
    for (qsizetype s = 0; s < shares; ++s) {
        const qsizetype from = std::min(count, s * size);
        const qsizetype to = std::min(count, from + size);
        if (s + 1 < shares) {
            try {
                workers.emplace_back([&work, from, to] { work(from, to); });
                continue;
            } catch (const std::system_error&) {
                // No thread to be had: this thread does the share.
            }
        }
        leftOver.emplace_back(from, to);
    }
    for (const auto& [from, to] : leftOver)
        work(from, to);
    for (std::thread& worker : workers)
        worker.join();
}

} // namespace ParallelShares
