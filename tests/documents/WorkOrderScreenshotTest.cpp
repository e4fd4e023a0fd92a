/*
 * Fills a work order the way a user would, checks its layout and accessible names, and saves
 * screenshots of the editor and of its account menu. It then prints both documents and copies the
 * two finished PDFs into the screenshot folder under fixed names, for a person to look over. The
 * business details in the shared variables are filled first so the printed head has content.
 */
#include "WorkOrderFixture.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QFile>
#include <QGroupBox>

using Button = frmWorkOrder::Button;

namespace {

class WorkOrderScreenshot : public WorkOrderFixture
{
protected:
    Screenshots m_screenshots;
};

// The editor with a filled order, and the documents it prints, for a person
// to look at.
TEST_F(WorkOrderScreenshot, AFilledOrderAndItsDocuments)
{
    putCatalogue();
    program().vars().gBusiness = {QStringLiteral("Vorlan Heating"),
                                  QStringLiteral("1 Main Street"),
                                  QString(),
                                  QStringLiteral("Dover"),
                                  QStringLiteral("NH"),
                                  QStringLiteral("03820"),
                                  QStringLiteral("603-555-0100")};
    frmWorkOrder& form = open();
    form.txtWONarrative->setPlainText(
        QStringLiteral("Annual service of the gas boiler in the basement.\n"
                       "Check the flue and the pressure relief valve, replace the filter and "
                       "the belt of the blower, and leave the customer the service report.\n"
                       "Key at the front desk."));
    // Two items and one service are each selected and then added.
    form.lstItems->setCurrentRow(0);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddItem]));
    form.lstItems->setCurrentRow(1);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddItem]));
    form.lstServices->setCurrentRow(0);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::AddService]));
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmWorkOrder-filled"));
    // Opening the account menu gives a second shot with the menu open; layout and names are
    // checked again in that state.
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuAccount));
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmWorkOrder-account"));

    dialogs().queuePrinterAnswer(true);
    EXPECT_TRUE(UserInput::click(form.cmdWO[Button::PrintDocuments]));
    settle();
    const QStringList files = printer().finishedFiles();
    ASSERT_EQ(files.size(), 2);
    const QString names[] = {QStringLiteral("work-order.pdf"),
                             QStringLiteral("summary-report.pdf")};
    // The work order comes first and the summary report second; any earlier copy is removed
    // because QFile::copy does not overwrite an existing file.
    for (int i = 0; i < 2; ++i) {
        const QString target = Screenshots::folder() + QLatin1Char('/') + names[i];
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(files[i], target));
    }
}

} // namespace
