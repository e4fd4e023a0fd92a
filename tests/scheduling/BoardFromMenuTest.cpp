/*
 * Books a service slip the way a person does from the menu. A business customer is written to
 * CustomerData.txt and chosen through the customer window, which opens the board in ServiceSlip
 * mode. Clicking slot 4 takes the next slip number. Save shows the scheduled message, closes the
 * board, returns to the startup menu, and writes both the slip and the team-day line.
 */
#include "BoardFixture.h"

#include "app/frmStartup.h"
#include "foundation/CustomerRecords.h"
#include "platform/ClickableLabel.h"
#include "support/TestCustomers.h"
#include "support/UserInput.h"

namespace {

TEST_F(BoardFixture, AServiceSlipBookedFromTheMenuThroughTheCustomerWindow)
{
    put(QStringLiteral("/CustomerData.txt"),
        businessCustomer(QStringLiteral("C1"), QStringLiteral("Acme Bakery")).toBytes());
    ASSERT_TRUE(chooseCustomerFromMenu(1));

    frmMain& board = program().form<frmMain>();
    ASSERT_TRUE(board.isVisible());
    EXPECT_EQ(program().vars().gScreenMode, ScreenMode::ServiceSlip);
    clickRow(board, 4);
    EXPECT_EQ(board.slotText(4), "SA348-1 Acme Bakery");
    // Queued before Save, because the message box appears while saving.
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("Service  Attention SA348-1 has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    EXPECT_FALSE(board.isVisible());
    EXPECT_TRUE(program().form<frmStartup>().isVisible());
    const SlipRecord slip = SlipRecord::fromBytes(get(QStringLiteral("/Slips.txt")));
    // The stored customer is the one chosen in the window, not the fixture's A-100 Jane Doe.
    EXPECT_EQ(slip.AcctNo, "C1");
    EXPECT_EQ(slip.Name, "Acme Bakery");
    EXPECT_TRUE(get(dayPath(1, kToday)).contains("\"SA348-1 Acme Bakery\"\r\n"));
}

} // namespace
