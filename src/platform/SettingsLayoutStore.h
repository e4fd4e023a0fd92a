#pragma once

#include "platform/LayoutStore.h"

#include <QString>

// Window layouts in INI files in the user's configuration folder, one file per
// application key ("<config>/<appKey>/<appKey>.ini"), one group per window.
// They are not data: they stay out of the program folder and its backup.
class SettingsLayoutStore final : public LayoutStore
{
public:
    // configFolder empty: the user's configuration folder.
    explicit SettingsLayoutStore(QString configFolder = {});

    QByteArray restore(const QString& appKey, const QString& window) const override;
    void save(const QString& appKey, const QString& window, const QByteArray& geometry) override;

    QString fileFor(const QString& appKey) const;

private:
    QString m_folder;
};
