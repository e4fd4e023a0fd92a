#pragma once

#include <QDate>

class frmMain;

// What the user does on the board, through UserInput: each action fails the
// running test, and answers false, where no person could do it. A fixture
// that drives the board derives from it to call them by their short names.
struct BoardInput
{
    // A team chosen in the team list.
    static bool pickTeam(frmMain& board, int index);
    // A click on an hour of the grid, 1 to 12.
    static bool clickRow(frmMain& board, int row);
    // A click on a day of the board's calendar.
    static bool clickDate(frmMain& board, QDate date);
    // The hours box stepped with its arrows to the hours asked for.
    static bool setHours(frmMain& board, int hours);
};
