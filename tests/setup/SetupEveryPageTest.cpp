#include "SetupCatalogueFiles.h"
#include "SetupFixture.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screenshots.h"

#include "foundation/ItemFiles.h"
#include "platform/UpDown.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

using namespace SetupCatalogueFiles;
using namespace DarivadiradUniqueRoutines;

namespace {

// What the window shows now: looked at by both checkers and photographed.
void lookAt(frmSetup& form, const QString& state)
{
    SCOPED_TRACE(state.toStdString());
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmSetup-page-") + state);
}

} // namespace

// Every page, sub-page and state of the setup window at its designed size, as
// a person walks through it: nothing cut off or covered, every control named
// for a screen reader, and a picture of each for a person to look at.
class SetupEveryPage : public SetupWithModem
{
protected:
    void SetUp() override
    {
        SetupWithModem::SetUp();
        if (IsSkipped())
            return;
        dialogs().allowUnscriptedMessages(true);
        put(QStringLiteral("/Services.txt"), serviceRecord("Furnace tune-up", "$89.00") +
                                                 serviceRecord("Boiler inspection", "$120.00") +
                                                 serviceRecord("Duct cleaning", "$245.50"));
        put(QStringLiteral("/VNInventoriedItems.txt"),
            itemRecord("Air filter 16x25", 125000) + itemRecord("V-belt A42", 89900) +
                itemRecord("Igniter, hot surface", 459900));
        put(QStringLiteral("/CustomItems.txt"), customItemRecord("Refrigerant R-410A, lb", 180000));
        put(QStringLiteral("/InvoiceItems.txt"),
            invoiceItemRecord("Service call", "$75.00") +
                invoiceItemRecord("Labour, per hour", "$68.00"));
        LoadItemCatalogue(program());
    }

    void look(frmSetup& form, const QString& state)
    {
        settle();
        lookAt(form, state);
    }

    Screenshots m_screenshots;
};

TEST_F(SetupEveryPage, EveryPageAndStateIsLaidOutAndNamed)
{
    frmSetup& form = setup();
    program().config().optServiceInvoice = Configuration::RepairStyle;
    fillBusiness(form);
    program().vars().gBusiness = program().config().txtBusiness;
    open();
    EXPECT_EQ(form.size(), QSize(760, 560)) << "the designed size";

    // Business Info in both address styles.
    ASSERT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabBusiness));
    look(form, QStringLiteral("business-usa"));
    EXPECT_TRUE(UserInput::click(form.cmdAddress));
    look(form, QStringLiteral("business-international"));
    EXPECT_TRUE(UserInput::click(form.cmdAddress));

    // Assignments: typing a new one, then one picked for Change or Delete.
    EXPECT_TRUE(UserInput::click(form.Image1[0]));
    ASSERT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabAssignments));
    addTeam(form, QStringLiteral("Truck 1"));
    addTeam(form, QStringLiteral("Bob's crew"));
    look(form, QStringLiteral("assignments"));
    pick(form.cboAssignments, 1);
    look(form, QStringLiteral("assignments-picked"));

    EXPECT_TRUE(UserInput::click(form.Image1[0]));
    ASSERT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabProblems));
    addProblem(form, QStringLiteral("No heat"));
    addProblem(form, QStringLiteral("Water leaking from the boiler"));
    look(form, QStringLiteral("problems"));

    // Operations and its four sub-tabs, each state they show.
    EXPECT_TRUE(UserInput::click(form.Image1[0]));
    ASSERT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabOperations));
    ASSERT_EQ(form.tabSub->currentIndex(), int(frmSetup::SubWorkDays));
    look(form, QStringLiteral("workdays"));
    EXPECT_TRUE(UserInput::click(form.Image1[5]));
    ASSERT_EQ(form.tabSub->currentIndex(), int(frmSetup::SubPhone));
    ASSERT_TRUE(form.tabSub->isTabEnabled(frmSetup::SubPhone)) << "the modem answers";
    if (form.ckCallerID->isChecked()) {
        EXPECT_TRUE(UserInput::click(form.ckCallerID));
    }
    look(form, QStringLiteral("phone"));
    EXPECT_TRUE(UserInput::click(form.ckCallerID));
    ASSERT_TRUE(form.lblCallID->isVisible());
    look(form, QStringLiteral("phone-callerid"));
    EXPECT_TRUE(UserInput::click(form.Image1[5]));
    ASSERT_EQ(form.tabSub->currentIndex(), int(frmSetup::SubPrinting));
    look(form, QStringLiteral("printing"));
    EXPECT_TRUE(UserInput::click(form.ckSize));
    look(form, QStringLiteral("printing-a4"));
    EXPECT_TRUE(UserInput::click(form.Image1[5]));
    ASSERT_EQ(form.tabSub->currentIndex(), int(frmSetup::SubScheduling));
    ASSERT_TRUE(form.ckSlipStyle->isChecked());
    look(form, QStringLiteral("scheduling-daily"));
    EXPECT_TRUE(UserInput::click(form.ckSlipStyle));
    ASSERT_TRUE(form.fraSlipNo->isVisible());
    look(form, QStringLiteral("scheduling-continuous"));

    // The two help pages.
    EXPECT_TRUE(UserInput::click(form.Image1[0]));
    ASSERT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabHelp));
    look(form, QStringLiteral("help1"));
    EXPECT_TRUE(UserInput::click(form.cmdHelp[1]));
    look(form, QStringLiteral("help2"));
    EXPECT_TRUE(UserInput::click(form.cmdHelp[0]));

    // Repair Invoices, with a preset picked and with its help shown.
    EXPECT_TRUE(UserInput::click(form.Image1[0]));
    ASSERT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabRepair));
    look(form, QStringLiteral("repair"));
    UserInput::clickRow(form.lstInvoiceItems, 1);
    EXPECT_TRUE(UserInput::click(form.cmdRInvoice[5]));
    ASSERT_TRUE(form.fraHelp->isVisible());
    look(form, QStringLiteral("repair-help"));

    // LOGO, empty and with a picture found.
    EXPECT_TRUE(UserInput::click(form.Image1[0]));
    ASSERT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabLogo));
    look(form, QStringLiteral("logo-empty"));
    const QString file = writeLogo();
    ASSERT_FALSE(file.isEmpty());
    dialogs().queueOpen(file);
    EXPECT_TRUE(UserInput::click(form.cmdLogo[0]));
    look(form, QStringLiteral("logo"));

    // The Service Order style, chosen on the Printing sub-tab, brings its tab.
    EXPECT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabOperations));
    ASSERT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabOperations));
    EXPECT_TRUE(UserInput::clickTab(form.tabSub, frmSetup::SubPrinting));
    ASSERT_EQ(form.tabSub->currentIndex(), int(frmSetup::SubPrinting));
    EXPECT_TRUE(UserInput::click(form.optServiceInvoice[2]));
    EXPECT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabServiceOrder));
    ASSERT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabServiceOrder));
    look(form, QStringLiteral("serviceorder"));
    form.lstServices->item(0)->setSelected(true);
    form.lstItems->item(3)->setSelected(true);
    EXPECT_TRUE(UserInput::click(form.cmdServiceOrder[0]));
    ASSERT_TRUE(form.fraSelectedItems->isVisible());
    look(form, QStringLiteral("serviceorder-selected"));

    // The advance picture wraps from the last tab to the first.
    EXPECT_TRUE(UserInput::click(form.Image1[0]));
    EXPECT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabBusiness));
}

