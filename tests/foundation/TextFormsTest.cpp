/*
 * Checks the text forms the program writes and reads for dates, money and names. shortDate writes
 * month/day/year without leading zeros, and parseShortDate accepts that form, with or without
 * zeros, from text or raw bytes. Money values are whole ten-thousandths of a dollar. Names lose
 * white space and NULs at their ends only.
 */
#include "foundation/TextForms.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(TextForms, ShortDateIsMonthDayYearWithoutLeadingZeros)
{
    EXPECT_EQ(TextForms::shortDate(QDate(2026, 12, 14)), "12/14/2026");
    EXPECT_EQ(TextForms::shortDate(QDate(2027, 1, 5)), "1/5/2027");
    // An invalid date becomes an empty string rather than a placeholder.
    EXPECT_EQ(TextForms::shortDate(QDate()), "");
}

TEST(TextForms, ParsesBothShortDateForms)
{
    struct Case
    {
        const char* text;
        QDate expected;
    } cases[] = {
        {"1/5/2027", QDate(2027, 1, 5)},
        {"01/05/2027", QDate(2027, 1, 5)},
        {" 12/14/2026 ", QDate(2026, 12, 14)},
        {"2/30/2026", QDate()},
        {"2026-12-14", QDate()},
        {"", QDate()},
        {"garbage", QDate()},
        {"1/5/27", QDate()},
        {"1/5/20271", QDate()},
        {"123/5/2027", QDate()},
        {"1//2027", QDate()},
        {"1/5/2027x", QDate()},
        {"1/5", QDate()},
        {"\t3/4/2025\r\n", QDate(2025, 3, 4)},
    };
    // The text and the byte overloads must agree on every case, including the rejected ones, which
    // give an invalid QDate.
    for (const Case& c : cases) {
        EXPECT_EQ(TextForms::parseShortDate(QString::fromLatin1(c.text)), c.expected) << c.text;
        EXPECT_EQ(TextForms::parseShortDate(QByteArrayView(c.text)), c.expected) << c.text;
    }
    // The 12 bytes are the literal's eleven characters and its terminator, so the date is followed
    // by a blank and three NULs, as in a padded record.
    EXPECT_EQ(TextForms::parseShortDate(QByteArrayView("1/5/2027 \0\0", 12)), QDate(2027, 1, 5));
}

TEST(TextForms, CurrencyHasGroupingAndParenthesesForNegatives)
{
    EXPECT_EQ(TextForms::currency(0), "$0.00");
    EXPECT_EQ(TextForms::currency(12345000), "$1,234.50");
    EXPECT_EQ(TextForms::currency(-120000), "($12.00)");
    EXPECT_EQ(TextForms::currency(10000000000), "$1,000,000.00");
    // 45 ten-thousandths is $0.0045 and rounds down, while 50 is exactly half a cent and rounds up
    // to $0.01.
    EXPECT_EQ(TextForms::currency(45), "$0.00");
    EXPECT_EQ(TextForms::currency(50), "$0.01");
}

TEST(TextForms, ParsesCurrencyTexts)
{
    // A rejected text leaves ok false and returns 0. "0.12345" is 1234.5 ten-thousandths and
    // rounds half up to 1235. A comma followed by only two digits is refused.
    struct Case
    {
        const char* text;
        bool ok;
        qint64 value;
    } cases[] = {
        {"$1,234.50", true, 12345000},
        {"(12.00)", true, -120000},
        {"($12.00)", true, -120000},
        {"-3", true, -30000},
        {"1234.5", true, 12345000},
        {"0.12345", true, 1235},
        {".", false, 0},
        {"", false, 0},
        {"12a", false, 0},
        {"1,23", false, 0},
    };
    for (const Case& c : cases) {
        bool ok = false;
        const qint64 v = TextForms::parseCurrency(QString::fromLatin1(c.text), &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(TextForms, NamesAreTrimmedOfEveryWhiteSpaceAndNulAtTheEndsOnly)
{
    using namespace std::literals;
    struct Case
    {
        std::u16string_view text;
        std::u16string_view trimmed;
    };
    for (const Case c : {Case{u"Bayview Dental"sv, u"Bayview Dental"sv},
                         Case{u"Bayview Dental\u00a0"sv, u"Bayview Dental"sv},
                         Case{u"\u00a0 Bayview Dental \u00a0"sv, u"Bayview Dental"sv},
                         Case{u"Bayview\u00a0Dental"sv, u"Bayview\u00a0Dental"sv},
                         Case{u"\tBayview Dental\r\n"sv, u"Bayview Dental"sv},
                         Case{u"Bayview Dental\u2003\u3000"sv, u"Bayview Dental"sv},
                         Case{u"\0Bayview Dental\0\0"sv, u"Bayview Dental"sv},
                         Case{u"\u00a0\u00a0"sv, u""sv}, Case{u""sv, u""sv}}) {
        // The size is given so that embedded NULs in the views reach the QString instead of ending
        // it.
        const QString text = QString::fromUtf16(c.text.data(), qsizetype(c.text.size()));
        const QString trimmed = QString::fromUtf16(c.trimmed.data(), qsizetype(c.trimmed.size()));
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TextForms::trimmedName(text), trimmed);
        // The view form must trim exactly as the copying form does.
        EXPECT_EQ(TextForms::trimmedNameView(text), trimmed);
    }
}
