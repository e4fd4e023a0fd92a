/*
 * Checks that PlainLines splits bytes into lines at CRLF, LF or a lone CR, ends every written line
 * with CRLF, and maps text through Windows-1252, so that a CRLF-terminated file read and written
 * back keeps its bytes.
 */
#include "foundation/PlainLines.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainLines, ReadsEveryLineEndingAndWritesCrLf)
{
    EXPECT_EQ(PlainLines::read("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(PlainLines::write({"a", "", "\"q\", b"}), "a\r\n\r\n\"q\", b\r\n");
    EXPECT_TRUE(PlainLines::read("").isEmpty());
    // A lone CRLF is one empty line, not two, which is what lets "\r\n\r\n" come back unchanged in
    // the next test.
    EXPECT_EQ(PlainLines::read("\r\n"), QStringList{""});
}

TEST(PlainLines, AFileReadAndWrittenBackDoesNotGrow)
{
    for (const QByteArray& content : {QByteArray("one\r\n\r\nthree\r\n"), QByteArray("x\r\n"),
                                      QByteArray("\r\n\r\n"), QByteArray()}) {
        EXPECT_EQ(PlainLines::write(PlainLines::read(content)), content);
    }
    // Text with no final break gains one CRLF on its first write, so the round trip is only exact
    // from the second pass on.
    const QByteArray once = PlainLines::write(PlainLines::read("no final break"));
    EXPECT_EQ(PlainLines::write(PlainLines::read(once)), once);
}

TEST(PlainLines, TextIsWindows1252)
{
    EXPECT_EQ(PlainLines::read("\x80 \xE9t\xE9"), QStringList{"€ été"});
    // A character Windows-1252 cannot encode, here U+4E2D, is written as a question mark.
    EXPECT_EQ(PlainLines::write({"€ été \u4E2D"}), "\x80 \xE9t\xE9 ?\r\n");
}

} // namespace
