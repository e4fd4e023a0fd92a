#include "foundation/SlipNumbering.h"

#include "foundation/BookingJournal.h"
#include "foundation/ParallelShares.h"
#include "foundation/Program.h"
#include "foundation/SlipFiles.h"
#include "foundation/SlipRecord.h"
#include "foundation/TextForms.h"
#include "foundation/WrittenLineWriter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <vector>

namespace DarivadiradUniqueRoutines {

namespace {

const QString kCounterFile = QStringLiteral("/Counter.txt");
const QString kSlipNoFile = QStringLiteral("/SlipNo.txt");

// Stored past the largest number, it says that none is left. A continuous
// number kept this way does not fit gSlipSeq, so only the file holds it.
constexpr int kDailyCountersUsedUp = kMaxDailyCounter + 1;
constexpr qint64 kSlipSeqsUsedUp = qint64(kMaxSlipSeq) + 1;

QString dailySlipNo(const QString& day, int counter)
{
    if (counter < 1 || counter > kMaxDailyCounter)
        return QString();
    return QStringLiteral("SA") + day + QLatin1Char('-') + QString::number(counter);
}

bool writeSlipNo(Program& program, qint64 next)
{
    WrittenLineWriter writer;
    writer.integer(next).endLine();
    return program.disk().RewriteDroppingBackup(kSlipNoFile, writer.bytes());
}

// The files whose records carry slip numbers that were handed out: a stored
// slip (UnscheduledSlips.txt) gets its number only when it is booked.
const QString* const kNumberedFiles[] = {&kSlipsFile, &kMeetingsFile, &kCompletedSlipsFile};

// The largest value `valueOf` gives the slip-number field of a record of the
// numbered files (with the whole record at hand and the largest value found so
// far by its caller), or 0. Each file is read once, in blocks of whole records
// into one buffer per share; a short last record is looked at as far as it
// goes. The shares of a large file are read by a few threads at once, each
// keeping its own largest value, so valueOf must touch nothing else.
template <typename ValueOf> qint64 highestStoredNumber(Program& program, ValueOf valueOf)
{
    constexpr int kLength = SlipRecord::kLength;
    constexpr FieldPlace kNumber = PlaceOf(kSlipRecordFields, &SlipRecord::SlipNo);
    constexpr int kNumberAt = kNumber.offset;
    constexpr int kNumberWidth = kNumber.width;
    constexpr qint64 kBlockRecords = (qint64(1) << 18) / kLength;
    constexpr qint64 kLeastPerShare = 4 * kBlockRecords;
    qint64 highest = 0;
    for (const QString* name : kNumberedFiles) {
        const QString path = program.disk().Resolve(*name);
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        const qint64 records = (info.size() + kLength - 1) / kLength;
        std::vector<qint64> highestOfShare(ParallelShares::kMostShares, 0);
        std::atomic<int> nextShare = 0;
        ParallelShares::run(records, kLeastPerShare, [&](qsizetype from, qsizetype to) {
            qint64& own = highestOfShare[size_t(nextShare++)];
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || !file.seek(from * kLength))
                return;
            QByteArray buffer(kBlockRecords * kLength, Qt::Uninitialized);
            for (qint64 first = from; first < to; first += kBlockRecords) {
                const qint64 wanted = std::min(to - first, kBlockRecords) * kLength;
                const qint64 got = file.read(buffer.data(), wanted);
                if (got <= 0)
                    break;
                const QByteArrayView block(buffer.constData(), got);
                for (qsizetype at = 0; at + kNumberAt < block.size(); at += kLength) {
                    const QByteArrayView record =
                        block.sliced(at, qMin<qsizetype>(kLength, block.size() - at));
                    const QByteArrayView number = record.sliced(
                        kNumberAt, qMin<qsizetype>(kNumberWidth, record.size() - kNumberAt));
                    own = std::max(own, valueOf(number.trimmed(), record, own));
                }
                if (got < wanted)
                    break;
            }
        });
        for (const qint64 value : highestOfShare)
            highest = std::max(highest, value);
    }
    return highest;
}

// The whole number the digits stand for, or -1 when they are not all digits
// (or too many to be a slip number).
qint64 digitsValue(QByteArrayView digits)
{
    if (digits.isEmpty() || digits.size() > 10)
        return -1;
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool advanceDaily(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    if (vars.gCounter >= kMaxDailyCounter) {
        vars.gCounter = kDailyCountersUsedUp;
        vars.gSlipNo.clear();
        program.dialogs().MsgBox(
            QStringLiteral("The Slip Number has reached its largest value for today. "
                           "Slip Numbers start again at 1 on the next day."));
        return false;
    }
    ++vars.gCounter;
    vars.gSlipNo = dailySlipNo(vars.gCounterDay, vars.gCounter);
    return true;
}

bool advanceContinuous(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    Configuration& config = program.config();
    if (vars.gSlipSeq >= kMaxSlipSeq) {
        vars.gSlipSeq = kMaxSlipSeq;
        vars.gSlipNo.clear();
        config.txtNextSlip.clear();
        writeSlipNo(program, kSlipSeqsUsedUp);
        program.dialogs().MsgBox(QStringLiteral("The Slip Number has reached its largest value. "
                                                "Enter a new starting number in Setup."));
        return false;
    }
    // The number moves on in memory even when the file cannot be written, so
    // this run never hands out the same number twice.
    const qint32 next = vars.gSlipSeq + 1;
    config.txtNextSlip = QString::number(next);
    const bool saved = SaveSlipNo(program);
    vars.gSlipSeq = next;
    vars.gSlipNo = QString::number(next);
    return saved;
}

// Counter.txt's content for the day and counter held.
QByteArray counterBytes(const DarivadiradVariables& vars)
{
    WrittenLineWriter writer;
    writer.text(vars.gCounterDay).integer(vars.gCounter).endLine();
    return writer.bytes();
}

} // namespace

bool LoadSlipCounter(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    const int today = program.clock().today().dayOfYear();
    vars.gCounterDay = QString::number(today);
    vars.gCounter = 1;

    std::optional<QByteArray> stored;
    if (program.disk().FileExistsOrRestore(kCounterFile))
        stored = program.disk().ReadFile(kCounterFile);
    if (stored) {
        WrittenLineReader reader(*stored);
        bool dayRead = false;
        const int storedDay = reader.readText().trimmed().toInt(&dayRead);
        const qint64 storedCounter = reader.readInteger(1);
        if (dayRead && storedDay == today)
            vars.gCounter = int(std::clamp<qint64>(storedCounter, 1, kDailyCountersUsedUp));
    }
    // The numbers of today already stored are not handed out again, whatever
    // the counter file said (or failed to say).
    const int highest = HighestStoredDailyCounter(program, today, program.clock().today());
    if (highest >= vars.gCounter)
        vars.gCounter = std::min(highest + 1, kDailyCountersUsedUp);

    vars.gSlipNo = dailySlipNo(vars.gCounterDay, vars.gCounter);
    // Most starts find the counter as they leave it: the file is then not
    // written and pushed to the disk again for nothing. Its backup copy goes
    // as it goes with every rewrite.
    if (stored && *stored == counterBytes(vars))
        return program.disk().KillFile(CommonDiskRoutines::BackupName(kCounterFile));
    return SaveCounter(program);
}

bool SaveCounter(Program& program)
{
    return program.disk().RewriteDroppingBackup(kCounterFile, counterBytes(program.vars()));
}

void LoadSlipNumber(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    Configuration& config = program.config();

    qint64 stored = kFirstSlipSeq;
    if (program.disk().FileExistsOrRestore(kSlipNoFile)) {
        stored = program.disk().OpenForInput(kSlipNoFile).readInteger(kFirstSlipSeq);
        if (stored < 1)
            stored = kFirstSlipSeq;
    }
    if (stored <= kMaxSlipSeq) {
        const qint64 highest = HighestStoredSlipSeq(program, stored);
        if (highest >= stored)
            stored = std::min(highest + 1, kSlipSeqsUsedUp);
    }

    if (stored > kMaxSlipSeq) {
        // Every number has been handed out: the setup must be given a new one.
        vars.gSlipSeq = kMaxSlipSeq;
        config.txtNextSlip.clear();
        vars.gSlipNo.clear();
        return;
    }
    vars.gSlipSeq = qint32(stored);
    config.txtNextSlip = QString::number(vars.gSlipSeq);
    vars.gSlipNo = config.txtNextSlip;
}

bool AdvanceSlipNumber(Program& program)
{
    if (program.config().ckSlipStyle != 0)
        return advanceDaily(program);
    return advanceContinuous(program);
}

bool SaveSlipNo(Program& program)
{
    Configuration& config = program.config();
    const std::optional<qint32> next = ParseNextSlip(config.txtNextSlip);
    if (!next) {
        program.dialogs().MsgBox(QStringLiteral("The Slip Number MUST be Numeric"));
        config.slipError = true;
        return false;
    }
    config.slipError = false;
    program.vars().gSlipSeq = *next;
    return writeSlipNo(program, *next);
}

std::optional<QString> TakeSlipNumber(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    Configuration& config = program.config();
    const QString number = vars.gSlipNo;
    if (number.isEmpty())
        return std::nullopt;
    if (config.ckSlipStyle != 0) {
        const int counter = vars.gCounter;
        advanceDaily(program);
        if (!SaveCounter(program)) {
            vars.gCounter = counter;
            vars.gSlipNo = number;
            return std::nullopt;
        }
        return number;
    }
    const qint32 seq = vars.gSlipSeq;
    const bool last = seq >= kMaxSlipSeq;
    if (!writeSlipNo(program, last ? kSlipSeqsUsedUp : qint64(seq) + 1))
        return std::nullopt;
    if (last) {
        vars.gSlipNo.clear();
        config.txtNextSlip.clear();
        program.dialogs().MsgBox(QStringLiteral("The Slip Number has reached its largest value. "
                                                "Enter a new starting number in Setup."));
        return number;
    }
    vars.gSlipSeq = seq + 1;
    config.txtNextSlip = QString::number(vars.gSlipSeq);
    vars.gSlipNo = config.txtNextSlip;
    return number;
}

bool GiveBackSlipNumber(Program& program, const QString& number)
{
    DarivadiradVariables& vars = program.vars();
    Configuration& config = program.config();
    if (config.ckSlipStyle != 0) {
        if (number != dailySlipNo(vars.gCounterDay, vars.gCounter - 1))
            return false;
        --vars.gCounter;
        vars.gSlipNo = number;
        if (SaveCounter(program))
            return true;
        // Still ahead on the disk: the number stays unused.
        ++vars.gCounter;
        vars.gSlipNo = dailySlipNo(vars.gCounterDay, vars.gCounter);
        return false;
    }
    const bool lastGone = vars.gSlipNo.isEmpty() && vars.gSlipSeq == kMaxSlipSeq;
    const qint64 taken = lastGone ? qint64(vars.gSlipSeq) : qint64(vars.gSlipSeq) - 1;
    if (number != QString::number(taken) || taken < 1 || !writeSlipNo(program, taken))
        return false;
    vars.gSlipSeq = qint32(taken);
    config.txtNextSlip = number;
    vars.gSlipNo = number;
    return true;
}

bool IsBooked(BookingJournal::Result result)
{
    using BookingJournal::Result;
    return result == Result::Stored || result == Result::ReplacedNotRemoved;
}

bool SettleBookedSlipNumber(Program& program, const QString& number, BookingJournal::Result result)
{
    using BookingJournal::Result;
    if (result != Result::NothingStored && result != Result::RecordNotStored &&
        result != Result::DayChanged && result != Result::ReplacedGone)
        return false;
    return GiveBackSlipNumber(program, number);
}

int HighestStoredDailyCounter(Program& program, int day, QDate from)
{
    const QByteArray prefix = "SA" + QByteArray::number(day) + '-';
    const qint64 highest = highestStoredNumber(
        program, [&](QByteArrayView number, QByteArrayView record, qint64 highestSoFar) -> qint64 {
            if (!number.startsWith(prefix))
                return 0;
            const qint64 counter = digitsValue(number.sliced(prefix.size()));
            if (counter <= highestSoFar)
                return 0;
            // Last year's slips of the same day carry the same numbers; they
            // were booked for a date long gone.
            constexpr FieldPlace kDate = PlaceOf(kSlipRecordFields, &SlipRecord::EventDate);
            constexpr int kDateAt = kDate.offset;
            constexpr int kDateWidth = kDate.width;
            const QDate date =
                record.size() > kDateAt
                    ? TextForms::parseShortDate(
                          record
                              .sliced(kDateAt, qMin<qsizetype>(kDateWidth, record.size() - kDateAt))
                              .trimmed())
                    : QDate();
            if (!date.isValid() || date >= from)
                return std::min<qint64>(counter, kDailyCountersUsedUp);
            return 0;
        });
    return int(highest);
}

qint64 HighestStoredSlipSeq(Program& program, qint64 from)
{
    return highestStoredNumber(
        program, [from](QByteArrayView number, QByteArrayView, qint64) -> qint64 {
            if (number.isEmpty() || number.front() < '0' || number.front() > '9')
                return 0;
            const qint64 value = digitsValue(number);
            return value >= from ? value : 0;
        });
}

std::optional<qint32> ParseNextSlip(const QString& text)
{
    if (!TextForms::IsNumeric(text))
        return std::nullopt;
    QString digits = text.trimmed();
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const double number = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Halves go to the even neighbour, as the setup always rounded them.
    const double whole = std::nearbyint(number);
    if (!(whole >= 1.0 && whole <= double(kMaxSlipSeq)))
        return std::nullopt;
    return qint32(whole);
}

} // namespace DarivadiradUniqueRoutines
