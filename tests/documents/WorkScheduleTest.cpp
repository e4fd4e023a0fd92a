/*
 * Checks the printed daily work schedule by running WorkSchedule::PrintWorkSchedule inside a print
 * job and reading back what the test printer recorded: each text with its position and font flags,
 * plus the ruled lines. The fixture's print names the job from the title, the day's date and its
 * team, and every test first asserts that the job reports Printed before it looks at the recorded
 * operations. Eight-hour sheets are landscape, with a ruled grid and a completion report.
 * Twelve-hour sheets are portrait and have neither. The last test reads the finished PDF back to
 * check the same places in inches.
 */
#include "documents/WorkSchedule.h"

#include "documents/DocumentTest.h"
#include "documents/PdfText.h"
#include "documents/PrintJob.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace DocumentTest;
using WorkSchedule::Length;

namespace {

// Row k of the sheet, in twips from the top of the page.
double rowY(int k)
{
    // Rows are three quarters of an inch apart, and the first sits 1.35 inches down: row 4 is at
    // 1.35 + 3.0 = 4.35 inches. The PDF test repeats this formula in inches, so a change in
    // spacing has to be made in both places.
    return inch(1.35 + 0.75 * k);
}

class WorkScheduleTest : public ProgramFixture
{
protected:
    // The day is captured by reference, so it must outlive the call. The lambda runs only inside
    // the job, which reports whether the sheet went out.
    PrintResult print(const DayPrintData& day, Length length)
    {
        return RunPrintJob(
            program(),
            {PrintJobName(u"Work Schedule"_qs, day.date, day.teamName),
             u"The Schedule will not be Printed"_qs},
            [&](Printer&) { WorkSchedule::PrintWorkSchedule(program(), day, length); });
    }
};

// The position of a label in labels is its expected sheet row. Hours that are not listed must not
// be printed at all.
struct RangeCase
{
    int startHour;
    std::vector<const char*> labels;
};

class ScheduleRows : public WorkScheduleTest, public ::testing::WithParamInterface<RangeCase>
{
};

// The expected lists skip noon, so eight working hours from 7AM end at 3PM. 1PM is then the sixth
// label, index 5, at 1.35 + 0.75 × 5 = 5.1 inches.
TEST_P(ScheduleRows, EightHourSheetFollowsTheFirstWorkingHour)
{
    program().vars().gStartHour = GetParam().startHour;
    ASSERT_EQ(print(freeDay(), Length::EightHours), PrintResult::Printed);

    const QStringList all = {u"6AM"_qs, u"7AM"_qs, u"8AM"_qs, u"9AM"_qs, u"10AM"_qs, u"11AM"_qs,
                             u"1PM"_qs, u"2PM"_qs, u"3PM"_qs, u"4PM"_qs, u"5PM"_qs,  u"6PM"_qs};
    QStringList expected;
    for (const char* label : GetParam().labels)
        expected << QString::fromLatin1(label);
    // Every label of the whole day is looked for, so both a missing hour and an hour printed
    // outside the range make the test fail.
    for (const QString& label : all) {
        const auto found = printed(printer(), label);
        const qsizetype k = expected.indexOf(label);
        if (k < 0) {
            EXPECT_TRUE(found.empty()) << label.toStdString();
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << label.toStdString();
        EXPECT_EQ(found[0].x, inch(0.75));
        EXPECT_EQ(found[0].y, rowY(int(k))) << label.toStdString();
    }
    // The eight-hour sheet must switch the page to landscape and must never record portrait.
    EXPECT_TRUE(printer().has(u"orientation=Landscape"_qs));
    EXPECT_FALSE(printer().has(u"orientation=Portrait"_qs));
}

// Names each case after its first hour, for example StartAt7.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleRows,
    ::testing::Values(RangeCase{7, {"7AM", "8AM", "9AM", "10AM", "11AM", "1PM", "2PM", "3PM"}},
                      RangeCase{8, {"8AM", "9AM", "10AM", "11AM", "1PM", "2PM", "3PM", "4PM"}}),
    [](const auto& info) { return "StartAt" + std::to_string(info.param.startHour); });

// The date appears twice: once in the header on the left, and again at 8 inches as the completion
// report's header, where the team name also sits.
TEST_F(WorkScheduleTest, HeaderNamesTheTeamAndTheDay)
{
    ASSERT_EQ(print(freeDay(u"North Crew"_qs), Length::EightHours), PrintResult::Printed);

    const Printed title = printedOnce(printer(), u"Daily Work Schedule"_qs);
    EXPECT_EQ(title.x, inch(1.0));
    EXPECT_EQ(title.y, inch(0.3));
    EXPECT_EQ(title.size, 15);
    EXPECT_TRUE(title.bold);
    const Printed team = printedOnce(printer(), u"Assigned to : North Crew"_qs);
    EXPECT_EQ(team.x, inch(1.0));
    EXPECT_GT(team.y, title.y);
    const auto dates = printed(printer(), u"Date: 12/14/2026"_qs);
    ASSERT_EQ(dates.size(), 2u) << "the sheet's header and the completion report";
    EXPECT_EQ(dates[1].x, inch(8.0));
    const Printed report = printedOnce(printer(), u"COMPLETION REPORT"_qs);
    EXPECT_TRUE(report.underline);
    EXPECT_EQ(report.y, inch(0.3));
    EXPECT_EQ(printedOnce(printer(), u"North Crew"_qs).x, inch(8.0));
    EXPECT_EQ(printedOnce(printer(), u"Account Information"_qs).y, inch(1.1));
}

// Day row 3 is 9AM, which is sheet row 1 when the sheet starts at 8AM. The name is printed below
// that row's hour line and above the next one, while the telephone and Start stay level with the
// row. A three-hour event must not repeat these on its other rows.
TEST_F(WorkScheduleTest, ThreeHourEventPrintsOnceAtItsFirstHour)
{
    DayPrintData day = freeDay();
    book(day, 3, 3, customer(u"SA120-1"_qs, u"Jones"_qs)); // 9AM to 11AM
    ASSERT_EQ(print(day, Length::EightHours), PrintResult::Printed);

    // Sheet rows 2..9: the event's first hour is sheet row 1.
    const Printed name = printed(printer(), u"Jones"_qs).at(0);
    EXPECT_EQ(name.x, inch(0.75));
    EXPECT_GT(name.y, rowY(1));
    EXPECT_LT(name.y, rowY(2));
    EXPECT_EQ(printed(printer(), u"12 Main St"_qs).size(), 1u);
    const Printed tel = printedOnce(printer(), u"214-555-0120"_qs);
    EXPECT_EQ(tel.x, inch(2.0));
    EXPECT_EQ(tel.y, rowY(1));
    // 4320 twips are three inches, the left edge of the reason column.
    EXPECT_EQ(printedOnce(printer(), u"No heat"_qs).x, 4320);
    EXPECT_EQ(printedOnce(printer(), u"Start ______:______"_qs).y, rowY(1));
    EXPECT_EQ(printer().count(u"text=\"Stop ______:______\""_qs), 1);
    // The two following hours stand alone.
    EXPECT_EQ(printedOnce(printer(), u"10AM"_qs).y, rowY(2));
    EXPECT_EQ(printedOnce(printer(), u"11AM"_qs).y, rowY(3));
}

TEST_F(WorkScheduleTest, CompletionReportListsEachSlipBesideItsRow)
{
    DayPrintData day = freeDay();
    book(day, 2, 2, customer(u"SA121-1"_qs, u"Avery"_qs)); // 8AM, 9AM: sheet rows 0, 1
    book(day, 6, 1, customer(u"SA122-1"_qs, u"Baker"_qs)); // 1PM: sheet row 4
    ASSERT_EQ(print(day, Length::EightHours), PrintResult::Printed);

    const auto avery = printed(printer(), u"Avery"_qs);
    ASSERT_EQ(avery.size(), 2u) << "in the body and in the completion list";
    EXPECT_EQ(avery[1].x, inch(7.5));
    EXPECT_EQ(avery[1].y, rowY(0));
    EXPECT_FALSE(avery[1].endLine);
    const auto baker = printed(printer(), u"Baker"_qs);
    ASSERT_EQ(baker.size(), 2u);
    EXPECT_EQ(baker[1].y, rowY(4));
    const auto collected = printed(printer(), u"___Collected"_qs);
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0].x, inch(9.4));
    EXPECT_EQ(collected[0].y, rowY(0));
    const Printed slip = printedOnce(printer(), u"SA122-1"_qs);
    EXPECT_EQ(slip.x, inch(7.5));
    EXPECT_GT(slip.y, rowY(4));
    EXPECT_EQ(printer().count(u"text=\"AMOUNT    _______________\""_qs), 2);
    EXPECT_EQ(printer().count(u"text=\"___from Office\""_qs), 2);
    EXPECT_EQ(printer().count(u"text=\"___Invoiced\""_qs), 2);

    // The ruled grid: ten rules and five columns, black.
    const QStringList lines = printer().find(u"line "_qs);
    EXPECT_EQ(lines.size(), 15);
    EXPECT_TRUE(printer().has(u"line x1=1000 y1=1520 x2=10300 y2=1520 color=0x000000"_qs));
    EXPECT_TRUE(printer().has(u"line x1=1000 y1=10490 x2=10300 y2=10490 color=0x000000"_qs));
    EXPECT_TRUE(printer().has(u"line x1=8300 y1=1520 x2=8300 y2=10490 color=0x000000"_qs));
}

