#include "foundation/ModemSettings.h"

#include "foundation/ModemFeatures.h"
#include "foundation/Program.h"
#include "foundation/WrittenLineWriter.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace VorlanMasterModule {

namespace {

const QString kPhoneFile = QStringLiteral("/Phone.txt");
const QString kCallIdFile = QStringLiteral("/CallID.txt");

constexpr int kFirstPort = 1;
constexpr int kLastPort = 16;

// Once a modem has started to answer, the rest of its answer follows within a
// few character times; a gap this long means it has finished.
constexpr int kAnswerGapMs = 50;

// Only the end of an answer matters once two characters have come; a device
// that floods the line must not grow the buffer.
constexpr qsizetype kAnswerTail = 64;

bool endsWithResultCode(const QByteArray& answer)
{
    return answer.endsWith("OK\r\n") || answer.endsWith("ERROR\r\n");
}

// Sends "AT" and waits, on the port alone and never longer than the bound, for
// two or more characters: any such answer counts, whatever it says, so an
// echoing modem and one that answers in words or numbers are all found. Once
// it answers, the rest of the answer is taken in as well, so that none of it
// is left over for the caller-ID monitor to read.
bool answersAt(SerialPort& port)
{
    // Whatever was waiting (rings, the answer to an earlier command on a port
    // the program held open) is not an answer to this "AT".
    port.flushInput();
    port.output(QByteArrayLiteral("AT\r"));

    const QDeadlineTimer deadline(kModemAnswerWaitMs);
    QByteArray answer;
    for (;;) {
        answer += port.input();
        if (answer.size() >= 2)
            break;
        if (!port.isOpen() || deadline.hasExpired())
            return false;
        port.waitForInput(int(std::max<qint64>(deadline.remainingTime(), 0)));
    }

    while (port.isOpen() && !endsWithResultCode(answer)) {
        // The echo of the command alone: the answer itself is still to come,
        // maybe after a while.
        const bool onlyEcho = answer.trimmed() == "AT";
        const qint64 left = std::max<qint64>(deadline.remainingTime(), 0);
        const int wait = int(onlyEcho ? left : std::min<qint64>(left, kAnswerGapMs));
        if (wait <= 0 || !port.waitForInput(wait))
            break;
        answer = (answer + port.input()).right(kAnswerTail);
    }
    return true;
}

// The port the program holds open is tried first and kept when the modem
// answers there; otherwise it is closed so the search can take any port.
// Returns that port's number when it answered, 0 otherwise; *tried gets the
// number of a port that was tried and did not answer.
int keepHeldPort(SerialPort& port, int* tried)
{
    if (!port.isOpen())
        return 0;
    const int held = port.portNumber();
    if (answersAt(port))
        return held;
    port.close();
    *tried = held;
    return 0;
}

int searchPorts(SerialPort& port, int alreadyTried)
{
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        if (n == alreadyTried || !port.setPortNumber(n))
            continue;
        // A missing, busy or forbidden device fails here at once.
        if (!port.open())
            continue;
        if (answersAt(port))
            return n;
        port.close();
    }
    return 0;
}

} // namespace

bool DetectModem(Program& program)
{
    SerialPort& port = program.serial();
    DarivadiradVariables& vars = program.vars();

    int tried = 0;
    int found = keepHeldPort(port, &tried);
    if (found == 0)
        found = searchPorts(port, tried);

    if (found == 0) {
        vars.gModemStatus = QStringLiteral("Modem Not Detected Or In Use.");
        DarivadiradUniqueRoutines::DisableModemFeatures(program);
        return false;
    }

    // The port stays open from the answer on: closing and reopening it would
    // give another program the moment to take it.
    vars.gCommPort = found;
    vars.gModemStatus = QStringLiteral("Your Modem Comm Port Is %1.").arg(found);
    vars.gModemPortCaption = QStringLiteral("COM Port # %1").arg(found);
    program.config().txtModemPort = QString::number(found);
    port.flushInput();
    port.output(QByteArrayLiteral("AT#CID=1\r"));
    return true;
}

void LoadPhoneFile(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    if (!program.disk().FileExistsOrRestore(kPhoneFile)) {
        vars.gPhoneOn = false;
        return;
    }
    WrittenLineReader in = program.disk().OpenForInput(kPhoneFile);
    vars.gPhoneOn = in.readFlag(false);
    // A port the file cannot name leaves the probed one in place; so does 0,
    // which names no port: a setup saved before the modem was plugged in
    // wrote it, and it must not hide the modem found since.
    if (const std::optional<QString> stored = in.next()) {
        bool ok = false;
        const int number = stored->trimmed().toInt(&ok);
        if (ok && number >= kFirstPort && number <= kLastPort)
            vars.gCommPort = number;
    }
}

void LoadPhoneSettings(Program& program)
{
    DetectModem(program);
    LoadPhoneFile(program);
    program.config().ckPhone = program.vars().gPhoneOn ? 1 : 0;
    LoadCallerIdSetting(program);
}

bool SavePhoneSettings(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    vars.gPhoneOn = program.config().ckPhone != 0;

    WrittenLineWriter out;
    out.flag(vars.gPhoneOn).endLine();
    out.integer(vars.gCommPort).endLine();
    const bool phoneSaved = program.disk().RewriteDroppingBackup(kPhoneFile, out.bytes());
    const bool callIdSaved = SaveCallerIdSetting(program);
    return phoneSaved && callIdSaved;
}

void LoadCallerIdSetting(Program& program)
{
    DarivadiradVariables& vars = program.vars();
    if (program.disk().FileExistsOrRestore(kCallIdFile))
        vars.gCallerIdOn = program.disk().OpenForInput(kCallIdFile).readFlag(vars.gCallerIdOn);

    Configuration& config = program.config();
    config.ckCallerID = vars.gCallerIdOn ? 1 : 0;
    config.lblCallIDVisible = vars.gCallerIdOn;
}

bool SaveCallerIdSetting(Program& program)
{
    WrittenLineWriter out;
    out.flag(program.vars().gCallerIdOn).endLine();
    return program.disk().RewriteDroppingBackup(kCallIdFile, out.bytes());
}

std::optional<int> modemPortNumber(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 2)
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const int number = digits.toInt();
    if (number < kFirstPort || number > kLastPort)
        return std::nullopt;
    return number;
}

} // namespace VorlanMasterModule
