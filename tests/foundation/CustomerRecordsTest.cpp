/*
 * Checks the fixed-length customer, contract and cycle records against byte layouts built by hand,
 * and the CustomerFiles readers against files the fixture writes. The record tests decode a golden
 * byte string, check a few fields and require toBytes to give the same hex back. The file tests
 * write whole records made by CustomerRecord, then read counts, fields, account lists and scans,
 * including truncated last records and missing files.
 */
#include "foundation/CustomerRecords.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

namespace {

// Appends spaces up to width, the fixed width of a text field; callers pass text no longer than
// width.
QByteArray padded(const QByteArray& text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

// A customer as the customer window writes it, laid out by hand: an
// Individual in the USA style, the postal code typed with a trailing blank.
const QByteArray kCustomerGolden =
    padded("A100", 20) + padded("", 45) + padded("12 Elm Street", 35) + padded("Apt 4", 25) +
    padded("Springfield", 25) + padded("Springfield", 20) + "IL" + padded("62704 ", 10) +
    padded("62704", 25) + "217-555-0101 " + padded("217-555-0199", 13) +
    padded("ann@example.com", 30) + padded("Ms", 10) + padded("Ann", 15) + "B" +
    padded("Carter", 25) + "Individual" + QByteArray::fromHex("0100") + QByteArray::fromHex("0000");

// A contract as the sibling contract program writes it: an event on
// 14 December 2026 with a fraction of a day in its second date, and values in
// fields this program never reads.
const QByteArray kContractGolden =
    padded("Quarterly furnace check", 35) + padded("Quarterly", 15) +
    QByteArray::fromHex("a086010000000000") // Field3 10.00
    + padded("Monday", 9) + padded("Team North", 40) +
    QByteArray::fromHex("0000000040a4e640")   // EventDate 14 December 2026
    + QByteArray::fromHex("000000008c82e640") // Field7 46100.375
    + QByteArray::fromHex("0300") + QByteArray::fromHex("0000") + QByteArray::fromHex("0c00") +
    padded("9:00 AM", 20) + padded("A100", 20) + padded("Ann Carter", 30) +
    padded("12 Elm Street", 35) + padded("Apt 4", 25) + padded("Springfield", 20) + "IL" +
    padded("62704", 10) + "217-555-0101 " + padded("note", 30) + QByteArray::fromHex("0200") +
    padded("kept \x01\xff bytes", 50);

// 35 + 8 + 2 + 20 + 2 + 2 = 69 bytes, which the cycle test checks against CycleRecord::kLength.
const QByteArray kCycleGolden = padded("Monthly", 35) +
                                QByteArray::fromHex("50c3000000000000") // 5.00
                                + QByteArray::fromHex("0400") + padded("first Monday", 20) +
                                QByteArray::fromHex("0100") + QByteArray::fromHex("0000");

TEST(CustomerRecords, CustomerRecordRoundTripsItsBytes)
{
    // The seventeen text fields take 324 bytes, and two 2-byte fields end the record at 328.
    ASSERT_EQ(kCustomerGolden.size(), CustomerRecord::kLength);
    const CustomerRecord record = CustomerRecord::fromBytes(kCustomerGolden);
    EXPECT_EQ(TrimmedField(record.AcctNo), u"A100");
    // fromBytes keeps a field's padding and only TrimmedField strips it, so both the typed
    // trailing blank and the padding stay in Zip.
    EXPECT_EQ(record.Zip, u"62704     "); // as typed, then padded
    EXPECT_EQ(TrimmedField(record.ZipAddr4), u"62704");
    EXPECT_EQ(TrimmedField(record.Tel), u"217-555-0101");
    EXPECT_EQ(record.MI, u"B");
    EXPECT_EQ(TrimmedField(record.AcctType), u"Individual");
    EXPECT_EQ(record.Flag1, 1);
    // An Individual's name joins the salutation, first name, middle initial with a dot, and last
    // name.
    EXPECT_EQ(record.displayName(), u"Ms Ann B. Carter");
    EXPECT_EQ(record.toBytes().toHex(), kCustomerGolden.toHex());
}

TEST(CustomerRecords, ContractRecordOfTheSiblingRoundTripsItsBytes)
{
    // The widths add to 386. Fields this program never reads, such as the last 50 bytes holding
    // 0x01 and 0xFF, must come back untouched.
    ASSERT_EQ(kContractGolden.size(), ContractRecord::kLength);
    const ContractRecord record = ContractRecord::fromBytes(kContractGolden);
    EXPECT_EQ(TrimmedField(record.ServiceName), u"Quarterly furnace check");
    EXPECT_EQ(TrimmedField(record.TeamName), u"Team North");
    EXPECT_EQ(record.eventDate(), QDate(2026, 12, 14));
    EXPECT_EQ(TrimmedField(record.StartTime), u"9:00 AM");
    EXPECT_EQ(record.Field10, 12);
    EXPECT_EQ(record.toBytes().toHex(), kContractGolden.toHex());
}

TEST(CustomerRecords, CycleRecordRoundTripsItsBytes)
{
    ASSERT_EQ(kCycleGolden.size(), CycleRecord::kLength);
    const CycleRecord record = CycleRecord::fromBytes(kCycleGolden);
    EXPECT_EQ(TrimmedField(record.Field1), u"Monthly");
    // The eight currency bytes hold ten-thousandths, so the 5.00 in the comment is 50000 units.
    EXPECT_EQ(record.Field2, Currency::fromTenThousandths(50000));
    EXPECT_EQ(record.toBytes().toHex(), kCycleGolden.toHex());
}

TEST(CustomerRecords, DefaultBillingRecordsHaveTheirBytes)
{
    // The 185 blanks cover the nine text fields from the account number to the note, which
    // defaults leaves empty. The same date bytes appear at both date positions, so the given day
    // fills both.
    const QByteArray contract =
        padded("None Selected", 35) + padded("None", 15) + QByteArray(8, '\0') +
        padded("Monday", 9) + padded("None Selected", 40) +
        QByteArray::fromHex("0000000040a4e640") + QByteArray::fromHex("0000000040a4e640") +
        QByteArray::fromHex("0000") + QByteArray::fromHex("ffff") + QByteArray::fromHex("0000") +
        padded("None", 20) + QByteArray(20 + 30 + 35 + 25 + 20 + 2 + 10 + 13 + 30, ' ') +
        QByteArray::fromHex("0000") + QByteArray(50, ' ');
    EXPECT_EQ(ContractRecord::defaults(QDate(2026, 12, 14)).toBytes().toHex(), contract.toHex());

    const QByteArray cycle = padded("None Selected", 35) + QByteArray(8, '\0') +
                             QByteArray::fromHex("0000") + QByteArray(20, ' ') +
                             QByteArray::fromHex("0000") + QByteArray::fromHex("ffff");
    EXPECT_EQ(CycleRecord::defaults().toBytes().toHex(), cycle.toHex());
}

TEST(CustomerRecords, BusinessDisplayNameIsTheTrimmedName)
{
    CustomerRecord record;
    record.Name = QStringLiteral("  Acme Heating   ");
    record.AcctType = QStringLiteral("Business  ");
    // A Business account shows only its name, trimmed at both ends, and AcctType is still
    // recognised with trailing padding.
    EXPECT_EQ(record.displayName(), u"Acme Heating");
}

class CustomerFilesTest : public ProgramFixture
{
protected:
    // Builds one full 328-byte Business record with only the account number and name set.
    static QByteArray customer(const QByteArray& acct, const QByteArray& name)
    {
        CustomerRecord record;
        record.AcctNo = QString::fromLatin1(acct);
        record.Name = QString::fromLatin1(name);
        record.AcctType = QStringLiteral("Business");
        return record.toBytes();
    }
};

TEST_F(CustomerFilesTest, ReadersGiveRecordsCountsNumbersAndNames)
{
    put("/CustomerData.txt",
        customer("A1", "First") + customer("b2", "Second") + customer("C3", "Third"));
    CommonDiskRoutines& disk = program().disk();
    EXPECT_EQ(CustomerFiles::CustomerCount(disk), 3);
    EXPECT_EQ(TrimmedField(CustomerFiles::ReadCustomer(disk, 2).Name), u"Second");
    EXPECT_EQ(CustomerFiles::ReadAccountNumbers(disk), QStringList({"A1", "b2", "C3"}));
    EXPECT_EQ(CustomerFiles::ReadAccountNames(disk), QStringList({"First", "Second", "Third"}));
    // FindAccount matches "B2" to the stored "b2" regardless of case and returns its 1-based
    // record number, or 0 when none matches.
    EXPECT_EQ(CustomerFiles::FindAccount(disk, "B2"), 2);
    EXPECT_EQ(CustomerFiles::FindAccount(disk, "D4"), 0);
}

TEST_F(CustomerFilesTest, RecordsPastTheEndAreBlankOrDefaultsAndNothingIsCreated)
{
    CommonDiskRoutines& disk = program().disk();
    EXPECT_EQ(CustomerFiles::CustomerCount(disk), 0);
    // A customer record past the end reads as blanks except the last four bytes, from offset 324,
    // which are the two 2-byte fields as zeros. Contracts and cycles past the end read as their
    // defaults.
    EXPECT_EQ(CustomerFiles::ReadCustomer(disk, 1).toBytes(),
              QByteArray(328, ' ').replace(324, 4, QByteArray(4, '\0')));
    EXPECT_EQ(CustomerFiles::ReadContract(disk, 3, QDate(2026, 12, 14)).toBytes(),
              ContractRecord::defaults(QDate(2026, 12, 14)).toBytes());
    EXPECT_EQ(CustomerFiles::ReadCycle(disk, 1).toBytes(), CycleRecord::defaults().toBytes());
    EXPECT_TRUE(CustomerFiles::ReadAllCustomers(disk).isEmpty());
    EXPECT_FALSE(isFile("/CustomerData.txt"));
    EXPECT_FALSE(isFile("/ContractInfo.txt"));
    EXPECT_FALSE(isFile("/CycleInfo.txt"));
}

TEST_F(CustomerFilesTest, ATruncatedLastRecordIsReadAsFarAsItGoes)
{
    put("/CustomerData.txt", customer("A1", "First") + customer("B2", "Second").left(200));
    CommonDiskRoutines& disk = program().disk();
    // 328 + 200 = 528 bytes, and 528 / 328 is about 1.61.
    EXPECT_EQ(CustomerFiles::CustomerCount(disk), 2); // 528 / 328 rounds to 2
    EXPECT_EQ(CustomerFiles::ReadAccountNumbers(disk), QStringList({"A1", "B2"}));
    // AcctType starts at byte 314 of the record, past the 200 bytes present, so it reads empty.
    EXPECT_EQ(TrimmedField(CustomerFiles::ReadCustomer(disk, 2).AcctType), u"");
}

TEST_F(CustomerFilesTest, AScanSeesTheRecordsAWholeReadWould)
{
    // More records than one piece of the scan holds, then a short last one.
    QByteArray file;
    for (int i = 1; i <= 600; ++i)
        file += customer("A" + QByteArray::number(i), "Name");
    struct Case
    {
        const char* name;
        int tail;       // bytes of a 601st record
        qint64 limit;   // records asked for
        qint64 stopAt;  // the visit answers "stop" at this record; 0: never
        qint64 visited; // records handed over
        qsizetype lastSize;
    };
    // A 200-byte tail is about 0.61 of a record and is handed over as record 601, while a 100-byte
    // tail is about 0.30 and is not. A limit of 0 visits nothing, not everything.
    for (const Case& c :
         {Case{"whole", 0, 10'000, 0, 600, 328}, Case{"shortCounted", 200, 10'000, 0, 601, 200},
          Case{"shortNotCounted", 100, 10'000, 0, 600, 328}, Case{"limit", 200, 257, 0, 257, 328},
          Case{"limitAtTheShortOne", 200, 601, 0, 601, 200},
          Case{"stopped", 200, 10'000, 300, 300, 328}, Case{"none", 0, 0, 0, 0, 0}}) {
        put("/CustomerData.txt", file + customer("T", "Tail").left(c.tail));
        qint64 visited = 0;
        qsizetype lastSize = 0;
        bool inOrder = true;
        const bool read = CustomerFiles::ScanCustomers(
            program().disk(), c.limit, [&](qint64 record, QByteArrayView bytes) {
                // Record numbers must start at 1 and rise by one on each visit.
                inOrder = inOrder && record == visited + 1;
                visited = record;
                lastSize = bytes.size();
                // Only the 600 full records carry an "A" number; the tail record's name is not
                // checked.
                if (record <= 600)
                    inOrder =
                        inOrder && bytes.first(20).trimmed() == "A" + QByteArray::number(record);
                // Answering false at stopAt ends the scan after that record, and ScanCustomers
                // still returns true.
                return record != c.stopAt;
            });
        EXPECT_TRUE(read) << c.name;
        EXPECT_TRUE(inOrder) << c.name;
        EXPECT_EQ(visited, c.visited) << c.name;
        EXPECT_EQ(lastSize, c.lastSize) << c.name;
        // Only full, unstopped scans are compared: ReadAllCustomers must see the same count, and
        // ReadAccountNumbers must match AccountNumbersIn applied to the file's raw bytes.
        if (c.limit >= 10'000 && c.stopAt == 0) {
            EXPECT_EQ(CustomerFiles::ReadAllCustomers(program().disk()).size(), c.visited)
                << c.name;
            EXPECT_EQ(CustomerFiles::ReadAccountNumbers(program().disk()),
                      CustomerFiles::AccountNumbersIn(get("/CustomerData.txt")))
                << c.name;
        }
    }
}

TEST_F(CustomerFilesTest, AScanOfNoFileSeesNoRecords)
{
    qint64 visited = 0;
    // With no customer file the scan succeeds without any visit and creates no file.
    EXPECT_TRUE(CustomerFiles::ScanCustomers(program().disk(), 10, [&](qint64, QByteArrayView) {
        ++visited;
        return true;
    }));
    EXPECT_EQ(visited, 0);
    EXPECT_FALSE(isFile("/CustomerData.txt"));
}

} // namespace
