// Anything a modem or a noisy line may send goes through the caller-ID block
// reader: it must never crash, hang or read past its input, and a call it
// returns must be safe to store and to hand to the dialer.
#include "telephony/CallerIdParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<CallerIdCall> call = CallerIdParser::Parse(input);
    if (!call)
        return 0;
    const auto hasLineBreak = [](const QString& text) {
        return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    };
    // What the parser promises: one line each, the name within its field,
    // the number as three groups with two dashes.
    if (hasLineBreak(call->number) || hasLineBreak(call->name))
        std::abort();
    if (call->name.size() > CallerIdParser::kNameWidth)
        std::abort();
    if (call->number.count(QLatin1Char('-')) < 2 || call->number.startsWith(QLatin1Char('0')))
        std::abort();
    return 0;
}
