/*
 * Builds the Qt platform services. The printer is made beside the layout store so that it can keep
 * the folder printed to last in the program's layout settings file.
 */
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
    auto layouts = std::make_unique<SettingsLayoutStore>();
    auto printer = std::make_unique<PainterPrinter>();
    // Runs before the store is moved into the struct, since the moved-from layouts pointer is null
    // afterwards.
    printer->keepLastFolderIn(layouts->fileFor(QString::fromLatin1(kProgramLayoutKey)));
    s.printer = std::move(printer);
    s.desktop = std::make_unique<QtDesktop>();
    s.layouts = std::move(layouts);
    s.instance = std::make_unique<LockFileInstance>(programFolder);
    s.timers = std::make_unique<QtTimers>();
    s.serial = std::make_unique<QtSerialPort>();
    return s;
}
