// The three customer files after a crash, after a delete, and when the
// customer file is damaged: what start-up and the customer window make of
// them.

#include "CustomerFixture.h"

#include "app/VorlanMasterModule.h"
#include "foundation/ChangeJournal.h"
#include "foundation/CustomerFileStore.h"
#include "foundation/WrittenLineWriter.h"
#include "support/UserInput.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

QByteArray customersBytes(const QStringList& numbers)
{
    QByteArray bytes;
    for (const QString& number : numbers)
        bytes += businessCustomer(number, QStringLiteral("Customer ") + number).toBytes();
    return bytes;
}

QByteArray contracts(QList<int> customers)
{
    QByteArray bytes;
    for (int i : customers) {
        ContractRecord record = ContractRecord::defaults(QDate(2026, 3, i));
        record.ServiceName = QStringLiteral("Contract %1").arg(i);
        bytes += record.toBytes();
    }
    return bytes;
}

QByteArray cycles(QList<int> customers)
{
    QByteArray bytes;
    for (int i : customers) {
        CycleRecord record = CycleRecord::defaults();
        record.Field1 = QStringLiteral("Cycle %1").arg(i);
        bytes += record.toBytes();
    }
    return bytes;
}

// The change journal of an add or a delete, with the steps it marked done.
QByteArray addJournal(int steps = 0)
{
    // Adding customer 4 to three customers: the billing files' lengths before.
    const QByteArray description = WrittenLineWriter()
                                       .integer(4)
                                       .integer(3 * ContractRecord::kLength)
                                       .integer(3 * CycleRecord::kLength)
                                       .endLine()
                                       .bytes();
    return ChangeJournal::Bytes(QStringLiteral("CustomerAdd"), description, steps);
}

// Deleting customer 2 of the three files as they are before it.
QByteArray deleteJournal(const QByteArray& customers, const QByteArray& contract,
                         const QByteArray& cycle, int steps = 0)
{
    WrittenLineWriter writer;
    writer.integer(2).endLine();
    for (const QByteArray* seen : {&customers, &contract, &cycle})
        writer.flag(true).integer(seen->size()).integer(ChangeJournal::Checksum(*seen)).endLine();
    return ChangeJournal::Bytes(QStringLiteral("CustomerDelete"), writer.bytes(), steps);
}

QByteArray newContract()
{
    return ContractRecord::defaults(QDate(2026, 12, 14)).toBytes();
}

// The folder as a crash left it (files written over the three parallel
// customers C1, C2, C3), and what start-up must make of it.
struct CrashCase
{
    const char* name;
    QList<std::pair<const char*, QByteArray>> left;
    QStringList customers; // account numbers after start-up
    QByteArray contract;   // ContractInfo.txt after start-up
    QByteArray cycle;      // CycleInfo.txt after start-up
};

