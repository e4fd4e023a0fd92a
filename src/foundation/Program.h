#pragma once

#include "foundation/CommonDiskRoutines.h"
#include "foundation/Configuration.h"
#include "foundation/DarivadiradVariables.h"
#include "foundation/ItemCatalogue.h"
#include "platform/PlatformServices.h"

#include <functional>
#include <memory>

class FormRegistry;

// One running program: its folder, its platform services, its shared state and
// its windows. One per process, and one per test.
class Program
{
public:
    Program(const QString& programFolder, PlatformServices services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const QString& programFolder() const { return m_folder; }

    Clock& clock() const { return *m_services.clock; }
    Dialogs& dialogs() const { return *m_services.dialogs; }
    Printer& printer() const { return *m_services.printer; }
    Desktop& desktop() const { return *m_services.desktop; }
    LayoutStore& layouts() const { return *m_services.layouts; }
    SingleInstance& instance() const { return *m_services.instance; }
    Timers& timers() const { return *m_services.timers; }
    SerialPort& serial() const { return *m_services.serial; }

    CommonDiskRoutines& disk() { return m_disk; }
    DarivadiradVariables& vars() { return m_vars; }
    Configuration& config() { return m_config; }
    ItemCatalogue& items() { return m_items; }
    FormRegistry& forms() { return *m_forms; }

    // The program's window of type T, loaded hidden on first use. Every window
    // class takes the Program in its constructor. Defined in
    // widgets/ProgramForms.h, which the code that uses windows includes, so
    // the data code that includes this header never reaches QtWidgets.
    template <class T> T& form();

    // How the process ends; tests replace it to watch the end.
    void setTerminate(std::function<void(int)> terminate) { m_terminate = std::move(terminate); }
    void terminate(int code) { m_terminate(code); }

    // Shows the start-up menu. Feature windows return to it this way, since
    // the menu belongs to the application layer above them; until start-up
    // installs it, returning to the menu does nothing.
    void setShowMenu(std::function<void()> showMenu) { m_showMenu = std::move(showMenu); }
    void ShowMenu()
    {
        if (m_showMenu)
            m_showMenu();
    }

    // The program's end (EndProgram), for the windows below the application
    // layer that end the program themselves; start-up installs it.
    void setEndProgram(std::function<void()> end) { m_endProgram = std::move(end); }
    void EndProgram()
    {
        if (m_endProgram)
            m_endProgram();
    }

private:
    QString m_folder;
    PlatformServices m_services;
    CommonDiskRoutines m_disk;
    DarivadiradVariables m_vars;
    Configuration m_config;
    ItemCatalogue m_items;
    std::unique_ptr<FormRegistry> m_forms;
    std::function<void(int)> m_terminate;
    std::function<void()> m_showMenu;
    std::function<void()> m_endProgram;
};
