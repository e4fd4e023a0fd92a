/*
 * Tests modem detection, the loading and saving of Phone.txt and CallID.txt, and the parsing of
 * the modem port box. Each test maps port numbers to pseudo-terminal FakeModem devices with
 * setSerialDevices and sets up how those devices behave (echo, answer delay, silence, garbage,
 * held open or hung up). It then calls DetectModem, LoadPhoneSettings, LoadCallerIdSetting or
 * SavePhoneSettings on the ProgramFixture's program. Afterwards it checks the shared serial port,
 * the variables, the configuration, the dialer's labels and the dialog messages.
 * expectModemReadyOn holds the checks that every successful probe must pass.
 */
#include "foundation/ModemSettings.h"
#include "support/FakeModem.h"
#include "support/ProgramFixture.h"
#include "telephony/frmDialer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <map>
#include <ostream>

using namespace std::chrono_literals;
using namespace VorlanMasterModule;

namespace {

// The dialer's Text1 text after a failed probe; several tests compare against it.
const QString kNotFound = QStringLiteral("Modem Not Detected Or In Use.");

// Several devices at once: each port number its own terminal.
std::function<QString(int)> devices(std::map<int, QString> table)
{
    // The map is moved into the lambda, so the returned function owns its table; a port that is
    // not in the table yields an empty QString.
    return [table = std::move(table)](int port) {
        const auto it = table.find(port);
        return it == table.end() ? QString() : it->second;
    };
}

// What the port receives until `ending` arrives (or the bound runs out).
QByteArray readUntil(SerialPort& port, const QByteArray& ending)
{
    // Starting with what is already buffered keeps bytes that arrived before the call.
    QByteArray got = port.input();
    QDeadlineTimer deadline(FakeModem::kPatience);
    // Each wait is given only the time left on the deadline, so the whole read is bounded by
    // FakeModem::kPatience. When the ending never comes, whatever has arrived is returned, and the
    // caller's EXPECT_EQ shows the difference instead of the test hanging.
    while (!got.endsWith(ending) && !deadline.hasExpired()) {
        port.waitForInput(int(deadline.remainingTime()));
        got += port.input();
    }
    return got;
}

// Builds two fake modems for every test and reaches the program's variables, configuration and
// dialer form through the fixture.
class ModemProbe : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Both devices are built for every test, so a test that uses only one is still skipped
        // when either pseudo-terminal cannot be made.
        if (!modem.isValid() || !other.isValid())
            GTEST_SKIP() << "no pseudo-terminal available";
    }

    DarivadiradVariables& vars() { return program().vars(); }
    Configuration& config() { return program().config(); }
    frmDialer& dialer() { return program().form<frmDialer>(); }

    // An ASSERT inside a void helper returns only from the helper; the calling test goes on.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray fileBytes(const QString& name)
    {
        QFile file(path(name));
        // The "<missing>" marker makes an absent file compare unequal to any expected content,
        // including an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A found modem: its port open, "AT" then "AT#CID=1" received, and the
    // answer to "AT" gone from the input, so all that comes in afterwards is
    // the answer to "AT#CID=1".
    void expectModemReadyOn(int port, FakeModem& m, bool echo = true)
    {
        // Waits for both commands before checking anything, since the probe's writes reach the
        // device asynchronously.
        ASSERT_TRUE(m.waitForReceived(2, 1s));
        EXPECT_EQ(m.received().last(), "AT#CID=1");
        EXPECT_TRUE(serial().isOpen());
        EXPECT_EQ(serial().portNumber(), port);
        // An echoing modem sends the command back ending in "\r" before its "\r\nOK\r\n"; a quiet
        // one sends only "\r\nOK\r\n".
        EXPECT_EQ(readUntil(serial(), "OK\r\n"),
                  QByteArray(echo ? "AT#CID=1\r\r\nOK\r\n" : "\r\nOK\r\n"));

        // A found modem must be recorded in three places at once: the shared variable, the
        // settings field and both dialer labels.
        EXPECT_EQ(vars().gCommPort, port);
        EXPECT_EQ(config().txtModemPort, QString::number(port));
        EXPECT_EQ(dialer().Text1->text(), QStringLiteral("Your Modem Comm Port Is %1.").arg(port));
        EXPECT_EQ(dialer().Label2[3]->text(), QStringLiteral("COM Port # %1").arg(port));
        EXPECT_FALSE(vars().gModemFeaturesDisabled);
        EXPECT_TRUE(config().phoneTabEnabled);
        EXPECT_TRUE(dialogs().messages().empty());
    }

    // The device the tests expect to be chosen.
    FakeModem modem;
    // A second device, used as a silent, busy or lower-numbered competitor, or as the fallback
    // when the first one goes away.
    FakeModem other;
};

