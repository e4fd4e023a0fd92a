#pragma once

#include <QString>

#include <optional>

class Program;

// Finding the modem on the serial port, and the two small settings files of
// the telephone: Phone.txt (is a telephone chained behind the modem, and the
// port) and CallID.txt (is caller ID used). They run in the setup window's
// Load at start-up and again when the user leaves the setup.
namespace VorlanMasterModule {

// How long a port that opened may take to answer "AT". Real modems answer
// within a few milliseconds to a few tens; the wait ends as soon as the
// answer is there, so only a silent device costs the whole bound.
inline constexpr int kModemAnswerWaitMs = 500;

// Probes the ports 1 to 16 with "AT" and takes the first port on which two or
// more characters come back. The port the program already holds open is
// tried first and kept when the modem answers there, so probing again never
// loses a modem in use. When found: gCommPort, txtModemPort and the dialer's
// status texts name the port, which is left open with its input discarded
// after "AT#CID=1" switched caller ID on. When none answers: the status text
// says so and the modem features are disabled; gCommPort and txtModemPort
// keep their values. Never shows a message box, never runs the event loop.
// True when a modem answered.
bool DetectModem(Program& program);

// DetectModem, then Phone.txt (a port 1 to 16 stored there replaces gCommPort only;
// the serial port and txtModemPort keep the probed one), then
// LoadCallerIdSetting.
void LoadPhoneSettings(Program& program);

// Phone.txt into gPhoneOn and gCommPort (a port the file cannot name, and
// 0, which names none, keep gCommPort); a missing file means no telephone.
// The one reader of the file.
void LoadPhoneFile(Program& program);

// Phone.txt from ckPhone and gCommPort, then CallID.txt from gCallerIdOn.
// False when a file could not be written; the old file is kept then.
bool SavePhoneSettings(Program& program);

// CallID.txt into gCallerIdOn (kept when the file is missing or unreadable),
// then ckCallerID and the note beside it follow gCallerIdOn.
void LoadCallerIdSetting(Program& program);
bool SaveCallerIdSetting(Program& program);

// The port number a modem port box holds: 1 to 16, digits only (blanks
// around them allowed); nothing for any other text. Only this number, never
// the text, reaches the serial port, which maps it to a device itself.
std::optional<int> modemPortNumber(const QString& text);

} // namespace VorlanMasterModule
