#pragma once

#include <QByteArray>
#include <QDate>
#include <QSet>
#include <QString>

#include <array>
#include <limits>
#include <optional>
#include <vector>

class Clock;
class Program;

// The schedule: one small text file per team and day, "<year>/Team#<n>/<day of
// the year>.txt" under the program folder, with the twelve hourly slots of
// that day as twelve lines, each the slot text in double quotes followed by
// CR LF (Windows-1252). A missing file is a free day. Also the calendar rules
// every scheduling window applies, and the start-up upkeep of the year
// folders and of past days.
namespace DarivadiradUniqueRoutines {

// The twelve slot texts of one team-day; element 0 is slot 1 (06:00).
using DaySlots = std::array<QString, 12>;

inline const QString kFreeSlot = QStringLiteral("No Event Scheduled");
// What the slots of a day file that cannot be read show: busy, so nothing is
// placed there; never stored.
inline const QString kUnreadableSlot = QStringLiteral("Schedule could not be read");
// The end of the text the board shows over a contract customer's day; it is
// only shown, never stored.
inline const QString kContractEventSuffix = QStringLiteral(" - Contract Event");
inline const QString kPurgedDateFile = QStringLiteral("/PurgedDate.txt");

// Work-week codes of the settings.
enum WorkWeek
{
    kMondayToFriday = 5,
    kMondayToSaturday = 61,
    kSundayToFriday = 62,
    kEveryDay = 7,
};

// Fills gSlotTime[1..12]: "06:00" to "11:00", then "01:00" to "06:00" (no
// noon hour, no am/pm).
void BuildSlotTimes(Program& program);

// The team number a team text names: a positive whole number, blanks around
// it allowed; 0 for anything else.
int TeamNumber(const QString& team);

// Sets gDayNo and gPath for the team's file of that day, and makes the team's
// folder when it is missing. False, with no folder made, when the team text
// is not a positive whole number (gPath is then empty) or when the date's
// year folder does not exist (gPath is then the path the file would have).
bool MakeTeamDayPath(Program& program, QDate date, const QString& team);

// Every slot of gDaySlots[1..12] free.
void ClearDaySlots(Program& program);

// The team-day's slots, also put into gDaySlots[1..12]. Never creates the day
// file: a missing file, an invalid team or a missing year folder is a free
// day; a file with fewer than twelve lines fills the first slots. A file
// that is there but cannot be read (no access, a folder in its place, a
// failing disk) is no free day: `unreadable` is then set, every slot reads
// kUnreadableSlot, and the file is never written over (WriteDaySchedule).
DaySlots LoadTeamDay(Program& program, QDate date, const QString& team, bool* unreadable = nullptr);

// Writes gDaySlots[1..12] as the team-day's file, crash-safely. A contract
// overlay (a slot whose text ends with " - Contract Event") is saved as free
// and freed in gDaySlots too; a booking whose text merely contains those
// words is kept. False when nothing was written: an invalid team, a year
// folder that is gone (it is never made again here) or a failed write.
bool SaveTeamDay(Program& program, QDate date, const QString& team);
// The same for slots the caller holds, stored as they are: no text is freed
// for what it says (a customer may be named "Acme - Contract Event"); the
// board, which lays the overlay, frees its rows by position before it saves.
// gDaySlots is left alone.
bool SaveTeamDay(Program& program, QDate date, const QString& team, const DaySlots& slots);

// The day files of one team read one after another, for the month calendar
// and the blocked-days search. Each day's file is opened by its name as
// written in the team folder, which is found once per year; a day missing
// under that name is looked for in one listing of the folder, so a missing
// day costs the failed open. Reads as ReadDaySchedule does, whatever
// the letter case of the stored names; makes no folder and sets no globals.
class TeamDayReader
{
public:
    TeamDayReader(Program& program, int team);
    ~TeamDayReader();
    TeamDayReader(const TeamDayReader&) = delete;
    TeamDayReader& operator=(const TeamDayReader&) = delete;
    // The day's slots; nothing when its file is there but cannot be read. A
    // missing file, team folder or year folder is a free day.
    std::optional<DaySlots> read(QDate date);

private:
    void closeFolder();

    Program& m_program;
    int m_team;
    int m_year = std::numeric_limits<int>::min();
    // The team folder of m_year, resolved; empty when it is no folder.
    QString m_folder;
    // Which days of the year have a file in it in some spelling ("12.TXT"
    // for day 12), listed once a day was missing as written.
    std::optional<std::vector<bool>> m_listing;
    // m_folder opened, where the system allows it; -1 when not open.
    int m_folderFd = -1;
};

// The file format itself, for the windows that write team-day files of their
// own. Reading takes one line per slot, strips one surrounding pair of double
// quotes and also accepts a bare line; an empty line is a free slot; a
// missing file is a free day, and a file that is there but cannot be read
// gives nothing. gDaySlots is left alone. Writing puts each text in double
// quotes (a double quote inside becomes a single one), never makes a missing
// folder and never replaces a file that is there but cannot be read (its
// bookings are not known).
std::optional<DaySlots> ReadDaySchedule(const QString& path);
// Twelve kUnreadableSlot: a day whose file cannot be read, shown as such and
// never taken for free.
DaySlots UnreadableDay();
// The slots of a day file's bytes, as ReadDaySchedule reads them.
DaySlots DayScheduleFromBytes(QByteArrayView bytes);
QByteArray DayScheduleBytes(const DaySlots& slots);
bool WriteDaySchedule(const QString& path, const DaySlots& slots);

// Moves the date off a non-working day of the work week: with 5 a Saturday
// or Sunday becomes the Monday after, with 61 a Sunday the Monday, with 62 a
// Saturday the Sunday; 7 and unknown codes move nothing. Changes the date
// given and returns it.
QDate AdjustToWorkDay(QDate& date, int workWeek);

// Today, or tomorrow from 20:00 on. Callers pass it through AdjustToWorkDay.
QDate DefaultScheduleDate(const Clock& clock);

// Start-up: sets gYear and gDayOfYear from the clock, makes the current
// year's folder when it is missing, and from the 121st day of the year on
// removes last year's tree and makes next year's folders.
void InitYearFolders(Program& program);

// Makes the year's folder with one "Team#<n>" folder per team of gAssign,
// when the year folder does not exist; an existing one is left as it is.
// False when the year text is not four digits or a folder could not be made.
bool MakeYearFolders(Program& program, const QString& year);

// Removes the folder of the year before gYear: every "Team#<digits>" folder in
// it is emptied of its files and removed, then the year folder. Anything
// else found there is left alone, and then the year folder stays; start-up
// goes on all the same. True when last year's folder is gone.
bool RemovePreviousYearFolders(Program& program);

// Makes the folders of a year later than gYear (MakeYearFolders); earlier or
// the same year: nothing. False only when folders were needed and could not
// be made.
bool CheckScheduleYear(Program& program, int year);

// Start-up: deletes the current year's team-day files, for every team of
// gAssign, from the day stored in PurgedDate.txt (day 1 when it is missing or
// holds no number) up to yesterday, stores yesterday's day of the year there,
// then purges the past meetings. Today is the clock's. A PurgedDate.txt that
// is there but cannot be read is said, and then neither days nor the file
// are touched; a purge date that cannot be stored is said too.
void PurgeOldSchedules(Program& program);

} // namespace DarivadiradUniqueRoutines
