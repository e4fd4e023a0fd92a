/*
 * Tests the history window, which reads service and billing records from two fixed-width files
 * written by sibling programs, lists those in a date range for every account or for one, and
 * totals the billing amounts shown. It also tests purging one account's history or all of it. The
 * helpers build records byte for byte as those programs write them. The History fixture puts the
 * records into the program's folder, opens the window and reads the grids back one column at a
 * time. The purge tests also drive the change journal, stopping a purge with injected write
 * failures or hand-written journals and checking that the next start finishes it.
 */
#include "customers/frmHistory.h"
#include "app/VorlanMasterModule.h"
#include "foundation/ChangeJournal.h"
#include "foundation/CrashPoints.h"
#include "foundation/HistoryRecords.h"
#include "foundation/TextForms.h"
#include "support/AccessibleCheck.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFixture.h"
#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// A text field as the sibling programs write it: Windows-1252, left-justified,
// space-padded to its width.
QByteArray field(const char* text, int width)
{
    QByteArray bytes(text);
    // Pads the text with blanks to the width, and left(width) cuts a longer text, so the field
    // comes out width bytes long.
    bytes.append(width - bytes.size(), ' ');
    return bytes.left(width);
}

// Builds one service record of 145 bytes: name 30, account 25, date 15, service text 35 and a
// 40-byte field holding Bob. The account field spans bytes 30 to 54 and the text starts at byte
// 70, offsets the tests below rely on.
QByteArray service(const char* acct, const char* date, const char* what = "Tune-up",
                   const char* name = "Jane Doe")
{
    return field(name, 30) + field(acct, 25) + field(date, 15) + field(what, 35) + field("Bob", 40);
}

// Builds one billing record of 155 bytes: name 45, account 25, date 15, reference 60 and amount
// 10. The reference starts at byte 85 and the amount at byte 145.
QByteArray billing(const char* acct, const char* date, const char* amount,
                   const char* reference = "INV-1", const char* name = "Jane Doe")
{
    return field(name, 45) + field(acct, 25) + field(date, 15) + field(reference, 60) +
           field(amount, 10);
}

// Builds a customer file with one 328-byte record per account: the account number in the first 20
// bytes and blanks after it.
QByteArray customers(std::initializer_list<const char*> accounts)
{
    QByteArray bytes;
    for (const char* acct : accounts)
        bytes += field(acct, 20) + QByteArray(308, ' ');
    return bytes;
}

