/*
 * Checks a reader and editor of RTF source. Text() gives the visible text. Hidden groups such as
 * the font table are left out, and escapes, \par, \line and \tab are turned into characters.
 * Replace() puts values in place of keys, even where a key is split by groups or control words,
 * and returns one count per key. SetParagraphIndents() rewrites paragraph indents, and escape()
 * turns a value into RTF. Broken sources must be read as far as they go.
 */
#include "foundation/RichText.h"

#include <gtest/gtest.h>

namespace {

using R = RichText::Replacement;

// The font table and the generator group both hold the word COST. They are hidden groups, so a
// Replace of COST must leave this header exactly as it is.
const QByteArray kHeader = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1 COST Sans;}}"
                           "{\\*\\generator COST 1.0;}";

TEST(RichText, TextLeavesOutHiddenGroupsAndReadsEscapes)
{
    const RichText doc(kHeader + "\\pard\\f0 Dear CONTRACT{\\b OR}NAME,\\par "
                                 "Caf\\'e9 \\{x\\} \\\\ \\u8364?5\\tab end\\line\r\nnext}");
    EXPECT_EQ(doc.Text(),
              QStringLiteral("Dear CONTRACTORNAME,\nCaf\u00e9 {x} \\ \u20ac5\tend\nnext"));
}

TEST(RichText, WordSplitByGroupsAndControlWordsIsReplacedAndTheRestKept)
{
    RichText doc(kHeader + "\\pard\\f0 Dear CONTRACT{\\b OR}NAME, COS\\b T\\b0 .\\par}");
    const auto counts = doc.Replace({R{"CONTRACTORNAME", "Acme Lawn"}, R{"COST", "$150.00"}});
    EXPECT_EQ(counts, (std::vector<int>{1, 1}));
    // The value takes the place of the first letter; the groups and control
    // words inside the word stay, now empty of text.
    EXPECT_EQ(doc.rtf(), kHeader + "\\pard\\f0 Dear Acme Lawn{\\b }, $150.00\\b \\b0 .\\par}");
    EXPECT_EQ(doc.Text(), QStringLiteral("Dear Acme Lawn, $150.00.\n"));
}

TEST(RichText, KeysInHiddenGroupsAreNotTouched)
{
    RichText doc(kHeader + "\\pard COST\\par}");
    doc.Replace({R{"COST", "$1.00"}});
    // Only the visible COST is replaced. The header's two copies count as hidden.
    EXPECT_EQ(doc.rtf(), kHeader + "\\pard $1.00\\par}");
}

TEST(RichText, EscapedValuesReadBackAsTyped)
{
    struct Case
    {
        QString value;
        QByteArray escaped;
    };
    const Case cases[] = {
        {QStringLiteral("{Smith & Sons}\\"), "\\{Smith & Sons\\}\\\\"},
        {QStringLiteral("Zo\u00eb"), "Zo\\'eb"},
        {QStringLiteral("12 Main St\r\nSpringfield"), "12 Main St\\par Springfield"},
        {QStringLiteral("\u20ac5 \u0141\u00f3d\u017a"), "\\'805 \\u321?\\'f3d\\u378?"},
        {QStringLiteral("a\tb\x01"), "a\\tab b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        EXPECT_EQ(RichText::escape(c.value), c.escaped);
        RichText doc(kHeader + "\\pard\\f0 NAME\\par}");
        doc.Replace({R{"NAME", c.value}});
        // The expected text is the value as Text() would give it back: CR LF read as one newline,
        // \x01 gone, and a newline for the closing \par.
        QString expected = c.value;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).remove(QChar(1));
        EXPECT_EQ(doc.Text(), expected + QLatin1Char('\n'));
    }
}

