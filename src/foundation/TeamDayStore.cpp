#include "foundation/TeamDayStore.h"

#include "foundation/ChangeJournal.h"

#include "foundation/Cp1252.h"
#include "foundation/CrashPoints.h"
#include "foundation/Program.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/TextForms.h"
#include "foundation/WrittenLineReader.h"
#include "foundation/WrittenLineWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace DarivadiradUniqueRoutines {

namespace {

QString yearText(int year)
{
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

bool isYearText(const QString& year)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}$"));
    return form.match(year).hasMatch();
}

QString teamFolderName(const QString& year, int team)
{
    return u'/' + year + QStringLiteral("/Team#") + QString::number(team);
}

// The day's file name in its team folder.
QString dayFileName(QDate date)
{
    return QString::number(date.dayOfYear()) + QStringLiteral(".txt");
}

// The day of the year whose file the name is in some spelling ("12.txt",
// "12.TXT"), as the name folded equals dayFileName's; 0 for any other name.
// Only ASCII letters fold to "t" and "x", and digits do not fold.
int daySpelt(QByteArrayView name)
{
    qsizetype digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9')
        ++digits;
    if (digits == 0 || digits > 3 || name[0] == '0' || name.size() != digits + 4 ||
        name[digits] != '.')
        return 0;
    const auto is = [](char c, char lower) { return c == lower || c == lower - ('a' - 'A'); };
    if (!is(name[digits + 1], 't') || !is(name[digits + 2], 'x') || !is(name[digits + 3], 't'))
        return 0;
    const int day = name.first(digits).toInt();
    return day <= 366 ? day : 0;
}

// Which days of the year have a file in the folder, in any spelling: listed
// once with the system's calls where it has them, for a search over a year of
// days that finds most of them missing.
std::vector<bool> daysSpeltIn(const QString& folder)
{
    std::vector<bool> days(367, false);
#ifdef Q_OS_UNIX
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (const int day = daySpelt(QByteArrayView(entry->d_name)))
                days[size_t(day)] = true;
        }
        ::closedir(dir);
        return days;
    }
#endif
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& entry : names) {
        if (const int day = daySpelt(QFile::encodeName(entry)))
            days[size_t(day)] = true;
    }
    return days;
}

// The year the program runs in: gYear once start-up has set it, else the
// clock's.
int currentYear(Program& program)
{
    bool ok = false;
    const int year = program.vars().gYear.toInt(&ok);
    return ok ? year : program.clock().today().year();
}

// One slot of a line as it was read: the text between the first double quote
// and the next one (slot texts hold no quote), or the whole line when it is
// bare. NUL bytes of a damaged file are dropped.
QString slotText(QByteArrayView line)
{
    // Nearly every line is a quoted text of plain characters, most of them
    // the free slot: those need none of the steps below, and a free slot
    // shares the one text.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
        const QByteArrayView inner = line.sliced(1, line.size() - 2);
        bool plain = true;
        bool blank = true;
        for (const char c : inner) {
            plain = plain && c >= ' ' && c <= '~' && c != '"';
            blank = blank && c == ' ';
        }
        if (plain) {
            if (blank || inner == QByteArrayView("No Event Scheduled"))
                return kFreeSlot;
            return QString::fromLatin1(inner);
        }
    }
    QString text = Cp1252::decode(line);
    text.remove(QChar(u'\0'));
    text = TextForms::trimmedName(text);
    if (text.startsWith(u'"')) {
        const qsizetype close = text.indexOf(u'"', 1);
        text = close < 0 ? text.mid(1) : text.mid(1, close - 1);
    }
    return TextForms::trimmedNameView(text).isEmpty() ? kFreeSlot : text;
}

// MakeTeamDayPath, answering also what the day's path named.
bool makeTeamDayPath(Program& program, QDate date, const QString& team, PathResolver::Entry& day)
{
    DarivadiradVariables& v = program.vars();
    CommonDiskRoutines& disk = program.disk();
    v.gDayNo = date.isValid() ? QString::number(date.dayOfYear()) : QString();
    day = PathResolver::Entry();
    const int number = TeamNumber(team);
    if (number < 1 || !date.isValid()) {
        // A folder "Team#" or "Team#x" would never be purged and would keep
        // its year folder from being removed.
        v.gPath.clear();
        return false;
    }
    const QString year = yearText(date.year());
    const QString folder = teamFolderName(year, number);
    v.gPath = disk.Resolve(folder + u'/' + dayFileName(date), day);
    // A day's path that names anything has its year and team folders, and a
    // team folder in place has its year folder.
    if (day.exists)
        return true;
    if (PathResolver::Entry teamFolder; disk.Resolve(folder, teamFolder), teamFolder.isDir)
        return true;
    if (!QFileInfo(disk.Resolve(u'/' + year)).isDir())
        return false;
    return disk.MakeAppFolder(folder);
}

