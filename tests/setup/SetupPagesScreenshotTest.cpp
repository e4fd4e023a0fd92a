/*
 * Fills the catalogue files with sample services, stock items, a custom item and invoice items,
 * then walks the setup form through its repair, service-order, operations and logo pages, saving a
 * screenshot of each state. SetUp writes every file and loads the catalogue before any test opens
 * the form. Each shot also checks the window's layout and that its controls are named. Answers to
 * the form's dialogs, a colour or a file to open, are queued before the click that asks for them.
 */
#include "SetupCatalogueFiles.h"
#include "SetupFixture.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screenshots.h"

#include "foundation/ItemFiles.h"
#include "platform/UpDown.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

using namespace SetupCatalogueFiles;
using namespace DarivadiradUniqueRoutines;

// The preset, option and logo pages filled with data, for a person to look at.
class SetupPagesScreenshot : public SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        // Lets message boxes raised during the walk-through pass without a scripted answer.
        dialogs().allowUnscriptedMessages(true);

        put(QStringLiteral("/Services.txt"), serviceRecord("Furnace tune-up", "$89.00") +
                                                 serviceRecord("Boiler inspection", "$120.00") +
                                                 serviceRecord("Duct cleaning", "$245.50") +
                                                 serviceRecord("Emergency call-out", "$150.00") +
                                                 serviceRecord("Thermostat install", "$65.00"));
        put(QStringLiteral("/VNInventoriedItems.txt"),
            itemRecord("Air filter 16x25", 125000) + itemRecord("V-belt A42", 89900) +
                itemRecord("Igniter, hot surface", 459900) +
                itemRecord("Thermocouple 24in", 149500));
        put(QStringLiteral("/CustomItems.txt"), customItemRecord("Refrigerant R-410A, lb", 180000));
        put(QStringLiteral("/InvoiceItems.txt"),
            invoiceItemRecord("Service call", "$75.00") +
                invoiceItemRecord("Labour, per hour", "$68.00") +
                invoiceItemRecord("Air filter 16x25", "$12.50"));
        // Loading comes after every file is written, so the page lists hold these records once the
        // form opens.
        LoadItemCatalogue(program());
    }
    static void shoot(QWidget& window, const QString& name)
    {
        // The trace names the shot, so a layout or naming failure reports which page it was found
        // on.
        SCOPED_TRACE(name.toStdString());
        expectLayoutClean(window);
        expectControlsNamed(window);
        // Each picture's name takes the frmSetup- prefix, e.g. "frmSetup-repair".
        Screenshots::shoot(window, QStringLiteral("frmSetup-") + name);
    }

    Screenshots m_screenshots;
};

TEST_F(SetupPagesScreenshot, PresetsOptionsAndLogo)
{
    frmSetup& form = setup();
    // The invoice style is set before open() so the form starts with it.
    program().config().optServiceInvoice = Configuration::RepairStyle;
    open();

    // The tab switch is asserted because each later step in this part needs the repair page
    // showing.
    ASSERT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabRepair));
    UserInput::clickRow(form.lstInvoiceItems, 1);
    shoot(form, QStringLiteral("repair"));
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[5]));
    shoot(form, QStringLiteral("repair-help"));

    // clickTabsOf brings up the page that holds the option button, so it is clicked the way a user
    // would reach it.
    EXPECT_TRUE(UserInput::clickTabsOf(form.optServiceInvoice[2]));
    EXPECT_TRUE(UserInput::click(form.optServiceInvoice[2]));
    ASSERT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabServiceOrder));
    // Rows 0 and 2 of the services and rows 1 and 4 of the items are selected directly, so the
    // first shot shows several picks and the second shows what cmdServiceOrder[0] does with them.
    form.lstServices->item(0)->setSelected(true);
    form.lstServices->item(2)->setSelected(true);
    form.lstItems->item(1)->setSelected(true);
    form.lstItems->item(4)->setSelected(true);
    shoot(form, QStringLiteral("serviceorder"));
    EXPECT_TRUE(UserInput::click(form.cmdServiceOrder[0]));
    shoot(form, QStringLiteral("serviceorder-selected"));

    ASSERT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabOperations));
    program().config().txtModemPort = QStringLiteral("3");
    // showOptionPages runs again after the port is set, so the sub-pages follow the new value.
    form.showOptionPages();
    // No modem answers on the port here, so the phone page is greyed and
    // caller ID cannot be ticked: the operations page is pictured as such an
    // office sees it.
    EXPECT_FALSE(form.tabSub->isTabEnabled(frmSetup::SubPhone));
    EXPECT_FALSE(form.ckCallerID->isEnabled());
    shoot(form, QStringLiteral("phone"));
    EXPECT_TRUE(UserInput::clickTab(form.tabSub, frmSetup::SubPrinting));
    // The colour is queued before the click, so the dialog that click opens has an answer waiting.
    dialogs().queueColor(0x000080); // dark red
    EXPECT_TRUE(UserInput::click(form.cmdChange[1]));
    dialogs().queueColor(0x804000); // dark blue
    EXPECT_TRUE(UserInput::click(form.cmdChange[2]));
    shoot(form, QStringLiteral("printing"));
    EXPECT_TRUE(UserInput::clickTab(form.tabSub, frmSetup::SubScheduling));
    EXPECT_TRUE(UserInput::click(form.ckSlipStyle));
    shoot(form, QStringLiteral("scheduling"));

    // An empty path stops the test before the logo page is opened.
    const QString file = writeLogo();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabLogo));
    dialogs().queueOpen(file);
    EXPECT_TRUE(UserInput::click(form.cmdLogo[0]));
    // Six steps up on UpDown2 change the value from its default before the shot.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(UserInput::click(form.UpDown2->upButton()));
    shoot(form, QStringLiteral("logo"));
}
