/*
 * Tests the call-back list. Slips written to Slips.txt with slip() are listed in the fgTomorrow
 * grid when their date lies within the form's range, sorted by date. The tests also cover the
 * grid's cells and alignment, damaged records, the preset range buttons, and dialing. A modal
 * handler stands in for the dialer, except in the last test, which dials a FakeModem through the
 * real dialer. The fixture builds the slot times and team names that the grid's columns look up.
 */
#include "telephony/frmCallBack.h"
#include "foundation/SlipRecord.h"
#include "foundation/TeamDayStore.h"
#include "support/AccessibleCheck.h"
#include "support/FakeModem.h"
#include "support/LayoutCheck.h"
#include "support/ProgramFixture.h"
#include "support/Screenshots.h"
#include "support/TestSlips.h"
#include "support/UserInput.h"
#include "telephony/frmDialer.h"

#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// Builds one service slip with the given date, team and start slot and returns its fixed-length
// bytes. Concatenating several results therefore makes a file of several records.
QByteArray slip(const char* date, const char* name, const char* tel = "555-0100",
                const char* team = "1", const char* start = "3", const char* reason = "No heat")
{
    SlipRecord r =
        serviceSlip(QStringLiteral("SA1"), QString::fromLatin1(team), QString::fromLatin1(date),
                    QString::fromLatin1(start), QStringLiteral("1"));
    r.Reason = QString::fromLatin1(reason);
    r.Name = QString::fromLatin1(name);
    r.Tel = QString::fromLatin1(tel);
    return r.toBytes();
}

QStringList column(const QTableWidget* grid, int c)
{
    // A missing cell adds an empty string, so a blank cell compares as "" instead of dereferencing
    // null.
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QTableWidgetItem* cell = grid->item(row, c);
        texts << (cell ? cell->text() : QString());
    }
    return texts;
}

// A click as the mouse makes it, on a row's first cell.
void clickRow(QTableWidget* grid, int row, Qt::MouseButton button)
{
    UserInput::clickCell(grid, row, 0, button);
}

} // namespace

class CallBack : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Start slots are shown by their time from this list; a slot outside it, such as 13 or
        // "x", shows a blank cell.
        DarivadiradUniqueRoutines::BuildSlotTimes(program());
        // Team numbers index this list: team 2 shows "Truck 2". Team 0 shows blank even though
        // index 0 holds an entry, and team 7 is out of range.
        program().vars().gAssign = {QStringLiteral("populated"), QStringLiteral("Truck 1"),
                                    QStringLiteral("Truck 2")};
    }

    frmCallBack& open()
    {
        frmCallBack& form = program().form<frmCallBack>();
        form.Show();
        settle();
        // A fixed grid size keeps row positions and screenshots the same from run to run.
        form.fgTomorrow->resize(900, 400);
        return form;
    }

    // Plays the user's part in the dialer: records who it was asked to call.
    void recordDials()
    {
        // The handler takes the place of the dialer's modal run. It records "name / number" from
        // the dialer's labels and hides the dialer so the call returns. The ASSERT inside the
        // lambda returns only from the lambda.
        program().forms().setModalHandler([this](Form& modal) {
            auto* dialer = qobject_cast<frmDialer*>(&modal);
            ASSERT_NE(dialer, nullptr);
            m_dialed << dialer->lblName->text() + QStringLiteral(" / ") + dialer->lblNumber->text();
            modal.Hide();
        });
    }

    // Each dial the user was asked to make, in order.
    QStringList m_dialed;
};