// Returns the non-empty texts of column c in row order. This leaves out the blank row the grids
// keep after their last record, and any blank cell.
QStringList column(const QTableView* grid, int c)
{
    QStringList texts;
    const QAbstractItemModel* cells = grid->model();
    for (int row = 0; row < cells->rowCount(); ++row) {
        const QString text = cells->index(row, c).data().toString();
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

} // namespace

class History : public ProgramFixture
{
protected:
    // Shows the window through the program and lets pending events run, so a test sees the grids
    // as they were first loaded.
    frmHistory& open()
    {
        frmHistory& form = program().form<frmHistory>();
        form.Show();
        settle();
        return form;
    }
};

// A CR LF pair inside a field survives decoding, and encoding gives back the same bytes, so a
// record that is read and written again changes nothing a sibling program reads.
TEST(HistoryRecordCodecs, RoundTripTheSiblingsBytes)
{
    const QByteArray s = service("A100", "12/1/2026", "Filter\r\nchanged");
    ASSERT_EQ(s.size(), ServiceHistoryRecord::kLength);
    const ServiceHistoryRecord sr = ServiceHistoryRecord::fromBytes(s);
    EXPECT_EQ(TrimmedField(sr.AcctNo), "A100");
    EXPECT_EQ(TrimmedField(sr.ServiceProvided), "Filter\r\nchanged");
    EXPECT_EQ(sr.toBytes(), s);

    const QByteArray b = billing("A100", "12/1/2026", "125.50");
    ASSERT_EQ(b.size(), BillingHistoryRecord::kLength);
    const BillingHistoryRecord br = BillingHistoryRecord::fromBytes(b);
    EXPECT_EQ(TrimmedField(br.AmountText), "125.50");
    EXPECT_EQ(TrimmedField(br.EntryDate), "12/1/2026");
    EXPECT_EQ(br.toBytes(), b);
}

TEST_F(History, RangeEndsAreInclusiveAndUnreadableDatesSkipped)
{
    put("/CustomerData.txt", customers({"A100"}));
    // Each edge is tested: 11/14 and 12/14 are listed, 11/13 and 12/15 are not, and month 14 day
    // 45 reads as no date and is dropped without a message.
    put("/ServiceHistory.txt", service("A100", "12/14/2026", "On the end") +
                                   service("A100", "11/13/2026", "Day before start") +
                                   service("A100", "11/14/2026", "On the start") +
                                   service("A100", "14/45/2026", "No date") +
                                   service("A100", "12/15/2026", "Tomorrow"));
    frmHistory& form = open();

    // The default range is the last thirty days, today included.
    EXPECT_EQ(form.DTPicker1[0]->date(), QDate(2026, 11, 14));
    EXPECT_EQ(form.DTPicker1[1]->date(), QDate(2026, 12, 14));
    // Rows keep file order, not date order: the end-day record was written first and stays first.
    EXPECT_EQ(column(form.fgSHistory, 3), (QStringList{"On the end", "On the start"}));
    EXPECT_EQ(column(form.fgSHistory, 2), (QStringList{"12/14/2026", "11/14/2026"}));
    // One empty row follows the last record.
    EXPECT_EQ(form.fgSHistory->model()->rowCount(), 3);
    EXPECT_EQ(form.Label1[6]->text(), "Service History");
    // No billing file yet: an empty one is made for the sibling programs.
    EXPECT_EQ(get("/CAHistory.txt"), QByteArray());
    // With no billing rows, the total still reads as currency.
    EXPECT_EQ(form.txtAmount->text(), "$0.00");
}

TEST_F(History, SingleAccountAndTheTotalOfTheRowsShown)
{
    // The customer file lists B200 first, yet the account list opens on A100 because the list is
    // sorted.
    put("/CustomerData.txt", customers({"B200", "A100"}));
    put("/CAHistory.txt", billing("A100", "12/1/2026", "100.00", "INV-1") +
                              billing("B200", "12/2/2026", "40.00", "INV-2") +
                              billing("a100", "12/3/2026", "50", "INV-3") +
                              billing("A100", "12/4/2026", "n/a", "INV-4") +
                              billing("A100", "10/1/2026", "999.00", "INV-0"));
    frmHistory& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdHistory[4])); // the financial grid
    EXPECT_EQ(form.Label1[6]->text(), "Financial History");
    EXPECT_TRUE(form.txtAmount->isVisibleTo(&form));

    // Unchecked: every account, whatever the list shows.
    EXPECT_EQ(form.cboAccounts->currentText(), "A100");
    // INV-0 of 10/1 lies before the 11/14 start, which leaves four rows; the total is 100 + 40 +
    // 50 = 190, and the n/a amount is not counted.
    EXPECT_EQ(column(form.fgHistory, 3), (QStringList{"INV-1", "INV-2", "INV-3", "INV-4"}));
    EXPECT_EQ(form.txtAmount->text(), "$190.00");

    EXPECT_TRUE(UserInput::click(form.ckAccount));
    // While one account is chosen, purging all history is disabled; it comes back once the box is
    // cleared.
    EXPECT_FALSE(form.cmdHistory[2]->isEnabled());
    // cmdHistory[1] reloads the grid, now filtered to the listed account.
    EXPECT_TRUE(UserInput::click(form.cmdHistory[1]));
    // The account's rows in any letter case; an amount that is no number is
    // shown as it stands and not added.
    EXPECT_EQ(column(form.fgHistory, 3), (QStringList{"INV-1", "INV-3", "INV-4"}));
    // "50" is shown as $50.00, and the total is 100 + 50 = 150.
    EXPECT_EQ(column(form.fgHistory, 4), (QStringList{"$100.00", "$50.00", "n/a"}));
    EXPECT_EQ(form.txtAmount->text(), "$150.00");

    EXPECT_TRUE(UserInput::click(form.ckAccount));
    EXPECT_TRUE(form.cmdHistory[2]->isEnabled());
}

// One way a sibling program might have stored an account field, and whether that record must be
// listed when Ab-100 is chosen.
struct AccountFieldCase
{
    const char* name;
    QByteArray stored; // the account field as a sibling program wrote it
    // True when the record is to be listed beside the record of the listed account itself.
    bool shown;
};

class HistoryAccountField : public History, public ::testing::WithParamInterface<AccountFieldCase>
{
};

TEST_P(HistoryAccountField, OneAccountAsAccountNumbersCompare)
{
    const AccountFieldCase& c = GetParam();
    put("/CustomerData.txt", customers({"Ab-100"}));
    // The first record carries the listed account itself, so every case has that row and differs
    // only in whether the second row is listed.
    QByteArray other = service("Ab-100", "12/1/2026", "Listed account");
    QByteArray tested = service("x", "12/2/2026", "Tested field");
    // Overwrites bytes 30 to 54, the account field, with the stored bytes padded with blanks to
    // 25. In the NUL case, the three NUL bytes stay ahead of the blanks.
    tested.replace(30, 25, c.stored.leftJustified(25, ' '));
    put("/ServiceHistory.txt", other + tested);
    frmHistory& form = open();
    EXPECT_TRUE(UserInput::click(form.ckAccount));
    EXPECT_TRUE(UserInput::click(form.cmdHistory[1]));
    const QStringList expected =
        c.shown ? QStringList{"Listed account", "Tested field"} : QStringList{"Listed account"};
    EXPECT_EQ(column(form.fgSHistory, 3), expected);
}

