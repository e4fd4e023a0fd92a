/*
 * Tests FormRegistry, which builds each Form type once on first use, runs its life-cycle handlers
 * in a fixed order, tracks the active window, and restores and saves layouts through a store.
 * Every window writes to the fixture's one shared log, so a test can compare the whole sequence of
 * handlers across windows. TestForm<N> gives each type its own name, frmA for 0 through frmM for
 * 12. afterHandler stands for the event loop's turn once a handler returns, when a queued Activate
 * runs. MemoryLayoutStore counts restores and saves per window, and WindowPlacement checks where
 * windows land on the test platform's screen.
 */
#include "platform/FormRegistry.h"
#include "platform/Form.h"
#include "platform/QtDialogs.h"
#include "support/MemoryLayoutStore.h"
#include "support/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window that writes each life-cycle event to a shared log as
// "<name>.<event>" and lets the test hook into its handlers.
class LoggingForm : public Form
{
public:
    LoggingForm(FormRegistry& registry, const QString& name, QStringList& log)
        : Form(registry, name), m_log(log)
    {
        ++constructed;
    }

    // Hooks a test sets; each runs inside its handler after the event has been logged.
    std::function<void()> onLoad, onActivate, onUnload;
    std::function<void(bool&, UnloadMode)> onQueryUnload;
    // Returned by layoutKey; clearing it makes the window keep no layout, as
    // WindowWithoutLayoutKeyKeepsNoLayout checks.
    QString key = QStringLiteral("VorlanDispatcher");
    // Counts every instance ever built, across all tests, so a test compares it with a value it
    // read earlier.
    static inline int constructed = 0;
    // Qt's own activation events, whatever the registry made of them.
    int qtActivations = 0;

    int count(const QString& event) const
    {
        // Counts only this window's entries, so several windows can share one log.
        return int(m_log.count(formName() + QLatin1Char('.') + event));
    }

protected:
    void Form_Load() override
    {
        add(QStringLiteral("Load"));
        if (onLoad)
            onLoad();
    }
    void Form_Activate() override
    {
        add(QStringLiteral("Activate"));
        if (onActivate)
            onActivate();
    }
    void Form_Deactivate() override { add(QStringLiteral("Deactivate")); }
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override
    {
        // The log tells a title-bar close (ControlMenu) apart from an unload started by code.
        add(mode == UnloadMode::Code ? QStringLiteral("QueryUnload(Code)")
                                     : QStringLiteral("QueryUnload(ControlMenu)"));
        // With no hook, the base Form decides whether to cancel; a hook that leaves cancel
        // untouched lets the unload go ahead.
        if (onQueryUnload)
            onQueryUnload(cancel, mode);
        else
            Form::Form_QueryUnload(cancel, mode);
    }
    void Form_Unload(bool& cancel) override
    {
        Q_UNUSED(cancel);
        add(QStringLiteral("Unload"));
        if (onUnload)
            onUnload();
    }
    QString layoutKey() const override { return key; }
    // Counts Qt's raw activation events, so tests can compare them with the Activate handler that
    // the registry chose to run.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            ++qtActivations;
        return Form::event(event);
    }

private:
    void add(const QString& event) { m_log << formName() + QLatin1Char('.') + event; }
    QStringList& m_log;
};

// Each N is a distinct type, which get and isLoaded key their instances by; the name is frm
// followed by the letter N places after A.
template <int N> class TestForm final : public LoggingForm
{
public:
    TestForm(FormRegistry& registry, QStringList& log)
        : LoggingForm(registry, QStringLiteral("frm%1").arg(QChar('A' + N)), log)
    {}
};
using FormA = TestForm<0>;
using FormB = TestForm<1>;
using FormC = TestForm<2>;
using ModalM = TestForm<12>;

class FormRegistryTest : public ::testing::Test
{
protected:
    template <class T> T& use()
    {
        // Returns the single loaded T, calling the factory only when none is loaded.
        return registry.get<T>([this] { return new T(registry, log); });
    }

