#include "CustomerFixture.h"
#include "support/UserInput.h"

#include <functional>

// The customer files change under the open window: the sibling contract and
// billing programs rewrite a customer's contract and cycle records, and
// another program adds or removes customers. The window writes nothing over
// those changes and never a customer over another.
namespace {

using namespace UserInput;

class SiblingChange : public CustomerFixture
{
protected:
    // Another program appends a whole customer to the three files.
    void siblingAppends(const QString& acct)
    {
        const auto append = [this](const char* file, const QByteArray& record) {
            put(file, get(file) + record);
        };
        append("/CustomerData.txt", business(acct, QStringLiteral("Sibling ") + acct).toBytes());
        append("/ContractInfo.txt", contractFor(40));
        append("/CycleInfo.txt", cycleFor(40));
    }

    // Another program removes customer n from the three files.
    void siblingRemoves(int n)
    {
        const auto remove = [this, n](const char* file, int length) {
            QByteArray content = get(file);
            content.remove((n - 1) * length, length);
            put(file, content);
        };
        remove("/CustomerData.txt", CustomerRecord::kLength);
        remove("/ContractInfo.txt", ContractRecord::kLength);
        remove("/CycleInfo.txt", CycleRecord::kLength);
    }

    // The sibling contract and billing programs change customer n's records.
    void siblingRebills(int n)
    {
        const auto replace = [this, n](const char* file, int length, const QByteArray& record) {
            QByteArray content = get(file);
            content.replace((n - 1) * length, length, record);
            put(file, content);
        };
        ContractRecord contract = ContractRecord::fromBytes(contractFor(n));
        contract.ServiceName = QStringLiteral("Quarterly Boiler Care");
        contract.TeamName = QStringLiteral("Truck 2");
        replace("/ContractInfo.txt", ContractRecord::kLength, contract.toBytes());
        CycleRecord cycle = CycleRecord::fromBytes(cycleFor(n));
        cycle.Field1 = QStringLiteral("Monthly");
        replace("/CycleInfo.txt", CycleRecord::kLength, cycle.toBytes());
    }

    QStringList accounts() { return CustomerFiles::ReadAccountNumbers(program().disk()); }

    frmCustomer& showRecord(int n)
    {
        frmCustomer& form = open();
        while (form.CurRec != n)
            EXPECT_TRUE(click(form.cmdNav[2]));
        return form;
    }
};

// Every way the window stores the customer on screen.
struct StoreWay
{
    const char* name;
    std::function<void(frmCustomer&)> store;
};

TEST_F(SiblingChange, AStoreNeverWritesTheBillingRecordsBackOverTheSiblingsChange)
{
    const StoreWay ways[] = {
        {"> unchanged", [](frmCustomer& f) { EXPECT_TRUE(click(f.cmdNav[2])); }},
        {"> with a new address",
         [](frmCustomer& f) {
             f.txtCustomer[2]->setText(QStringLiteral("9 Oak Lane"));
             EXPECT_TRUE(click(f.cmdNav[2]));
         }},
        {"&Menu", [](frmCustomer& f) { EXPECT_TRUE(click(f.cmdExit)); }},
        {"Select this Account",
         [this](frmCustomer& f) {
             program().vars().gScreenMode =
                 ScreenMode::WorkSchedules; // a routine without a window: the menu
             EXPECT_TRUE(click(f.cmdCustomer[1]));
         }},
        {"Add New Customer", [](frmCustomer& f) { EXPECT_TRUE(click(f.cmdNew)); }},
    };
    for (const StoreWay& way : ways) {
        SCOPED_TRACE(way.name);
        putCustomers(3);
        frmCustomer& form = showRecord(2);
        siblingRebills(2);
        const QByteArray contracts = get("/ContractInfo.txt");
        const QByteArray cycles = get("/CycleInfo.txt");
        way.store(form);
        settle();
        EXPECT_TRUE(form.RecordOK);
        // An add writes its new customer's billing records after the last.
        EXPECT_EQ(get("/ContractInfo.txt").left(contracts.size()), contracts);
        EXPECT_EQ(get("/CycleInfo.txt").left(cycles.size()), cycles);
        EXPECT_EQ(accounts(), QStringList({"C1", "C2", "C3"}));
        if (form.isVisible())
            form.Hide();
        settle();
    }
}

// Customer 2's own record changed by another program (a restore, a hand
// edit) while the window shows it: no way of storing writes the window's
// older copy back over it; the window says so and shows the record as the
// file holds it now.
TEST_F(SiblingChange, AStoreNeverWritesTheShownCustomerBackOverALaterChangeOfIt)
{
    const StoreWay ways[] = {
        {"> with nothing typed", [](frmCustomer& f) { EXPECT_TRUE(click(f.cmdNav[2])); }},
        {"< with a new telephone",
         [](frmCustomer& f) {
             f.txtCustomer[6]->setText(QStringLiteral("217-555-0142"));
             EXPECT_TRUE(click(f.cmdNav[1]));
         }},
        {"&Menu", [](frmCustomer& f) { EXPECT_TRUE(click(f.cmdExit)); }},
        {"Select this Account",
         [this](frmCustomer& f) {
             program().vars().gScreenMode = ScreenMode::WorkSchedules;
             EXPECT_TRUE(click(f.cmdCustomer[1]));
         }},
    };
    for (const StoreWay& way : ways) {
        SCOPED_TRACE(way.name);
        putCustomers(3);
        frmCustomer& form = showRecord(2);
        QByteArray customers = get("/CustomerData.txt");
        CustomerRecord changed = CustomerFiles::ReadCustomer(program().disk(), 2);
        changed.Address1 = QStringLiteral("77 Restored Road");
        customers.replace(CustomerRecord::kLength, CustomerRecord::kLength, changed.toBytes());
        put("/CustomerData.txt", customers);

        dialogs().expectMessage(MsgResult::OK,
                                "Another program has changed this Customer since it was shown.\n"
                                "Nothing was stored");
        way.store(form);
        settle();
        EXPECT_TRUE(dialogs().scriptUsed());
        EXPECT_EQ(dialogs().lastMessage().title, "Customer File Changed");
        EXPECT_FALSE(form.RecordOK);
        EXPECT_EQ(get("/CustomerData.txt"), customers);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.CurRec, 2);
        EXPECT_EQ(form.txtCustomer[2]->text(), "77 Restored Road");

        // Stored again now, the change is kept and the new one goes in.
        form.txtCustomer[6]->setText(QStringLiteral("217-555-0177"));
        EXPECT_TRUE(click(form.cmdNav[2]));
        EXPECT_TRUE(form.RecordOK);
        const CustomerRecord stored = CustomerFiles::ReadCustomer(program().disk(), 2);
        EXPECT_EQ(TrimmedField(stored.Address1), "77 Restored Road");
        EXPECT_EQ(TrimmedField(stored.Tel), "217-555-0177");
        form.Hide();
        settle();
    }
}

