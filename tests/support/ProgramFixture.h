#pragma once

#include "foundation/Program.h"
#include "support/FakeClock.h"
#include "support/FakeDesktop.h"
#include "support/FakeSingleInstance.h"
#include "support/ManualTimers.h"
#include "support/MemoryLayoutStore.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "widgets/ProgramForms.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// A fresh program folder in a temporary directory and a Program wired to the
// fakes: the clock at Monday 14 December 2026, 10:00; scripted dialogs; a
// recording printer writing its PDF files beside (not into) the program
// folder; layouts in memory; a recorded desktop; no other copy running; timers
// fired by the test; the real serial port (QtSerialPort) with no device on
// any port number until the test puts one there (setSerialDevices).
//
// The program's end is recorded instead of ending the process, and a modal
// window that the test did not expect fails the test (set a modal handler on
// program().forms() to play the user). TearDown fails the test when a scripted
// dialog answer was not used; a failed test keeps its folder and says where.
class ProgramFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    FakeClock& clock() { return *m_clock; }
    ScriptedDialogs& dialogs() { return *m_dialogs; }
    RecordingPrinter& printer() { return *m_printer; }
    MemoryLayoutStore& layouts() { return *m_layouts; }
    FakeDesktop& desktop() { return *m_desktop; }
    FakeSingleInstance& instance() { return *m_instance; }
    ManualTimers& timers() { return *m_timers; }
    Program& program() { return *m_program; }
    SerialPort& serial() { return m_program->serial(); }

    // Which device each port number opens from now on, e.g. FakeModem::onPort;
    // an empty result (and an empty function) means no device.
    void setSerialDevices(std::function<QString(int)> deviceFor)
    {
        m_serialDevices = std::move(deviceFor);
    }

    // The program folder (absolute, no trailing separator).
    const QString& folder() const { return m_folder; }
    // folder() + "/" + relative; relative may start with "/" or "\".
    QString path(const QString& relative) const;
    // Files of the program folder, by relative name.
    void put(const QString& relative, const QByteArray& content)
    {
        TestFiles::put(path(relative), content);
    }
    QByteArray get(const QString& relative) const { return TestFiles::get(path(relative)); }
    bool isFile(const QString& relative) const { return TestFiles::isFile(path(relative)); }

    // The code the program ended with, if it ended.
    std::optional<int> endCode() const { return m_endCode; }
    bool terminated() const { return m_endCode.has_value(); }

    // Lets queued work happen as the event loop would after a handler: queued
    // calls run (a press that opens a modal window), the queued Activate runs,
    // unloaded windows are deleted.
    void settle();

    // As a person goes from the start window: the menu shown, its entry n
    // clicked, which opens the customer window (its first opening builds the
    // billing file, whose message is confirmed), and the customer shown there
    // chosen with Select, which opens the entry's own window. The menu is
    // shown again whenever the program goes back to it. False (the test
    // failed) when a window was not there to act on.
    bool chooseCustomerFromMenu(int entry);

    // Fails the test (non-fatally) for every scripted answer left unused,
    // then forgets the script.
    void checkScriptUsed();

    // True for a fixture whose program prints through the program's own
    // printer dialog and printer (QtDialogs, PainterPrinter on a QPrinter), as
    // a person prints to PDF files; dialogs() and printer() are then not
    // there, and every box is real.
    virtual bool realPrinting() const { return false; }

private:
    QTemporaryDir m_tmp;
    QString m_folder;
    FakeClock* m_clock = nullptr;
    ScriptedDialogs* m_dialogs = nullptr;
    RecordingPrinter* m_printer = nullptr;
    MemoryLayoutStore* m_layouts = nullptr;
    FakeDesktop* m_desktop = nullptr;
    FakeSingleInstance* m_instance = nullptr;
    ManualTimers* m_timers = nullptr;
    std::function<QString(int)> m_serialDevices;
    std::unique_ptr<Program> m_program;
    std::optional<int> m_endCode;
};