// ---- Finding the modem ---------------------------------------------------

TEST_F(ModemProbe, NoModemAnywhereDisablesTheModemFeaturesQuietly)
{
    // With no port remembered beforehand, the test also proves that a failed probe does not invent
    // one.
    vars().gCommPort = 0;
    config().txtModemPort = QString();

    EXPECT_FALSE(DetectModem(program()));

    EXPECT_EQ(dialer().Text1->text(), kNotFound);
    EXPECT_EQ(dialer().Label2[3]->text(), "COM Port #");
    EXPECT_TRUE(vars().gModemFeaturesDisabled);
    EXPECT_FALSE(config().phoneTabEnabled);
    EXPECT_EQ(vars().gCommPort, 0);
    EXPECT_EQ(config().txtModemPort, QString());
    EXPECT_FALSE(serial().isOpen());
    EXPECT_TRUE(dialogs().messages().empty());
    // The dial pictures are hidden by the windows that own them; nothing
    // was loaded just to hide them.
    EXPECT_EQ(program().forms().loadedForms().size(), 1u);
}

TEST_F(ModemProbe, NoModemKeepsThePortItHadAndTheSwitchLastsTheRun)
{
    vars().gCommPort = 5;
    config().txtModemPort = "5";
    ASSERT_FALSE(DetectModem(program()));
    EXPECT_EQ(vars().gCommPort, 5);
    EXPECT_EQ(config().txtModemPort, "5");

    // A modem plugged in later is found, but the dial features stay off.
    setSerialDevices(modem.onPort(3));
    // The second probe succeeds, yet gModemFeaturesDisabled stays set from the first failure and
    // phoneTabEnabled stays off.
    ASSERT_TRUE(DetectModem(program()));
    EXPECT_EQ(vars().gCommPort, 3);
    EXPECT_TRUE(vars().gModemFeaturesDisabled);
    EXPECT_FALSE(config().phoneTabEnabled);
}

// One way for the fake modem to answer: name becomes the test's suffix, echo sets whether commands
// are sent back, and delay holds back the answer.
struct Answering
{
    const char* name;
    bool echo;
    std::chrono::milliseconds delay;
};

// Lets gtest print the case's name in failure messages instead of its raw bytes.
void PrintTo(const Answering& c, std::ostream* os)
{
    *os << c.name;
}

class ModemAnswering : public ModemProbe, public ::testing::WithParamInterface<Answering>
{
};

TEST_P(ModemAnswering, ModemOnCom3IsFoundAndLeftOpenWithCallerIdOn)
{
    // A 100 ms delay checks that the probe waits for a late answer rather than giving up and
    // moving on.
    modem.setEcho(GetParam().echo);
    modem.setAnswerDelay(GetParam().delay);
    setSerialDevices(modem.onPort(3));

    EXPECT_TRUE(DetectModem(program()));

    expectModemReadyOn(3, modem, GetParam().echo);
    // Exactly two commands, even with a delayed answer: the probe does not repeat "AT" while it
    // waits.
    EXPECT_EQ(modem.received(), QStringList({"AT", "AT#CID=1"}));
}

// The lambda names each instance after its name field, so every name must be unique and a valid
// test name.
INSTANTIATE_TEST_SUITE_P(Modems, ModemAnswering,
                         ::testing::Values(Answering{"Echoing", true, 0ms},
                                           Answering{"Quiet", false, 0ms},
                                           Answering{"EchoingAfter100ms", true, 100ms},
                                           Answering{"QuietAfter100ms", false, 100ms}),
                         [](const auto& info) { return std::string(info.param.name); });

// A device that sends two or more characters back is taken as the modem,
// whatever they are: noise is not told apart from an answer in words or
// numbers. What matters here is that it neither hangs nor crashes the probe.
TEST_F(ModemProbe, GarbageAnswerCountsAsTheModemWithoutHarm)
{
    modem.setMode(FakeModem::Mode::Garbage);
    setSerialDevices(modem.onPort(3));

    // Garbage still has to be followed by "AT#CID=1", and the port has to stay open as the
    // modem's.
    EXPECT_TRUE(DetectModem(program()));

    ASSERT_TRUE(modem.waitForReceived(2, 1s));
    EXPECT_EQ(modem.received(), QStringList({"AT", "AT#CID=1"}));
    EXPECT_TRUE(serial().isOpen());
    EXPECT_EQ(vars().gCommPort, 3);
}