// A customer added while another program adds or removes customers lands
// after the file's last customer as it is then, with default billing
// records, and every other customer keeps its records.
TEST_F(SiblingChange, AnAddGoesAfterTheFilesLastCustomerWhateverChangedMeanwhile)
{
    struct AddCase
    {
        const char* name;
        std::function<void()> meanwhile;
        QStringList accounts;
        QByteArray contracts;
    };
    const QByteArray defaults = ContractRecord::defaults(QDate(2026, 12, 14)).toBytes();
    const AddCase cases[] = {
        {"nothing",
         [] {},
         {"C1", "C2", "C3", "N1"},
         contractFor(1) + contractFor(2) + contractFor(3) + defaults},
        {"a customer appended",
         [this] { siblingAppends("S4"); },
         {"C1", "C2", "C3", "S4", "N1"},
         contractFor(1) + contractFor(2) + contractFor(3) + contractFor(40) + defaults},
        {"two appended",
         [this] {
             siblingAppends("S4");
             siblingAppends("S5");
         },
         {"C1", "C2", "C3", "S4", "S5", "N1"},
         contractFor(1) + contractFor(2) + contractFor(3) + contractFor(40) + contractFor(40) +
             defaults},
        {"a customer removed",
         [this] { siblingRemoves(2); },
         {"C1", "C3", "N1"},
         contractFor(1) + contractFor(3) + defaults},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        putCustomers(3);
        frmCustomer& form = open();
        EXPECT_TRUE(click(form.cmdNew));
        ASSERT_TRUE(form.isAdding());
        c.meanwhile();
        form.txtCustomer[0]->setText(QStringLiteral("N1"));
        form.cboTitle->setEditText(QStringLiteral("Ms"));
        form.txtCustomer[8]->setText(QStringLiteral("Nora"));
        form.txtCustomer[10]->setText(QStringLiteral("Hale"));
        EXPECT_TRUE(click(form.cmdNav[1])); // stores the new customer, shows the one before
        ASSERT_TRUE(form.RecordOK);
        EXPECT_EQ(accounts(), c.accounts);
        EXPECT_EQ(get("/ContractInfo.txt"), c.contracts);
        EXPECT_EQ(get("/CycleInfo.txt").size(), c.accounts.size() * CycleRecord::kLength);
        EXPECT_EQ(form.RecCount, c.accounts.size());
        EXPECT_EQ(form.txtCustomer[0]->text(), c.accounts.at(c.accounts.size() - 2));
        form.Hide();
        settle();
    }
}

