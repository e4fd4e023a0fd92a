/*
 * Fills one team's time grid for a day with the contract events stored in the fixed-length records
 * of the contract file. EventsFor picks that date's and team's records. StartRow maps an event's
 * start time to a grid row. ExtraRows maps a service's hours code to the number of further rows
 * the event covers. Place reads the files and writes each event's text into free rows of grid,
 * flagging them in overlay. It reports by message box any event it cannot place at its start row
 * or cannot extend over its extra rows.
 */
#include "scheduling/ContractOverlay.h"

#include "foundation/CustomerRecords.h"
#include "foundation/ItemRecords.h"
#include "foundation/OleDate.h"
#include "foundation/Program.h"
#include "foundation/RecordReader.h"
#include "foundation/TeamDayStore.h"

#include <QtEndian>

#include <optional>

namespace ContractOverlay {

namespace {

// The overlay reads five fields of each ContractInfo.txt record.
constexpr int kContractLength = ContractRecord::kLength;
constexpr FieldPlace kServiceName = PlaceOf(kContractRecordFields, &ContractRecord::ServiceName);
constexpr FieldPlace kTeamName = PlaceOf(kContractRecordFields, &ContractRecord::TeamName);
// Only the offset is needed: the date is read directly as an 8-byte little-endian double.
constexpr int kEventDateAt = PlaceOf(kContractRecordFields, &ContractRecord::EventDate).offset;
constexpr FieldPlace kStartTime = PlaceOf(kContractRecordFields, &ContractRecord::StartTime);
constexpr FieldPlace kName = PlaceOf(kContractRecordFields, &ContractRecord::Name);

// Reads one text field from a record by skipping to its offset with a fresh reader.
QString textAt(const QByteArray& record, FieldPlace field)
{
    RecordReader reader(record);
    reader.skip(field.offset);
    return reader.text(field.width);
}

// Appended to both of Place's messages about an event cut down to one row.
const QString kRecurringHint = QStringLiteral("Time will be set to 1 Hour\n"
                                              "Reset the Start Time or Hours required\n"
                                              "using Vorlan Recurring Services");

} // namespace

std::vector<ContractEvent> EventsFor(const QByteArray& contractInfo, QDate date,
                                     const QString& teamName)
{
    std::vector<ContractEvent> events;
    const QString team = teamName.trimmed();
    // The day's whole number first, straight from the bytes: most of the
    // customers' visits are on other days, and the file grows with them.
    const double day = OleDate::fromDate(date);
    // A trailing short record is still visited, and mid then returns only the bytes that remain.
    for (qsizetype at = 0; at < contractInfo.size(); at += kContractLength) {
        // A record too short to hold the whole date skips this quick test and goes straight to the
        // full check.
        if (at + kEventDateAt + 8 <= contractInfo.size()) {
            const double stored =
                qFromLittleEndian<double>(contractInfo.constData() + at + kEventDateAt);
            // Keeps only values in [day, day + 1). A NaN fails both comparisons and is skipped as
            // well.
            if (!(stored >= day && stored < day + 1))
                continue;
        }
        const QByteArray record = contractInfo.mid(at, kContractLength);
        RecordReader dateReader(record);
        dateReader.skip(kEventDateAt);
        // Confirms the match with the reader's own date decoding, which is the test that decides.
        if (dateReader.dateValue() != date)
            continue;
        // The record's team text must equal the trimmed team name exactly.
        if (textAt(record, kTeamName) != team)
            continue;
        // The event carries the trimmed argument as its team, not the record's text.
        events.push_back({textAt(record, kServiceName), team, date, textAt(record, kStartTime),
                          textAt(record, kName)});
    }
    return events;
}

int StartRow(const QString& startTime)
{
    static const char* const labels[9] = {"08:00", "09:00", "10:00", "11:00", "01:00",
                                          "02:00", "03:00", "04:00", "05:00"};
    const QString start = startTime.left(5);
    // Only the first five characters count. "01:00 PM" matches index 4 and gives row 7, and
    // "08:00" gives row 3. Rows 0 to 2 and row 12 are never start rows.
    for (int i = 0; i < 9; ++i) {
        if (start == QLatin1String(labels[i]))
            return i + 3;
    }
    // 0 means the start time is on no row, and Place then skips the event.
    return 0;
}

int ExtraRows(int hoursCode)
{
    // Codes up to 4 add no row. 5 to 8 add 1, 9 to 12 add 2, 13 to 16 add 3, 17 to 20 add 5, 21 to
    // 24 add 6 and 25 to 28 add 7. Above 28 the result is 0 again.
    if (hoursCode < 4)
        return 0;
    if (hoursCode == 4)
        return 0;
    if (hoursCode <= 8)
        return 1;
    if (hoursCode <= 12)
        return 2;
    if (hoursCode <= 16)
        return 3;
    if (hoursCode <= 20)
        return 5;
    if (hoursCode <= 24)
        return 6;
    if (hoursCode <= 28)
        return 7;
    return 0;
}

void Place(Program& program, QDate date, const QString& teamName, std::array<QString, 13>& grid,
           std::array<bool, 13>& overlay)
{
    using DarivadiradUniqueRoutines::kFreeSlot;
    CommonDiskRoutines& disk = program.disk();
    Dialogs& dialogs = program.dialogs();
    // Without the contract file, the grid and overlay are left untouched.
    if (!disk.FileExistsOrRestore(kContractInfoFile))
        return;
    // A failed read gives an empty array, so no events are found.
    const QByteArray contracts = disk.ReadFile(kContractInfoFile).value_or(QByteArray());
    const std::vector<ContractEvent> events = EventsFor(contracts, date, teamName);
    if (events.empty())
        return;

    // Services.txt is read once, and only when an event needs it.
    std::optional<QByteArray> services;
    // Without a services file the cached array is empty, so every lookup gives nullopt and each
    // event keeps only its start row.
    auto hoursCodeOf = [&](const QString& service) -> std::optional<int> {
        if (!services)
            services = disk.FileExistsOrRestore(kServicesFile)
                           ? disk.ReadFile(kServicesFile).value_or(QByteArray())
                           : QByteArray();
        // Only whole records are read. The first record whose trimmed description matches wins.
        for (qsizetype at = 0; at + ServiceRecord::kLength <= services->size();
             at += ServiceRecord::kLength) {
            const ServiceRecord record =
                ServiceRecord::fromBytes(services->mid(at, ServiceRecord::kLength));
            if (record.Description.trimmed() == service)
                return record.HoursCode;
        }
        return std::nullopt;
    };

    // Events are placed in file order, so rows taken by an earlier event turn a later event at
    // that row into a conflict.
    for (const ContractEvent& event : events) {
        const int row = StartRow(event.StartTime);
        if (row == 0)
            continue;
        // A taken start row puts nothing of the event in the grid.
        if (grid[row] != kFreeSlot) {
            dialogs.MsgBox(QStringLiteral("A Contract Event is Scheduled for ") +
                               event.StartTime.left(5) +
                               QStringLiteral("\nIt cannot be displayed in the time grid\n"
                                              "A Service Call or Meeting is scheduled at this "
                                              "time\n"
                                              "Use Recurring Services to reschedule the Contract "
                                              "Event"),
                           MsgButtons::OK, MsgIcon::None, QStringLiteral("Scheduling Conflict"));
            continue;
        }
        const QString text = event.Name + DarivadiradUniqueRoutines::kContractEventSuffix;
        grid[row] = text;
        overlay[row] = true;

        // An unknown service leaves the event on its start row alone.
        const std::optional<int> code = hoursCodeOf(event.ServiceName.trimmed());
        if (!code)
            continue;
        int extra = ExtraRows(*code);
        // Row 11 with code 12 gives 2 extra rows, and 13 is past the last row, 12. The event then
        // keeps only its start row.
        if (row + extra > 12) {
            dialogs.Beep();
            dialogs.MsgBox(QStringLiteral("Not enough time remaining this day\n") + kRecurringHint);
            extra = 0;
        }
        // Every extra row is checked before any is written, so a block is either written in full
        // or not at all.
        for (int r = row + 1; r <= row + extra; ++r) {
            if (grid[r] != kFreeSlot) {
                dialogs.MsgBox(QStringLiteral("Not enough Slots available for Contract Event\n") +
                               kRecurringHint);
                extra = 0;
                break;
            }
        }
        for (int r = row + 1; r <= row + extra; ++r) {
            grid[r] = text;
            overlay[r] = true;
        }
    }
}

} // namespace ContractOverlay