    // What the event loop does after a handler returns.
    void afterHandler() { registry.processPendingActivations(); }

    // A program end as the program runs it from a title-bar close.
    void endProgramOnControlBox()
    {
        // Marking the program as ending before unloadAll makes every window's unload impossible to
        // cancel.
        registry.setControlBoxHandler([this] {
            ++controlBoxCalls;
            registry.setEnding(true);
            registry.unloadAll();
        });
    }

    // Declared before registry, so it is built first and destroyed after the registry that refers
    // to it.
    MemoryLayoutStore layouts;
    FormRegistry registry{layouts};
    QStringList log;
    int controlBoxCalls = 0;
};

// A second use returns the same instance without a second Load; the window starts hidden and its
// layout is restored exactly once.
TEST_F(FormRegistryTest, FirstUseLoadsOnceHiddenWithLayoutRestored)
{
    FormA& first = use<FormA>();
    FormA& again = use<FormA>();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(log, QStringList{"frmA.Load"});
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(registry.isLoaded<FormA>());
    EXPECT_FALSE(registry.isLoaded<FormB>());
    EXPECT_EQ(layouts.restores("frmA"), 1);
}

TEST_F(FormRegistryTest, LayoutIsRestoredBeforeLoad)
{
    {
        QWidget sized;
        sized.setGeometry(100, 120, 333, 222);
        // Stored under the key and name that FormA uses by default.
        layouts.put("VorlanDispatcher", "frmA", sized.saveGeometry());
    }
    QSize sizeAtLoad;
    registry.get<FormA>([this, &sizeAtLoad] {
        auto* form = new FormA(registry, log);
        form->onLoad = [form, &sizeAtLoad] { sizeAtLoad = form->size(); };
        return form;
    });
    // The stored 333 by 222 was already applied when Load ran.
    EXPECT_EQ(sizeAtLoad, QSize(333, 222));
}

// A Load that asks for its own window gets the instance being loaded, not a second build, so the
// registry must record the instance before calling Load.
TEST_F(FormRegistryTest, LoadThatUsesItsOwnWindowGetsTheSameInstance)
{
    FormA* inner = nullptr;
    FormA& outer = registry.get<FormA>([this, &inner] {
        auto* form = new FormA(registry, log);
        form->onLoad = [this, &inner] { inner = &use<FormA>(); };
        return form;
    });
    EXPECT_EQ(inner, &outer);
    EXPECT_EQ(outer.count("Load"), 1);
}

TEST_F(FormRegistryTest, ActivateRunsAfterTheShowingHandlerReturns)
{
    FormA& a = use<FormA>();
    a.Show();
    EXPECT_TRUE(a.isVisible());
    // Show makes the window visible at once but only queues its Activate.
    EXPECT_EQ(a.count("Activate"), 0) << "Activate must wait for the handler";
    afterHandler();
    EXPECT_EQ(a.count("Activate"), 1);
    EXPECT_EQ(registry.activeForm(), &a);

    // Showing the window that is already active queues nothing new.
    a.Show(); // already the active window
    afterHandler();
    EXPECT_EQ(a.count("Activate"), 1);
}

TEST_F(FormRegistryTest, TheEventLoopRunsTheQueuedActivate)
{
    FormA& a = use<FormA>();
    a.Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(a.count("Activate"), 1);
}

TEST_F(FormRegistryTest, ShowingAnotherWindowDeactivatesThePreviousOneFirst)
{
    FormA& a = use<FormA>();
    a.Show();
    afterHandler();
    log.clear();

    // The menu's pattern: show the next window, hide yourself.
    use<FormB>().Show();
    a.Hide();
    afterHandler();
    // Order of a switch: the new window loads, then the old one is deactivated, then the new one
    // activated, with both handlers running after the showing handler returns.
    EXPECT_EQ(log, (QStringList{"frmB.Load", "frmA.Deactivate", "frmB.Activate"}));

    log.clear();
    a.Show();
    afterHandler();
    EXPECT_EQ(log, (QStringList{"frmB.Deactivate", "frmA.Activate"}));
}

