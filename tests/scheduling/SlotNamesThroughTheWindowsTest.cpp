#include "BoardFixture.h"
#include "SlipSummaryInput.h"

#include "customers/frmCustomer.h"
#include "platform/TextBox.h"
#include "scheduling/frmCallRecord.h"
#include "scheduling/frmDisplay.h"
#include "scheduling/frmReccuringEvents.h"
#include "scheduling/frmSlip.h"
#include "support/TestCustomers.h"
#include "support/UserInput.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

// A customer's name as an office types it, from the customer window to the
// board's meeting, the day view, the four-team display's slip view and the
// slip browser's delete: the meeting's hour is found as the meeting's
// wherever the name is cut to the record's 30 characters and however many
// blanks it was typed with, and its delete frees it.
namespace {

const QDate kDay(2026, 12, 15);

// How the name reaches the business-name box.
enum class Entry
{
    Set,    // the box's text set whole
    Keyed,  // each character a key press
    Pasted, // the paste shortcut, from the clipboard
};

struct NameCase
{
    const char* what;
    const char* typed;  // into the business-name box (Latin-1: "\xa0" is a no-break space)
    const char* stored; // the slip record's Name as read back
    Entry entry = Entry::Set;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.what;
}

class SlotNamesStoredBefore : public BoardFixture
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

    // The business-name box emptied, then the name keyed in.
    static void keyName(TextBox* nameBox, const QString& name)
    {
        nameBox->selectAll();
        UserInput::pressKey(nameBox, Qt::Key_Delete);
        EXPECT_TRUE(UserInput::type(nameBox, name));
    }

    // The slip browser deletes the one record it lists, a meeting or an
    // event of Meetings.txt on the 15th: its hour is free again.
    void deleteTheEventAndFindItsHourFree()
    {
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
};

class SlotNames : public SlotNamesStoredBefore, public ::testing::WithParamInterface<NameCase>
{
};

class SlotNamesOfRecurringEvents : public SlotNamesStoredBefore
{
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
    TextBox* nameBox = customers.txtCustomer[1];
    if (c.entry == Entry::Set) {
        nameBox->setText(typed);
    } else if (c.entry == Entry::Keyed) {
        keyName(nameBox, typed);
    } else {
        nameBox->selectAll();
        UserInput::pressKey(nameBox, Qt::Key_Delete);
        UserInput::paste(nameBox, typed);
    }
    ASSERT_EQ(nameBox->text(), typed) << "the box takes the name as it came";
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
    const SlipRecord meeting = SlipRecord::fromBytes(get(QStringLiteral("/Meetings.txt")));
    EXPECT_EQ(meeting.Name, stored);