TEST(RichText, InsertedValuesAreNeverSearchedAgain)
{
    // The inserted values contain COST and TERMS. Each count of 1 shows that the search goes on
    // after an inserted value and never inside it.
    RichText doc(kHeader + "\\pard Dear UNDERSIGNEDCUSTOMER, for TERMS at COST\\par}");
    const auto counts = doc.Replace({R{"UNDERSIGNEDCUSTOMER", "COSTELLO Bros"},
                                     R{"TERMS", "TERMS agreed"}, R{"COST", "$9.00"}});
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(doc.Text(), QStringLiteral("Dear COSTELLO Bros, for TERMS agreed at $9.00\n"));
}

TEST(RichText, EveryPlaceOfAKeyAndTheFirstOfTheMarker)
{
    RichText doc(kHeader + "\\pard (Mark) TERMS TERMS (Mark)\\par TERMS}");
    // The third member set to true limits a key to its first place. So the second (Mark) stays,
    // while TERMS is replaced all three times, the one after \par included.
    const auto counts = doc.Replace({R{"(Mark)", "svc", true}, R{"TERMS", "1 Year"}});
    EXPECT_EQ(counts, (std::vector<int>{1, 3}));
    EXPECT_EQ(doc.Text(), QStringLiteral("svc 1 Year 1 Year (Mark)\n1 Year"));
}

TEST(RichText, AValueAfterAControlWordWithoutBlankGetsOne)
{
    // The value begins with a digit. Written straight after \f0 it would become part of that
    // control word's number, so a blank is put between them. \b0Y needs none, since Y ends the
    // control word.
    RichText doc(kHeader + "\\pard\\f0(X)\\b0Y\\par}");
    doc.Replace({R{"(X)", "12 visits"}});
    EXPECT_EQ(doc.rtf(), kHeader + "\\pard\\f0 12 visits\\b0Y\\par}");
    EXPECT_EQ(doc.Text(), QStringLiteral("12 visits\\b0Y\n").remove(QStringLiteral("\\b0")));
}

TEST(RichText, ParagraphIndentsGoOnEveryParagraphAndReplaceTheirOwn)
{
    // The \li720 in the stylesheet is in a hidden group and stays. The first \pard has its own \li
    // and \ri replaced. The second \pard has none, so the new pair is added after its blank.
    RichText doc(kHeader + "{\\stylesheet{\\li720 Normal;}}\\pard\\li720\\ri0 One\\par\r\n"
                           "\\pard One more\\par}");
    doc.SetParagraphIndents(1440, 1080);
    EXPECT_EQ(doc.rtf(), kHeader +
                             "{\\stylesheet{\\li720 Normal;}}\\pard\\li1440\\ri1080 One\\par\r\n"
                             "\\pard \\li1440\\ri1080 One more\\par}");
    EXPECT_EQ(doc.Text(), QStringLiteral("One\nOne more\n"));
}

TEST(RichText, ADocumentWithoutParagraphMarksGetsTheIndentsBeforeItsText)
{
    RichText doc(QByteArray("{\\rtf1 Hello}"));
    doc.SetParagraphIndents(1440, 1080);
    EXPECT_EQ(doc.rtf(), QByteArray("{\\rtf1 \\li1440\\ri1080 Hello}"));
}

TEST(RichText, BrokenSourcesReadAsFarAsTheyGo)
{
    for (const QByteArray& source :
         {QByteArray("{\\rtf1 abc"), QByteArray("}}}x\\"), QByteArray("{\\rtf1\\bin999 ab"),
          QByteArray("\\'4"), QByteArray("{\\u-3\\uc9 x}y"), QByteArray()}) {
        SCOPED_TRACE(source.toStdString());
        RichText doc(source);
        (void)doc.Text();
        doc.Replace({R{"a", "{b}"}});
        doc.SetParagraphIndents(1440, 1080);
        (void)doc.Text();
    }
    EXPECT_EQ(RichText("{\\rtf1 abc").Text(), QStringLiteral("abc"));
    EXPECT_EQ(RichText("{\\u-3\\uc9 x}y").Text(), QStringLiteral("\ufffdxy"));
}

} // namespace
