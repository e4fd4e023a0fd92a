#include "platform/PlatformServices.h"

#include "platform/LockFileInstance.h"
#include "platform/PainterPrinter.h"
#include "platform/QtDesktop.h"
#include "platform/QtDialogs.h"
#include "platform/QtSerialPort.h"
#include "platform/QtTimers.h"
#include "platform/SettingsLayoutStore.h"

PlatformServices PlatformServices::qt(const QString& programFolder)
{
    PlatformServices s;
    s.clock = std::make_unique<SystemClock>();
    s.dialogs = std::make_unique<QtDialogs>();
    s.printer = std::make_unique<PainterPrinter>();
    s.desktop = std::make_unique<QtDesktop>();
    s.layouts = std::make_unique<SettingsLayoutStore>();
    s.instance = std::make_unique<LockFileInstance>(programFolder);
    s.timers = std::make_unique<QtTimers>();
    s.serial = std::make_unique<QtSerialPort>();
    return s;
}
