// Dates as the data files store them (M/d/yyyy): any text either reads as a
// valid date, which then prints back to a text that reads as the same date,
// or as no date at all.
#include "RecordFuzz.h"
#include "foundation/TextForms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QDate fromField = TextForms::parseShortDate(QByteArrayView(bytes));
    const QDate fromText = TextForms::parseShortDate(QString::fromLatin1(bytes));
    if (fromField != fromText)
        std::abort(); // a field and its text are the same date
    if (fromText.isValid() && TextForms::parseShortDate(TextForms::shortDate(fromText)) != fromText)
        std::abort();
    return 0;
}
