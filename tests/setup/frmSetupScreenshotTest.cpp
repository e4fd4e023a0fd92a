/*
 * Walks one filled-in setup window across each visible tab, and each enabled sub-tab of
 * Operations, to save a picture of it. Before each picture, shoot checks the layout and that the
 * controls have names, so each page gets the same checks as its image. Two more pictures cover the
 * second help page and the international address form.
 */
#include "SetupFixture.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTabBar>

// Every page of the window, for a person to look at.
class SetupScreenshot : public SetupFixture
{
protected:
    static void shoot(QWidget& window, const QString& name)
    {
        // The trace names the page, so a layout or naming failure shows which picture it belongs
        // to.
        SCOPED_TRACE(name.toStdString());
        expectLayoutClean(window);
        expectControlsNamed(window);
        Screenshots::shoot(window, QStringLiteral("frmSetup-") + name);
    }

    Screenshots m_screenshots;
};

TEST_F(SetupScreenshot, EveryPage)
{
    fillBusiness(setup());
    // The filled business data is copied into gBusiness before the window opens. Activation takes
    // the boxes from there, so this keeps the pages showing the data.
    program().vars().gBusiness = program().config().txtBusiness;
    frmSetup& form = open();
    addTeam(form, QStringLiteral("Truck 1"));
    addTeam(form, QStringLiteral("Bob's crew"));
    addProblem(form, QStringLiteral("No heat"));
    // The service-order style is chosen so its tab is among those pictured. clickTabsOf first
    // brings up the page holding the option.
    EXPECT_TRUE(UserInput::clickTabsOf(form.optServiceInvoice[2]));
    EXPECT_TRUE(UserInput::click(form.optServiceInvoice[2]));

    for (int tab = 0; tab < form.tabSetup->count(); ++tab) {
        if (!form.tabSetup->isTabVisible(tab))
            continue;
        ASSERT_TRUE(UserInput::clickTab(form.tabSetup, tab));
        // Operations is pictured once per enabled sub-page and named "tab3-" with the sub-page
        // number. Other tabs are named by their index.
        if (tab == frmSetup::TabOperations) {
            for (int sub = 0; sub < form.tabSub->count(); ++sub) {
                // Without a modem the phone page is greyed, out of reach.
                if (!form.tabSub->isTabEnabled(sub))
                    continue;
                EXPECT_TRUE(UserInput::clickTab(form.tabSub, sub));
                shoot(form, QStringLiteral("tab3-%1").arg(sub));
            }
        } else {
            shoot(form, QStringLiteral("tab%1").arg(tab));
        }
    }
    EXPECT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabHelp));
    EXPECT_TRUE(UserInput::click(form.cmdHelp[1]));
    shoot(form, QStringLiteral("tab4-page2"));
    EXPECT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabBusiness));
    EXPECT_TRUE(UserInput::click(form.cmdAddress));
    shoot(form, QStringLiteral("tab0-international"));
}
