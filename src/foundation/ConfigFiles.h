#pragma once

#include <QStringList>

class Program;

// The business's configuration in the program folder: the settings file,
// MyBusinessData.txt, Assignto.txt and ProblemCode.txt, all in written lines.
//
// Loaders take every missing or unreadable value as its default and never
// fail; a file they need is restored from the Backup folder first when it is
// missing. Writers answer false when the file could not be written, and then
// the file on disk is as it was.
namespace DarivadiradUniqueRoutines {

// The settings file into the shared settings and the configuration. Out of
// range values are brought back into range: a start hour other than 7 is 8, an
// unknown work week is 5, and the colour, slip-style and paper-size switches
// are ticked for any stored value other than 0. Under continuous slip numbers
// the next number is loaded too.
void LoadSettings(Program& program);
// Writes the nine settings, then stores the next continuous slip number
// (SaveSlipNo, which may refuse it and set the configuration's slipError) or
// starts the daily numbering again (LoadSlipCounter). A slip error left from
// an earlier save is cleared first. False when a file could not be written; a
// refused slip number shows only in slipError.
bool SaveSettings(Program& program);

// MyBusinessData.txt into gBusiness and, through BuildBusiness, into the
// configuration's business boxes. A missing file changes nothing.
void LoadBusinessData(Program& program);
// The business boxes of the configuration from gBusiness.
void BuildBusiness(Program& program);
// gBusiness from the business boxes, then MyBusinessData.txt from gBusiness.
// Its backup copy is kept.
bool SaveBusiness(Program& program);

// Assignto.txt into gAssign: element 0 "populated" (the file exists, even
// when empty) or "empty" (it does not), then the team names in team-number
// order.
void LoadAssignments(Program& program);
// Assignto.txt from the configuration's team list, in list order. gAssign is
// left alone: every caller loads the file back with LoadAssignments.
bool SaveAssignments(Program& program);
// The configuration's team list from gAssign. This is the one shared team
// list: the board, the blocked-days and the recurring-events windows fill
// their own lists from gAssign when they load or become active (the
// blocked-days list with "All Assignments" after the names).
void FillAssignmentLists(Program& program);

// ProblemCode.txt into the configuration's problem list, in file order. The
// board's reason list is filled from the same list. A missing file (without a
// backup copy) leaves the list as it is.
void LoadProblemCodes(Program& program);
// ProblemCode.txt from the configuration's problem list (the setup's writer).
bool SaveProblems(Program& program);
// ProblemCode.txt from the board's reason list, which keeps itself sorted.
// Unlike the setup's writer it keeps the backup copy until the exit backup.
bool SaveProblemCodes(Program& program, const QStringList& cboService);

// True when the program can start its work: Assignto.txt with at least one
// team, MyBusinessData.txt, ProblemCode.txt with at least one problem code
// and the settings file, tested in that order. It stops at the first that
// fails, so the files after it are not restored from the Backup folder by
// this call. Reads the lists without changing any loaded state.
bool SetupFilesExist(Program& program);
// The same test, naming for the user the first of those files that is
// missing or holds no entry; empty when all are there.
QString MissingSetupFile(Program& program);

} // namespace DarivadiradUniqueRoutines
