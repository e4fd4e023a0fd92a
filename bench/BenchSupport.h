#pragma once

// What the benchmarks' set-ups share: a program on a fixed day with no stored
// window layouts, and set-up writes that end the run when they fail, so a
// timing is never taken on missing data.

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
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

// Every question gets one answer and every printer dialog is answered
// with Print, for the documents' benchmarks.
class AnsweringDialogs final : public Dialogs
{
public:
    explicit AnsweringDialogs(MsgResult answer) : m_answer(answer) {}
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    void Beep() override {}
    bool ShowPrinter(Printer&) override { return true; }
    std::optional<quint32> ShowColor(quint32) override { return std::nullopt; }
    std::optional<FontChoice> ShowFont(const FontChoice&) override { return std::nullopt; }
    std::optional<QString> ShowOpen(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }

protected:
    MsgResult showMessage(const MessageRequest&) override { return m_answer; }

private:
    MsgResult m_answer;
};

class QuietDesktop final : public Desktop
{
public:
    QString clipboardText() const override { return {}; }
    void setClipboardText(const QString&) override {}
    bool openUrl(const QString&) override { return false; }
    void setBusy(bool) override {}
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
