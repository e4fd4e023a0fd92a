#pragma once

#include <QByteArray>
#include <QString>

// Window sizes and positions, kept per window under an application key
// ("VorlanDispatcher" for most windows). Not data files: never backed up.
// The application key of the program's own windows, and of its other
// settings kept beside their layouts.
inline constexpr char kProgramLayoutKey[] = "VorlanDispatcher";

class LayoutStore
{
public:
    virtual ~LayoutStore() = default;
    virtual QByteArray restore(const QString& appKey, const QString& window) const = 0;
    virtual void save(const QString& appKey, const QString& window, const QByteArray& geometry) = 0;
};
