#include "scheduling/SlipSummaryModel.h"

#include <utility>

using namespace SlipSummary;

namespace {

using Stamps = std::array<FileStamp, 2>;

Stamps stampsOf(const SummaryPaths& paths)
{
    return {StampOf(paths[0]), StampOf(paths[1])};
}

// The last listing read of settled files, with where they were and their
// stamps: the slip browser opened again on files nobody has written since
// shows it without reading them. Made and looked at on the windows' thread.
struct KeptListing
{
    SummaryPaths paths;
    Stamps stamps;
    std::shared_ptr<const Summary> summary;
};

KeptListing& keptListing()
{
    static KeptListing kept;
    return kept;
}

void keep(const SummaryPaths& paths, const Stamps& stamps,
          const std::shared_ptr<const Summary>& summary)
{
    KeptListing& kept = keptListing();
    if (stamps[0].settled() && stamps[1].settled())
        kept = {paths, stamps, summary};
    else
        kept = {};
}

// The kept listing, while its files are where and as they were.
std::shared_ptr<const Summary> keptFor(const SummaryPaths& paths, const Stamps& stamps)
{
    const KeptListing& kept = keptListing();
    if (kept.summary && kept.paths == paths && kept.stamps == stamps)
        return kept.summary;
    return nullptr;
}

// A summary to fill: the kept one's memory when nothing else holds it.
std::shared_ptr<Summary> freshSummary()
{
    KeptListing& kept = keptListing();
    if (kept.summary && kept.summary.use_count() == 1) {
        auto reused = std::const_pointer_cast<Summary>(kept.summary);
        kept = {};
        return reused;
    }
    return std::make_shared<Summary>();
}

} // namespace

SlipSummaryModel::~SlipSummaryModel()
{
    if (m_reader.joinable())
        m_reader.join();
}

void SlipSummaryModel::startReading(Program& program)
{
    if (m_reader.joinable())
        m_reader.join();
    m_readingPaths = LocateSummaryFiles(program);
    m_readingStamps = stampsOf(m_readingPaths);
    m_readingFailure = nullptr;
    if (keptFor(m_readingPaths, m_readingStamps)) {
        m_reading.reset();
        return;
    }
    m_reading = freshSummary();
    m_reader = std::thread([this] {
        try {
            ReadSummary(m_readingPaths, *m_reading);
        } catch (...) {
            m_readingFailure = std::current_exception();
        }
    });
}

std::shared_ptr<Summary> SlipSummaryModel::finishReading()
{
    if (!m_reader.joinable())
        return nullptr;
    m_reader.join();
    std::shared_ptr<Summary> read = std::exchange(m_reading, nullptr);
    if (m_readingFailure)
        std::rethrow_exception(std::exchange(m_readingFailure, nullptr));
    return read;
}

void SlipSummaryModel::read(Program& program, QDate today)
{
    std::shared_ptr<Summary> begun = finishReading();
    const SummaryPaths paths = LocateSummaryFiles(program);
    const Stamps stamps = stampsOf(paths);
    std::shared_ptr<const Summary> next;
    // The reading begun counts while its files are as it found them; one
    // written since (an append, a rewrite, another file put in its place) is
    // read again.
    if (begun && paths == m_readingPaths && stamps == m_readingStamps) {
        // Settled or not as the files were when it read them.
        keep(paths, m_readingStamps, begun);
        next = std::move(begun);
    } else {
        next = keptFor(paths, stamps);
    }
    if (!next) {
        std::shared_ptr<Summary> summary = freshSummary();
        ReadSummary(paths, *summary);
        keep(paths, stamps, summary);
        next = std::move(summary);
    }
    beginResetModel();
    m_summary = std::move(next);
    m_today = today;
    endResetModel();
}

int SlipSummaryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_summary->rows.size());
}

int SlipSummaryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SlipSummaryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == AccountName ? QVariant() : QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    return text(index.row(), index.column());
}

QVariant SlipSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const headers[ColumnCount] = {
        "Date", "Event Type", "Account  Name", "Account Number", "Jul Date", "Slip #"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return QString::fromLatin1(headers[section]);
}

QString SlipSummaryModel::text(int row, int column) const
{
    const SummaryRow& r = m_summary->rows[size_t(row)];
    switch (column) {
    case Date:
        return m_summary->text(r, Summary::Date);
    case EventType:
        return r.file == Slips ? QStringLiteral("Sevice Attn") : QString();
    case AccountName:
        return m_summary->text(r, Summary::Name);
    case AccountNumber:
        return m_summary->text(r, Summary::Account);
    case JulDate:
        return JulDateKey(m_summary->date(r), m_today);
    case SlipNo:
        return r.file == Slips ? m_summary->text(r, Summary::SlipNo) : QString();
    default:
        return {};
    }
}
