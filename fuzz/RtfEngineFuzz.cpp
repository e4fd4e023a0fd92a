// The contract window's RTF engine on arbitrary bytes: reading the text,
// replacing the contract's words and setting the indents must neither crash,
// hang nor read outside the input, and an escaped value must always read back
// as the same text.
#include "foundation/RichText.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    // As a document: every operation of the contract window.
    RichText document(input);
    (void)document.Text();
    const QString value = QString::fromLatin1(input.left(40)) + QStringLiteral("{\\}\r\nZo\u00eb");
    document.Replace({{QStringLiteral("(Insert Services and Prices Here)"), value, true},
                      {QStringLiteral("COST"), QStringLiteral("$1.00 COST"), false},
                      {QStringLiteral("A"), value, false},
                      {QStringLiteral("\\"), QString(), false}});
    document.SetParagraphIndents(1440, 1080);
    (void)document.Text();

    // As a value: escaped into a paragraph, it reads back whole (line breaks
    // as "\n", control characters other than tab and line breaks left out).
    const QString text = QString::fromUtf8(input);
    QString expected;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            expected.append(QLatin1Char('\n'));
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\t') ||
                   (c.unicode() >= 0x20 && c.unicode() != 0x7F)) {
            expected.append(c);
        }
    }
    const RichText paragraph("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0 " +
                             RichText::escape(text) + "\\par}");
    QString shown = paragraph.Text();
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    if (shown != expected)
        std::abort();
    return 0;
}