void PrintTo(const CrashCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartUpAfterACrash : public CustomerFixture, public ::testing::WithParamInterface<CrashCase>
{
};

const QStringList kThree = {"C1", "C2", "C3"};
const QByteArray kDeleteJournal =
    deleteJournal(customersBytes(kThree), contracts({1, 2, 3}), cycles({1, 2, 3}));
// Another program renewed customer 3's contract after the delete copied the
// file, before the copy replaced it.
QByteArray renewedContracts()
{
    ContractRecord renewed = ContractRecord::defaults(QDate(2026, 3, 3));
    renewed.ServiceName = QStringLiteral("Contract 3 renewed");
    return contracts({1}) + renewed.toBytes();
}

const std::vector<CrashCase> kCrashCases = {
    {"DeleteBeforeItsJournal",
     {{"/CUSTOMER.TMP", customersBytes({"C1", "C3"})}, {"/CONTRACT.TMP", contracts({1, 3})}},
     kThree,
     contracts({1, 2, 3}),
     cycles({1, 2, 3})},
    {"DeleteAfterItsJournal",
     {{"/CUSTOMER.TMP", customersBytes({"C1", "C3"})},
      {"/CONTRACT.TMP", contracts({1, 3})},
      {"/CYCLE.TMP", cycles({1, 3})},
      {"/PendingChange.txt", kDeleteJournal}},
     {"C1", "C3"},
     contracts({1, 3}),
     cycles({1, 3})},
    {"DeleteWithTheCustomerFileReplacedAndNotMarked",
     {{"/CustomerData.txt", customersBytes({"C1", "C3"})},
      {"/CONTRACT.TMP", contracts({1, 3})},
      {"/CYCLE.TMP", cycles({1, 3})},
      {"/PendingChange.txt", kDeleteJournal}},
     {"C1", "C3"},
     contracts({1, 3}),
     cycles({1, 3})},
    {"DeleteWithTwoFilesReplacedAndMarked",
     {{"/CustomerData.txt", customersBytes({"C1", "C3"})},
      {"/ContractInfo.txt", contracts({1, 3})},
      {"/CYCLE.TMP", cycles({1, 3})},
      {"/PendingChange.txt",
       deleteJournal(customersBytes(kThree), contracts({1, 2, 3}), cycles({1, 2, 3}), 2)}},
     {"C1", "C3"},
     contracts({1, 3}),
     cycles({1, 3})},
    {"DeleteWithOnlyTheJournalLeft",
     {{"/CustomerData.txt", customersBytes({"C1", "C3"})},
      {"/ContractInfo.txt", contracts({1, 3})},
      {"/CycleInfo.txt", cycles({1, 3})},
      {"/PendingChange.txt", kDeleteJournal}},
     {"C1", "C3"},
     contracts({1, 3}),
     cycles({1, 3})},
    // The copy is older than the file: the record leaves the file as it is
    // now, and the other program's change stays.
    {"DeleteAfterAnotherProgramChangedAFile",
     {{"/CUSTOMER.TMP", customersBytes({"C1", "C3"})},
      {"/CONTRACT.TMP", contracts({1, 3})},
      {"/CYCLE.TMP", cycles({1, 3})},
      {"/ContractInfo.txt", contracts({1, 2}) + renewedContracts().mid(ContractRecord::kLength)},
      {"/PendingChange.txt", kDeleteJournal}},
     {"C1", "C3"},
     renewedContracts(),
     cycles({1, 3})},
    {"AddWithOnlyItsJournal",
     {{"/PendingChange.txt", addJournal()}},
     kThree,
     contracts({1, 2, 3}),
     cycles({1, 2, 3})},
    {"AddWithTheContractWritten",
     {{"/ContractInfo.txt", contracts({1, 2, 3}) + newContract()},
      {"/PendingChange.txt", addJournal(1)}},
     kThree,
     contracts({1, 2, 3}),
     cycles({1, 2, 3})},
    {"AddWithBothBillingRecordsWritten",
     {{"/ContractInfo.txt", contracts({1, 2, 3}) + newContract()},
      {"/CycleInfo.txt", cycles({1, 2, 3}) + CycleRecord::defaults().toBytes()},
      {"/PendingChange.txt", addJournal(2)}},
     kThree,
     contracts({1, 2, 3}),
     cycles({1, 2, 3})},
    // A crash (or a full disk) tore the customer record: no part of it is
    // kept as a customer.
    {"AddWithATornCustomerRecord",
     {{"/CustomerData.txt",
       customersBytes(kThree) + customersBytes({"N4"}).left(CustomerRecord::kLength / 3)},
      {"/ContractInfo.txt", contracts({1, 2, 3}) + newContract()},
      {"/CycleInfo.txt", cycles({1, 2, 3}) + CycleRecord::defaults().toBytes()},
      {"/PendingChange.txt", addJournal(2)}},
     kThree,
     contracts({1, 2, 3}),
     cycles({1, 2, 3})},
    {"AddWithTheCustomerStoredAndNotMarked",
     {{"/CustomerData.txt", customersBytes({"C1", "C2", "C3", "N4"})},
      {"/ContractInfo.txt", contracts({1, 2, 3}) + newContract()},
      {"/CycleInfo.txt", cycles({1, 2, 3}) + CycleRecord::defaults().toBytes()},
      {"/PendingChange.txt", addJournal(2)}},
     {"C1", "C2", "C3", "N4"},
     contracts({1, 2, 3}) + newContract(),
     cycles({1, 2, 3}) + CycleRecord::defaults().toBytes()},
};

} // namespace

