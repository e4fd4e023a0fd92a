#include "platform/PlatformServices.h"

#include <QHash>

namespace {

// Placeholder until the Qt services land.
class MemoryLayouts final : public LayoutStore
{
public:
    QByteArray restore(const QString& appKey, const QString& window) const override
    {
        return m_store.value(appKey + '/' + window);
    }
    void save(const QString& appKey, const QString& window, const QByteArray& geometry) override
    {
        m_store.insert(appKey + '/' + window, geometry);
    }

private:
    QHash<QString, QByteArray> m_store;
};

} // namespace

PlatformServices PlatformServices::qt(const QString& programFolder)
{
    Q_UNUSED(programFolder);
    PlatformServices s;
    s.clock = std::make_unique<SystemClock>();
    s.layouts = std::make_unique<MemoryLayouts>();
    return s;
}