TEST_F(FormRegistryTest, ModalWindowClosingReactivatesItsOpener)
{
    FormA& a = use<FormA>();
    a.Show();
    afterHandler();
    registry.setModalHandler([](Form& modal) { modal.Hide(); });
    log.clear();

    // The modal handler runs inside ShowModal, so the opener's Deactivate and the modal window's
    // Activate and Deactivate are all logged before ShowModal returns.
    use<ModalM>().ShowModal();
    EXPECT_EQ(log,
              (QStringList{"frmM.Load", "frmA.Deactivate", "frmM.Activate", "frmM.Deactivate"}));
    afterHandler();
    EXPECT_EQ(log.last(), "frmA.Activate");
    // The log was cleared after a's first Activate, so 1 here is the reactivation alone.
    EXPECT_EQ(a.count("Activate"), 1);
    EXPECT_EQ(registry.activeForm(), &a);
}

TEST_F(FormRegistryTest, ModalWindowThatUnloadsItselfReactivatesItsOpener)
{
    FormA& a = use<FormA>();
    a.Show();
    afterHandler();
    registry.setModalHandler([](Form& modal) { modal.Unload(); });

    use<ModalM>().ShowModal();
    afterHandler();
    // The log was not cleared in this test, so 2 means the first Activate plus the reactivation.
    EXPECT_EQ(a.count("Activate"), 2);
    EXPECT_FALSE(registry.isLoaded<ModalM>());
    EXPECT_EQ(layouts.saves("frmM"), 1);
}

// The program's own modal loop: it ends when a handler inside the window
// hides or unloads it.
TEST_F(FormRegistryTest, ModalLoopEndsWhenTheWindowHidesOrUnloads)
{
    FormA& a = use<FormA>();
    a.Show();
    afterHandler();

    ModalM& modal = use<ModalM>();
    // A zero timer fires inside ShowModal's own loop, which is how a handler in the modal window
    // runs here.
    QTimer::singleShot(0, &modal, [&modal] {
        EXPECT_TRUE(modal.isModalShown());
        modal.Hide();
    });
    modal.ShowModal();
    EXPECT_FALSE(modal.isVisible());
    EXPECT_FALSE(modal.isModalShown());

    QTimer::singleShot(0, &modal, [&modal] { modal.Unload(); });
    // Hide leaves the window loaded, so this second ShowModal reuses the same instance.
    modal.ShowModal();
    EXPECT_FALSE(registry.isLoaded<ModalM>());
    // The handler never returned between the two, so the opener's Activate
    // runs once, after the second.
    QCoreApplication::processEvents();
    EXPECT_EQ(a.count("Activate"), 2);
}

TEST_F(FormRegistryTest, OtherWindowsCannotTakeTheActivationFromAModalWindow)
{
    FormA& a = use<FormA>();
    FormB& b = use<FormB>();
    a.Show();
    b.Show();
    afterHandler();
    // An activation forced onto the opener during the modal is ignored: the modal window stays
    // active and the opener logs no Activate.
    registry.setModalHandler([&](Form& modal) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&a, &activate);
        EXPECT_EQ(registry.activeForm(), &modal);
        modal.Hide();
    });
    use<ModalM>().ShowModal();
    EXPECT_EQ(a.count("Activate"), 0);
}

TEST_F(FormRegistryTest, ReturningFromAnotherApplicationDoesNotActivate)
{
    FormA& a = use<FormA>();
    a.Show();
    afterHandler();

    // Deactivate then activate on the same window, with no other program window in between, logs
    // neither handler.
    QEvent deactivate(QEvent::WindowDeactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&a, &deactivate);
    QCoreApplication::sendEvent(&a, &activate);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.count("Activate"), 1);
    EXPECT_EQ(a.count("Deactivate"), 0);
}

