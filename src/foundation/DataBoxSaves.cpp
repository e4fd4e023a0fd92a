/*
 * Brackets a save of one account's data boxes with a note file naming its folder. begin writes the
 * name as one line, and end deletes the note. removeStrays, run at start-up, follows a surviving
 * note to the six box folders to clear leftover temporary files, then deletes the note.
 */
#include "foundation/DataBoxSaves.h"

#include "foundation/AccountNames.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/PlainLines.h"
#include "foundation/SafeFile.h"

namespace DataBoxSaves {

// For folder "ABC" and box 2 this gives "/AuxFiles/ABC/AuxFile2".
QString boxFolder(const QString& folderName, int box)
{
    return QStringLiteral("/AuxFiles/") + folderName + QStringLiteral("/AuxFile") +
           QString::number(box);
}

bool begin(CommonDiskRoutines& disk, const QString& folderName)
{
    return disk.RewriteKeepingBackup(QString::fromLatin1(kNoteFile),
                                     PlainLines::write({folderName}));
}

void end(CommonDiskRoutines& disk)
{
    disk.KillFile(QString::fromLatin1(kNoteFile));
}

int removeStrays(CommonDiskRoutines& disk)
{
    const QString note = QString::fromLatin1(kNoteFile);
    if (!disk.FileIsPresent(note))
        return 0;
    const std::optional<QByteArray> content = disk.ReadFile(note);
    if (!content)
        return 0;
    const QStringList lines = PlainLines::read(*content);
    int removed = 0;
    // The name went through the account-name check when it was written; a
    // note changed since is not followed out of AuxFiles.
    if (!lines.isEmpty() && AccountNames::folderNameFor(lines.front()) == lines.front()) {
        for (int box = 0; box < kBoxes; ++box)
            removed +=
                SafeFile::removeStrayTemporaries(disk.Resolve(boxFolder(lines.front(), box)));
    }
    // Deleted even when the name failed the check, so a bad note is not read again.
    disk.KillFile(note);
    return removed;
}

} // namespace DataBoxSaves