DaySlots freeDay()
{
    DaySlots slots;
    slots.fill(kFreeSlot);
    return slots;
}

} // namespace

DaySlots UnreadableDay()
{
    DaySlots slots;
    slots.fill(kUnreadableSlot);
    return slots;
}

namespace {

// What opening a day file by the spelling of its name as given found.
enum class FirstOpen
{
    Read,    // a file, read (its slots, or none when the read failed)
    Missing, // no entry of that spelling
    Unsure,  // anything else: the resolver's look-up decides
};

// The one open a plain program makes, for the common case of a day file
// spelt as stored. Only a regular file is read here: a folder or a device in
// its place, or a refused open, takes the resolver's way, which knows those
// cases. Opened without waiting, so a pipe in its place cannot block.
#ifdef Q_OS_UNIX
FirstOpen readOpened(int fd, std::optional<DaySlots>& slots);
#endif

FirstOpen openAsWritten(const QString& path, std::optional<DaySlots>& slots)
{
#ifdef Q_OS_UNIX
    return readOpened(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), slots);
#else
    Q_UNUSED(path);
    Q_UNUSED(slots);
    return FirstOpen::Unsure;
#endif
}

#ifdef Q_OS_UNIX
// The same, for the file an open gave (an error when below 0).
FirstOpen readOpened(int fd, std::optional<DaySlots>& slots)
{
    if (fd < 0)
        return errno == ENOENT ? FirstOpen::Missing : FirstOpen::Unsure;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FirstOpen::Unsure;
    }
    // The size the file had when opened (day files are replaced whole, never
    // written in place), and as openedDaySchedule only the first 64 KiB of a
    // damaged, overlong one.
    constexpr qsizetype kMost = 64 * 1024;
    // One buffer a thread for every day read: a search over a year of days
    // of thirty teams asked the allocator for one each time.
    thread_local std::unique_ptr<char[]> buffer(new char[kMost]);
    char* const bytes = buffer.get();
    const qsizetype wanted = qBound(qsizetype(1), qsizetype(info.st_size), kMost);
    qsizetype got = 0;
    bool failed = false;
    while (got < wanted) {
        const ssize_t n = ::read(fd, bytes + got, size_t(wanted - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed = n < 0;
            break;
        }
        got += n;
    }
    ::close(fd);
    slots = failed ? std::nullopt
                   : std::optional<DaySlots>(DayScheduleFromBytes(QByteArrayView(bytes, got)));
    return FirstOpen::Read;
}
#endif

// The twelve slots of a day file known to be a file; none when it cannot be
// opened or read.
std::optional<DaySlots> openedDaySchedule(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    // Twelve short lines; a file far longer is damaged, and its first part
    // is all that can be read from it.
    const QByteArray bytes = file.read(64 * 1024);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return DayScheduleFromBytes(bytes);
}

} // namespace

void BuildSlotTimes(Program& program)
{
    static const char* const labels[12] = {"06:00", "07:00", "08:00", "09:00", "10:00", "11:00",
                                           "01:00", "02:00", "03:00", "04:00", "05:00", "06:00"};
    auto& slotTime = program.vars().gSlotTime;
    for (int i = 1; i <= 12; ++i)
        slotTime[i] = QString::fromLatin1(labels[i - 1]);
}

int TeamNumber(const QString& team)
{
    // One to nine digits; a digit of another script reads as no number.
    const QString text = team.trimmed();
    if (text.isEmpty() || text.size() > 9)
        return 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    return text.toInt();
}

bool MakeTeamDayPath(Program& program, QDate date, const QString& team)
{
    PathResolver::Entry day;
    return makeTeamDayPath(program, date, team, day);
}

void ClearDaySlots(Program& program)
{
    auto& slots = program.vars().gDaySlots;
    for (int i = 1; i <= 12; ++i)
        slots[i] = kFreeSlot;
}

