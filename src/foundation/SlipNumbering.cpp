#include "foundation/SlipNumbering.h"

#include "foundation/Program.h"
#include "foundation/VerifyDataRoutines.h"
#include "foundation/WrittenLineWriter.h"

#include <algorithm>
#include <cmath>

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
    return program.disk().RewriteFile(kSlipNoFile, writer.bytes());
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

} // namespace

bool LoadSlipCounter(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    const int today = program.clock().today().dayOfYear();
    vars.gCounterDay = QString::number(today);
    vars.gCounter = 1;

    if (program.disk().FileExists(kCounterFile)) {
        WrittenLineReader reader = program.disk().OpenForInput(kCounterFile);
        bool dayRead = false;
        const int storedDay = reader.readText().trimmed().toInt(&dayRead);
        const qint64 storedCounter = reader.readInteger(1);
        if (dayRead && storedDay == today)
            vars.gCounter = int(std::clamp<qint64>(storedCounter, 1, kDailyCountersUsedUp));
    }

    vars.gSlipNo = dailySlipNo(vars.gCounterDay, vars.gCounter);
    return SaveCounter(program);
}

bool SaveCounter(Program& program)
{
    const DarivadiradVariables& vars = program.vars();
    WrittenLineWriter writer;
    writer.text(vars.gCounterDay).integer(vars.gCounter).endLine();
    return program.disk().RewriteFile(kCounterFile, writer.bytes());
}

void LoadSlipNumber(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    Configuration& config = program.config();

    qint64 stored = kFirstSlipSeq;
    if (program.disk().FileExists(kSlipNoFile)) {
        stored = program.disk().OpenForInput(kSlipNoFile).readInteger(kFirstSlipSeq);
        if (stored < 1)
            stored = kFirstSlipSeq;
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

std::optional<qint32> ParseNextSlip(const QString& text)
{
    if (!VerifyDataRoutines::IsNumeric(text))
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