TEST_F(FormRegistryTest, SwitchingBetweenProgramWindowsActivates)
{
    FormA& a = use<FormA>();
    FormB& b = use<FormB>();
    a.Show();
    b.Show();
    afterHandler();
    ASSERT_EQ(registry.activeForm(), &b);
    log.clear();

    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers at once, so both handlers run without afterHandler.
    QCoreApplication::sendEvent(&a, &activate);
    EXPECT_EQ(log, (QStringList{"frmB.Deactivate", "frmA.Activate"}));
}

// A real message box under the offscreen platform: Qt hands the activation
// back to the program window when the box closes.
TEST_F(FormRegistryTest, ClosingAMessageBoxDoesNotActivate)
{
    FormA& a = use<FormA>();
    a.Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(a.count("Activate"), 1);

    const int qtActivationsBefore = a.qtActivations;
    bool boxSeen = false;
    QTimer closer;
    // Runs inside the box's own event loop and clicks OK once the box is the active modal widget.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxSeen = true;
            EXPECT_TRUE(UserInput::click(box->button(QMessageBox::Ok)));
        }
    });
    closer.start(0);
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.MsgBox("Saved."), MsgResult::OK);
    closer.stop();
    // A window manager gives the activation back to the window under the
    // box; the offscreen platform leaves that to us.
    if (!QApplication::activeWindow())
        a.activateWindow();
    QCoreApplication::processEvents();

    EXPECT_TRUE(boxSeen);
    // Qt's activation did reach the window, yet the registry logged no new Activate and no
    // Deactivate for it.
    EXPECT_GT(a.qtActivations, qtActivationsBefore) << "Qt gave the activation back";
    EXPECT_EQ(a.count("Activate"), 1);
    EXPECT_EQ(a.count("Deactivate"), 0);
    EXPECT_EQ(registry.activeForm(), &a);
}

TEST_F(FormRegistryTest, WindowShownBeforeAMessageBoxActivatesOnlyAfterTheBoxCloses)
{
    FormA& a = use<FormA>();
    a.Show();
    QCoreApplication::processEvents();
    FormB& b = use<FormB>();

    int activatesWhileBoxUp = -1;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Recorded while the box is up; a value of -1 would mean the box was never seen.
            activatesWhileBoxUp = b.count("Activate");
            EXPECT_TRUE(UserInput::click(box->button(QMessageBox::Ok)));
        }
    });
    // One handler: show a window, then tell the user something.
    b.Show();
    closer.start(0);
    QtDialogs().MsgBox("Booked.");
    closer.stop();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(activatesWhileBoxUp, 0);
    EXPECT_EQ(b.count("Activate"), 1);
    EXPECT_EQ(registry.activeForm(), &b);
}

TEST_F(FormRegistryTest, UnloadAllGoesInReverseLoadOrderSavingEachLayoutOnce)
{
    use<FormA>();
    use<FormB>().Show();
    use<FormC>();
    afterHandler();
    log.clear();

    registry.setEnding(true);
    // Unloads run in reverse load order, C then B then A, each QueryUnload by code and then
    // Unload, whether or not the window is shown; each save is logged as key/name.
    registry.unloadAll();
    EXPECT_EQ(log, (QStringList{"frmC.QueryUnload(Code)", "frmC.Unload", "frmB.QueryUnload(Code)",
                                "frmB.Unload", "frmA.QueryUnload(Code)", "frmA.Unload"}));
    EXPECT_EQ(layouts.saveLog(), (QStringList{"VorlanDispatcher/frmC", "VorlanDispatcher/frmB",
                                              "VorlanDispatcher/frmA"}));
    EXPECT_TRUE(registry.loadedForms().empty());
    EXPECT_EQ(registry.activeForm(), nullptr);
}

TEST_F(FormRegistryTest, NoWindowCanRefuseTheProgramsEnd)
{
    FormA& a = use<FormA>();
    a.onQueryUnload = [](bool& cancel, UnloadMode) { cancel = true; };
    registry.setEnding(true);
    // Because the program is ending, the cancel set by the hook is ignored and the layout is still
    // saved.
    registry.unloadAll();
    EXPECT_FALSE(registry.isLoaded<FormA>());
    EXPECT_EQ(layouts.saves("frmA"), 1);
}

