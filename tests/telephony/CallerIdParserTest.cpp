/*
 * Runs CallerIdParser::Parse over a table of raw modem blocks, each paired with the call it must
 * yield or with no call when the block must be ignored. A separate test checks that no CR or LF
 * ever reaches a returned number or name. Each table row becomes its own named test through the
 * parameterized suite.
 */
#include "telephony/CallerIdParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// One table row: name titles the generated test and is all that failure output prints; call holds
// the expected number and name, or nullopt when Parse must return nothing.
struct ParseCase
{
    const char* name;
    QByteArray input;
    std::optional<CallerIdCall> call;
};

// Googletest calls this to print a parameter, so a failing case shows its row name instead of the
// raw bytes of its input.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

// Builds an expected call with the number in the grouped form Parse returns: 14075552120 keeps its
// first ten digits and comes back as 140-755-5212, and a 19-letter name comes back cut to its
// first 15.
std::optional<CallerIdCall> call(const char* number, const QString& name)
{
    return CallerIdCall{QString::fromLatin1(number), name};
}

// The expectation for every row whose block must yield no call at all.
const std::optional<CallerIdCall> none = std::nullopt;

// What the modems send, the blocks the monitor has to read right and the ones
// it must leave alone.
const ParseCase kCases[] = {
    {"StandardBlock",
     "\r\nDATE = 0330\r\nTIME = 1423\r\nNMBR = 4075551212\r\nNAME = WIRELESS CALL\r\n",
     call("407-555-1212", "WIRELESS CALL")},
    {"NameFirstShortName", "\r\nNAME = JOHN\r\nNMBR = 4075551212\r\n",
     call("407-555-1212", "JOHN")},
    {"NameRunIntoTheNumberLabel", "NAME = JOHNNMBR = 4075551212\r\n", call("407-555-1212", "JOHN")},
    {"ShortNameThenRingIsARealCall", "NMBR = 4075551212\r\nNAME = JOHN D\r\n\r\nRING\r\n",
     call("407-555-1212", "JOHN D")},
    {"NameExactlyFifteen", "NMBR = 4075551212\r\nNAME = ABCDEFGHIJKLMNOPQRS\r\n",
     call("407-555-1212", "ABCDEFGHIJKLMNO")},
    {"NoNameLineGivesAnEmptyName",
     "RING\r\nDATE = 1015\r\nTIME = 1310\r\nNMBR = 4045551237\r\nRING\r\n",
     call("404-555-1237", "")},
    {"RestrictedKeepsItsLetters", "\r\nNMBR = Restricted\r\nNAME = Unavailable\r\n",
     call("Res-tri-cted", "Unavailable")},
    {"ElevenDigitsKeepTheFirstTen", "NMBR = 14075552120\r\nNAME = LONG\r\n",
     call("140-755-5212", "LONG")},
    {"SevenDigitsAsWritten", "NMBR = 5552120\r\nNAME = LOCAL CALLER\r\n",
     call("555-212-2120", "LOCAL CALLER")},
    {"MessageLineFirst",
     "MESG = 110101\r\nDATE = 0421\r\nTIME = 0934\r\nNMBR = 8005551212\r\nNAME = ACME\r\n",
     call("800-555-1212", "ACME")},
    {"BackspaceForAnUnavailableName", "NMBR = 4075551212\r\nNAME = \x08\r\n",
     call("407-555-1212", " ")},
    {"Windows1252Name", "NMBR = 4075551212\r\nNAME = V\xe4h\xe4l\xe4\r\n",
     call("407-555-1212", QStringLiteral("V\u00e4h\u00e4l\u00e4"))},
    {"NoNumberLabel", "DATE = 0330\r\nTIME = 1423\r\nNAME = NO NUMBER HERE\r\n", none},
    {"LabelsWithoutBlanks", "DATE=1203\r\nTIME=1452\r\nNMBR=4075551212\r\nNAME=SMITH\r\n", none},
    {"PrivateCaller",
     "MESG = 110101\r\nDATE = 0421\r\nTIME = 0934\r\nNMBR = P\r\nNAME = WITHHELD\r\nRING\r\nRING",
     none},
    {"OutOfArea", "DATE = 0421\r\nTIME = 0934\r\nNMBR = O\r\nNAME = O\r\n", none},
    {"AllZeros", "NAME = PrivDirOff\r\nNMBR = 0000000000\r\n", none},
    {"LeadingZeroUk", "DATE = 0124\r\nTIME = 1534\r\nNMBR = 0207555123\r\n", none},
    {"LeadingZeroConexant", "RING\r\nDATE = 1015\r\nTIME = 1310\r\nNMBR = 04xxxxxxx7\r\nRING\r\n",
     none},
    {"RingInTheName", "NMBR = 4075551212\r\nNAME = RING\r\n", none},
    {"RingInTheNumber", "NMBR = RINGRING12\r\nNAME = X\r\n", none},
    {"FourDigits", "NMBR = 2120\r\nNAME = SHORT\r\n", none},
    {"BlockCutInsideTheLabel", "\r\nDATE = 1107\r\nTIME = 1152\r\nNMBR", none},
    {"LabelAtTheVeryEnd", "\r\nDATE = 1107\r\nTIME = 1152\r\nNMBR =", none},
    {"EchoedCommands", "ATZ\r\r\nOK\r\nAT#CID=1\r\r\nOK\r\n", none},
    {"Empty", "", none},
};

class CallerIdParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(CallerIdParse, TakesTheCallOrNothing)
{
    const std::optional<CallerIdCall> got = CallerIdParser::Parse(GetParam().input);
    // Presence is compared first and a mismatch stops the test, so the dereferences below never
    // touch an empty optional.
    ASSERT_EQ(got.has_value(), GetParam().call.has_value());
    if (got) {
        EXPECT_EQ(got->number, GetParam().call->number);
        EXPECT_EQ(got->name, GetParam().call->name);
    }
}

// Each row's name becomes the test name, so names must stay unique and be made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Blocks, CallerIdParse, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST(CallerIdParser, NoLineBreakEverReachesTheCall)
{
    // Line breaks sit inside the number and the name, and a name made only of LFs follows a number
    // run into its label; whether or not Parse accepts either block, any call it returns must
    // carry no CR or LF.
    for (const QByteArray& input :
         {QByteArray("NMBR = 407\r555\n1212\r\nNAME = A\rB\nC\r\n"),
          QByteArray("NMBR = 4075551212NAME = \n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n")}) {
        const auto got = CallerIdParser::Parse(input);
        if (got) {
            EXPECT_FALSE(got->number.contains(QLatin1Char('\r')) ||
                         got->number.contains(QLatin1Char('\n')));
            EXPECT_FALSE(got->name.contains(QLatin1Char('\r')) ||
                         got->name.contains(QLatin1Char('\n')));
        }
    }
}
