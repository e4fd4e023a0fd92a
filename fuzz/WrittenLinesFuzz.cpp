// Every settings and list file is read as written lines: whatever the file
// holds, the reader walks it to its end without crashing or looping, and a
// text it gives, written again, reads back the same.
#include "RecordFuzz.h"
#include "foundation/WrittenLineReader.h"
#include "foundation/WrittenLineWriter.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);
    // The same bytes through each typed read, as the loaders mix them.
    WrittenLineReader typed(input);
    for (int i = 0; !typed.atEnd(); ++i) {
        if (i > input.size() + 1)
            std::abort(); // a read that consumed nothing
        switch (i % 5) {
        case 0:
            typed.readText();
            break;
        case 1:
            typed.readInteger();
            break;
        case 2:
            typed.readNumber();
            break;
        case 3:
            typed.readCurrency();
            break;
        default:
            typed.readFlag();
            break;
        }
    }

    WrittenLineReader reader(input);
    QStringList texts;
    for (int i = 0; !reader.atEnd(); ++i) {
        if (i > input.size() + 1)
            std::abort();
        texts << reader.readText();
    }
    // Written once, the texts are clean; written again they must not change.
    const QByteArray once = WrittenLineWriter::textLines(texts);
    WrittenLineReader again(once);
    QStringList reread;
    while (!again.atEnd())
        reread << again.readText();
    if (WrittenLineWriter::textLines(reread) != once)
        std::abort();
    return 0;
}
