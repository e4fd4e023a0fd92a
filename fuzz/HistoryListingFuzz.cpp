// The history window's listings over any history file's bytes: every kept
// record lies within the content, its texts and date read, and the total is
// the sum of the kept amounts. The first bytes choose the filter.
#include "RecordFuzz.h"
#include "foundation/HistoryRecords.h"

using namespace HistoryRecords;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    HistoryFilter filter;
    filter.first = QDate(2026, 1, 1).addDays(qint8(data[0]) * 30);
    filter.last = filter.first.addDays(data[1] * 10);
    if (data[2] & 1)
        filter.account = QStringLiteral("A100");
    const QByteArray content = fuzz::bytesOf(data + 3, size - 3);
    for (const bool billing : {false, true}) {
        const HistoryListing listing =
            billing ? BillingListing(content, filter) : ServiceListing(content, filter);
        qint64 total = 0;
        for (qsizetype row = 0; row < qsizetype(listing.kept.size()); ++row) {
            const KeptRecord& kept = listing.kept[size_t(row)];
            if (kept.at < 0 || kept.at >= listing.content.size())
                std::abort();
            for (const auto field :
                 {HistoryListing::Name, HistoryListing::Account, HistoryListing::Date,
                  HistoryListing::Text, HistoryListing::ByText})
                listing.text(row, field);
            const QDate date = listing.date(row);
            if (!date.isValid() || date < filter.first || date > filter.last)
                std::abort();
            if (kept.isNumber)
                total += kept.amount;
        }
        if (total != listing.total)
            std::abort();
    }
    return 0;
}