// A fresh installation without a modem, in the Office style: every page as it
// first shows, reached with the two advance pictures.
class SetupFreshPages : public SetupFixture
{
protected:
    Screenshots m_screenshots;
};

TEST_F(SetupFreshPages, EveryPageOfAFreshInstallationIsLaidOutAndNamed)
{
    program().config().optServiceInvoice = Configuration::OfficeStyle;
    frmSetup& form = open();
    EXPECT_FALSE(form.tabSub->isTabEnabled(frmSetup::SubPhone)) << "no modem answers";
    int pages = 0;
    do {
        const int tab = form.tabSetup->currentIndex();
        if (tab == frmSetup::TabOperations) {
            do {
                settle();
                lookAt(form,
                       QStringLiteral("fresh-%1-%2").arg(tab).arg(form.tabSub->currentIndex()));
                EXPECT_TRUE(UserInput::click(form.Image1[5]));
                ++pages;
            } while (form.tabSub->currentIndex() != frmSetup::SubWorkDays);
        } else {
            settle();
            lookAt(form, QStringLiteral("fresh-%1").arg(tab));
            ++pages;
        }
        EXPECT_TRUE(UserInput::click(form.Image1[0]));
    } while (form.tabSetup->currentIndex() != frmSetup::TabBusiness && pages < 20);
    EXPECT_EQ(pages, 9) << "Business Info, Assignments, Problem Descriptions, Help, LOGO and "
                           "the four sub-tabs of Operations";
}

// The pictures that act on a click are buttons to the keyboard as well: they
// take the focus and Space presses them; each is named by its tip.
TEST_F(SetupFixture, PicturesAreKeyboardButtonsNamedByTheirTips)
{
    frmSetup& form = open();
    for (QToolButton* picture : {form.Image1[0], form.Image1[5], form.Image4, form.Image5}) {
        SCOPED_TRACE(picture->toolTip().toStdString());
        EXPECT_FALSE(picture->toolTip().isEmpty());
        EXPECT_EQ(picture->accessibleName(), picture->toolTip());
        EXPECT_TRUE(picture->focusPolicy() & Qt::TabFocus);
    }
    // The pointer arrows say where they point; they do nothing, so Tab
    // passes them by.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(
            form.Image1Pointer[i]->accessibleName().startsWith(QStringLiteral("Points to ")));
        EXPECT_EQ(form.Image1Pointer[i]->focusPolicy(), Qt::NoFocus);
    }

    auto pressSpace = [](QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(w, &release);
    };
    pressSpace(form.Image1[0]);
    EXPECT_EQ(form.tabSetup->currentIndex(), int(frmSetup::TabAssignments));
    ASSERT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabOperations));
    pressSpace(form.Image1[5]);
    EXPECT_EQ(form.tabSub->currentIndex(), int(frmSetup::SubPhone));
}
