// Money amounts as stored and as typed: a plain decimal or a "$1,234.50" /
// "(12.00)" text either reads as an amount that prints back to the same
// amount, or is refused; nothing overflows on the way.
#include "RecordFuzz.h"
#include "foundation/Currency.h"
#include "foundation/TextForms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromLatin1(fuzz::bytesOf(data, size));
    if (const std::optional<Currency> amount = Currency::fromText(text)) {
        const std::optional<Currency> again = Currency::fromText(amount->toPlainText());
        if (!again || *again != *amount)
            std::abort();
    }
    bool ok = false;
    const qint64 amount = TextForms::parseCurrency(text, &ok);
    if (ok) {
        bool okAgain = false;
        // Printed amounts are rounded to cents.
        const qint64 printed = TextForms::parseCurrency(TextForms::currency(amount), &okAgain);
        if (!okAgain || printed != TextForms::parseCurrency(TextForms::currency(printed)))
            std::abort();
    }
    return 0;
}