// Letter case, leading blanks and trailing NULs are ignored when comparing. A longer, shorter or
// different number, a blank inside the number, or an empty field never matches.
INSTANTIATE_TEST_SUITE_P(Fields, HistoryAccountField,
                         ::testing::Values(AccountFieldCase{"SameText", "Ab-100", true},
                                           AccountFieldCase{"OtherCase", "aB-100", true},
                                           AccountFieldCase{"LeadingBlanks", "   AB-100", true},
                                           AccountFieldCase{"NulPadded",
                                                            QByteArray("Ab-100\0\0\0", 9), true},
                                           AccountFieldCase{"Longer", "Ab-1000", false},
                                           AccountFieldCase{"Shorter", "Ab-10", false},
                                           AccountFieldCase{"SameStartOtherEnd", "Ab-101", false},
                                           AccountFieldCase{"InnerBlank", "Ab- 100", false},
                                           AccountFieldCase{"Empty", "", false}),
                         [](const ::testing::TestParamInfo<AccountFieldCase>& info) {
                             // Names each instance by its name field, so a failing case is
                             // reported by that name.
                             return std::string(info.param.name);
                         });

TEST_F(History, ManyRecordsWithRepeatedDatesAreListedInFileOrder)
{
    // More records than a screen shows, their dates repeating in several
    // spellings, some of them no date at all.
    const char* dates[] = {"12/1/2026",  "12/01/2026", "  12/2/2026", "13/1/2026",
                           "12/14/2026", "11/13/2026", "2/30/2026",   "12/3/2026"};
    // Record i uses dates[i % 8], so each spelling occurs 50 times. 13/1 and 2/30 are no dates and
    // 11/13 falls before the start, which leaves five spellings and 5 × 50 = 250 rows.
    QByteArray services;
    QByteArray bills;
    QStringList shown;
    qint64 cents = 0;
    for (int i = 0; i < 400; ++i) {
        const char* date = dates[i % 8];
        const QByteArray text = QByteArray("Visit ") + QByteArray::number(i);
        services += service("A100", date, text.constData());
        bills += billing("A100", date, QByteArray::number(i).constData(), text.constData());
        // Expected rows are chosen with TextForms::parseShortDate and the same inclusive ends,
        // 11/14 to 12/14, as the default range.
        const QDate d = TextForms::parseShortDate(QByteArrayView(date));
        if (d.isValid() && d >= QDate(2026, 11, 14) && d <= QDate(2026, 12, 14)) {
            shown << QString::fromLatin1(text);
            // Record i bills i units; cents gathers i × 100, and currency is given cents × 100,
            // the same scale at which the next test passes 25000 for 2.5.
            cents += i * 100;
        }
    }
    put("/ServiceHistory.txt", services);
    put("/CAHistory.txt", bills);
    frmHistory& form = open();
    ASSERT_EQ(shown.size(), 250);
    EXPECT_EQ(column(form.fgSHistory, 3), shown);
    EXPECT_EQ(column(form.fgHistory, 3), shown);
    // 251 rows are the 250 records plus the blank row after them.
    EXPECT_EQ(form.fgHistory->model()->rowCount(), 251);
    // The first row is record 0, its date shown as written.
    EXPECT_EQ(column(form.fgHistory, 2).first(), "12/1/2026");
    EXPECT_EQ(form.txtAmount->text(), TextForms::currency(cents * 100));
}

// The history files grow by the years a sibling program keeps appending, and
// are read a block at a time: every record in the range is listed, in file
// order, wherever a block begins or ends, and the last record that the file
// cut short still counts when more than half of it is there.
TEST_F(History, FilesOfManyBlocksAreListedWholeInFileOrder)
{
    QByteArray services;
    QByteArray bills;
    QStringList shown;
    qint64 total = 0;
    // Of the 6000 records, two in three (i % 3 != 1) fall in range, which gives 4000 rows that
    // each bill 2.5, added as 25000 on the currency scale.
    for (int i = 0; i < 6000; ++i) {
        const bool inRange = i % 3 != 1;
        const char* date = inRange ? "12/10/2026" : "10/10/2026";
        const QByteArray text = QByteArray("Visit ") + QByteArray::number(i);
        services += service("A100", date, text.constData());
        bills += billing("A100", date, "2.5", text.constData());
        if (inRange) {
            shown << QString::fromLatin1(text);
            total += 25000;
        }
    }
    // Keeps 100 of the 145 service bytes, more than half. The cut falls inside the text field
    // (bytes 70 to 104) but after "Cut short", so the text is whole.
    services += service("A100", "12/11/2026", "Cut short").left(100);
    // Keeps 100 of the 155 billing bytes. The cut falls inside the reference (bytes 85 to 144)
    // after "Cut short", and the amount is lost, so the total stays 4000 × 2.5.
    bills += billing("A100", "12/11/2026", "1", "Cut short").left(100);
    put("/ServiceHistory.txt", services);
    put("/CAHistory.txt", bills);
    frmHistory& form = open();
    const QStringList serviceTexts = column(form.fgSHistory, 3);
    EXPECT_EQ(serviceTexts.size(), shown.size() + 1);
    // Comparing with == makes a failure report only true or false, not the 4001 texts.
    EXPECT_TRUE(serviceTexts == shown + QStringList{"Cut short"});
    // The billing record was cut in its reference: it counts, with no amount.
    const QStringList references = column(form.fgHistory, 3);
    EXPECT_EQ(references.size(), shown.size() + 1);
    EXPECT_TRUE(references == shown + QStringList{"Cut short"});
    EXPECT_EQ(form.txtAmount->text(), TextForms::currency(total));
}

