/*
 * Checks, case by case, which rows of a day InvoiceRows picks for invoices and whether it offers
 * Print for that day. Each case writes a text and a telephone into some rows of a free day. It
 * then compares both results with the case's expected row list and flag, so the table below holds
 * the rules being tested.
 */
#include "documents/InvoiceRows.h"

#include "documents/DocumentTest.h"

#include <gtest/gtest.h>

using namespace DocumentTest;

namespace {

// One booked row: its index into the day's rows, the text shown there and the telephone stored
// under SlotTel.
struct Slot
{
    int row;
    const char* text;
    const char* tel;
};

struct RowCase
{
    const char* name;
    std::vector<Slot> slots;
    // Compared as a whole vector with selectInvoiceRows, so the order of rows and any repeated row
    // count.
    std::vector<int> invoiceRows;
    bool printEnabled;
};

class InvoiceRowRule : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(InvoiceRowRule, ChoosesTheRowsAndEnablesPrint)
{
    DayPrintData day = freeDay();
    for (const Slot& s : GetParam().slots) {
        // An empty tel leaves SlotTel empty, which is what the SlipWithoutTelephone case depends
        // on.
        day.rows[s.row].text = QString::fromUtf8(s.text);
        day.rows[s.row].data[SlotTel] = QString::fromUtf8(s.tel);
    }
    EXPECT_EQ(InvoiceRows::selectInvoiceRows(day), GetParam().invoiceRows);
    EXPECT_EQ(InvoiceRows::CheckInvoicesForDay(day), GetParam().printEnabled);
}

// Gives rows 0 to 11 the same text and no telephone, so no row of the day is free.
std::vector<Slot> allDay(const char* text)
{
    std::vector<Slot> slots;
    for (int r = 0; r < 12; ++r)
        slots.push_back({r, text, ""});
    return slots;
}

// By these cases, a slip over consecutive rows is invoiced once, at its first row: Baker at rows 2
// and 3 gives only 2. A text qualifies only when it starts with an upper-case slip or a number
// followed by a blank.
const RowCase kRowCases[] = {
    {"FreeDay", {}, {}, false},
    {"TwoHourSlipOnceAtItsFirstHour",
     {{2, "SA110-1 Jones", "555-0101"}, {3, "SA110-1 Jones", "555-0101"}},
     {2},
     true},
    {"ContinuousNumbering", {{5, "1000 Smith", "555-0102"}}, {5}, true},
    {"DecimalNumber", {{5, "12.5 Smith", "555-0102"}}, {5}, true},
    {"MeetingInTheFirstRow", {{0, "Mtg - Jones", "555-0103"}}, {}, false},
    {"RecurringEvent", {{4, "Recurring Event - Filters", "555-0104"}}, {}, false},
    {"BlockedDay", allDay("Vacation"), {}, false},
    {"ProjectText", {{6, "Pj 12 Roof", "555-0105"}}, {}, false},
    {"LowerCasePrefix", {{6, "sa110-1 Jones", "555-0106"}}, {}, false},
    {"LeadingBlank", {{6, " 12 X", "555-0107"}}, {}, false},
    {"NumberWithoutBlank", {{6, "1000", "555-0108"}}, {}, false},
    // The day scan found no record for the slot: Print is offered, no
    // invoice follows.
    {"SlipWithoutTelephone", {{7, "SA111-1 Brown", ""}}, {}, true},
    {"BackToBackBookings",
     {{1, "SA112-1 Avery", "555-0110"},
      {2, "SA113-1 Baker", "555-0111"},
      {3, "SA113-1 Baker", "555-0111"},
      {4, "SA114-1 Clark", "555-0112"}},
     {1, 2, 4},
     true},
    {"LastRow", {{11, "SA115-1 Drake", "555-0113"}}, {11}, true},
};

// Names each instance after its case, for example
// Cases/InvoiceRowRule.ChoosesTheRowsAndEnablesPrint/LastRow.
INSTANTIATE_TEST_SUITE_P(Cases, InvoiceRowRule, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
