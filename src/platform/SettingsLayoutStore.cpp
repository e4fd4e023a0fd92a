/*
 * Keeps each window's geometry under the key "<window>/geometry" in the INI file that fileFor
 * names for an application key.
 */
#include "platform/SettingsLayoutStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString GeometryKey = QStringLiteral("/geometry");

} // namespace

SettingsLayoutStore::SettingsLayoutStore(QString configFolder) : m_folder(std::move(configFolder))
{
    // An empty folder falls back to the user's general configuration location.
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString SettingsLayoutStore::fileFor(const QString& appKey) const
{
    // For the key "Calls" this gives "<folder>/Calls/Calls.ini".
    return QDir(m_folder).filePath(appKey + QLatin1Char('/') + appKey + QStringLiteral(".ini"));
}

QByteArray SettingsLayoutStore::restore(const QString& appKey, const QString& window) const
{
    const QSettings settings(fileFor(appKey), QSettings::IniFormat);
    // A missing file or key yields an empty QVariant, so the result is an empty byte array.
    return settings.value(window + GeometryKey).toByteArray();
}

void SettingsLayoutStore::save(const QString& appKey, const QString& window,
                               const QByteArray& geometry)
{
    QSettings settings(fileFor(appKey), QSettings::IniFormat);
    settings.setValue(window + GeometryKey, geometry);
    // Writes the file before returning.
    settings.sync();
}