TEST_F(History, AShortLastRecordIsShownAsFarAsItGoes)
{
    // A sibling program stopped part-way through its last record.
    put("/ServiceHistory.txt",
        service("A100", "12/1/2026", "Whole") + service("A100", "12/2/2026", "Cut short").left(75));
    // 80 of the 155 billing bytes end just after "12/2/2026" (bytes 70 to 78) and hold no amount,
    // so the total is the first record's 5.
    put("/CAHistory.txt",
        billing("A100", "12/1/2026", "5") + billing("A100", "12/2/2026", "7").left(80));
    frmHistory& form = open();
    // 75 of the 145 service bytes keep only the first five bytes of the text field, which starts
    // at byte 70, so "Cut s" is listed with its whole date.
    EXPECT_EQ(column(form.fgSHistory, 3), (QStringList{"Whole", "Cut s"}));
    EXPECT_EQ(column(form.fgSHistory, 2), (QStringList{"12/1/2026", "12/2/2026"}));
    EXPECT_TRUE(UserInput::click(form.cmdHistory[4]));
    EXPECT_EQ(column(form.fgHistory, 2), (QStringList{"12/1/2026", "12/2/2026"}));
    EXPECT_EQ(form.txtAmount->text(), "$5.00");
}

// One preset button, the day the clock shows, and the range that button must set.
struct PresetCase
{
    const char* name;
    QDate today;
    // Index into cmdIncome: the cases use 0 for last month, 1 for month to date, 2 for year to
    // date and 3 for a start of 1/1/1990.
    int button;
    QDate start;
    QDate end;
};

class HistoryPresets : public History, public ::testing::WithParamInterface<PresetCase>
{
};

TEST_P(HistoryPresets, SetTheRangeFromTheClockAndEmptyTheGrids)
{
    const PresetCase& c = GetParam();
    clock().set(QDateTime(c.today, QTime(9, 0)));
    put("/ServiceHistory.txt", service("A100", "12/1/2026") + service("A100", "1/2/2027"));
    frmHistory& form = open();
    // The start picker is moved first, so the test shows that the preset sets both ends.
    form.DTPicker1[0]->setDate(c.today.addDays(-3)); // a picker left elsewhere
    EXPECT_TRUE(UserInput::click(form.cmdIncome[c.button]));

    EXPECT_EQ(form.DTPicker1[0]->date(), c.start);
    EXPECT_EQ(form.DTPicker1[1]->date(), c.end);
    // A preset only sets the range: the grid is empty after it, and no message is raised.
    EXPECT_TRUE(column(form.fgSHistory, 3).isEmpty());
    EXPECT_TRUE(dialogs().messages().empty());
}

// On 3/31/2026, last month is 2/1 to 2/28, while month to date runs from 3/1 to the 31st. In
// January, last month is the December of the year before.
INSTANTIATE_TEST_SUITE_P(
    Presets, HistoryPresets,
    ::testing::Values(
        // Last month, in January: the December before.
        PresetCase{"LastMonthInJanuary", QDate(2027, 1, 15), 0, QDate(2026, 12, 1),
                   QDate(2026, 12, 31)},
        PresetCase{"LastMonthOnThe31st", QDate(2026, 3, 31), 0, QDate(2026, 2, 1),
                   QDate(2026, 2, 28)},
        // Month to date on the 31st: straight to the 1st.
        PresetCase{"MonthToDateOnThe31st", QDate(2026, 3, 31), 1, QDate(2026, 3, 1),
                   QDate(2026, 3, 31)},
        PresetCase{"YearToDate", QDate(2026, 12, 14), 2, QDate(2026, 1, 1), QDate(2026, 12, 14)},
        PresetCase{"Eternity", QDate(2026, 12, 14), 3, QDate(1990, 1, 1), QDate(2026, 12, 14)}),
    [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

TEST_F(History, LastMonthThenLoadGridListsThatMonth)
{
    // With today as 1/15/2027, last month is December 2026: loading lists both its first and last
    // day and leaves out 11/30 and 1/1.
    clock().set(QDateTime(QDate(2027, 1, 15), QTime(9, 0)));
    put("/ServiceHistory.txt",
        service("A100", "11/30/2026", "November") + service("A100", "12/1/2026", "First") +
            service("A100", "12/31/2026", "Last") + service("A100", "1/1/2027", "January"));
    frmHistory& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdIncome[0]));
    EXPECT_TRUE(UserInput::click(form.cmdHistory[1]));
    EXPECT_EQ(column(form.fgSHistory, 3), (QStringList{"First", "Last"}));
}

