/*
 * Installs the supplied contract template only when none is present, first making the contracts
 * folder.
 */
#include "customers/GenericContract.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/SafeFile.h"

bool GenericContract::Install(CommonDiskRoutines& disk)
{
    if (disk.FileIsPresent(QString::fromLatin1(kTemplate)))
        return true;
    if (!disk.MakeAppFolder(QString::fromLatin1(kFolder)))
        return false;
    return SafeFile::write(disk.Resolve(QString::fromLatin1(kTemplate)), templateBytes());
}
