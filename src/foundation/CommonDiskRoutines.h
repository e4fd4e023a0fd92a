#pragma once

#include <QString>

// The program's one layer over the file system.
class CommonDiskRoutines
{
public:
    explicit CommonDiskRoutines(QString programFolder) : m_folder(std::move(programFolder)) {}
    const QString& programFolder() const { return m_folder; }

private:
    QString m_folder;
};
