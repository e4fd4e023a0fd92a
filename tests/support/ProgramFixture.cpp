/*
 * Builds each test's world: a program folder inside a temporary directory and a Program whose
 * services are the fakes. The fakes stay reachable through raw pointers after their ownership
 * moves into the program. When realPrinting() is true, the real dialog and printer take the place
 * of the fakes, and those two pointers are nulled. TearDown checks the dialog script, shuts the
 * program down, and keeps the directory when the test failed. settle() and
 * chooseCustomerFromMenu() drive the program the way events and a person would.
 */
#include "support/ProgramFixture.h"

#include "app/frmStartup.h"
#include "customers/frmCustomer.h"
#include "platform/ClickableLabel.h"
#include "platform/Form.h"
#include "platform/PainterPrinter.h"
#include "platform/QtDialogs.h"
#include "platform/QtSerialPort.h"

#include "support/UserInput.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPushButton>

#include <iostream>

void ProgramFixture::SetUp()
{
    // ASSERT_TRUE ends SetUp on failure, and gtest then skips the test body.
    ASSERT_TRUE(m_tmp.isValid());
    m_folder = m_tmp.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(m_folder));

    PlatformServices services;
    auto clock = std::make_unique<FakeClock>(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    auto dialogs = std::make_unique<ScriptedDialogs>();
    auto printer = std::make_unique<RecordingPrinter>(m_tmp.filePath(QStringLiteral("print.pdf")));
    auto layouts = std::make_unique<MemoryLayoutStore>();
    auto desktop = std::make_unique<FakeDesktop>();
    auto instance = std::make_unique<FakeSingleInstance>();
    auto timers = std::make_unique<ManualTimers>();
    // The pointers are taken before the moves below, and they stay valid only while m_program
    // lives.
    m_clock = clock.get();
    m_dialogs = dialogs.get();
    m_printer = printer.get();
    m_layouts = layouts.get();
    m_desktop = desktop.get();
    m_instance = instance.get();
    m_timers = timers.get();
    services.clock = std::move(clock);
    if (realPrinting()) {
        services.dialogs = std::make_unique<QtDialogs>();
        services.printer = std::make_unique<PainterPrinter>();
        // The unused fakes are freed when SetUp returns, so their pointers are cleared rather than
        // left dangling.
        m_dialogs = nullptr;
        m_printer = nullptr;
    } else {
        services.dialogs = std::move(dialogs);
        services.printer = std::move(printer);
    }
    services.layouts = std::move(layouts);
    services.desktop = std::move(desktop);
    services.instance = std::move(instance);
    services.timers = std::move(timers);
    // The real port code, so tests reach a pseudo-terminal modem through the
    // same QSerialPort calls the program makes on a real device.
    services.serial = std::make_unique<QtSerialPort>(
        [this](int port) { return m_serialDevices ? m_serialDevices(port) : QString(); });

    m_program = std::make_unique<Program>(m_folder, std::move(services));
    m_program->setTerminate([this](int code) { m_endCode = code; });
    m_program->forms().setModalHandler([](Form& form) {
        ADD_FAILURE() << "unexpected modal window " << form.formName().toStdString();
        form.Hide();
    });
}

void ProgramFixture::TearDown()
{
    if (m_dialogs)
        checkScriptUsed();
    m_program.reset();
    // Read after the reset, so failures raised while the program shuts down also keep the files.
    if (HasFailure()) {
        m_tmp.setAutoRemove(false);
        std::cerr << "test files kept in " << m_tmp.path().toStdString() << '\n';
    }
}

QString ProgramFixture::path(const QString& relative) const
{
    // Example: "\data\a.txt" becomes "data/a.txt" and then folder + "/data/a.txt", while "" or "/"
    // gives the folder itself.
    QString rest = relative;
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return rest.isEmpty() ? m_folder : m_folder + QLatin1Char('/') + rest;
}

void ProgramFixture::settle()
{
    // Queued calls first: a press whose handler opens a modal window runs it
    // from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    m_program->forms().processPendingActivations();
    // Unloaded windows are deleted only after the queued activations have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ProgramFixture::chooseCustomerFromMenu(int entry)
{
    program().setShowMenu([this] { program().form<frmStartup>().Show(); });
    frmStartup& menu = program().form<frmStartup>();
    menu.Show();
    settle();
    // Scripted before the click, since the click opens the customer window, whose first opening
    // shows this message.
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Your Billing Information File will be Built"));
    EXPECT_TRUE(UserInput::click(menu.lblSub[entry]));
    settle();
    frmCustomer& customers = program().form<frmCustomer>();
    EXPECT_TRUE(customers.isVisible()) << "menu entry " << entry;
    // Stops here rather than pressing a button on a hidden window.
    if (!customers.isVisible())
        return false;
    EXPECT_TRUE(UserInput::click(customers.cmdCustomer[1]));
    settle();
    EXPECT_FALSE(customers.isVisible());
    return !customers.isVisible();
}

void ProgramFixture::checkScriptUsed()
{
    EXPECT_TRUE(m_dialogs->scriptUsed())
        << "scripted dialog answers were left unused: "
        << m_dialogs->unusedScript().join(QStringLiteral("; ")).toStdString();
    // Clearing stops a later call, such as the one in TearDown, from reporting the same answers
    // again.
    m_dialogs->clear();
}