TEST_F(ModemProbe, SilentDeviceIsTriedReleasedAndPassedOver)
{
    // Port 1 is listed before port 3, so the silent device is tried first.
    other.setMode(FakeModem::Mode::Silent);
    setSerialDevices(devices({{1, other.devicePath()}, {3, modem.devicePath()}}));

    EXPECT_TRUE(DetectModem(program()));

    // Only "AT" reached the silent device; "AT#CID=1" is sent to a device only after it has
    // answered.
    EXPECT_EQ(other.received(), QStringList({"AT"}));
    // The port was closed again: a second program can take the device.
    EXPECT_TRUE(other.holdOpen());
    // Releasing the device before the final checks leaves only the found modem's port in use.
    other.release();
    expectModemReadyOn(3, modem);
}

TEST_F(ModemProbe, BusyPortIsNotTheModem)
{
    // The device is held open by the test before probing, so the probe cannot open port 2.
    ASSERT_TRUE(other.holdOpen());
    setSerialDevices(devices({{2, other.devicePath()}, {3, modem.devicePath()}}));

    EXPECT_TRUE(DetectModem(program()));

    // No bytes reached the busy device, so a port that fails to open is skipped without any write.
    EXPECT_TRUE(other.received().isEmpty());
    expectModemReadyOn(3, modem);
    // Closing the program's port and releasing the held device leaves no pseudo-terminal open when
    // the fixture is torn down.
    serial().close();
    other.release();
}

TEST_F(ModemProbe, OnlyModemBusyMeansNoModem)
{
    // When the only device is busy, the probe fails exactly as if there were no device at all.
    ASSERT_TRUE(modem.holdOpen());
    setSerialDevices(modem.onPort(3));

    EXPECT_FALSE(DetectModem(program()));

    EXPECT_EQ(dialer().Text1->text(), kNotFound);
    EXPECT_TRUE(vars().gModemFeaturesDisabled);
    modem.release();
}

// ---- Probing again while the program holds the modem's port ------------

TEST_F(ModemProbe, SecondProbeKeepsTheModemItHolds)
{
    setSerialDevices(modem.onPort(3));
    ASSERT_TRUE(DetectModem(program()));
    expectModemReadyOn(3, modem);

    // Probing again while the program already holds the port must not fail because the port is
    // open.
    EXPECT_TRUE(DetectModem(program()));

    // Four commands in all: the second probe sends "AT" and "AT#CID=1" again on the held port
    // instead of trusting the earlier result. Its "AT" answer is consumed by the probe, so the
    // helper again sees only the "AT#CID=1" reply.
    ASSERT_TRUE(modem.waitForReceived(4, 1s));
    EXPECT_EQ(modem.received(), QStringList({"AT", "AT#CID=1", "AT", "AT#CID=1"}));
    expectModemReadyOn(3, modem);
}

TEST_F(ModemProbe, HeldPortIsTriedBeforeAnyOther)
{
    // Two modems; the program holds COM3 (the one it chose earlier).
    setSerialDevices(devices({{1, other.devicePath()}, {3, modem.devicePath()}}));
    // Opening port 3 before the probe sets up the held port the probe must try first.
    ASSERT_TRUE(serial().setPortNumber(3));
    ASSERT_TRUE(serial().open());

    EXPECT_TRUE(DetectModem(program()));

    // Port 1 never received anything, although it is the lower number.
    EXPECT_TRUE(other.received().isEmpty());
    expectModemReadyOn(3, modem);
}

TEST_F(ModemProbe, HeldPortWhoseModemWentAwayIsGivenUp)
{
    setSerialDevices(devices({{3, modem.devicePath()}, {5, other.devicePath()}}));
    ASSERT_TRUE(DetectModem(program()));
    ASSERT_TRUE(modem.waitForReceived(2, 1s));
    // hangUp makes the held device stop answering, so the second probe has to move on to port 5.
    modem.hangUp();

    EXPECT_TRUE(DetectModem(program()));

    expectModemReadyOn(5, other);
}

TEST_F(ModemProbe, DialerShowsTheLatestProbeWhenShown)
{
    // The first probe fails and writes the not-found text, so the later text can only come from
    // the second probe.
    ASSERT_FALSE(DetectModem(program()));
    ASSERT_EQ(dialer().Text1->text(), kNotFound);

    setSerialDevices(modem.onPort(3));
    ASSERT_TRUE(DetectModem(program()));
    dialer().Show();
    settle();

    EXPECT_EQ(dialer().Text1->text(), "Your Modem Comm Port Is 3.");
    EXPECT_EQ(dialer().Label2[3]->text(), "COM Port # 3");
    // The dialer's MSComm1 is the same object as the program's shared serial port, not a port of
    // its own.
    EXPECT_EQ(&dialer().MSComm1(), &program().serial());
}

