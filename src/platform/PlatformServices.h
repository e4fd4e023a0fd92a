#pragma once

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/LayoutStore.h"
#include "platform/Printer.h"
#include "platform/SerialPort.h"
#include "platform/SingleInstance.h"
#include "platform/Timers.h"

#include <memory>

// The program's whole view of the platform. The program runs on the Qt
// implementations (qt()); each test builds its own set from the fakes.
struct PlatformServices
{
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<Printer> printer;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<LayoutStore> layouts;
    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<Timers> timers;
    std::unique_ptr<SerialPort> serial;

    static PlatformServices qt(const QString& programFolder);
};