TEST_F(History, FutureDatesAndAnEndBeforeTheStartAreRefused)
{
    frmHistory& form = open();
    // The message is scripted before the change that raises it. An end of 12/20 lies past today,
    // 12/14, and is put back to today with one beep.
    dialogs().expectMessage(MsgResult::OK, "Your Calendar Selection is Invalid");
    form.DTPicker1[1]->setDate(QDate(2026, 12, 20));
    EXPECT_EQ(form.DTPicker1[1]->date(), QDate(2026, 12, 14));
    EXPECT_EQ(dialogs().beeps(), 1);

    dialogs().expectMessage(MsgResult::OK, "Your Calendar Selection is Invalid");
    // An end of 12/1 before a start of 12/10 is moved to the start, not to today.
    form.DTPicker1[0]->setDate(QDate(2026, 12, 10));
    form.DTPicker1[1]->setDate(QDate(2026, 12, 1));
    EXPECT_EQ(form.DTPicker1[1]->date(), QDate(2026, 12, 10));
}

// The answer to the first purge question and, when that answer is Yes, the answer to the
// confirmation.
struct PurgeAnswers
{
    const char* name;
    MsgResult first;
    MsgResult second;
};

class HistoryPurgeRefused : public History, public ::testing::WithParamInterface<PurgeAnswers>
{
};