DaySlots LoadTeamDay(Program& program, QDate date, const QString& team, bool* unreadable)
{
    DarivadiradVariables& v = program.vars();
    ClearDaySlots(program);
    std::optional<DaySlots> read;
    bool opened = false;
    // A day file spelt as stored is opened straight away; the resolver's
    // look-ups are for a name stored in another spelling, or not there.
    if (const int number = TeamNumber(team); number >= 1 && date.isValid()) {
        const QString written = program.disk().PathAsWritten(
            teamFolderName(yearText(date.year()), number) + u'/' + dayFileName(date));
        if (openAsWritten(written, read) == FirstOpen::Read) {
            v.gDayNo = QString::number(date.dayOfYear());
            v.gPath = written;
            opened = true;
        }
    }
    if (!opened) {
        PathResolver::Entry day;
        makeTeamDayPath(program, date, team, day);
        // A plain test: a day file must not come back from anywhere. A file
        // the resolver found needs no second look before it is opened.
        if (v.gPath.isEmpty())
            read = freeDay();
        else
            read = day.isFile ? openedDaySchedule(v.gPath) : ReadDaySchedule(v.gPath);
    }
    const DaySlots slots = read ? *read : UnreadableDay();
    if (unreadable)
        *unreadable = !read;
    std::copy(slots.begin(), slots.end(), v.gDaySlots.begin() + 1);
    return slots;
}

TeamDayReader::TeamDayReader(Program& program, int team) : m_program(program), m_team(team) {}

TeamDayReader::~TeamDayReader()
{
    closeFolder();
}

void TeamDayReader::closeFolder()
{
#ifdef Q_OS_UNIX
    if (m_folderFd >= 0)
        ::close(m_folderFd);
#endif
    m_folderFd = -1;
}

std::optional<DaySlots> TeamDayReader::read(QDate date)
{
    if (m_team < 1 || !date.isValid())
        return freeDay();
    if (date.year() != m_year) {
        m_year = date.year();
        m_listing.reset();
        closeFolder();
        PathResolver::Entry folder;
        m_folder = m_program.disk().Resolve(teamFolderName(yearText(m_year), m_team), folder);
        if (!folder.isDir)
            m_folder.clear();
#ifdef Q_OS_UNIX
        // Each day of the folder is opened by its name within it: a search
        // over a year of days makes no path of its own for each.
        else
            m_folderFd =
                ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
    }
    // No team folder: no day file in it either.
    if (m_folder.isEmpty())
        return freeDay();
    std::optional<DaySlots> slots;
    FirstOpen first = FirstOpen::Unsure;
#ifdef Q_OS_UNIX
    if (m_folderFd >= 0) {
        char written[16];
        std::snprintf(written, sizeof written, "%d.txt", date.dayOfYear());
        first = readOpened(::openat(m_folderFd, written, O_RDONLY | O_CLOEXEC | O_NONBLOCK), slots);
    }
#endif
    if (m_folderFd < 0)
        first = openAsWritten(m_folder + u'/' + dayFileName(date), slots);
    if (first == FirstOpen::Read)
        return slots;
    switch (first) {
    case FirstOpen::Read:
        return slots;
    case FirstOpen::Missing:
        if (!m_listing)
            m_listing = daysSpeltIn(m_folder);
        if (!(*m_listing)[size_t(date.dayOfYear())])
            return freeDay();
        break;
    case FirstOpen::Unsure:
        break;
    }
    const QString name = dayFileName(date);
    // Stored in another spelling, or something other than a plain file: the
    // resolver and the checked read answer as for a single day.
    return ReadDaySchedule(
        m_program.disk().Resolve(teamFolderName(yearText(m_year), m_team) + u'/' + name));
}

bool SaveTeamDay(Program& program, QDate date, const QString& team)
{
    if (!MakeTeamDayPath(program, date, team))
        return false;
    auto& shared = program.vars().gDaySlots;
    for (int i = 1; i <= 12; ++i) {
        if (shared[i].endsWith(kContractEventSuffix))
            shared[i] = kFreeSlot;
    }
    DaySlots slots;
    std::copy(shared.begin() + 1, shared.end(), slots.begin());
    return WriteDaySchedule(program.vars().gPath, slots);
}

bool SaveTeamDay(Program& program, QDate date, const QString& team, const DaySlots& slots)
{
    return MakeTeamDayPath(program, date, team) && WriteDaySchedule(program.vars().gPath, slots);
}

std::optional<DaySlots> ReadDaySchedule(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
        return freeDay();
    if (!info.isFile())
        return std::nullopt;
    return openedDaySchedule(path);
}

