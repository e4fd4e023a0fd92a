/*
 * Takes screenshots of the slip browser's list, detail and search views after checking layout and
 * control names. It also shows the list in a larger desktop font on the primary screen and on a
 * laptop-sized screen, each time checking that the window opens on that screen and fits its free
 * area. The fixture is the browser fixture with a Screenshots object alive for the whole test.
 */
#include "SlipBrowserFixture.h"
#include "SlipSummaryInput.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screens.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

namespace {

class SlipBrowserScreenshot : public SlipBrowserFixture
{
protected:
    Screenshots m_screenshots;
};

TEST_F(SlipBrowserScreenshot, TheListAndTheDetailView)
{
    putBookings();
    frmCallRecord& form = open();
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuView));
    ASSERT_TRUE(form.fraSummary->isVisible());
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmCallRecord-list"));

    // Clicking the row of slip SA350-2 leaves the list for the detail of that record.
    EXPECT_TRUE(clickSummaryRow(form, rowOf(form, 5, QStringLiteral("SA350-2"))));
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmCallRecord-detail"));

    // optSearchby[2] is the search by slip number, which shows its own entry box.
    EXPECT_TRUE(UserInput::click(form.optSearchby[2]));
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmCallRecord-search"));
}

// In the larger font of a person's desktop, at the designed size and on a
// 1366x768 laptop, each column of the list keeps its caption whole.
TEST_F(SlipBrowserScreenshot, TheListInADesktopFontOnBothScreens)
{
    putBookings();
    const DesktopFont desktopFont;
    for (QScreen* screen : {QGuiApplication::primaryScreen(), laptopScreen()}) {
        ASSERT_TRUE(screen);
        SCOPED_TRACE(screen->name().toStdString());
        frmCallRecord& form = program().form<frmCallRecord>();
        // The window is placed 20 pixels inside the screen's free area so it opens on that screen,
        // and its frame must then fit within that area.
        form.move(screen->availableGeometry().topLeft() + QPoint(20, 20));
        form.Show();
        settle();
        EXPECT_EQ(form.screen(), screen);
        EXPECT_TRUE(screen->availableGeometry().contains(form.frameGeometry()));
        EXPECT_TRUE(UserInput::chooseMenu(form.mnuView));
        ASSERT_TRUE(form.fraSummary->isVisible());
        expectLayoutClean(form);
        Screenshots::shoot(form, QStringLiteral("frmCallRecord-list-desktop-font-") +
                                     QString::number(screen->geometry().width()));
        // The window is unloaded after each screen so the next pass places and shows it anew.
        form.Unload();
        settle();
    }
}

} // namespace
