/*
 * Builds a Program on a folder as the real start-up would, but on fake services, and copies
 * folders so a test can keep the state a crash would leave. fakeServices hands back a raw pointer
 * to the scripted dialogs while the services take ownership of them. startAgain then moves those
 * services into the Program, so the pointer stays good as long as the Program lives.
 */
#include "support/StartAgain.h"

#include "app/VorlanMasterModule.h"
#include "support/FakeClock.h"
#include "support/FakeDesktop.h"
#include "support/FakeSingleInstance.h"
#include "support/ManualTimers.h"
#include "support/MemoryLayoutStore.h"
#include "support/RecordingPrinter.h"
#include "widgets/ProgramForms.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

PlatformServices fakeServices(const QString& folder, const QDateTime& now,
                              ScriptedDialogs*& dialogs)
{
    PlatformServices services;
    services.clock = std::make_unique<FakeClock>(now);
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    services.dialogs = std::move(scripted);
    // The PDF lies beside the folder, not inside it: a folder /tmp/run prints to
    // /tmp/run.print.pdf.
    services.printer = std::make_unique<RecordingPrinter>(folder + QStringLiteral(".print.pdf"));
    services.layouts = std::make_unique<MemoryLayoutStore>();
    services.desktop = std::make_unique<FakeDesktop>();
    services.instance = std::make_unique<FakeSingleInstance>();
    services.timers = std::make_unique<ManualTimers>();
    return services;
}

StartedAgain startAgain(const QString& folder, const QDateTime& now)
{
    StartedAgain started;
    PlatformServices services = fakeServices(folder, now, started.dialogs);
    started.program = std::make_unique<Program>(folder, std::move(services));
    Program& program = *started.program;
    // Terminate and show-menu do nothing, and any modal window fails the test and is hidden, so no
    // call waits on a person.
    program.setTerminate([](int) {});
    program.setShowMenu([] {});
    program.forms().setModalHandler([](Form& form) {
        ADD_FAILURE() << "unexpected modal window " << form.formName().toStdString();
        form.Hide();
    });
    // Start-up's repairs first, as Main does them.
    VorlanMasterModule::RepairAfterCrash(program);
    VorlanMasterModule::InitApplication(program);
    return started;
}

bool copyFolder(const QString& from, const QString& to)
{
    // An existing target is removed first, so nothing from an earlier copy survives. The first
    // failure returns false and may leave a partial copy.
    if (QFileInfo::exists(to) && !QDir(to).removeRecursively())
        return false;
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}