TEST_F(FormRegistryTest, UnloadByCodeCanBeCancelled)
{
    FormA& a = use<FormA>();
    a.onQueryUnload = [](bool& cancel, UnloadMode) { cancel = true; };
    // Without the ending flag, a cancel keeps the window loaded, skips Unload and saves nothing.
    a.Unload();
    EXPECT_TRUE(registry.isLoaded<FormA>());
    EXPECT_EQ(a.count("Unload"), 0);
    EXPECT_EQ(layouts.totalSaves(), 0);
}

TEST_F(FormRegistryTest, UnloadFromInsideUnloadSavesTheLayoutOnce)
{
    FormA& a = use<FormA>();
    a.onUnload = [&a] { a.Unload(); };
    // The Unload called from inside Unload logs no second Unload and saves the layout only once.
    a.Unload();
    EXPECT_EQ(a.count("Unload"), 1);
    EXPECT_EQ(layouts.saves("frmA"), 1);
}

TEST_F(FormRegistryTest, WindowWithoutLayoutKeyKeepsNoLayout)
{
    FormA& a = use<FormA>();
    // Cleared after loading, so the unload saves nothing; FormB's key is cleared in the factory,
    // before its layout would be restored, so nothing is restored either.
    a.key.clear();
    a.Unload();
    EXPECT_EQ(layouts.totalSaves(), 0);
    registry.get<FormB>([this] {
        auto* form = new FormB(registry, log);
        form->key.clear();
        return form;
    });
    EXPECT_EQ(layouts.restores("frmB"), 0);
}

TEST_F(FormRegistryTest, UnloadThenUseAgainLoadsAFreshInstance)
{
    FormA& a = use<FormA>();
    a.Show();
    afterHandler();
    // Read after the first build, so an increase of exactly 1 shows a single new instance.
    const int built = LoggingForm::constructed;
    a.Unload();
    EXPECT_FALSE(registry.isLoaded<FormA>());
    EXPECT_EQ(registry.activeForm(), nullptr);

    FormA& again = use<FormA>();
    EXPECT_EQ(LoggingForm::constructed, built + 1);
    // The log still holds the old instance's Load under the same name, hence 2.
    EXPECT_EQ(again.count("Load"), 2);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(layouts.restores("frmA"), 2);

    // The old instance goes once control is back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(registry.loadedForms(), std::vector<Form*>{&again});
}

TEST_F(FormRegistryTest, EndingStopsLoadAndActivate)
{
    FormA& a = use<FormA>();
    a.Show(); // its Activate is still queued
    // Ending drops an Activate already queued, and stops Load for windows first used after it; use
    // still returns an instance, which shows without running any handler.
    registry.setEnding(true);
    afterHandler();
    EXPECT_EQ(a.count("Activate"), 0);

    FormB& b = use<FormB>();
    b.Show();
    afterHandler();
    EXPECT_EQ(b.count("Load"), 0);
    EXPECT_EQ(b.count("Activate"), 0);
}

TEST_F(FormRegistryTest, TitleBarCloseRunsQueryUnloadThenTheControlBoxHandler)
{
    FormA& a = use<FormA>();
    a.Show();
    afterHandler();
    int calls = 0;
    registry.setControlBoxHandler([&] { ++calls; });
    log.clear();

    // false means the close was refused. With the base QueryUnload the window stays loaded and
    // shown, and the control box handler still runs once.
    EXPECT_FALSE(a.close());
    EXPECT_EQ(log, QStringList{"frmA.QueryUnload(ControlMenu)"});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(registry.isLoaded<FormA>());
    EXPECT_TRUE(a.isVisible());
}

