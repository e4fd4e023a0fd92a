#pragma once

// What the benchmarks' set-ups share: a program on a fixed day with no stored
// window layouts, and set-up writes that end the run when they fail, so a
// timing is never taken on missing data.

#include "platform/Clock.h"
#include "platform/LayoutStore.h"

#include <QDate>
#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace bench {

class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDate today) : m_today(today) {}
    QDateTime now() const override { return QDateTime(m_today, QTime(10, 0)); }

private:
    QDate m_today;
};

class NoLayouts final : public LayoutStore
{
public:
    QByteArray restore(const QString&, const QString&) const override { return {}; }
    void save(const QString&, const QString&, const QByteArray&) override {}
};

inline void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "bench set-up failed: %s\n", what);
        std::exit(1);
    }
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(bytes) == bytes.size(),
          qPrintable(path));
}

} // namespace bench
