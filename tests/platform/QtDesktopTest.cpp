/*
 * Checks the desktop service's busy cursor and its clipboard. Busy sections nest by count: the
 * wait cursor goes on with the first section and comes off only when the last one ends. An end
 * without a start leaves any other override in place, and a desktop destroyed while busy removes
 * its cursor.
 */
#include "platform/QtDesktop.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(QtDesktop, HourglassStaysUntilTheOutermostBusySectionEnds)
{
    // The test starts with no override, so every cursor seen below comes from the desktop.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        QtDesktop desktop;
        {
            BusyCursor outer(desktop);
            {
                BusyCursor inner(desktop);
                EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
            }
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        // An end without a start leaves other code's cursor alone.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        desktop.setBusy(false);
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
        QGuiApplication::restoreOverrideCursor();

        // A desktop that goes while busy takes its hourglass with it.
        desktop.setBusy(true);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtDesktop, ClipboardTextRoundTrips)
{
    QtDesktop desktop;
    desktop.setClipboardText("555-0100");
    EXPECT_EQ(desktop.clipboardText(), "555-0100");
}

} // namespace
