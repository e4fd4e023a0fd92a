#include "support/BoardInput.h"

#include "platform/UpDown.h"
#include "scheduling/frmMain.h"
#include "support/UserInput.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

bool BoardInput::pickTeam(frmMain& board, int index)
{
    return UserInput::choose(board.lstTeam, index);
}

bool BoardInput::clickRow(frmMain& board, int row)
{
    return UserInput::clickCell(board.fgHours, row - 1, 1);
}

bool BoardInput::clickDate(frmMain& board, QDate date)
{
    return UserInput::clickDate(board.Calender, date);
}

// The box stops at 1 and 12, so every click must move it towards the hours
// asked for: one that does not (an end reached, hours out of range) fails the
// test, where waiting for the box to show them would click on for ever.
bool BoardInput::setHours(frmMain& board, int hours)
{
    for (int clicks = 0; board.txtTime->text().toInt() != hours; ++clicks) {
        const int before = board.txtTime->text().toInt();
        const bool up = before < hours;
        if (clicks == 12 ||
            !(up ? UserInput::clickUp(board.updnTime) : UserInput::clickDown(board.updnTime)))
            break;
        const int after = board.txtTime->text().toInt();
        if (up ? after <= before : after >= before)
            break;
    }
    EXPECT_EQ(board.txtTime->text().toInt(), hours) << "the hours arrows cannot set " << hours;
    return board.txtTime->text().toInt() == hours;
}
