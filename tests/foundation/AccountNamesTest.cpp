/*
 * Checks AccountNames::folderNameFor, which turns an account number into a folder name. Spaces
 * around the number are trimmed, and a blank or all-space number gives an empty name rather than
 * no name. Slashes, backslashes, the names . and .. (also after trimming) and control characters
 * such as tab, newline, NUL, DEL and a C1 code give std::nullopt. Inner spaces and dots inside a
 * longer name pass.
 */
#include "foundation/AccountNames.h"

#include <gtest/gtest.h>

namespace {

// The expected folder: a name, possibly empty, or nullopt for a refused number.
struct NameCase
{
    const char* name;
    QString acctNo;
    std::optional<QString> folder;
};

class AccountFolderName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(AccountFolderName, IsTheTrimmedNumberOrNothing)
{
    EXPECT_EQ(AccountNames::folderNameFor(GetParam().acctNo), GetParam().folder);
}

// A leading tab is refused rather than trimmed, unlike surrounding spaces. Three dots form a valid
// name, while one or two dots do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountFolderName,
    ::testing::Values(NameCase{"Plain", QStringLiteral("A1"), QStringLiteral("A1")},
                      NameCase{"Padded", QStringLiteral(" B2 "), QStringLiteral("B2")},
                      NameCase{"FullField", QStringLiteral("A1                  "),
                               QStringLiteral("A1")},
                      NameCase{"Blank", QString(), QString()},
                      NameCase{"OnlySpaces", QStringLiteral("     "), QString()},
                      NameCase{"InnerSpace", QStringLiteral("AC 12"), QStringLiteral("AC 12")},
                      NameCase{"Dots", QStringLiteral("..."), QStringLiteral("...")},
                      NameCase{"DotInside", QStringLiteral("12.5"), QStringLiteral("12.5")},
                      NameCase{"Slash", QStringLiteral("1/2"), std::nullopt},
                      NameCase{"Backslash", QStringLiteral("1\\2"), std::nullopt},
                      NameCase{"Dot", QStringLiteral("."), std::nullopt},
                      NameCase{"DotDot", QStringLiteral(".."), std::nullopt},
                      NameCase{"PaddedDotDot", QStringLiteral(" .. "), std::nullopt},
                      NameCase{"ParentPath", QStringLiteral("../x"), std::nullopt},
                      NameCase{"Tab", QStringLiteral("\tA1"), std::nullopt},
                      NameCase{"LineBreak", QStringLiteral("A\n1"), std::nullopt},
                      NameCase{"Nul", QString::fromUtf16(u"A\u00001", 3), std::nullopt},
                      NameCase{"Delete", QStringLiteral("A\x7f"), std::nullopt},
                      NameCase{"C1Control", QString(QChar(0x85)), std::nullopt}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

} // namespace