TEST_F(FormRegistryTest, TitleBarCloseEndsTheProgramOnceAndUnloadsEveryWindow)
{
    endProgramOnControlBox();
    FormA& a = use<FormA>();
    FormB& b = use<FormB>();
    a.Show();
    b.Show();
    afterHandler();
    // A close that reaches a window while the end is unloading it does not
    // start the end again.
    b.onUnload = [&a] { a.close(); };
    log.clear();

    b.close();
    EXPECT_EQ(controlBoxCalls, 1);
    // The control-menu query comes first, then the end's queries by code, B before A in reverse
    // load order.
    EXPECT_EQ(log, (QStringList{"frmB.QueryUnload(ControlMenu)", "frmB.QueryUnload(Code)",
                                "frmB.Unload", "frmA.QueryUnload(Code)", "frmA.Unload"}));
    EXPECT_EQ(layouts.saves("frmA"), 1);
    EXPECT_EQ(layouts.saves("frmB"), 1);
    EXPECT_TRUE(registry.loadedForms().empty());
}

TEST_F(FormRegistryTest, WindowThatAllowsTheTitleBarCloseIsUnloadedWithOneQuery)
{
    FormA& a = use<FormA>();
    // A hook that leaves cancel false lets the close go through with a single query and no second
    // query by code.
    a.onQueryUnload = [](bool&, UnloadMode) {};
    a.Show();
    afterHandler();
    log.clear();

    a.close();
    EXPECT_EQ(log, (QStringList{"frmA.QueryUnload(ControlMenu)", "frmA.Unload"}));
    EXPECT_FALSE(registry.isLoaded<FormA>());
    EXPECT_EQ(layouts.saves("frmA"), 1);
}

TEST_F(FormRegistryTest, LoadThatEndsTheProgramLeavesNothingLoaded)
{
    use<FormA>();
    registry.get<FormB>([this] {
        auto* form = new FormB(registry, log);
        form->onLoad = [this] {
            registry.setEnding(true);
            registry.unloadAll();
        };
        return form;
    });
    // Ending from inside B's Load unloads everything, B included, even though its Load had not yet
    // returned.
    EXPECT_TRUE(registry.loadedForms().empty());
    EXPECT_TRUE(registry.isEnding());
}

// Where windows open, on the test platform's one screen.
class WindowPlacement : public FormRegistryTest
{
protected:
    // Available geometry leaves out the screen's panels, so a window placed inside it can be seen
    // in full.
    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // A window of the given size, loaded with whatever layout is stored, then
    // shown for the first time.
    FormA& showSized(QSize size)
    {
        FormA& a = registry.get<FormA>([this, size] {
            auto* form = new FormA(registry, log);
            // A window sets its designed size when it is built, before its
            // layout is restored.
            form->resize(size);
            return form;
        });
        a.Show();
        afterHandler();
        return a;
    }

    // Saves the geometry through a plain widget, in the same form the registry restores from.
    void storeLayout(QRect geometry)
    {
        QWidget placed;
        placed.setGeometry(geometry);
        layouts.put("VorlanDispatcher", "frmA", placed.saveGeometry());
    }
};

TEST_F(WindowPlacement, WithoutAStoredLayoutAWindowOpensCentredAndWhole)
{
    const QSize size(area().width() / 2, area().height() / 3);
    FormA& a = showSized(size);
    EXPECT_EQ(a.size(), size);
    // A centre within 2 pixels allows for rounding when a size is odd.
    EXPECT_LE((a.frameGeometry().center() - area().center()).manhattanLength(), 2)
        << a.frameGeometry().center().x() << "," << a.frameGeometry().center().y();
    EXPECT_TRUE(area().contains(a.frameGeometry()));

    // Hidden and shown again, it stays where the user left it.
    a.move(area().topLeft() + QPoint(10, 20));
    a.Hide();
    a.Show();
    afterHandler();
    EXPECT_EQ(a.pos(), area().topLeft() + QPoint(10, 20));
}

TEST_F(WindowPlacement, AStoredLayoutOnScreenIsKeptAsItWas)
{
    // A stored layout that lies within the area wins over the designed 500 by 400 size.
    const QRect stored(area().left() + 30, area().top() + 40, 300, 200);
    storeLayout(stored);
    FormA& a = showSized(QSize(500, 400));
    EXPECT_EQ(a.geometry(), stored);
}

