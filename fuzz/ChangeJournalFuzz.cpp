// A journal left in the program folder is read at every start, and a disk
// error, a copy cut short or another program can leave anything there. Its
// reading must never crash; a journal it cannot apply is set aside whole,
// said to the user, and nothing of it is applied.
//
// The first byte chooses what the rest is: the bytes of PendingChange.txt or
// PendingChange.undo as they stand, or the description of one of the kinds
// under a header whose checksum holds (with up to four step marks), so the
// kinds' own readers and repairs get the bytes too.
#include "foundation/ChangeJournal.h"
#include "foundation/Program.h"
#include "foundation/SlipRecord.h"
#include "platform/HeadlessDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

class NoLayouts final : public LayoutStore
{
public:
    QByteArray restore(const QString&, const QString&) const override { return {}; }
    void save(const QString&, const QString&, const QByteArray&) override {}
};

const char* const kKinds[] = {"Booking",        "SlipRemoval", "CustomerAdd",
                              "CustomerDelete", "TeamDelete",  "HistoryPurge"};

// A small office: the files the kinds change, each with a record or two.
const char* const kFiles[] = {"/Slips.txt",        "/Meetings.txt",       "/CompletedSlips.txt",
                              "/CustomerData.txt", "/ContractInfo.txt",   "/CycleInfo.txt",
                              "/Assignto.txt",     "/ServiceHistory.txt", "/CAHistory.txt"};

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray get(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

QByteArray filesOf(const QString& folder)
{
    QByteArray all;
    for (const char* name : kFiles)
        all += QByteArray(name) + '=' + get(folder + QLatin1String(name)) + '\n';
    return all;
}

void prepare(const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/2026/Team#1"));
    QDir().mkpath(folder + QStringLiteral("/2026/Team#2"));
    QDir().mkpath(folder + QStringLiteral("/Backup"));
    const QByteArray slip(SlipRecord::kLength, 'S');
    put(folder + QStringLiteral("/Slips.txt"), slip + slip);
    put(folder + QStringLiteral("/Meetings.txt"), slip);
    put(folder + QStringLiteral("/CustomerData.txt"), QByteArray(600, 'C'));
    put(folder + QStringLiteral("/Assignto.txt"), "\"Truck 1\"\r\n\"Truck 2\"\r\n");
    put(folder + QStringLiteral("/ServiceHistory.txt"), QByteArray(300, 'H'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "ChangeJournalFuzz";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    static QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("office"));
    prepare(folder);

    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // The high bit: a journal left waiting while later changes went ahead.
    const bool waiting = (data[0] & 0x80) != 0;
    const QString journalFile =
        waiting ? ChangeJournal::WaitingFile(2, false) : ChangeJournal::kJournalFile;
    const QString undoFile =
        waiting ? ChangeJournal::WaitingFile(2, true) : ChangeJournal::kUndoFile;
    const int choice = (data[0] & 0x7f) % (int(std::size(kKinds)) + 2);
    if (choice == 0) {
        put(folder + journalFile, rest);
    } else if (choice == 1) {
        put(folder + undoFile, rest);
    } else {
        const int marks = rest.isEmpty() ? 0 : quint8(rest[0]) % 5;
        put(folder + journalFile,
            ChangeJournal::Bytes(QLatin1String(kKinds[choice - 2]), rest.mid(1), marks));
    }
    const QByteArray before = filesOf(folder);

    std::FILE* said = std::tmpfile();
    PlatformServices services;
    services.clock = std::make_unique<SystemClock>();
    services.dialogs = std::make_unique<HeadlessDialogs>(said);
    services.layouts = std::make_unique<NoLayouts>();
    Program program(folder, std::move(services));
    const ChangeJournal::Finished finished = ChangeJournal::FinishPending(program);
    ChangeJournal::Tell(program, finished, true);
    const long told = std::ftell(said);
    std::fclose(said);

    const bool journal = QFile::exists(folder + journalFile) || QFile::exists(folder + undoFile);
    switch (finished) {
    case ChangeJournal::Finished::Nothing:
        std::abort(); // a journal was there
    case ChangeJournal::Finished::Done:
        if (journal)
            std::abort();
        break;
    case ChangeJournal::Finished::Left:
        if (!journal || told <= 0)
            std::abort();
        break;
    case ChangeJournal::Finished::SetAside:
        // Kept for whoever looks into it, said, and nothing of it applied.
        if (journal || told <= 0 || !QFile::exists(folder + ChangeJournal::kDamagedFile) ||
            filesOf(folder) != before)
            std::abort();
        break;
    }
    return 0;
}