TEST_F(WorkScheduleTest, TwelveHourSheetIsPortraitWithoutGridOrReport)
{
    DayPrintData day = freeDay();
    book(day, 0, 1, customer(u"SA123-1"_qs, u"Early"_qs));
    book(day, 11, 1, customer(u"SA124-1"_qs, u"Late"_qs));
    ASSERT_EQ(print(day, Length::TwelveHours), PrintResult::Printed);

    EXPECT_TRUE(printer().has(u"orientation=Portrait"_qs));
    EXPECT_FALSE(printer().has(u"line "_qs));
    EXPECT_FALSE(printer().has(u"COMPLETION REPORT"_qs));
    // Rows 0 and 11 are 6AM and 6PM: twelve hours without noon.
    EXPECT_EQ(printedOnce(printer(), u"6AM"_qs).y, rowY(0));
    EXPECT_EQ(printedOnce(printer(), u"6PM"_qs).y, rowY(11));
    EXPECT_EQ(printedOnce(printer(), u"Time  /  Account Info"_qs).x, inch(0.75));
    EXPECT_EQ(printedOnce(printer(), u"Project Event/Reason"_qs).x, inch(4.5));
    const Printed reason = printed(printer(), u"No heat"_qs).at(0);
    EXPECT_EQ(reason.x, inch(4.5));
    EXPECT_EQ(reason.y, rowY(0));
    // The header's bold lasts until the first street line.
    EXPECT_TRUE(printedOnce(printer(), u"Early"_qs).bold);
    EXPECT_FALSE(printedOnce(printer(), u"Late"_qs).bold);
}