TEST_P(HistoryPurgeRefused, NoAtEitherQuestionChangesNothing)
{
    const QByteArray services = service("A100", "12/1/2026") + service("B200", "12/2/2026");
    const QByteArray bills = billing("A100", "12/1/2026", "1.00");
    put("/CustomerData.txt", customers({"A100", "B200"}));
    put("/ServiceHistory.txt", services);
    put("/CAHistory.txt", bills);
    frmHistory& form = open();
    // Button 2 purges all history and button 3 one account. After a No at either question, both
    // files keep every byte and the window stays open.
    for (int button : {2, 3}) {
        dialogs().expectMessage(GetParam().first);
        // The confirmation is asked only after a Yes, so it is scripted only then.
        if (GetParam().first == MsgResult::Yes)
            dialogs().expectMessage(GetParam().second, "Are you Sure?");
        EXPECT_TRUE(UserInput::click(form.cmdHistory[button]));
        EXPECT_EQ(get("/ServiceHistory.txt"), services);
        EXPECT_EQ(get("/CAHistory.txt"), bills);
        EXPECT_TRUE(form.isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, HistoryPurgeRefused,
                         ::testing::Values(PurgeAnswers{"NoFirst", MsgResult::No, MsgResult::No},
                                           PurgeAnswers{"NoSecond", MsgResult::Yes, MsgResult::No}),
                         [](const ::testing::TestParamInfo<PurgeAnswers>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(History, PurgeOneAccountKeepsTheOthersByteForByte)
{
    put("/CustomerData.txt", customers({"B200", "A100", "C300"}));
    // The kept records carry bytes this program never writes itself.
    QByteArray odd = service("C300", "12/3/2026", "Caf\xe9 visit");
    odd[144] = '\x01';
    put("/ServiceHistory.txt", service("B200", "12/1/2026") + service("a100", "12/2/2026") + odd +
                                   service("A100", "12/4/2026"));
    put("/CAHistory.txt", billing("A100", "12/1/2026", "5") + billing("B200", "12/2/2026", "7"));
    // The service file's backup copy must be removed by the purge, as checked below.
    put("/Backup/ServiceHistory.txt", "old copy");
    frmHistory& form = open();

    // The purge takes the listed account, checked or not.
    form.cboAccounts->setCurrentText("A100");
    dialogs().expectMessage(MsgResult::Yes, "Click Yes to Delete This Acctounts History");
    dialogs().expectMessage(MsgResult::Yes, "Are you Sure?");
    EXPECT_TRUE(UserInput::click(form.cmdHistory[3]));

    EXPECT_EQ(dialogs().messages()[0].title, "Purge Account History");
    EXPECT_EQ(dialogs().messages()[1].title, "Confirm Purge Account History");
    // The A100 and a100 records both go, the match ignoring letter case. B200 and the odd C300
    // record stay, unchanged and in order.
    EXPECT_EQ(get("/ServiceHistory.txt"), service("B200", "12/1/2026") + odd);
    EXPECT_EQ(get("/CAHistory.txt"), billing("B200", "12/2/2026", "7"));
    // The purge leaves no temporary file behind.
    EXPECT_FALSE(isFile("/AccountsTemp.txt"));
    EXPECT_FALSE(isFile("/Backup/ServiceHistory.txt"));
    // The window starts over: default range, first account, grids reloaded.
    EXPECT_EQ(form.cboAccounts->currentText(), "A100");
    // The service grid is unfiltered again and lists the accounts left in range, B200 and C300.
    EXPECT_EQ(column(form.fgSHistory, 0), (QStringList{"B200", "C300"}));
}

TEST_F(History, PurgeAllDeletesBothFilesAndTheirCopiesAndGoesToTheMenu)
{
    put("/CustomerData.txt", customers({"A100"}));
    put("/ServiceHistory.txt", service("A100", "12/1/2026"));
    put("/CAHistory.txt", billing("A100", "12/1/2026", "5"));
    // Both backups exist, so the test shows that purging all removes them as well.
    put("/Backup/ServiceHistory.txt", service("A100", "12/1/2026"));
    put("/Backup/CAHistory.txt", billing("A100", "12/1/2026", "5"));
    frmHistory& form = open();

    dialogs().expectMessage(MsgResult::Yes, "Click Yes to Delete All History Records");
    dialogs().expectMessage(MsgResult::Yes, "Are you Sure?");
    EXPECT_TRUE(UserInput::click(form.cmdHistory[2]));
    EXPECT_EQ(dialogs().messages()[0].title, "Purge History Files");
    EXPECT_EQ(dialogs().messages()[1].title, "Confirm Purge History Files");
    for (const char* name : {"/ServiceHistory.txt", "/CAHistory.txt", "/Backup/ServiceHistory.txt",
                             "/Backup/CAHistory.txt"})
        EXPECT_FALSE(isFile(name)) << name;
    // After purging all, the window is no longer shown.
    EXPECT_FALSE(form.isVisible());
}

// A purge of all that a failing disk stops after the first file is finished
// at the next start; what a sibling program wrote to the second file
// meanwhile is no part of what the user purged, and stays.
TEST_F(History, APurgeOfAllLeftPendingKeepsWhatASiblingWroteSince)
{
    put("/CustomerData.txt", customers({"A100"}));
    const QByteArray purged = billing("A100", "12/1/2026", "5");
    const QByteArray later = billing("B200", "12/9/2026", "7");
    // Failed writes raise messages that the test does not script, so unscripted messages are
    // allowed.
    dialogs().allowUnscriptedMessages(true);
    // Each write attempt in turn fails until one leaves the purge under way
    // with ServiceHistory.txt gone and CAHistory.txt not yet.
    bool pending = false;
    // Fails the 1st, 2nd and later write attempts in turn, up to the 40th, each time from fresh
    // files with no journal or undo file. It stops at the first failure that leaves the journal in
    // place, ServiceHistory.txt deleted and CAHistory.txt untouched.
    for (long long failing = 1; failing <= 40 && !pending; ++failing) {
        put("/ServiceHistory.txt", service("A100", "12/1/2026"));
        put("/CAHistory.txt", purged);
        QFile::remove(path(ChangeJournal::kJournalFile));
        QFile::remove(path(ChangeJournal::kUndoFile));
        frmHistory& form = open();
        CrashPoints::failAttempt(failing, EIO);
        EXPECT_TRUE(UserInput::click(form.cmdHistory[2]));
        // Clears the injected failure so that later writes succeed.
        CrashPoints::failAttempt(0, 0);
        pending = isFile(ChangeJournal::kJournalFile) && !isFile("/ServiceHistory.txt") &&
                  get("/CAHistory.txt") == purged;
    }
    ASSERT_TRUE(pending) << "no failure left the purge under way";

    // A sibling appends a record after the stop. Finishing the purge then removes the journal and
    // leaves CAHistory.txt holding only that later record.
    put("/CAHistory.txt", purged + later);
    VorlanMasterModule::FinishPendingChange(program());
    EXPECT_FALSE(isFile(ChangeJournal::kJournalFile));
    EXPECT_EQ(get("/CAHistory.txt"), later);
    EXPECT_FALSE(isFile("/ServiceHistory.txt"));
}

// A history file that cannot be read (here a folder in its place, which no
// permission setting makes readable to anyone) stops either purge before it
// touches the other file.
struct UnreadableHistory
{
    const char* name;
    // Path of the history file that is replaced by a folder.
    const char* unreadable;
    // Index into cmdHistory: 3 purges one account, 2 purges all history.
    int button;
    // The title the final message must carry.
    const char* title;
};

// Lets gtest print a case by its name.
void PrintTo(const UnreadableHistory& c, std::ostream* os)
{
    *os << c.name;
}

class HistoryPurgeOfAnUnreadableFile : public History,
                                       public ::testing::WithParamInterface<UnreadableHistory>
{
};

TEST_P(HistoryPurgeOfAnUnreadableFile, PurgesNeitherAndSaysWhich)
{
    const UnreadableHistory& c = GetParam();
    put("/CustomerData.txt", customers({"A100"}));
    const QByteArray services = service("A100", "12/1/2026") + service("B200", "12/2/2026");
    const QByteArray bills = billing("A100", "12/1/2026", "5");
    put("/ServiceHistory.txt", services);
    put("/CAHistory.txt", bills);
    put("/Backup/ServiceHistory.txt", services);
    put("/Backup/CAHistory.txt", bills);
    const QString unreadable = QString::fromLatin1(c.unreadable);
    // Removes the file and makes a folder of the same name, with a subfolder, so the path exists
    // but cannot be read as a file.
    ASSERT_TRUE(QFile::remove(path(unreadable)));
    ASSERT_TRUE(QDir().mkpath(path(unreadable + "/inside")));
    frmHistory& form = open();
    form.cboAccounts->setCurrentText("A100");

    dialogs().expectMessage(MsgResult::Yes);
    dialogs().expectMessage(MsgResult::Yes, "Are you Sure?");
    // The third message names the file without its leading slash, for example "CAHistory.txt could
    // not be Read".
    dialogs().expectMessage(MsgResult::OK, unreadable.mid(1) + " could not be Read");
    EXPECT_TRUE(UserInput::click(form.cmdHistory[c.button]));

    EXPECT_EQ(dialogs().lastMessage().title, QString::fromLatin1(c.title));
    EXPECT_TRUE(dialogs().lastMessage().text.contains("No History was Purged"));
    // The readable file keeps every byte, and both backups remain, whichever file failed.
    for (const char* name : {"/ServiceHistory.txt", "/CAHistory.txt"}) {
        if (unreadable != QLatin1String(name)) {
            EXPECT_EQ(get(name), QByteArray(name) == "/CAHistory.txt" ? bills : services) << name;
        }
        EXPECT_TRUE(isFile(QStringLiteral("/Backup") + name)) << name;
    }
    // The folder standing in for the file is left as it was.
    EXPECT_TRUE(QFileInfo(path(unreadable + "/inside")).isDir());
    EXPECT_TRUE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryPurgeOfAnUnreadableFile,
    ::testing::Values(
        UnreadableHistory{"AccountServiceFile", "/ServiceHistory.txt", 3, "Purge Account History"},
        UnreadableHistory{"AccountBillingFile", "/CAHistory.txt", 3, "Purge Account History"},
        UnreadableHistory{"AllServiceFile", "/ServiceHistory.txt", 2, "Purge History Files"},
        UnreadableHistory{"AllBillingFile", "/CAHistory.txt", 2, "Purge History Files"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(History, WithoutACustomerFileTheWindowOpensOnAllAccounts)
{
    put("/ServiceHistory.txt", service("A100", "12/1/2026"));
    frmHistory& form = open();
    EXPECT_TRUE(form.isVisible());
    // With no customer file the account list is empty. Choosing one account and purging one are
    // disabled, purging all stays enabled, and the grid lists every account.
    EXPECT_EQ(form.cboAccounts->count(), 0);
    EXPECT_FALSE(form.ckAccount->isEnabled());
    EXPECT_FALSE(form.cmdHistory[3]->isEnabled());
    EXPECT_TRUE(form.cmdHistory[2]->isEnabled());
    EXPECT_EQ(column(form.fgSHistory, 0), QStringList{"A100"});
}

TEST_F(History, ScreenshotsOfBothGrids)
{
    Screenshots screenshots;
    put("/CustomerData.txt", customers({"1001", "1002", "1003"}));
    put("/ServiceHistory.txt",
        service("1001", "12/1/2026", "Annual furnace\r\ninspection", "Mary Smith") +
            service("1002", "12/3/2026", "Replaced filter", "Tom Jones") +
            service("1003", "12/9/2026", "Thermostat repair", "Ann Lee"));
    put("/CAHistory.txt",
        billing("1001", "12/1/2026", "89.00", "10452", "Mary Smith") +
            billing("1002", "12/3/2026", "1250.5", "10460", "Tom Jones") +
            billing("1003", "12/9/2026", "45", "Service call\r\nno charge", "Ann Lee"));
    frmHistory& form = open();
    // Layout and control names are checked on each grid before it is shot, with texts that hold CR
    // LF and amounts such as 1250.5.
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmHistory-service"));
    EXPECT_TRUE(UserInput::click(form.cmdHistory[4]));
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmHistory-financial"));
}

// A purge stopped anywhere after its journal, or given up after a failed
// write, is finished at the next start from what each file holds then: the
// account leaves both files, or, for the purge of all, both files go. A
// record a sibling program wrote meanwhile is purged when it is the
// account's and kept when it is not.
struct StoppedPurge
{
    const char* name;
    // True for the purge of all history, false for the purge of account A100.
    bool all;
    int marks;          // steps marked in the journal
    bool servicePurged; // ServiceHistory.txt purged before the stop
    bool billingPurged; // CAHistory.txt too, not yet marked
    bool givenUp;       // the journal abandoned after a failed write
    bool siblingWrote;  // records appended to CAHistory.txt after the stop
};

void PrintTo(const StoppedPurge& c, std::ostream* os)
{
    *os << c.name;
}

class HistoryPurgeStopped : public History, public ::testing::WithParamInterface<StoppedPurge>
{
};

TEST_P(HistoryPurgeStopped, IsFinishedAtTheNextStart)
{
    const StoppedPurge& c = GetParam();
    const QByteArray services =
        service("A100", "12/1/2026") + service("B200", "12/2/2026") + service("a100 ", "12/3/2026");
    const QByteArray bills = billing("A100", "12/1/2026", "5") + billing("B200", "12/2/2026", "7");
    // Sibling records: INV-9 belongs to A100 and must be purged, while INV-8 belongs to C300 and
    // must stay.
    const QByteArray sibling =
        billing("A100", "12/5/2026", "9", "INV-9") + billing("C300", "12/5/2026", "3", "INV-8");
    put("/CustomerData.txt", customers({"A100", "B200", "C300"}));
    // The purge of all starts with only a billing backup; once ServiceHistory.txt counts as
    // purged, it is not written at all.
    if (c.all) {
        put("/Backup/CAHistory.txt", bills);
        if (!c.servicePurged)
            put("/ServiceHistory.txt", services);
        put("/CAHistory.txt", bills);
    } else {
        // Each file holds what it held at the stop: a file already purged has only the B200
        // record.
        put("/ServiceHistory.txt", c.servicePurged ? service("B200", "12/2/2026") : services);
        put("/CAHistory.txt", c.billingPurged ? billing("B200", "12/2/2026", "7") : bills);
    }
    if (c.siblingWrote)
        put("/CAHistory.txt", get("/CAHistory.txt") + sibling);
    // Describes the purge as a CSV line of kind and account, with an empty account for the purge
    // of all.
    const QByteArray description =
        c.all ? QByteArray("\"All\",\"\"\r\n") : QByteArray("\"Account\",\"A100\"\r\n");
    // An abandoned purge goes into the undo file and a running one into the journal;
    // ChangeJournal::Bytes records how many steps were marked done.
    put(c.givenUp ? "/PendingChange.undo" : "/PendingChange.txt",
        ChangeJournal::Bytes(QStringLiteral("HistoryPurge"), description, c.marks));

    // Repair runs without the window and must finish quietly: no message, and no journal, undo or
    // temporary file left behind.
    VorlanMasterModule::RepairAfterCrash(program());
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_FALSE(isFile("/PendingChange.txt"));
    EXPECT_FALSE(isFile("/PendingChange.undo"));
    EXPECT_FALSE(isFile("/AccountsTemp.txt"));
    if (c.all) {
        for (const char* name : {"/ServiceHistory.txt", "/CAHistory.txt", "/Backup/CAHistory.txt"})
            EXPECT_FALSE(isFile(name)) << name;
        return;
    }
    EXPECT_EQ(get("/ServiceHistory.txt"), service("B200", "12/2/2026"));
    // Only C300's sibling record survives; A100's INV-9 is purged even though it was written after
    // the stop.
    EXPECT_EQ(get("/CAHistory.txt"),
              billing("B200", "12/2/2026", "7") +
                  (c.siblingWrote ? billing("C300", "12/5/2026", "3", "INV-8") : QByteArray()));
    frmHistory& form = open();
    EXPECT_EQ(column(form.fgSHistory, 0), QStringList{"B200"});
}

INSTANTIATE_TEST_SUITE_P(
    Stops, HistoryPurgeStopped,
    ::testing::Values(StoppedPurge{"JournalWritten", false, 0, false, false, false, false},
                      StoppedPurge{"ServicePurgedNotMarked", false, 0, true, false, false, false},
                      StoppedPurge{"ServiceMarked", false, 1, true, false, false, false},
                      StoppedPurge{"BothPurgedLastNotMarked", false, 1, true, true, false, false},
                      StoppedPurge{"GivenUpAfterTheFirstFile", false, 1, true, false, true, false},
                      StoppedPurge{"SiblingWroteMeanwhile", false, 1, true, false, false, true},
                      StoppedPurge{"AllJournalWritten", true, 0, false, false, false, false},
                      StoppedPurge{"AllServiceGone", true, 1, true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The account list reads in letter-case-blind order, whatever case each
// number was stored in.
TEST_F(History, TheAccountListIsInOrderWhateverTheLetterCase)
{
    put("/CustomerData.txt", customers({"b200", "A100", "a050", "C1", "B100", "a2"}));
    frmHistory& form = open();
    QStringList shown;
    for (int i = 0; i < form.cboAccounts->count(); ++i)
        shown << form.cboAccounts->itemText(i);
    // The order ignores case but compares character by character, so a2 follows A100 because "1"
    // sorts before "2", not by numeric value.
    EXPECT_EQ(shown, (QStringList{"a050", "A100", "a2", "B100", "b200", "C1"}));
}