TEST_F(WindowPlacement, AStoredLayoutOffTheScreenIsPulledBackWhole)
{
    // Layouts left on a larger or a second monitor that is not there now.
    const QSize size(300, 200);
    // Four places: right of the screen, hanging off the bottom-right corner, far above and to the
    // left, and far below.
    const QPoint offsets[] = {{area().right() + 400, area().top() + 10},
                              {area().right() - 100, area().bottom() - 50},
                              {-3000, -2000},
                              {area().left() + 10, area().bottom() + 900}};
    for (const QPoint& at : offsets) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        storeLayout(QRect(at, size));
        FormA& a = showSized(QSize(640, 480));
        // The stored size is kept; only the position is moved.
        EXPECT_EQ(a.size(), size);
        // Wholly on one of the screens there are.
        const QScreen* screen = QGuiApplication::screenAt(a.frameGeometry().center());
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->availableGeometry().contains(a.frameGeometry()))
            << a.frameGeometry().x() << "," << a.frameGeometry().y();
        // Unloading and deleting the window lets the next round build a fresh one and restore the
        // new layout.
        a.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window designed larger than the screen (a laptop's) is fitted to it, its
// title bar and first controls at the top-left corner; its layout gives way
// and nothing scrolls, since its controls fit.
TEST_F(WindowPlacement, AWindowLargerThanTheScreenIsFittedToIt)
{
    // 200 pixels wider and 100 taller than the area.
    const QSize size(area().width() + 200, area().height() + 100);
    FormA& a = showSized(size);
    EXPECT_TRUE(area().contains(a.frameGeometry()))
        << a.frameGeometry().width() << "x" << a.frameGeometry().height();
    EXPECT_EQ(a.frameGeometry().topLeft(), area().topLeft());
    EXPECT_FALSE(a.scrollsContents());
}

// Controls that need more room than the screen has scroll inside the window,
// its menu bar staying on top; each control is still the same one, and a
// control the window hid stays hidden.
TEST_F(WindowPlacement, ControlsThatNeedMoreThanTheScreenScroll)
{
    QPushButton* bottom = nullptr;
    QMenuBar* bar = nullptr;
    QLabel* hidden = nullptr;
    FormA& a = registry.get<FormA>([&] {
        auto* form = new FormA(registry, log);
        auto* layout = new QVBoxLayout(form);
        bar = new QMenuBar(form);
        bar->addMenu(QStringLiteral("Windows"));
        layout->setMenuBar(bar);
        auto* tall = new QWidget(form);
        // Its minimum is 300 pixels taller than the screen, so fitting the window cannot squeeze
        // it and scrolling is the only way to show it.
        tall->setMinimumSize(area().width() / 2, area().height() + 300);
        layout->addWidget(tall);
        hidden = new QLabel(QStringLiteral("Hidden"), form);
        layout->addWidget(hidden);
        hidden->hide();
        bottom = new QPushButton(QStringLiteral("Schedule"), form);
        layout->addWidget(bottom);
        form->resize(area().width() / 2 + 40, area().height() + 400);
        return form;
    });
    a.Show();
    afterHandler();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    EXPECT_TRUE(a.scrollsContents());
    EXPECT_TRUE(area().contains(a.frameGeometry()));
    // The menu bar stays a direct child of the form, outside the scroll area.
    EXPECT_EQ(bar->parentWidget(), &a);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(hidden->isHidden());
    auto* scroll = a.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    // The very same button object sits inside the scroll area's widget, moved rather than rebuilt.
    ASSERT_TRUE(scroll->widget()->isAncestorOf(bottom));
    EXPECT_TRUE(bottom->isVisible());
    scroll->ensureWidgetVisible(bottom);
    // Maps the button into the form's coordinates after scrolling, to check that it lies within
    // the visible window.
    const QRect seen(bottom->mapTo(&a, QPoint(0, 0)), bottom->size());
    EXPECT_TRUE(a.rect().contains(seen));
}

} // namespace