TEST_F(CallBack, ARangeAcrossTheYearEndListsByDateWithBothEndsIncluded)
{
    put("/Slips.txt", slip("1/3/2027", "January 3") + slip("12/28/2026", "December 28") +
                          slip("1/14/2027", "On the end") + slip("1/15/2027", "Day after") +
                          slip("13/1/2027", "No date") + slip("1/5/2027", "January 5") +
                          slip("12/14/2026", "Today") + slip("12/13/2026", "Yesterday"));
    // The default range runs from the fixture clock's today to the same day one month on. Both
    // ends are listed, the day before and the day after are not, and a slip whose month is 13 is
    // dropped.
    frmCallBack& form = open();

    EXPECT_EQ(form.DTStarting->date(), QDate(2026, 12, 14));
    EXPECT_EQ(form.DTEnding->date(), QDate(2027, 1, 14));
    EXPECT_EQ(column(form.fgTomorrow, 0),
              (QStringList{"Today", "December 28", "January 3", "January 5", "On the end"}));
    EXPECT_EQ(column(form.fgTomorrow, 1),
              (QStringList{"12/14/2026", "12/28/2026", "1/3/2027", "1/5/2027", "1/14/2027"}));
    // Column 6 holds the year followed by the day of the year with no padding, so day 3 gives the
    // year then "3".
    EXPECT_EQ(column(form.fgTomorrow, 6),
              (QStringList{"2026348", "2026362", "20273", "20275", "202714"}));
    EXPECT_EQ(form.fgTomorrow->currentRow(), 0);
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(CallBack, DayFiveComesBeforeDayFortyFiveAndEqualDatesKeepTheirOrder)
{
    clock().set(QDate(2027, 1, 1));
    put("/Slips.txt", slip("2/14/2027", "Day 45") + slip("1/5/2027", "Day 5 first") +
                          slip("1/5/2027", "Day 5 second"));
    frmCallBack& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdWeekly[7])); // Next Qtr
    EXPECT_EQ(form.DTEnding->date(), QDate(2027, 4, 1));
    // Compared as text, the key for day 45 would come before the one for day 5, so this order
    // shows the sort is by date. The two slips on day 5 keep their file order, so the sort is
    // stable.
    EXPECT_EQ(column(form.fgTomorrow, 0), (QStringList{"Day 5 first", "Day 5 second", "Day 45"}));
}

