/*
 * Keeps layouts in one hash keyed "appKey/window", with per-key counters for saves and restores.
 * The query helpers take the window first and the appKey last, reversed from restore and save.
 */
#include "support/MemoryLayoutStore.h"

QByteArray MemoryLayoutStore::restore(const QString& appKey, const QString& window) const
{
    // Counted even when nothing is stored under the key; value() then returns an empty QByteArray.
    ++m_restores[key(appKey, window)];
    return m_store.value(key(appKey, window));
}

void MemoryLayoutStore::save(const QString& appKey, const QString& window,
                             const QByteArray& geometry)
{
    m_store.insert(key(appKey, window), geometry);
    ++m_saves[key(appKey, window)];
    m_saveLog << key(appKey, window);
}

void MemoryLayoutStore::put(const QString& appKey, const QString& window,
                            const QByteArray& geometry)
{
    // Overwrites like save but leaves the save counters and the save log untouched.
    m_store.insert(key(appKey, window), geometry);
}

bool MemoryLayoutStore::has(const QString& window, const QString& appKey) const
{
    return m_store.contains(key(appKey, window));
}

QByteArray MemoryLayoutStore::stored(const QString& window, const QString& appKey) const
{
    return m_store.value(key(appKey, window));
}

int MemoryLayoutStore::saves(const QString& window, const QString& appKey) const
{
    return m_saves.value(key(appKey, window));
}

int MemoryLayoutStore::restores(const QString& window, const QString& appKey) const
{
    return m_restores.value(key(appKey, window));
}
