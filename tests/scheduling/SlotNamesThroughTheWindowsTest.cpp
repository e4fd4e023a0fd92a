#include "BoardFixture.h"
#include "SlipSummaryInput.h"

#include "customers/frmCustomer.h"
#include "platform/TextBox.h"
#include "scheduling/frmCallRecord.h"
#include "scheduling/frmDisplay.h"
#include "scheduling/frmSlip.h"
#include "support/TestCustomers.h"
#include "support/UserInput.h"

#include <QDateEdit>

// A customer's name as an office types it, from the customer window to the
// board's meeting, the day view, the four-team display's slip view and the
// slip browser's delete: the meeting's hour is found as the meeting's
// wherever the name is cut to the record's 30 characters and however many
// blanks it was typed with, and its delete frees it.
namespace {

const QDate kDay(2026, 12, 15);

struct NameCase
{
    const char* what;
    const char* typed;  // into the business-name box
    const char* stored; // the slip record's Name as read back
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.what;
}

class SlotNames : public BoardFixture, public ::testing::WithParamInterface<NameCase>
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        program().vars().gBusiness[3] = QStringLiteral("Springfield");
        putCustomerFiles(
            folder(), {businessCustomer(QStringLiteral("B1"), QStringLiteral("Placeholder"))},
            [this](int) { return ContractRecord::defaults(kToday).toBytes(); },
            [](int) { return CycleRecord::defaults().toBytes(); });
    }
};

TEST_P(SlotNames, AMeetingOwnsItsHourThroughEveryWindow)
{
    const NameCase& c = GetParam();
    const QString typed = QString::fromLatin1(c.typed);
    const QString stored = QString::fromLatin1(c.stored);

    // The customer window: the name typed, the meeting routine chosen.
    program().vars().gScreenMode = ScreenMode::Meeting;
    frmCustomer& customers = program().form<frmCustomer>();
    customers.Show();
    settle();
    customers.txtCustomer[1]->setText(typed);
    EXPECT_TRUE(UserInput::click(customers.cmdCustomer[1]));
    settle();
    frmMain& board = program().form<frmMain>();
    ASSERT_TRUE(board.isVisible());

    // The board: 08:00 of Truck 1 on the 15th.
    clickDate(board, kDay);
    pickTeam(board, 0);
    clickRow(board, 3);
    const QString slot = board.slotText(3);
    EXPECT_TRUE(slot.startsWith(QStringLiteral("Mtg - 08:00 - "))) << slot.toStdString();
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Customer Meeting has been Scheduled"));
    EXPECT_TRUE(UserInput::click(board.cmdSave));
    settle();
    QStringList day = freeDay();
    day[2] = slot;
    ASSERT_EQ(get(dayPath(1, kDay)), dayBytes(day));
    const SlipRecord meeting = SlipRecord::decode(get(QStringLiteral("/Meetings.txt")));
    EXPECT_EQ(meeting.Name, stored);

    // The day view and the printouts show the meeting in its hour.
    frmMain& view = open(ScreenMode::WorkSchedules);
    clickDate(view, kDay);
    pickTeam(view, 0);
    view.LoadDayDetails();
    EXPECT_EQ(view.SlotData[2][SlotName], stored);
    EXPECT_EQ(view.SlotData[2][SlotStreet], QStringLiteral("1 Main Street"));
    EXPECT_TRUE(view.txtHourSlot[2]->toPlainText().startsWith(stored));
    view.Hide();
    settle();

    // The four-team display opens the meeting from its hour.
    QString shown;
    program().forms().setModalHandler([&shown](Form& modal) {
        auto* slip = qobject_cast<frmSlip*>(&modal);
        if (slip && slip->isVisible()) {
            shown = slip->lblName->text();
            EXPECT_TRUE(UserInput::click(slip->cmdAttn));
        } else {
            modal.Hide();
        }
    });
    frmDisplay& display = program().form<frmDisplay>();
    display.Show();
    settle();
    display.DTPicker1->setDate(kDay);
    settle();
    UserInput::clickCell(display.fgHours[1], 2, 1);
    settle();
    EXPECT_EQ(shown, stored);
    display.Hide();
    settle();

    // The slip browser's delete frees the hour.
    frmCallRecord& browser = program().form<frmCallRecord>();
    browser.Show();
    settle();
    ASSERT_EQ(browser.summaryRows(), 1);
    EXPECT_TRUE(clickSummaryRow(browser, 0));
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Delete this Attention"));
    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("Are You Sure?"));
    EXPECT_TRUE(UserInput::click(browser.cmdCancel));
    EXPECT_EQ(get(dayPath(1, kDay)), dayBytes(freeDay()));
    EXPECT_EQ(get(QStringLiteral("/Meetings.txt")), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(
    Names, SlotNames,
    ::testing::Values(NameCase{"CutOnABlank", "Northside Property Management Group",
                               "Northside Property Management"},
                      NameCase{"CutInsideAWord", "Lakeshore Orthodontic Associates LLC",
                               "Lakeshore Orthodontic Associat"},
                      NameCase{"ExactlyThirty", "Springfield Community Hospital",
                               "Springfield Community Hospital"},
                      NameCase{"LeadingBlanks", "   Bayview Dental", "Bayview Dental"},
                      NameCase{"LeadingBlanksAndCut", "  Northside Property Management Group",
                               "Northside Property Management"},
                      NameCase{"Short", "Acme", "Acme"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
