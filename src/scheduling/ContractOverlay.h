#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <vector>

class Program;

// Contract events laid over a team's day on the booking screens: each
// contract customer's current visit (ContractInfo.txt, kept by the customer
// window and a sibling contract-scheduling program) takes its start hour and
// the extra hours its service asks for (Services.txt). Shown only, never
// stored: the slots are given back as free when the day is saved.
namespace ContractOverlay {

inline const QString kContractInfoFile = QStringLiteral("/ContractInfo.txt");
inline const QString kServicesFile = QStringLiteral("/Services.txt");

// The fields of a contract record the overlay reads.
struct ContractEvent
{
    QString ServiceName;
    QString TeamName;
    QDate EventDate;
    QString StartTime;
    QString Name;
};

// The contract events of that date and team (trimmed team name) in the bytes
// of ContractInfo.txt; a short last record is read as far as it goes.
std::vector<ContractEvent> EventsFor(const QByteArray& contractInfo, QDate date,
                                     const QString& teamName);

// The grid row (3..11) of a start time ("08:00" .. "05:00" first), or 0 for
// a start the grid has no row for ("06:00", "07:00" and anything else).
int StartRow(const QString& startTime);

// Extra rows after the start row for a service's hours code. The sibling
// program's codes 4 and above 28 (and negative ones) have no length of
// their own and keep the event to its start row.
int ExtraRows(int hoursCode);

// Lays the events of ContractInfo.txt for that date and team over the grid
// texts (rows 1..12; row 0 unused), marks the rows it took in overlay, and
// tells the user through the program's message boxes about an event that
// cannot be shown or cannot have its extra hours. Reads each file once.
void Place(Program& program, QDate date, const QString& teamName, std::array<QString, 13>& grid,
           std::array<bool, 13>& overlay);

} // namespace ContractOverlay
