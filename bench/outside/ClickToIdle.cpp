// Loaded into the real program (LD_PRELOAD, by scripts/click-to-idle) to time
// what its user waits for: from a mouse click on a window's control until the
// program is idle again, its events handled and its windows painted. Nothing
// of the program is linked in: the controls are found by their captions and
// kinds, as a person finds them, and clicked with the mouse.
//
// CLICK_TO_IDLE names the walk:
//   browser  the menu's "Reschedule a Slip(s)", back by "&Menu", and again;
//   history  the menu's "View Service History", back by "&Menu", and again;
//   day      the menu's "Daily Work Schedules", tomorrow and "Team 8" picked,
//            "&Toggle View", "Close Window", and "&Toggle View" again.
// Each timed click prints "<walk> <step> <milliseconds> <cpu milliseconds>
// <page faults>" (the process's processor time and minor page faults from the
// click to idle: steadier than the time on a loaded machine), then the run's
// peak memory as "<walk> peak-MB <n>", and the program ends.
//
// Idle: the event loop has waited for 250 ms without an event (a text box's
// cursor blinks every half second); the time is taken where that wait began.
// Every event handled ends a wait, a timer's too, which the event dispatcher
// handles without saying it woke.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr qint64 kQuietNs = 250'000'000;
constexpr qint64 kGiveUpNs = 120'000'000'000;

class Driver : public QObject
{
public:
    Driver()
    {
        m_clock.start();
        m_walk = qEnvironmentVariable("CLICK_TO_IDLE");
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { m_blockedSince.store(now()); });
        connect(dispatcher, &QAbstractEventDispatcher::awake, this,
                [this] { m_blockedSince.store(-1); });
        // A timer's event is handled without the dispatcher saying it woke.
        qApp->installEventFilter(this);
        m_watcher = std::thread([this] { watch(); });
        plan();
        QTimer::singleShot(0, this, [this] { waitForIdle(-1, [this](qint64) { next(); }); });
    }
    ~Driver() override
    {
        m_stop = true;
        m_watcher.join();
    }

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        m_blockedSince.store(-1, std::memory_order_relaxed);
        return false;
    }