TEST_F(CallBack, TheCellsOfARow)
{
    put("/Slips.txt", slip("12/20/2026", "Mary Smith", "555-0199", "2", "4", "Leaking valve") +
                          slip("12/21/2026", "No slot", "555-0100", "7", "13") +
                          slip("12/22/2026", "No team", "555-0100", "0", "x"));
    frmCallBack& form = open();
    // Columns in order: name, date, start-slot time, telephone, team, reason, date key.
    const QStringList first{"Mary Smith", "12/20/2026",    "09:00",  "555-0199",
                            "Truck 2",    "Leaking valve", "2026354"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(form.fgTomorrow->item(0, c)->text(), first[c]) << c;
    // A slot or team the lists do not hold shows a blank cell.
    EXPECT_EQ(column(form.fgTomorrow, 2), (QStringList{"09:00", "", ""}));
    EXPECT_EQ(column(form.fgTomorrow, 4), (QStringList{"Truck 2", "", ""}));
}

TEST_F(CallBack, EveryFillAlignsEachColumnAsItsHeading)
{
    put("/Slips.txt", slip("12/20/2026", "Mary Smith", "555-0199", "2", "4", "Leaking valve") +
                          slip("12/21/2026", "Tom Jones"));
    frmCallBack& form = open();
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment expected[7] = {left, centred, centred, centred, left, left, left};
    // The first fill, and a second over the grid the first one filled.
    for (QPushButton* fill : {static_cast<QPushButton*>(nullptr), form.cmdWeekly[5]}) {
        if (fill) {
            EXPECT_TRUE(UserInput::click(fill));
        }
        ASSERT_EQ(form.fgTomorrow->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            for (int c = 0; c < 7; ++c) {
                EXPECT_EQ(Qt::Alignment(form.fgTomorrow->item(row, c)->textAlignment()),
                          expected[c])
                    << row << "," << c;
                EXPECT_EQ(Qt::Alignment(form.fgTomorrow->horizontalHeaderItem(c)->textAlignment()),
                          expected[c])
                    << c;
            }
    }
}

TEST_F(CallBack, ADamagedFileListsWhatItsRecordsHold)
{
    // Padding of NUL bytes as well as blanks, on both sides of the name.
    QByteArray padded = slip("12/20/2026", "  Mary Smith", "555-0101", "2", "4");
    // The name field's offset within the record, taken from the slip layout, so the padding bytes
    // below land inside the name.
    const qsizetype name = PlaceOf(kSlipRecordFields, &SlipRecord::Name).offset;
    padded[name] = '\0';
    // The 12-character name is followed by 18 NUL bytes, so NUL and blank padding must both be
    // trimmed from the shown name.
    padded.replace(name + 12, 18, QByteArray(18, '\0'));
    // The file's end cut off in the middle of the last record's telephone.
    const QByteArray cut =
        slip("12/21/2026", "Cut short", "555-0199").left(SlipRecord::kLength - 7);
    // The record with month 13 is skipped, and the records around it are still read.
    put("/Slips.txt", padded + slip("13/40/2026", "Bad date") + cut);
    frmCallBack& form = open();
    EXPECT_EQ(column(form.fgTomorrow, 0), (QStringList{"Mary Smith", "Cut short"}));
    EXPECT_EQ(column(form.fgTomorrow, 3), (QStringList{"555-0101", "555-01"}));
    EXPECT_EQ(column(form.fgTomorrow, 4), (QStringList{"Truck 2", "Truck 1"}));
}

TEST_F(CallBack, PresetsRunFromToday)
{
    put("/Slips.txt", slip("12/14/2027", "Next year") + slip("12/15/2027", "Too late") +
                          slip("3/14/2027", "Next quarter"));
    frmCallBack& form = open();
    EXPECT_TRUE(column(form.fgTomorrow, 0).isEmpty());
    form.DTStarting->setDate(QDate(2026, 12, 20));
    // This preset resets the start to today and sets the end one year on, whatever start the user
    // had typed. The slip on the exact end day is listed; the one a day later is not.
    EXPECT_TRUE(UserInput::click(form.cmdWeekly[5]));
    EXPECT_EQ(form.DTStarting->date(), QDate(2026, 12, 14));
    EXPECT_EQ(form.DTEnding->date(), QDate(2027, 12, 14));
    EXPECT_EQ(column(form.fgTomorrow, 0), (QStringList{"Next quarter", "Next year"}));
    // This preset shortens the end to one month from today.
    EXPECT_TRUE(UserInput::click(form.cmdWeekly[6]));
    EXPECT_EQ(form.DTEnding->date(), QDate(2027, 1, 14));
    EXPECT_TRUE(column(form.fgTomorrow, 0).isEmpty());
    // An ending date before the starting date lists nothing.
    form.DTEnding->setDate(QDate(2027, 12, 31));
    form.DTStarting->setDate(QDate(2028, 1, 1));
    // With the start after the end, the refill lists no rows.
    EXPECT_TRUE(UserInput::click(form.cmdWeekly[3]));
    EXPECT_EQ(form.fgTomorrow->rowCount(), 0);
}

TEST_F(CallBack, RightClickDialsThatRowAndLeftClickOnlySelects)
{
    put("/Slips.txt",
        slip("12/16/2026", "Second", "555-0002") + slip("12/15/2026", "First", "555-0001"));
    recordDials();
    frmCallBack& form = open();

    // A left click only moves the current row; nothing is dialed.
    clickRow(form.fgTomorrow, 1, Qt::LeftButton);
    EXPECT_EQ(form.fgTomorrow->currentRow(), 1);
    EXPECT_TRUE(m_dialed.isEmpty());
    clickRow(form.fgTomorrow, 1, Qt::RightButton);
    EXPECT_EQ(m_dialed, QStringList{"Second / 555-0002"});

    settle();
    // settle() first lets the earlier dial finish, so this click starts a dial of its own.
    form.fgTomorrow->setCurrentCell(0, 0);
    EXPECT_TRUE(UserInput::click(form.Image2));
    // The press returns first; the dialer opens from the event loop.
    EXPECT_EQ(m_dialed, QStringList{"Second / 555-0002"});
    settle();
    EXPECT_EQ(m_dialed, (QStringList{"Second / 555-0002", "First / 555-0001"}));
}

TEST_F(CallBack, ComingBackFromTheDialerResetsTheRange)
{
    put("/Slips.txt", slip("12/15/2026", "First", "555-0001"));
    recordDials();
    frmCallBack& form = open();
    EXPECT_TRUE(UserInput::click(form.cmdWeekly[5]));
    ASSERT_EQ(form.DTEnding->date(), QDate(2027, 12, 14));
    // Moving the clock one day on shows that the reset range is taken from the current day and not
    // from the range set earlier.
    clock().set(QDate(2026, 12, 15));
    EXPECT_TRUE(UserInput::click(form.Image2));
    settle();
    EXPECT_EQ(form.DTStarting->date(), QDate(2026, 12, 15));
    EXPECT_EQ(form.DTEnding->date(), QDate(2027, 1, 15));
    EXPECT_EQ(column(form.fgTomorrow, 0), QStringList{"First"});
}

TEST_F(CallBack, WithoutARowNothingIsDialed)
{
    put("/Slips.txt", QByteArray());
    recordDials();
    frmCallBack& form = open();
    EXPECT_EQ(form.fgTomorrow->rowCount(), 0);
    // A right-button release on an empty grid, sent straight to the viewport, must neither dial
    // nor raise a message.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.fgTomorrow->viewport(), &release);
    EXPECT_TRUE(UserInput::click(form.Image2));
    EXPECT_TRUE(m_dialed.isEmpty());
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(CallBack, WithoutSlipsTheUserIsToldAndSentBack)
{
    // The expected message is answered with OK. After settle() the form must have unloaded itself
    // instead of staying open and empty.
    dialogs().expectMessage(MsgResult::OK, "No Service Slips were found");
    program().form<frmCallBack>().Show();
    settle();
    EXPECT_FALSE(program().forms().isLoaded<frmCallBack>());
}

TEST_F(CallBack, Screenshot)
{
    Screenshots screenshots;
    put("/Slips.txt", slip("12/15/2026", "Mary Smith", "555-0101", "1", "3", "No heat") +
                          slip("12/16/2026", "Tom Jones", "555-0102", "2", "7", "Annual service") +
                          slip("12/22/2026", "Ann Lee", "555-0103", "1", "9", "Thermostat"));
    frmCallBack& form = open();
    // Checks the layout and the controls' accessible names before the picture is taken.
    expectLayoutClean(form);
    expectControlsNamed(form);
    Screenshots::shoot(form, QStringLiteral("frmCallBack"));
}

TEST_F(CallBack, ARightClickDialsThatRowOnTheModem)
{
    using namespace std::chrono_literals;
    FakeModem modem;
    if (!modem.isValid())
        GTEST_SKIP() << "no pseudo-terminal available";
    setSerialDevices(modem.onPort(3));
    // The settings field names port 3, where the fake modem sits, so the dialer opens that device.
    program().config().txtModemPort = QStringLiteral("3");
    put("/Slips.txt",
        slip("12/16/2026", "Second", "555-0002") + slip("12/15/2026", "First", "555-0001"));
    QString shownName;
    // This handler drives the real dialer: it starts a dial, waits until the modem has received a
    // command, then hangs up.
    program().forms().setModalHandler([&](Form& modal) {
        auto& dialer = static_cast<frmDialer&>(modal);
        shownName = dialer.lblName->text();
        EXPECT_TRUE(UserInput::click(dialer.cmdNewDial));
        EXPECT_TRUE(modem.waitForReceived(1, FakeModem::kPatience));
        EXPECT_TRUE(UserInput::click(dialer.cmdHangup));
    });
    frmCallBack& form = open();
    clickRow(form.fgTomorrow, 1, Qt::LeftButton);
    clickRow(form.fgTomorrow, 1, Qt::RightButton);
    settle();
    EXPECT_EQ(shownName, "Second");
    ASSERT_FALSE(modem.received().isEmpty());
    // The dial string is "ATDT", the row's telephone and a trailing ";".
    EXPECT_EQ(modem.received().first(), "ATDT555-0002;");
    // Closing the shared port before the local modem is destroyed leaves no open handle on its
    // pseudo-terminal.
    serial().close();
}
