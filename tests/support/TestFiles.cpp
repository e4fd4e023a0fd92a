/*
 * Small file helpers for tests, reporting failures through Google Test.
 */
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace TestFiles {

void put(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // An ASSERT here returns from put only, so the caller carries on after the failure is
    // recorded; a short write counts as a failure too.
    ASSERT_EQ(file.write(content), content.size()) << path.toStdString();
}

QByteArray get(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

} // namespace TestFiles
