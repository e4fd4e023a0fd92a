#pragma once

#include <QString>

class CommonDiskRoutines;

// A customer's data boxes are six files in six folders of their own under
// AuxFiles, one set per account: far too many folders to list at each start
// for what a crash left of a safe write there. So the one account whose boxes
// are being saved is noted in the program folder first, and start-up looks
// only where the note points.
namespace DataBoxSaves {

inline constexpr char kNoteFile[] = "/DataBoxSave.txt";
inline constexpr int kBoxes = 6;

// "/AuxFiles/<folder name>/AuxFile<box>", box 0..5.
QString boxFolder(const QString& folderName, int box);

// Notes the account's folder before its boxes are written (crash-safely, and
// on the disk). False when the note could not be written; the save may go on,
// a crash then leaves its temporary files to the next save of the account.
bool begin(CommonDiskRoutines& disk, const QString& folderName);
// The boxes are written (or failed and were cleaned up): the note goes.
void end(CommonDiskRoutines& disk);

// Start-up: removes the temporary files an interrupted save left in the
// noted account's box folders, then the note. Returns how many went. A note
// that names no safe folder is removed with nothing else; one that cannot be
// read stays as it is.
int removeStrays(CommonDiskRoutines& disk);

} // namespace DataBoxSaves
