#include "platform/ClickableLabel.h"

#include <QAccessible>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// An assistive tool's press is answered before the label's handler runs, so
// a label that opens a modal window (the day view's telephone numbers open
// the dialer) never keeps the tool waiting until that window closes.
TEST(ClickableLabel, AnAssistivePressReturnsBeforeTheHandlerRuns)
{
    ClickableLabel label(QStringLiteral("555-0101"));
    label.setToolTip(QStringLiteral("Click to Dial"));
    int clicks = 0;
    QObject::connect(&label, &ClickableLabel::clicked, [&] { ++clicks; });
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(&label)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_EQ(clicks, 1);
}

} // namespace
