#pragma once

#include <QByteArray>
#include <QString>

// Files as a test lays them out and reads them back, by full path.
namespace TestFiles {

// Writes the bytes, making the folders above; fails the test when it cannot.
void put(const QString& path, const QByteArray& content);
// The file's bytes, or "<missing>" so a comparison names the problem.
QByteArray get(const QString& path);
bool isFile(const QString& path);

} // namespace TestFiles