private:
    struct Usage
    {
        double cpuMs;
        long faults;
    };
    static Usage usage()
    {
        struct rusage u;
        getrusage(RUSAGE_SELF, &u);
        const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        return {ms(u.ru_utime) + ms(u.ru_stime), u.ru_minflt};
    }

    qint64 now() const { return m_clock.nsecsElapsed(); }

    // Another thread sees the wait: a timer of the main thread would end it.
    void watch()
    {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const qint64 since = m_blockedSince.load();
            if (m_waiting.load() && since >= 0 && since >= m_from.load() &&
                now() - since >= kQuietNs) {
                m_waiting = false;
                const qint64 idleAt = since;
                QMetaObject::invokeMethod(
                    this, [this, idleAt] { idle(idleAt); }, Qt::QueuedConnection);
            } else if (m_waiting.load() && now() - m_from.load() > kGiveUpNs) {
                std::fprintf(stderr, "click-to-idle: never idle in %s\n", qPrintable(m_walk));
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    void waitForIdle(qint64 from, std::function<void(qint64)> then)
    {
        m_then = std::move(then);
        m_from = from < 0 ? now() : from;
        m_waiting = true;
    }

    void idle(qint64 idleAt)
    {
        auto then = std::move(m_then);
        then(idleAt);
    }

    QWidget* window(const char* name) const
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        }
        return nullptr;
    }

    template <typename T>
    T* control(const char* windowName, const std::function<bool(T*)>& is) const
    {
        QWidget* w = window(windowName);
        if (!w)
            return nullptr;
        for (T* c : w->findChildren<T*>()) {
            if (c->isVisible() && c->isEnabled() && is(c))
                return c;
        }
        return nullptr;
    }

    QAbstractButton* button(const char* windowName, const QString& caption) const
    {
        return control<QAbstractButton>(windowName,
                                        [&](QAbstractButton* b) { return b->text() == caption; });
    }

    QLabel* menuEntry(const QString& caption) const
    {
        return control<QLabel>("frmStartup", [&](QLabel* l) { return l->text() == caption; });
    }

    // A step: find the control (failing the run when it is not there as a
    // person would see it), click it, and wait for idle; timed steps print.
    void click(const QString& what, const std::function<QWidget*()>& find, const char* timed)
    {
        m_steps.push_back([this, what, find, timed] {
            QPointer<QWidget> target = find();
            if (!target) {
                std::fprintf(stderr, "click-to-idle: %s is not on screen\n", qPrintable(what));
                std::fflush(stderr);
                std::_Exit(4);
            }
            const Usage before = usage();
            const qint64 start = now();
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            waitForIdle(start, [this, start, before, timed](qint64 idleAt) {
                const Usage after = usage();
                if (timed)
                    std::printf("%s %s %.1f %.1f %ld\n", qPrintable(m_walk), timed,
                                double(idleAt - start) / 1e6, after.cpuMs - before.cpuMs,
                                after.faults - before.faults);
                next();
            });
        });
    }

    void act(const std::function<void()>& action)
    {
        m_steps.push_back([this, action] {
            const qint64 start = now();
            action();
            waitForIdle(start, [this](qint64) { next(); });
        });
    }

    void plan()
    {
        click(
            QStringLiteral("the splash's Continue"),
            [this] { return button("frmSplash", QStringLiteral("Continue")); }, nullptr);
        if (m_walk == QLatin1String("browser") || m_walk == QLatin1String("history")) {
            const bool browser = m_walk == QLatin1String("browser");
            const QString entry = browser ? QStringLiteral("Reschedule a Slip(s)")
                                          : QStringLiteral("View Service History");
            const char* form = browser ? "frmCallRecord" : "frmHistory";
            click(
                entry, [this, entry] { return menuEntry(entry); }, "open");
            click(
                QStringLiteral("&Menu"),
                [this, form] { return button(form, QStringLiteral("&Menu")); }, nullptr);
            click(
                entry, [this, entry] { return menuEntry(entry); }, "again");
        } else if (m_walk == QLatin1String("day")) {
            const QString entry = QStringLiteral("Daily Work Schedules");
            click(
                entry, [this, entry] { return menuEntry(entry); }, "board");
            act([this] {
                auto* calendar =
                    control<QCalendarWidget>("frmMain", [](QCalendarWidget*) { return true; });
                auto* team = control<QComboBox>(
                    "frmMain", [](QComboBox* c) { return c->findText("Team 8") >= 0; });
                if (!calendar || !team) {
                    std::fprintf(stderr, "click-to-idle: the board's calendar or team list\n");
                    std::_Exit(4);
                }
                // What a click on the day and a pick in the list give the board.
                const QDate day = QDate::currentDate().addDays(1);
                calendar->setSelectedDate(day);
                Q_EMIT calendar->clicked(day);
                const int index = team->findText(QStringLiteral("Team 8"));
                team->setCurrentIndex(index);
                Q_EMIT team->activated(index);
            });
            const QString toggle = QStringLiteral("&Toggle View");
            click(
                toggle, [this, toggle] { return button("frmMain", toggle); }, "open");
            click(
                QStringLiteral("Close Window"),
                [this] { return button("frmMain", QStringLiteral("Close Window")); }, nullptr);
            click(
                toggle, [this, toggle] { return button("frmMain", toggle); }, "again");
        } else {
            std::fprintf(stderr, "click-to-idle: CLICK_TO_IDLE is browser, history or day\n");
            std::_Exit(2);
        }
    }

    void next()
    {
        if (m_step < m_steps.size()) {
            m_steps[m_step++]();
            return;
        }
        struct rusage usage;
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%s peak-MB %ld\n", qPrintable(m_walk), usage.ru_maxrss / 1024);
        std::fflush(stdout);
        std::_Exit(0);
    }

    QElapsedTimer m_clock;
    QString m_walk;
    std::vector<std::function<void()>> m_steps;
    size_t m_step = 0;
    std::function<void(qint64)> m_then;
    std::atomic<qint64> m_blockedSince{-1};
    std::atomic<qint64> m_from{0};
    std::atomic<bool> m_waiting{false};
    std::atomic<bool> m_stop{false};
    std::thread m_watcher;
};

void start()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // The driver starts once the program's own start has run to its event
    // loop, and lives to the program's end.
    QTimer::singleShot(0, [] { new Driver; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