// ---- Phone.txt and CallID.txt -------------------------------------------

struct PhoneFileCase
{
    // Case name, used as the test's suffix.
    const char* name;
    std::optional<QByteArray> content; // nullopt: no file
    // Expected gPhoneOn after loading; ckPhone must match it as 1 or 0.
    bool phoneOn;
    // Expected gCommPort after loading, given that it starts at 7.
    int commPort;
};

void PrintTo(const PhoneFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class PhoneFile : public ModemProbe, public ::testing::WithParamInterface<PhoneFileCase>
{
};

// No device anywhere, and the port an earlier probe found is 7: a stored
// port replaces it; a missing, damaged or impossible one leaves it.
TEST_P(PhoneFile, LoadsTheSwitchAndThePort)
{
    const PhoneFileCase& c = GetParam();
    if (c.content)
        writeFile("/Phone.txt", *c.content);
    // Both the variable and the check box start opposite to the expected result, so every case
    // proves the load wrote them. A missing, empty or garbage file therefore turns the phone off,
    // and does not merely leave it as it was.
    vars().gCommPort = 7;
    vars().gPhoneOn = !c.phoneOn;
    config().ckPhone = c.phoneOn ? 0 : 1;

    LoadPhoneSettings(program());

    EXPECT_EQ(vars().gPhoneOn, c.phoneOn);
    EXPECT_EQ(config().ckPhone, c.phoneOn ? 1 : 0);
    EXPECT_EQ(vars().gCommPort, c.commPort);
    EXPECT_TRUE(dialogs().messages().empty());
}

// "FlagAsNumber" shows that a first line of 1 is read as on.
INSTANTIATE_TEST_SUITE_P(
    Contents, PhoneFile,
    ::testing::Values(PhoneFileCase{"Missing", std::nullopt, false, 7},
                      PhoneFileCase{"OnPort3", QByteArray("#TRUE#\r\n3\r\n"), true, 3},
                      PhoneFileCase{"OffPort4", QByteArray("#FALSE#\r\n4\r\n"), false, 4},
                      // 0 names no port: the one found stays.
                      PhoneFileCase{"PortNone", QByteArray("#TRUE#\r\n0\r\n"), true, 7},
                      PhoneFileCase{"Empty", QByteArray(""), false, 7},
                      PhoneFileCase{"NoPortLine", QByteArray("#TRUE#\r\n"), true, 7},
                      PhoneFileCase{"PortTooHigh", QByteArray("#TRUE#\r\n99\r\n"), true, 7},
                      PhoneFileCase{"PortNegative", QByteArray("#TRUE#\r\n-1\r\n"), true, 7},
                      PhoneFileCase{"PortText", QByteArray("#TRUE#\r\n\"COM3\"\r\n"), true, 7},
                      PhoneFileCase{"Garbage", QByteArray("\x00\x01\xff\"zz", 7), false, 7},
                      PhoneFileCase{"FlagAsNumber", QByteArray("1\r\n2\r\n"), true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// LoadPhoneSettings also opens the modem it finds: after the load, port 3 is open and stored in
// txtModemPort, while gCommPort takes the file's 4.
TEST_F(ModemProbe, StoredPortReplacesOnlyTheSharedPort)
{
    writeFile("/Phone.txt", "#FALSE#\r\n4\r\n");
    setSerialDevices(modem.onPort(3));

    LoadPhoneSettings(program());

    EXPECT_EQ(vars().gCommPort, 4);
    EXPECT_FALSE(vars().gPhoneOn);
    EXPECT_EQ(config().ckPhone, 0);
    EXPECT_EQ(config().txtModemPort, "3");
    EXPECT_TRUE(serial().isOpen());
    EXPECT_EQ(serial().portNumber(), 3);
}

// before is the caller-ID state going in; after is the state expected for the variable, ckCallerID
// and lblCallIDVisible once loading ends.
struct CallIdCase
{
    const char* name;
    std::optional<QByteArray> content;
    bool before;
    bool after;
};

void PrintTo(const CallIdCase& c, std::ostream* os)
{
    *os << c.name;
}

class CallIdFile : public ModemProbe, public ::testing::WithParamInterface<CallIdCase>
{
};

TEST_P(CallIdFile, LoadsTheSwitchAndTheNoteFollows)
{
    const CallIdCase& c = GetParam();
    if (c.content)
        writeFile("/CallID.txt", *c.content);
    // Only gCallerIdOn carries the starting state; the two form fields start opposite to it, so
    // each case checks that the load brings all three into line.
    vars().gCallerIdOn = c.before;
    config().ckCallerID = c.before ? 0 : 1;
    config().lblCallIDVisible = !c.before;

    // Unlike Phone.txt, a missing, empty or unreadable CallID.txt keeps the variable's current
    // value instead of switching it off.
    LoadCallerIdSetting(program());

    EXPECT_EQ(vars().gCallerIdOn, c.after);
    EXPECT_EQ(config().ckCallerID, c.after ? 1 : 0);
    EXPECT_EQ(config().lblCallIDVisible, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, CallIdFile,
    ::testing::Values(CallIdCase{"MissingKeepsOn", std::nullopt, true, true},
                      CallIdCase{"MissingKeepsOff", std::nullopt, false, false},
                      CallIdCase{"True", QByteArray("#TRUE#\r\n"), false, true},
                      CallIdCase{"False", QByteArray("#FALSE#\r\n"), true, false},
                      CallIdCase{"EmptyKeepsOn", QByteArray(""), true, true},
                      CallIdCase{"GarbageKeepsOn", QByteArray("\x00\xfe#TR", 5), true, true},
                      CallIdCase{"GarbageKeepsOff", QByteArray("yes please\r\n"), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving takes the phone switch from ckPhone, not from gPhoneOn, writes Phone.txt and CallID.txt,
// and removes a stale Phone.txt from Backup.
TEST_F(ModemProbe, SavingWritesBothFilesAndTheyReadBack)
{
    // The stale backup holds a different flag and port, so a restore from it would show up in the
    // reload below.
    QDir().mkpath(path("/Backup"));
    writeFile("/Backup/Phone.txt", "#FALSE#\r\n9\r\n");
    config().ckPhone = 1;
    vars().gPhoneOn = false;
    vars().gCommPort = 3;
    vars().gCallerIdOn = true;

    EXPECT_TRUE(SavePhoneSettings(program()));

    EXPECT_TRUE(vars().gPhoneOn);
    EXPECT_EQ(fileBytes("/Phone.txt"), "#TRUE#\r\n3\r\n");
    EXPECT_EQ(fileBytes("/CallID.txt"), "#TRUE#\r\n");
    // An old backup copy must not come back in place of the new settings.
    EXPECT_FALSE(QFile::exists(path("/Backup/Phone.txt")));

    // Clearing every value before reloading means each value checked afterwards comes from the
    // files just written.
    vars().gPhoneOn = false;
    vars().gCommPort = 0;
    vars().gCallerIdOn = false;
    config().ckPhone = 0;
    // LoadPhoneSettings also reads CallID.txt, so it restores gCallerIdOn and lblCallIDVisible as
    // well.
    LoadPhoneSettings(program());
    EXPECT_TRUE(vars().gPhoneOn);
    EXPECT_EQ(config().ckPhone, 1);
    EXPECT_EQ(vars().gCommPort, 3);
    EXPECT_TRUE(vars().gCallerIdOn);
    EXPECT_TRUE(config().lblCallIDVisible);
}

TEST_F(ModemProbe, FailedSaveSaysSoAndKeepsTheOldFile)
{
    writeFile("/CallID.txt", "#FALSE#\r\n");
    // A folder where the file should go: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(path("/Phone.txt")));
    vars().gCallerIdOn = true;

    // The save reports failure, yet CallID.txt is still rewritten with the new caller-ID state.
    EXPECT_FALSE(SavePhoneSettings(program()));
    EXPECT_TRUE(QFileInfo(path("/Phone.txt")).isDir());
    EXPECT_EQ(fileBytes("/CallID.txt"), "#TRUE#\r\n");
}

// ---- The modem port box -------------------------------------------------

TEST(ModemPortNumber, OnlyOneToSixteenInDigits)
{
    // Surrounding spaces are ignored and "03" reads as 3, but "0003", signs, exponents, decimals,
    // paths and non-ASCII digits are all refused, as are 0 and 17.
    const struct
    {
        const char* text;
        std::optional<int> port;
    } table[] = {
        {"1", 1},           {"16", 16},       {" 3 ", 3},   {"03", 3},   {"0", {}},
        {"17", {}},         {"-1", {}},       {"+3", {}},   {"3a", {}},  {"", {}},
        {"   ", {}},        {"1e1", {}},      {"0003", {}}, {"3.0", {}}, {"../ttyS0", {}},
        {"/dev/ttyS0", {}}, {"\xd9\xa3", {}}, // an Arabic-Indic digit three
    };
    // The row's text is streamed into the failure message to show which entry failed.
    for (const auto& row : table)
        EXPECT_EQ(modemPortNumber(QString::fromUtf8(row.text)), row.port) << row.text;
}

} // namespace