// The customer on screen is stored, or deleted, only where the file still
// holds it; moved by another program's change, nothing is written, the user
// is told, and the window shows the file as it is now.
TEST_F(SiblingChange, AStoreOrDeleteOfAMovedCustomerWritesNothingAndShowsTheFileAsItIsNow)
{
    struct MoveCase
    {
        const char* name;
        int shown;
        std::function<void()> meanwhile;
        bool remove; // Delete instead of a store
        bool told;
        QStringList accounts;
        QString shownAfter;
        int recordAfter;
    };
    const MoveCase cases[] = {
        {"store after an append",
         1,
         [this] { siblingAppends("S4"); },
         false,
         false,
         {"C1", "C2", "C3", "S4"},
         "C2",
         2},
        {"store after an earlier customer was removed",
         3,
         [this] { siblingRemoves(1); },
         false,
         true,
         {"C2", "C3"},
         "C3",
         2},
        {"store after the customer itself was removed",
         2,
         [this] { siblingRemoves(2); },
         false,
         true,
         {"C1", "C3"},
         "C3",
         2},
        {"store of the last after it was removed",
         3,
         [this] { siblingRemoves(3); },
         false,
         true,
         {"C1", "C2"},
         "C2",
         2},
        {"delete after an earlier customer was removed",
         3,
         [this] { siblingRemoves(1); },
         true,
         true,
         {"C2", "C3"},
         "C3",
         2},
        {"delete after an append",
         2,
         [this] { siblingAppends("S4"); },
         true,
         false,
         {"C1", "C3", "S4"},
         "C3",
         2},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        putCustomers(3);
        frmCustomer& form = showRecord(c.shown);
        c.meanwhile();
        const QByteArray customers = get("/CustomerData.txt");
        const QByteArray contracts = get("/ContractInfo.txt");
        if (c.remove)
            dialogs().expectMessage(MsgResult::Yes, "Delete this Customer");
        if (c.told) {
            dialogs().expectMessage(MsgResult::OK,
                                    "Another program has added or removed a Customer since this "
                                    "one was shown.\nNothing was stored");
        }
        if (c.remove) {
            EXPECT_TRUE(chooseMenu(form.mnuDelete));
        } else {
            form.txtCustomer[2]->setText(QStringLiteral("9 Oak Lane"));
            EXPECT_TRUE(click(form.cmdNav[2]));
        }
        EXPECT_TRUE(dialogs().scriptUsed());
        if (c.told) {
            EXPECT_EQ(dialogs().lastMessage().title, "Customer File Changed");
            EXPECT_TRUE(c.remove || !form.RecordOK);
            EXPECT_EQ(get("/CustomerData.txt"), customers);
            EXPECT_EQ(get("/ContractInfo.txt"), contracts);
        } else if (!c.remove) {
            EXPECT_EQ(TrimmedField(CustomerFiles::ReadCustomer(program().disk(), c.shown).Address1),
                      "9 Oak Lane");
        }
        EXPECT_EQ(accounts(), c.accounts);
        EXPECT_EQ(form.txtCustomer[0]->text(), c.shownAfter);
        EXPECT_EQ(form.CurRec, c.recordAfter);
        EXPECT_EQ(form.RecCount, c.accounts.size());
        form.Hide();
        settle();
    }
}

// The duplicate test reads the file as it is at that moment, whatever the
// window counted when it was shown.
TEST_F(SiblingChange, TheDuplicateTestReadsTheWholeFileAsItIsNow)
{
    putCustomers(2);
    frmCustomer& form = open();
    siblingAppends("S3");
    form.txtCustomer[0]->setText(QStringLiteral("s3"));
    dialogs().expectMessage(MsgResult::OK, "The Account Number has been duplicated");
    form.txtCustomer_LostFocus(0);
    EXPECT_EQ(form.txtCustomer[0]->text(), "");

    // And for a customer being added, at its store.
    form.txtCustomer[0]->setText(QStringLiteral("C1"));
    EXPECT_TRUE(click(form.cmdNew));
    siblingAppends("S4");
    form.txtCustomer[0]->setText(QStringLiteral("S4"));
    form.cboTitle->setEditText(QStringLiteral("Ms"));
    form.txtCustomer[8]->setText(QStringLiteral("Nora"));
    form.txtCustomer[10]->setText(QStringLiteral("Hale"));
    dialogs().expectMessage(MsgResult::OK, "The Account Number has been duplicated");
    EXPECT_TRUE(click(form.cmdNav[1]));
    EXPECT_FALSE(form.RecordOK);
    EXPECT_EQ(accounts(), QStringList({"C1", "C2", "S3", "S4"}));

    // Moved by a removal, the customer on screen is no duplicate of itself.
    EXPECT_TRUE(click(form.cmdCustomer[0])); // Cancel Add New: record 1
    EXPECT_TRUE(click(form.cmdNav[2]));
    ASSERT_EQ(form.txtCustomer[0]->text(), "C2");
    siblingRemoves(1);
    form.txtCustomer[0]->setText(QStringLiteral("c2"));
    form.txtCustomer_LostFocus(0);
    EXPECT_EQ(form.txtCustomer[0]->text(), "c2");
}

} // namespace