TEST_P(StartUpAfterACrash, LeavesTheThreeFilesWholeAndParallel)
{
    const CrashCase& c = GetParam();
    QList<CustomerRecord> three;
    for (const QString& number : kThree)
        three.append(businessCustomer(number, QStringLiteral("Customer ") + number));
    putCustomerFiles(
        folder(), three, [](int n) { return contracts({n}); }, [](int n) { return cycles({n}); });
    for (const auto& [name, bytes] : c.left)
        put(QString::fromLatin1(name), bytes);

    VorlanMasterModule::RepairAfterCrash(program());
    VorlanMasterModule::CreateDataFolders(program());

    EXPECT_EQ(CustomerFiles::ReadAccountNumbers(program().disk()), c.customers);
    EXPECT_EQ(get("/ContractInfo.txt"), c.contract);
    EXPECT_EQ(get("/CycleInfo.txt"), c.cycle);
    for (const char* left : {"/PendingChange.txt", "/CUSTOMER.TMP", "/CONTRACT.TMP", "/CYCLE.TMP"})
        EXPECT_FALSE(isFile(QString::fromLatin1(left))) << left;
    // The window shows exactly the customers kept.
    frmCustomer& form = open();
    EXPECT_EQ(form.RecCount, c.customers.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, StartUpAfterACrash, ::testing::ValuesIn(kCrashCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The mirror keeps a copy of both files of the delete, each parallel with
// the other files: an older copy restored later would bring the deleted
// customer back in one file only.
TEST_F(CustomerFixture, ADeleteLeavesTheBackupMirrorWholeAndParallel)
{
    putCustomers(3);
    put("/Backup/CustomerData.txt", get("/CustomerData.txt"));
    put("/Backup/ContractInfo.txt", get("/ContractInfo.txt"));
    frmCustomer& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdNav[2]));
    dialogs().expectMessage(MsgResult::Yes, "Delete this Customer");
    EXPECT_TRUE(UserInput::chooseMenu(form.mnuDelete));
    ASSERT_EQ(CustomerFiles::ReadAccountNumbers(program().disk()), QStringList({"C1", "C3"}));
    EXPECT_EQ(get("/Backup/CustomerData.txt"), get("/CustomerData.txt"));
    EXPECT_EQ(get("/Backup/ContractInfo.txt"), get("/ContractInfo.txt"));
    EXPECT_EQ(get("/ContractInfo.txt"), contractFor(1) + contractFor(3));
    EXPECT_FALSE(isFile("/PendingChange.txt"));

    // Lost, the customer file comes back parallel with the others.
    QFile::remove(path("/CustomerData.txt"));
    form.Hide();
    open();
    EXPECT_EQ(form.RecCount, 2);
    EXPECT_EQ(CustomerFiles::ReadAccountNumbers(program().disk()), QStringList({"C1", "C3"}));
    EXPECT_EQ(form.txtCustomer[0]->text(), "C3");
}

// A customer file that ends in half a record (a crash of another program, a
// power cut) keeps those bytes: the record is completed with blanks and said,
// and the next add goes after it instead of over it.
struct PartialCase
{
    const char* name;
    int bytes; // of the last record
};

void PrintTo(const PartialCase& c, std::ostream* os)
{
    *os << c.name;
}

class APartialLastCustomer : public CustomerFixture,
                             public ::testing::WithParamInterface<PartialCase>
{
};

TEST_P(APartialLastCustomer, IsSaidKeptAndNeverWrittenOver)
{
    const QByteArray partial =
        businessCustomer(QStringLiteral("P3"), QStringLiteral("Partial Three"))
            .toBytes()
            .left(GetParam().bytes);
    putCustomers(2);
    put("/CustomerData.txt", get("/CustomerData.txt") + partial);
    dialogs().expectMessage(MsgResult::OK, "It is kept as Customer # 3");
    frmCustomer& form = open();
    EXPECT_EQ(dialogs().messages().front().title, "Incomplete Customer");
    EXPECT_EQ(form.RecCount, 3);
    QByteArray customers = get("/CustomerData.txt");
    ASSERT_EQ(customers.size(), 3 * CustomerRecord::kLength);
    EXPECT_EQ(customers.mid(2 * CustomerRecord::kLength, partial.size()), partial);
    EXPECT_EQ(get("/ContractInfo.txt").size(), 3 * ContractRecord::kLength);
    EXPECT_EQ(get("/CycleInfo.txt").size(), 3 * CycleRecord::kLength);

    EXPECT_TRUE(UserInput::click(form.cmdNew));
    form.txtCustomer[0]->setText(QStringLiteral("N4"));
    form.txtCustomer[8]->setText(QStringLiteral("Nora"));
    form.txtCustomer[10]->setText(QStringLiteral("Four"));
    EXPECT_TRUE(UserInput::click(form.cmdNav[0]));
    ASSERT_TRUE(form.RecordOK);
    customers = get("/CustomerData.txt");
    EXPECT_EQ(customers.mid(2 * CustomerRecord::kLength, partial.size()), partial);
    EXPECT_EQ(acctAt(4), "N4");
}

INSTANTIATE_TEST_SUITE_P(Lengths, APartialLastCustomer,
                         ::testing::Values(PartialCase{"LessThanHalf", 100},
                                           PartialCase{"MoreThanHalf", 300}),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef Q_OS_WIN
// A customer file the program may not read is said, shows no customer and is
// never written: its customers are still in it.
TEST_F(CustomerFixture, AnUnreadableCustomerFileIsSaidAndNeverWritten)
{
    putCustomers(3);
    const QByteArray before = get("/CustomerData.txt");
    const QString file = path("/CustomerData.txt");
    // Root reads every file; the test plays an ordinary user instead.
    const bool asRoot = ::geteuid() == 0;
    for (const QString& open : {QFileInfo(folder()).absolutePath(), folder()})
        QFile::setPermissions(open, QFileDevice::Permissions(0x7777));
    QFile::setPermissions(file, QFileDevice::Permissions());
    if (asRoot && ::seteuid(65534) != 0)
        GTEST_SKIP() << "cannot play an ordinary user";
    if (QFile(file).open(QIODevice::ReadOnly)) {
        if (asRoot)
            (void)::seteuid(0);
        GTEST_SKIP() << "this user reads every file";
    }
    dialogs().expectMessage(MsgResult::OK, "Your Customer File could not be read.");
    frmCustomer& form = open();
    EXPECT_EQ(dialogs().lastMessage().title, "Customer File not Read");
    EXPECT_EQ(form.RecCount, 0);
    EXPECT_EQ(form.txtCustomer[0]->text(), "");
    EXPECT_FALSE(form.cmdNew->isEnabled());
    EXPECT_FALSE(form.mnuAdd->isEnabled());
    EXPECT_FALSE(form.mnuDelete->isEnabled());
    EXPECT_FALSE(form.cmdNav[2]->isEnabled());

    // Whatever is typed, nothing is stored; "&Menu" leaves.
    EXPECT_TRUE(UserInput::click(form.cmdAcctType));
    form.txtCustomer[0]->setText(QStringLiteral("X1"));
    form.txtCustomer[1]->setText(QStringLiteral("Typed Over"));
    dialogs().expectMessage(MsgResult::OK, "Your Customer File could not be read.");
    EXPECT_TRUE(UserInput::click(form.cmdCustomer[1]));
    EXPECT_FALSE(form.RecordOK);
    EXPECT_TRUE(UserInput::click(form.cmdExit));
    EXPECT_EQ(menuShown, 1);
    if (asRoot)
        (void)::seteuid(0);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(get("/CustomerData.txt"), before);
}
#endif
