/*
 * Checks EventHook, which passes every event of the widget it is built on to one handler and
 * swallows the events the handler answers true for. watch adds more widgets to the same handler.
 * Deleting the hook stops all of it, and deleting its target deletes the hook. Each test types
 * through UserInput into the two line edits that TwoBoxes shows, and each handler captures a local
 * declared before the boxes.
 */
#include "widgets/EventHook.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A shown window with two boxes; the hook goes on the first.
struct TwoBoxes
{
    // Showing the window and draining the event queue puts it on screen before any test sends
    // keys.
    TwoBoxes()
    {
        auto* layout = new QVBoxLayout(&window);
        first = new QLineEdit(&window);
        second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QApplication::processEvents();
    }

    QWidget window;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
};

} // namespace

TEST(EventHook, TheHandlerSeesEachEventAndTakesWhatItAnswersTrueFor)
{
    // Keys the handler takes never reach the box; the others type as usual.
    const struct
    {
        const char* typed;
        const char* taken;
        const char* boxShows;
    } cases[] = {
        {"abc", "", "abc"},
        {"abc", "b", "ac"},
        {"a\"b\"", "\"", "ab"},
        {"xyz", "xyz", ""},
    };
    for (const auto& c : cases) {
        // Declared before the boxes: their closing events still reach the
        // handler.
        QString seen;
        TwoBoxes boxes;
        // The hook is not kept in a variable: the last test shows a hook goes away with its
        // target, so this one goes with the boxes at the end of each pass.
        new EventHook(boxes.first, [&](QEvent* event) {
            if (event->type() != QEvent::KeyPress)
                return false;
            const QString key = static_cast<QKeyEvent*>(event)->text();
            seen += key;
            // Only keys listed in taken are swallowed. For "a\"b\"" with taken "\"", both quotes
            // are taken and the box shows "ab".
            return QString::fromLatin1(c.taken).contains(key);
        });
        ASSERT_TRUE(UserInput::type(boxes.first, QString::fromLatin1(c.typed)));
        // seen matches all the typed text, taken keys included, so the handler sees each key
        // before it decides whether to keep it from the box.
        EXPECT_EQ(seen, QString::fromLatin1(c.typed)) << c.typed;
        EXPECT_EQ(boxes.first->text(), QString::fromLatin1(c.boxShows)) << c.typed;
    }
}

TEST(EventHook, AWatchedObjectsEventsGoToTheSameHandler)
{
    int keys = 0; // outlives the boxes, whose closing events reach the handler
    TwoBoxes boxes;
    auto* hook = new EventHook(boxes.first, [&](QEvent* event) {
        keys += event->type() == QEvent::KeyPress;
        return false;
    });
    // Before watch, keys typed into the second box never reach the handler, so the count stays 0.
    ASSERT_TRUE(UserInput::type(boxes.second, QStringLiteral("ab")));
    EXPECT_EQ(keys, 0);
    hook->watch(boxes.second);
    ASSERT_TRUE(UserInput::type(boxes.second, QStringLiteral("cd")));
    ASSERT_TRUE(UserInput::type(boxes.first, QStringLiteral("e")));
    // Two keys in the watched second box plus one in the first make 3. The handler answers false,
    // so the second box still gets all four letters.
    EXPECT_EQ(keys, 3);
    EXPECT_EQ(boxes.second->text(), QStringLiteral("abcd"));
}

TEST(EventHook, GoesWithItsTargetAndADeletedHookWatchesNothing)
{
    int keys = 0; // outlives the boxes, whose closing events reach the handler
    TwoBoxes boxes;
    // A QPointer lets the deletion at the end of this test be seen. This handler answers true and
    // swallows every key.
    QPointer<EventHook> hook = new EventHook(boxes.first, [&](QEvent* event) {
        keys += event->type() == QEvent::KeyPress;
        return true;
    });
    hook->watch(boxes.second);
    ASSERT_TRUE(UserInput::type(boxes.second, QStringLiteral("a")));
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(boxes.second->text(), QString());

    // Once the hook is deleted, neither box is watched: the count stays at 1 and both keys reach
    // their boxes.
    delete hook.data();
    ASSERT_TRUE(UserInput::type(boxes.second, QStringLiteral("b")));
    ASSERT_TRUE(UserInput::type(boxes.first, QStringLiteral("c")));
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(boxes.second->text(), QStringLiteral("b"));
    EXPECT_EQ(boxes.first->text(), QStringLiteral("c"));

    // This hook is built on the second box, so deleting that box deletes the hook and nulls the
    // pointer.
    QPointer<EventHook> owned = new EventHook(boxes.second, [](QEvent*) { return false; });
    delete boxes.second;
    EXPECT_TRUE(owned.isNull());
}
