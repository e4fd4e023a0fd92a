#include "SlipBrowserFixture.h"
#include "SlipSummaryInput.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QGroupBox>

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

    EXPECT_TRUE(clickSummaryRow(form, rowOf(form, 5, QStringLiteral("SA350-2"))));
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmCallRecord-detail"));

    EXPECT_TRUE(UserInput::click(form.optSearchby[2]));
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmCallRecord-search"));
}

} // namespace
