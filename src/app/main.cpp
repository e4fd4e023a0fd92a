/*
 * Starts the Qt application and names it with its version. It then builds the platform services
 * for the executable's folder, swapping in HeadlessDialogs when the platform reports itself
 * headless, and hands a Program to VorlanMasterModule::Main before entering the event loop.
 */
#include "app/VorlanMasterModule.h"
#include "foundation/Program.h"
#include "foundation/ProgramName.h"
#include "platform/HeadlessDialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(kProgramName));
    QApplication::setApplicationVersion(QStringLiteral(DISPATCHER_VERSION));
    // Windows are hidden, never closed; the program ends only through
    // EndProgram.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString folder = QCoreApplication::applicationDirPath();
    PlatformServices services = PlatformServices::qt(folder);
    if (HeadlessDialogs::platformIsHeadless())
        services.dialogs = std::make_unique<HeadlessDialogs>();
    // Services are moved in after the dialogs choice, so the Program receives whichever dialogs
    // were settled on.
    Program program(folder, std::move(services));

    VorlanMasterModule::Main(program);
    return app.exec();
}
