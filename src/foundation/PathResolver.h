#pragma once

#include <QString>
#include <QStringView>

// Turns the program's relative names ("/Slips.txt", "\UnScheduledSlips.txt",
// "/AuxFiles/") into paths under the program folder. The names were written
// for a file system that ignores letter case and takes either separator, and
// the same file is named in several spellings; here each component finds an
// existing entry whatever its case, and a new one takes the spelling given.
class PathResolver
{
public:
    explicit PathResolver(QString programFolder);

    const QString& folder() const { return m_folder; }
    // "." and ".." components are dropped: no name leaves the program folder.
    QString resolve(QStringView name) const;

private:
    QString m_folder;
};