// Day row 0 is 6AM, two hours before the sheet's first row, so the event enters the sheet already
// running. Its postal code must come from its own first day row, not from the value placed in day
// row 2, which is the sheet's first row.
TEST_F(WorkScheduleTest, EventFromBeforeTheSheetShowsItsOwnPostalCode)
{
    program().config().cmdAddressCaption = Configuration::kInternationalAddress;
    DayPrintData day = freeDay();
    Booking early = customer(u"SA125-1"_qs, u"Dawn"_qs);
    early.city = u"London"_qs;
    early.zip = u"SW1A 1AA"_qs;
    book(day, 0, 3, early); // 6AM to 8AM
    // What an earlier scan may have left in a later row of the event.
    day.rows[2].data[SlotZip] = u"OTHER 9"_qs;
    ASSERT_EQ(print(day, Length::EightHours), PrintResult::Printed);

    const Printed zip = printedOnce(printer(), u"SW1A 1AA"_qs);
    EXPECT_GT(zip.y, rowY(0));
    EXPECT_LT(zip.y, rowY(1));
    EXPECT_FALSE(printer().has(u"OTHER 9"_qs));
    // Its later rows carry no slip number, so it is not in the completion
    // list.
    EXPECT_EQ(printed(printer(), u"Dawn"_qs).size(), 1u);
}

// On a twelve-hour sheet, day rows and sheet rows coincide. The meeting booked at row 2 prints as
// Customer Meeting, and the recurring event prints its reason on row 4 with the surrounding spaces
// trimmed.
TEST_F(WorkScheduleTest, MeetingsRecurringEventsAndBlockedDays)
{
    DayPrintData day = freeDay();
    Booking meeting{u"Mtg - Jones"_qs,          u"555-0130"_qs, u"Jones"_qs, u"1 Elm"_qs,
                    u"Plano, TX 75023"_qs,      QString(),      QString(),   QString(),
                    u"Mtg - Contract review"_qs};
    book(day, 2, 1, meeting);
    Booking recurring{u"Recurring Event - Filters"_qs, {}, {}, {}, {}, {}, {}, {},
                      u"  Change filters  "_qs};
    book(day, 4, 1, recurring);
    ASSERT_EQ(print(day, Length::TwelveHours), PrintResult::Printed);

    EXPECT_EQ(printedOnce(printer(), u"Customer Meeting"_qs).y, rowY(2));
    const Printed filters = printedOnce(printer(), u"Change filters"_qs);
    EXPECT_EQ(filters.y, rowY(4));
    // The recurring event's telephone line is printed, empty.
    const auto empties = printed(printer(), QString());
    // Looks among all empty texts for one in the telephone column on row 4.
    EXPECT_TRUE(std::any_of(empties.begin(), empties.end(),
                            [](const Printed& p) { return p.x == inch(2.0) && p.y == rowY(4); }));

    // Clears the recorded operations so that the second print's texts are counted on their own.
    printer().clearOperations();
    DayPrintData blocked = freeDay();
    for (SlotPrintData& slot : blocked.rows)
        slot.text = u"Vacation"_qs;
    ASSERT_EQ(print(blocked, Length::TwelveHours), PrintResult::Printed);
    const auto blank = printed(printer(), QString());
    // Only three empty texts remain, the address lines under the first hour, and the 7AM label
    // still prints on row 1.
    EXPECT_EQ(blank.size(), 3u) << "the three address lines under the first hour";
    EXPECT_EQ(printedOnce(printer(), u"7AM"_qs).y, rowY(1));
}