DaySlots DayScheduleFromBytes(QByteArrayView bytes)
{
    DaySlots slots;
    slots.fill(kFreeSlot);
    qsizetype pos = 0;
    for (QString& slot : slots) {
        if (pos >= bytes.size())
            break;
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        slot = slotText(bytes.sliced(pos, end - pos));
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return slots;
}

QByteArray DayScheduleBytes(const DaySlots& slots)
{
    return WrittenLineWriter::textLines(slots);
}

bool WriteDaySchedule(const QString& path, const DaySlots& slots)
{
    // A safe write makes no folder: a team or year folder that is gone makes the
    // write fail instead of coming back.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.dir().exists())
        return false;
    if (info.exists() || info.isSymLink()) {
        QFile current(path);
        if (!info.isFile() || !current.open(QIODevice::ReadOnly))
            return false;
    }
    return SafeFile::write(path, DayScheduleBytes(slots));
}

QDate AdjustToWorkDay(QDate& date, int workWeek)
{
    const int day = date.dayOfWeek(); // Monday 1 .. Sunday 7
    switch (workWeek) {
    case kMondayToFriday:
        if (day == 6)
            date = date.addDays(2);
        else if (day == 7)
            date = date.addDays(1);
        break;
    case kMondayToSaturday:
        if (day == 7)
            date = date.addDays(1);
        break;
    case kSundayToFriday:
        if (day == 6)
            date = date.addDays(1);
        break;
    default:
        break;
    }
    return date;
}

QDate DefaultScheduleDate(const Clock& clock)
{
    const QDateTime now = clock.now();
    return now.time().hour() > 19 ? now.date().addDays(1) : now.date();
}

void InitYearFolders(Program& program)
{
    DarivadiradVariables& v = program.vars();
    const QDate today = program.clock().today();
    v.gYear = yearText(today.year());
    v.gDayOfYear = today.dayOfYear();
    // A change left pending may be a team delete among its folder renames: a
    // team folder made or removed now would stand where a rename is to go.
    if (ChangeJournal::Pending(program.disk()))
        return;
    MakeYearFolders(program, v.gYear);
    if (v.gDayOfYear > 120) {
        RemovePreviousYearFolders(program);
        MakeYearFolders(program, yearText(today.year() + 1));
    }
}

bool MakeYearFolders(Program& program, const QString& year)
{
    if (!isYearText(year))
        return false;
    CommonDiskRoutines& disk = program.disk();
    const QString base = u'/' + year;
    if (QFileInfo(disk.Resolve(base)).isDir())
        return true;
    bool made = disk.MakeAppFolder(base);
    for (int team = 1; made && team <= program.vars().teamCount(); ++team)
        made = disk.MakeAppFolder(teamFolderName(year, team));
    return made;
}

bool RemovePreviousYearFolders(Program& program)
{
    CommonDiskRoutines& disk = program.disk();
    const QString previous = yearText(currentYear(program) - 1);
    const QString base = disk.Resolve(u'/' + previous);
    if (!QFileInfo(base).isDir())
        return true;

    // Every team folder goes, also those of teams removed during that year
    // and the folder of a deleted team that could not be removed at its
    // delete ("Deleted Team#2", "Deleted Team#2 3"); anything else is not
    // ours to delete.
    static const QRegularExpression teamFolder(
        QStringLiteral("^(Team#\\d+|Deleted Team#\\d+( \\d+)?)$"),
        QRegularExpression::CaseInsensitiveOption);
    QDir year(base);
    const QStringList folders =
        year.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    bool removedAny = false;
    for (const QString& folder : folders) {
        if (!teamFolder.match(folder).hasMatch())
            continue;
        disk.KillFile(QStringLiteral("/%1/%2/*.*").arg(previous, folder));
        if (!CrashPoints::failure("remove folder", year.filePath(folder)) && year.rmdir(folder))
            removedAny = true;
    }
    if (removedAny)
        SafeFile::syncFolder(base);
    // Fails while something else is left in it; start-up goes on regardless.
    if (CrashPoints::failure("remove folder", base) || !QDir().rmdir(base))
        return false;
    SafeFile::syncFolder(QFileInfo(base).absolutePath());
    return true;
}

bool CheckScheduleYear(Program& program, int year)
{
    if (year <= currentYear(program))
        return true;
    return MakeYearFolders(program, yearText(year));
}

namespace {

// The day of the year a team-day file's name gives ("1.txt" to "999.txt", the
// extension in any letter case); 0 for any other name.
int dayOfFileName(const char* name)
{
    int day = 0;
    int digits = 0;
    for (; name[digits] >= '0' && name[digits] <= '9'; ++digits) {
        if (digits == 3)
            return 0;
        day = day * 10 + (name[digits] - '0');
    }
    if (digits == 0 || name[0] == '0')
        return 0;
    const char* extension = name + digits;
    return qstricmp(extension, ".txt") == 0 ? day : 0;
}

// Deletes the day files of the days first..last from the team folder. The
// folder is read once, unsorted, with the system's own calls: that finds the
// files whatever the letter case of their names, and a purge of a year of
// thirty teams deletes ten thousand files, where every step per file counts.
// False when a day file could not be deleted.
bool purgeDayFiles(const QString& folder, qint64 first, qint64 last)
{
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return true;
    const int fd = ::dirfd(listing);
    bool removed = false;
    bool whole = true;
    while (const dirent* entry = ::readdir(listing)) {
        const int day = dayOfFileName(entry->d_name);
        if (day < first || day > last)
            continue;
        // Only files (or links to files): a folder of that name is not ours
        // to remove.
        if (entry->d_type != DT_REG) {
            struct stat status;
            if (::fstatat(fd, entry->d_name, &status, 0) != 0 || !S_ISREG(status.st_mode))
                continue;
        }
        if (CrashPoints::failure("purge", folder + u'/' + QString::fromLatin1(entry->d_name)) ||
            ::unlinkat(fd, entry->d_name, 0) != 0) {
            whole = false;
            continue;
        }
        removed = true;
        CrashPoints::reached("purged", QString::fromLatin1(entry->d_name));
    }
    // PurgedDate.txt says these days are gone: after a power cut it must not
    // outlive their removal, or a day file that came back would never be
    // purged.
    if (removed)
        ::fsync(fd);
    ::closedir(listing);
    return whole;
}

} // namespace

void PurgeOldSchedules(Program& program)
{
    DarivadiradVariables& v = program.vars();
    CommonDiskRoutines& disk = program.disk();
    const QDate today = program.clock().today();
    v.gDayOfYear = today.dayOfYear();
    const int last = today.dayOfYear() - 1;
    // The day files and Meetings.txt are a pending change's to finish first:
    // its facts (a file's length, a day's slots) must still hold when it is.
    if (ChangeJournal::Pending(disk))
        return;

    qint64 first = 1;
    PathResolver::Entry stored;
    disk.Resolve(kPurgedDateFile, stored);
    std::optional<QByteArray> content;
    bool unreadable = false;
    if (stored.exists) {
        if (stored.isFile)
            content = disk.ReadFile(kPurgedDateFile);
        unreadable = !content;
    } else if (disk.FileExistsOrRestore(kPurgedDateFile)) {
        content = disk.ReadFile(kPurgedDateFile);
        unreadable = !content;
    }
    if (unreadable) {
        // Where the last purge stopped is not known: purging from the first
        // day and writing the file over would hide that it is damaged (and
        // keep a mode that nobody can read, so every start would do it
        // again). The days stay as they are until the file can be read.
        program.dialogs().MsgBox(
            QStringLiteral("PurgedDate.txt could not be read, so the past days of the Schedule "
                           "were not cleared.\nThe file is left as it is: make it readable, or "
                           "remove it, and start the program again."),
            MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Schedule not Purged"));
        PurgeOldMeetings(program);
        return;
    }
    if (content) {
        const qint64 number = WrittenLineReader(*content).readInteger(0);
        if (number >= 1 && number <= std::numeric_limits<qint32>::max())
            first = number;
    }

    bool whole = true;
    if (first <= last) {
        const QString year = yearText(today.year());
        for (int team = 1; team <= v.teamCount(); ++team)
            whole = purgeDayFiles(disk.Resolve(teamFolderName(year, team)), first, last) && whole;
    }

    // A start on a day already purged finds the file as it would write it,
    // and leaves it alone rather than push the same bytes to the disk again.
    // A day file that could not be deleted keeps the date where it was, so
    // the next start tries it again.
    const QByteArray purgedDate = WrittenLineWriter().integer(last).endLine().bytes();
    if (whole && (!content || *content != purgedDate) &&
        !disk.RewriteKeepingBackup(kPurgedDateFile, purgedDate))
        program.dialogs().MsgBox(
            QStringLiteral("PurgedDate.txt could not be Saved.\nThe past days of the Schedule "
                           "are looked at again at the next start."),
            MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Schedule not Purged"));
    PurgeOldMeetings(program);
}

} // namespace DarivadiradUniqueRoutines