    // The day view and the printouts show the meeting in its hour.
    frmMain& view = open(ScreenMode::WorkSchedules);
    clickDate(view, kDay);
    pickTeam(view, 0);
    view.LoadDayDetails();
    EXPECT_EQ(view.SlotData[2][SlotName], stored);
    EXPECT_EQ(view.SlotData[2][SlotStreet], QStringLiteral("1 Main Street"));
    // The text box's plain text gives a no-break space as a blank.
    EXPECT_TRUE(view.txtHourSlot[2]->toPlainText().startsWith(
        QString(stored).replace(QChar(0xa0), QLatin1Char(' '))));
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
    deleteTheEventAndFindItsHourFree();
}

// A meeting an older version booked: the record kept the no-break space at
// the end of the name, the hour's text lost it. The hour is still the
// meeting's: the day view shows it, and the delete frees it.
TEST_F(SlotNamesStoredBefore, AMeetingWhoseNameEndedInANoBreakSpaceOwnsItsHour)
{
    chooseCustomer(QStringLiteral("Bayview Dental\u00a0"));
    const QString slot = QStringLiteral("Mtg - 08:00 - Bayview Dental");
    const SlipRecord meeting = booked(QStringLiteral("Meeting"), QString(), 1, 1, kDay, 3, slot);
    ASSERT_TRUE(meeting.toBytes().contains("Bayview Dental\xa0"));
    put(QStringLiteral("/Meetings.txt"), meeting.toBytes());
    putDay(1, kDay, {nullptr, nullptr, "Mtg - 08:00 - Bayview Dental"});

    frmMain& view = open(ScreenMode::WorkSchedules);
    clickDate(view, kDay);
    pickTeam(view, 0);
    view.LoadDayDetails();
    EXPECT_EQ(view.SlotData[2][SlotName], QStringLiteral("Bayview Dental"));
    EXPECT_EQ(view.SlotData[2][SlotStreet], QStringLiteral("12 Elm Street"));
    view.Hide();
    settle();

    deleteTheEventAndFindItsHourFree();
}

// A recurring event of a customer, not billed: the customer chosen in the
// customer window with a no-break space keyed at the end of the name. The
// event's record and its hour name the customer alike, and its delete frees
// the hour.
TEST_F(SlotNamesOfRecurringEvents, ACustomersEventOwnsItsHour)
{
    program().vars().gWorkWeek = 5;
    program().vars().gScreenMode = ScreenMode::RecurringEvents;
    frmReccuringEvents& events = program().form<frmReccuringEvents>();
    events.Show();
    settle();
    EXPECT_TRUE(UserInput::click(events.optNonBillable));
    EXPECT_TRUE(UserInput::click(events.cmdCustomer));
    settle();
    frmCustomer& customers = program().form<frmCustomer>();
    ASSERT_TRUE(customers.isVisible());
    keyName(customers.txtCustomer[1], QStringLiteral("Bayview Dental\u00a0"));
    EXPECT_TRUE(UserInput::click(customers.cmdCustomer[1]));
    settle();
    ASSERT_TRUE(events.isVisible());
    EXPECT_TRUE(UserInput::click(events.cmdContinue));
    events.cboEventTitle->setEditText(QStringLiteral("Weekly check"));
    EXPECT_TRUE(UserInput::clickDate(events.EventCalendar, kDay));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Events have been Scheduled"));
    EXPECT_TRUE(UserInput::click(events.CmdButton[2]));
    settle();

    const SlipRecord event = SlipRecord::fromBytes(get(QStringLiteral("/Meetings.txt")));
    EXPECT_EQ(event.Name, QStringLiteral("Bayview Dental"));
    QStringList day = freeDay();
    day[2] = QStringLiteral("Recurring Event - Bayview Dental");
    EXPECT_EQ(get(dayPath(1, kDay)), dayBytes(day));
    events.Hide();
    settle();

    deleteTheEventAndFindItsHourFree();
}

INSTANTIATE_TEST_SUITE_P(
    Names, SlotNames,
    ::testing::Values(
        NameCase{"CutOnABlank", "Northside Property Management Group",
                 "Northside Property Management"},
        NameCase{"CutInsideAWord", "Lakeshore Orthodontic Associates LLC",
                 "Lakeshore Orthodontic Associat"},
        NameCase{"ExactlyThirty", "Springfield Community Hospital",
                 "Springfield Community Hospital"},
        NameCase{"LeadingBlanks", "   Bayview Dental", "Bayview Dental"},
        NameCase{"LeadingBlanksAndCut", "  Northside Property Management Group",
                 "Northside Property Management"},
        NameCase{"Short", "Acme", "Acme"},
        // A no-break space, as a name copied from an e-mail or
        // a web page often brings along.
        NameCase{"NoBreakSpaceAtTheEndKeyed", "Bayview Dental\xa0", "Bayview Dental", Entry::Keyed},
        NameCase{"NoBreakSpacesAroundPasted",
                 "\xa0"
                 "Bayview Dental\xa0 \xa0",
                 "Bayview Dental", Entry::Pasted},
        NameCase{"NoBreakSpaceInsideKeyed",
                 "Bayview\xa0"
                 "Dental",
                 "Bayview\xa0"
                 "Dental",
                 Entry::Keyed},
        NameCase{"NoBreakSpaceWhereTheNameIsCutPasted", "Northside Property Management\xa0Group",
                 "Northside Property Management", Entry::Pasted}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
