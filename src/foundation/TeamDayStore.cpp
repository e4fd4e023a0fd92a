#include "foundation/TeamDayStore.h"

#include "foundation/CrashPoints.h"
#include "foundation/Cp1252.h"
#include "foundation/Program.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipFiles.h"
#include "foundation/WrittenLineWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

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
    return QStringLiteral("/%1/Team#%2").arg(year).arg(team);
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
    QString text = Cp1252::decode(line);
    text.remove(QChar(u'\0'));
    text = text.trimmed();
    if (text.startsWith(u'"')) {
        const qsizetype close = text.indexOf(u'"', 1);
        text = close < 0 ? text.mid(1) : text.mid(1, close - 1);
    }
    return text.trimmed().isEmpty() ? kFreeSlot : text;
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
    v.gPath = disk.Resolve(folder + u'/' + v.gDayNo + QStringLiteral(".txt"), day);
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
    ClearDaySlots(program);
    DaySlots slots;
    slots.fill(kFreeSlot);
    PathResolver::Entry day;
    makeTeamDayPath(program, date, team, day);
    bool failed = false;
    // A plain test: a day file must not come back from anywhere. A file the
    // resolver found needs no second look before it is opened.
    if (!program.vars().gPath.isEmpty()) {
        const std::optional<DaySlots> read = day.isFile
                                                 ? openedDaySchedule(program.vars().gPath)
                                                 : ReadDayScheduleChecked(program.vars().gPath);
        if (read) {
            slots = *read;
        } else {
            slots.fill(kUnreadableSlot);
            failed = true;
        }
    }
    if (unreadable)
        *unreadable = failed;
    std::copy(slots.begin(), slots.end(), program.vars().gDaySlots.begin() + 1);
    return slots;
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

DaySlots ReadTeamDay(Program& program)
{
    return ReadDaySchedule(program.vars().gPath);
}

DaySlots ReadDaySchedule(const QString& path)
{
    if (const std::optional<DaySlots> slots = ReadDayScheduleChecked(path))
        return *slots;
    DaySlots unread;
    unread.fill(kUnreadableSlot);
    return unread;
}

std::optional<DaySlots> ReadDayScheduleChecked(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || (!info.exists() && !info.isSymLink())) {
        DaySlots slots;
        slots.fill(kFreeSlot);
        return slots;
    }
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
    MakeYearFolders(program, v.gYear);
    v.gDayOfYear = today.dayOfYear();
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

    // Every team folder goes, also those of teams removed during that year;
    // anything else is not ours to delete.
    static const QRegularExpression teamFolder(QStringLiteral("^Team#\\d+$"),
                                               QRegularExpression::CaseInsensitiveOption);
    QDir year(base);
    const QStringList folders =
        year.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        if (!teamFolder.match(folder).hasMatch())
            continue;
        disk.KillFile(QStringLiteral("/%1/%2/*.*").arg(previous, folder));
        year.rmdir(folder);
    }
    // Fails while something else is left in it; start-up goes on regardless.
    return QDir().rmdir(base);
}

bool CheckScheduleYear(Program& program, int year)
{
    if (year <= currentYear(program))
        return true;
    return MakeYearFolders(program, yearText(year));
}

void PurgeOldSchedules(Program& program)
{
    DarivadiradVariables& v = program.vars();
    CommonDiskRoutines& disk = program.disk();
    const QDate today = program.clock().today();
    v.gDayOfYear = today.dayOfYear();
    const int last = today.dayOfYear() - 1;

    qint64 first = 1;
    if (disk.FileExists(kPurgedDateFile)) {
        const qint64 stored = disk.OpenForInput(kPurgedDateFile).readInteger(0);
        if (stored >= 1 && stored <= std::numeric_limits<qint32>::max())
            first = stored;
    }

    if (first <= last) {
        // Listing each team folder once finds the day files whatever the
        // letter case of their names, and costs less than a look-up per day.
        static const QRegularExpression dayFile(QStringLiteral("^([1-9]\\d{0,2})\\.txt$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QString year = yearText(today.year());
        for (int team = 1; team <= v.teamCount(); ++team) {
            const QDir folder(disk.Resolve(teamFolderName(year, team)));
            if (!folder.exists())
                continue;
            const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
            for (const QString& file : files) {
                const QRegularExpressionMatch match = dayFile.match(file);
                if (!match.hasMatch())
                    continue;
                const int day = match.captured(1).toInt();
                if (day >= first && day <= last && QFile::remove(folder.filePath(file)))
                    CrashPoints::reached("purged", file);
            }
        }
    }

    disk.OverwriteFile(kPurgedDateFile, WrittenLineWriter().integer(last).endLine().bytes());
    PurgeOldMeetings(program);
}

} // namespace DarivadiradUniqueRoutines
