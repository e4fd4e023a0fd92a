#pragma once

// What the benchmarks' set-ups share: a program on a fixed day with no stored
// window layouts, and set-up writes that end the run when they fail, so a
// timing is never taken on missing data.

#include "foundation/SlipRecord.h"
#include "foundation/TextForms.h"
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

// The i-th booked service call of the generated office: one of 30 teams,
// one to three hours from one of the first ten slots, for one of 20,000
// customers. Each benchmark changes what its own data need.
inline SlipRecord serviceSlip(int i, QDate date)
{
    SlipRecord slip;
    slip.EventType = QStringLiteral("Service");
    slip.SlipNo = QStringLiteral("SA%1-%2").arg(date.dayOfYear()).arg(i % 40 + 1);
    slip.Team = QString::number(i % 30 + 1);
    slip.Mode = QStringLiteral("Hours");
    slip.Duration = QString::number(i % 3 + 1);
    slip.EventDate = TextForms::shortDate(date);
    slip.StartSlot = QString::number(i % 10 + 1);
    slip.Reason = QStringLiteral("No heat - furnace check");
    slip.Status = QStringLiteral("Scheduled");
    slip.Amount = QStringLiteral("$0.00");
    slip.AcctNo = QStringLiteral("ACCT%1").arg(i % 20000, 5, 10, QLatin1Char('0'));
    slip.Name = QStringLiteral("Customer %1").arg(i % 20000);
    slip.Street = QStringLiteral("%1 Main Street").arg(i % 900 + 100);
    slip.City = QStringLiteral("Springfield");
    slip.State = QStringLiteral("IL");
    slip.Zip = QStringLiteral("62704");
    slip.Tel = QStringLiteral("(217)555-%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
    return slip;
}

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
