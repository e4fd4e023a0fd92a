#pragma once

#include "platform/LayoutStore.h"

#include <QHash>
#include <QStringList>

// Window layouts in memory, counting every save and restore per window.
class MemoryLayoutStore final : public LayoutStore
{
public:
    static QString defaultKey() { return QStringLiteral("VorlanDispatcher"); }

    QByteArray restore(const QString& appKey, const QString& window) const override;
    void save(const QString& appKey, const QString& window, const QByteArray& geometry) override;

    // Stores a layout without counting it as a save.
    void put(const QString& appKey, const QString& window, const QByteArray& geometry);
    bool has(const QString& window, const QString& appKey = defaultKey()) const;
    QByteArray stored(const QString& window, const QString& appKey = defaultKey()) const;

    int saves(const QString& window, const QString& appKey = defaultKey()) const;
    int restores(const QString& window, const QString& appKey = defaultKey()) const;
    int totalSaves() const { return int(m_saveLog.size()); }
    // "appKey/window" of every save, in order.
    const QStringList& saveLog() const { return m_saveLog; }

private:
    static QString key(const QString& appKey, const QString& window)
    {
        return appKey + QLatin1Char('/') + window;
    }

    QHash<QString, QByteArray> m_store;
    QHash<QString, int> m_saves;
    mutable QHash<QString, int> m_restores;
    QStringList m_saveLog;
};
