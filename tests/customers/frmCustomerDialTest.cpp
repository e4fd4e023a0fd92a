/*
 * Tests clicking the customer window's dialer picture. The CustomerDial fixture installs a modal
 * handler that stands in for the dialer: it counts each opening, records the name and number
 * shown, optionally runs an action while the dialer is up, then presses hang up. Each test seeds
 * customers, opens the form, installs the handler and any expected message boxes before clicking
 * imgDialer, then settles and checks what the dialer was handed and which boxes appeared.
 */
#include "CustomerFixture.h"

#include "platform/TextBox.h"
#include "support/UserInput.h"
#include "telephony/frmDialer.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// The customer window's dial picture: the telephone check, the store, the
// choice between telephone and cell, then the dialer.
class CustomerDial : public CustomerFixture
{
protected:
    // Plays the dialer: notes what it was handed, then hangs up.
    void answerDialer(const std::function<void()>& whileOpen = {})
    {
        // The name and number are read before whileOpen runs, so a change made there can only show
        // up on the customer window after the dialer closes.
        program().forms().setModalHandler([this, whileOpen](Form& modal) {
            auto& dialer = static_cast<frmDialer&>(modal);
            ++dialerShown;
            dialedName = dialer.lblName->text();
            dialedNumber = dialer.lblNumber->text();
            if (whileOpen)
                whileOpen();
            // Hanging up closes the modal dialer so the click on imgDialer can return to the test.
            EXPECT_TRUE(UserInput::click(dialer.cmdHangup));
        });
    }

    // Stays 0 when the dialer never opened, which is how the bad-number test tells it was not
    // dialed.
    int dialerShown = 0;
    QString dialedName;
    QString dialedNumber;
};

TEST_F(CustomerDial, ATelephoneAloneIsDialedWithoutAQuestionAndTheCustomerIsReloaded)
{
    putCustomers(3);
    frmCustomer& form = open();
    // With three customers, cmdNav[3] lands on record 3; the assert confirms it before that record
    // is rewritten on disk.
    EXPECT_TRUE(UserInput::click(form.cmdNav[3])); // the last customer
    ASSERT_EQ(form.CurRec, 3);

    // Another program changes the customer while the dialer is up.
    answerDialer([this] {
        CustomerRecord changed = business(QStringLiteral("C3"), QStringLiteral("Customer 3"));
        changed.Address1 = QStringLiteral("9 Elm Street");
        QByteArray bytes = get("/CustomerData.txt");
        // Records have a fixed length, so record 3 starts at byte 2 * kLength and the replacement
        // keeps the file size unchanged.
        bytes.replace(2 * CustomerRecord::kLength, CustomerRecord::kLength, changed.toBytes());
        put("/CustomerData.txt", bytes);
    });
    EXPECT_TRUE(UserInput::click(form.imgDialer));
    settle();

    EXPECT_EQ(dialerShown, 1);
    EXPECT_EQ(dialedName, "Customer 3");
    EXPECT_EQ(dialedNumber, "217-555-0100");
    // With a telephone but no cell, no Phone-or-Cell box is shown.
    EXPECT_TRUE(dialogs().messages().empty());
    // Back on the customer window: its activation loaded the customer again.
    EXPECT_EQ(form.CurRec, 3);
    // Seeing the address written while the dialer was open proves the record was read from disk
    // again on returning.
    EXPECT_EQ(form.txtCustomer[2]->text(), "9 Elm Street");
}

// One parameter: the test name suffix, the answer given to the Yes/No box, and the number the
// dialer is expected to show.
struct PhoneOrCell
{
    const char* name;
    MsgResult answer;
    const char* dialed;
};

class CustomerDialChoice : public CustomerDial, public ::testing::WithParamInterface<PhoneOrCell>
{
};

TEST_P(CustomerDialChoice, TelephoneAndCellAskWhichOne)
{
    putCustomers(1);
    frmCustomer& form = open();
    // txtCustomer[11] is the cell box; filling it gives the customer both numbers, which is what
    // makes the window ask.
    form.txtCustomer[11]->setText(QStringLiteral("217-555-0199"));
    answerDialer();
    dialogs().expectMessage(GetParam().answer);
    EXPECT_TRUE(UserInput::click(form.imgDialer));
    settle();

    ASSERT_EQ(dialogs().messages().size(), 1u);
    const MessageRequest& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Click YES to dial Phone,\nClick NO to dial Cell");
    EXPECT_EQ(box.title, "Select Phone or Cell");
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialerShown, 1);
    // Yes dials the telephone (217-555-0100), No dials the cell just typed (217-555-0199).
    EXPECT_EQ(dialedNumber, QString::fromLatin1(GetParam().dialed));
    // The cell number was stored before dialing.
    EXPECT_EQ(TrimmedField(CustomerFiles::ReadCustomer(program().disk(), 1).Cell), "217-555-0199");
}

INSTANTIATE_TEST_SUITE_P(Answers, CustomerDialChoice,
                         ::testing::Values(PhoneOrCell{"Yes", MsgResult::Yes, "217-555-0100"},
                                           PhoneOrCell{"No", MsgResult::No, "217-555-0199"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomerDial, ATelephoneNotInItsFormIsNotDialed)
{
    putCustomers(1);
    frmCustomer& form = open();
    // A bare seven-digit number fails the format check: the warning is answered OK, then No to
    // exiting, and the dialer never opens.
    form.txtCustomer[6]->setText(QStringLiteral("5550100"));
    dialogs().expectMessage(MsgResult::OK, "The Telephone Number MUST be in the form");
    dialogs().expectMessage(MsgResult::No, "Would youlike to exit");
    EXPECT_TRUE(UserInput::click(form.imgDialer)); // the fixture fails on any modal window
    settle();
    EXPECT_EQ(dialerShown, 0);
}
