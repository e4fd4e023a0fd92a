#pragma once

#include <QtGlobal>

#include <algorithm>
#include <functional>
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

// Work over [0, count) in shares of at least leastPerShare items, begun on
// threads of their own when made; wait() (or the end of the object) returns
// once every share is done. With callerTakesOne the last share is left to
// wait(), on the calling thread. Each share must touch only what is its own.
// Where no thread can be had, wait() does that share too.
class Shares
{
public:
    using Work = std::function<void(qsizetype from, qsizetype to)>;

    Shares(qsizetype count, qsizetype leastPerShare, Work work, bool callerTakesOne)
        : m_work(std::move(work))
    {
        if (count <= 0)
            return;
        const qsizetype most =
            std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, kMostShares);
        const qsizetype shares = std::clamp<qsizetype>(
            count / std::max<qsizetype>(leastPerShare, 1), 1, most);
        const qsizetype size = (count + shares - 1) / shares;
        for (qsizetype s = 0; s < shares; ++s) {
            const qsizetype from = std::min(count, s * size);
            const qsizetype to = std::min(count, from + size);
            if (!callerTakesOne || s + 1 < shares) {
                try {
                    m_workers.emplace_back([this, from, to] { m_work(from, to); });
                    continue;
                } catch (const std::system_error&) {
                    // No thread to be had: wait() does the share.
                }
            }
            m_leftOver.emplace_back(from, to);
        }
    }

    ~Shares() { wait(); }

    Shares(const Shares&) = delete;
    Shares& operator=(const Shares&) = delete;

    void wait()
    {
        for (const auto& [from, to] : m_leftOver)
            m_work(from, to);
        m_leftOver.clear();
        for (std::thread& worker : m_workers)
            worker.join();
        m_workers.clear();
    }

private:
    Work m_work;
    std::vector<std::thread> m_workers;
    std::vector<std::pair<qsizetype, qsizetype>> m_leftOver;
};

// The shares run at once, the calling thread taking the last; returns when
// all are done.
inline void run(qsizetype count, qsizetype leastPerShare, Shares::Work work)
{
    Shares(count, leastPerShare, std::move(work), true).wait();
}

} // namespace ParallelShares
