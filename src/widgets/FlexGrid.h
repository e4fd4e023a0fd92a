#pragma once

class QTableView;
class QWidget;

// The mouse wheel on the program's grids: one notch scrolls the hooked grid by
// a page. One grid is hooked at a time; windows hook when they become active
// (or when the grid gets the focus) and unhook when they stop being active.
namespace FlexGrid {

// The rows one notch moves: the rows the grid's height holds, at least ten.
int WheelPageRows(int gridHeight, int rowHeight);

// The top row after one notch; a positive delta is the wheel turned away from
// the user (up the list). Rows below fixedRows never scroll; a grid without
// data rows, or a zero delta, keeps its top row.
int MouseWheelScroll(int topRow, int rows, int fixedRows, int pageRows, int delta);

// Scrolls a grid by one notch in the direction of delta. The grid's header is
// its fixed row, so every model row scrolls.
void MouseWheelScroll(QTableView* grid, int delta);

// Makes the wheel over the grid, and over any part of `window` that does not
// use the wheel itself, scroll the grid by a page per notch. Hooking again
// replaces the previous hook, so a grid is never scrolled twice per notch.
// `window` may be null.
void HookMouseWheel(QWidget* window, QTableView* grid);

// Gives the wheel back to the grid's own scrolling. Harmless without a hook.
void UnhookMouseWheel();

QTableView* hookedGrid();

} // namespace FlexGrid