// The reason column starts at 4320 twips. A reason of this length must take at least three print
// operations there, and a word longer than the column is printed whole rather than split.
TEST_F(WorkScheduleTest, LongReasonWrapsWithinItsColumn)
{
    DayPrintData day = freeDay();
    Booking b = customer(u"SA126-1"_qs, u"Wordy"_qs);
    b.reason = u"Furnace makes a loud banging noise at night and the pilot keeps going out "
               u"Supercalifragilisticexpialidociousextraordinarily"_qs;
    book(day, 2, 1, b);
    ASSERT_EQ(print(day, Length::EightHours), PrintResult::Printed);

    QStringList reasonLines;
    for (const QString& op : printer().find(u"print x=4320 "_qs))
        reasonLines << op;
    EXPECT_GE(reasonLines.size(), 3);
    EXPECT_TRUE(printer().has(u"text=\"Supercalifragilisticexpialidociousextraordinarily\""_qs));
}

// Reads the words back from the finished PDF, in inches, to check that the recorded twips land
// where expected on paper. The team name sits about a quarter inch below the 0.3-inch title, and
// the date about half an inch below it.
TEST_F(WorkScheduleTest, PdfHoldsTeamDateAndBookedHoursWhereTheyBelong)
{
    DayPrintData day = freeDay(u"North Crew"_qs);
    book(day, 2, 1, customer(u"SA127-1"_qs, u"Avery"_qs));
    book(day, 6, 2, customer(u"SA128-1"_qs, u"Baker"_qs));
    ASSERT_EQ(print(day, Length::EightHours), PrintResult::Printed);
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    const QString pdf = printer().finishedFiles().first();
    keepPdf(pdf, u"WorkSchedule8Hours.pdf"_qs);

    const auto words = PdfText::words(pdf);
    ASSERT_FALSE(words.empty()) << "pdftotext read nothing";
    const auto crew = PdfText::find(words, u"Crew"_qs);
    ASSERT_GE(crew.size(), 1u);
    EXPECT_NEAR(crew[0].yMin, 0.3 + 0.25, 0.2);
    const auto date = PdfText::find(words, u"12/14/2026"_qs);
    ASSERT_GE(date.size(), 1u);
    EXPECT_NEAR(date[0].yMin, 0.3 + 0.5, 0.25);
    // 8AM is sheet row 0 and 1PM is sheet row 4, at 4.35 inches. Both start 0.75 inches across.
    for (const auto& [label, k] : {std::pair{u"8AM"_qs, 0}, std::pair{u"1PM"_qs, 4}}) {
        const auto found = PdfText::find(words, label);
        ASSERT_EQ(found.size(), 1u) << label.toStdString();
        EXPECT_NEAR(found[0].xMin, 0.75, 0.05);
        EXPECT_NEAR(found[0].yMin, 1.35 + 0.75 * k, 0.06) << label.toStdString();
    }
    // The completion list's copy of the name, beside its row.
    const auto baker = PdfText::find(words, u"Baker"_qs);
    ASSERT_EQ(baker.size(), 2u);
    // The copy in the completion list is the one to the right of 7 inches; the other copy is in
    // the body.
    const auto listed =
        std::find_if(baker.begin(), baker.end(), [](const PdfText::Word& w) { return w.xMin > 7; });
    ASSERT_NE(listed, baker.end());
    EXPECT_NEAR(listed->xMin, 7.5, 0.05);
    EXPECT_NEAR(listed->yMin, 1.35 + 0.75 * 4, 0.06);
}

} // namespace
