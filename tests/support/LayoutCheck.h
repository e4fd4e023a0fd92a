#pragma once

class QAbstractItemView;
class QWidget;

// Checks a shown window at its current size the way a person looks at it:
// adds a non-fatal gtest failure for every visible label, button, check box,
// option, group box caption, one-line entry or list box whose caption or text
// is cut off (by its own size or by the container it sits in), for every
// column or row caption of a grid that its column or the row captions' width
// cuts, for every picture and drawn shape (a bare frame's box or line) that
// shows only in part, and for every such control that covers another one.
//
// Hidden controls (another tab page, a panel not shown) are not looked at.
// Controls inside a scroll area are judged by their own size only, since
// scrolling brings them into view; cell editors inside a grid or list are
// the view's business and are left alone. A picture without text is not
// judged for the size it is scaled to (pictures are scaled on purpose), only
// for being whole, and a caption lying on top of one is an overlap.
//
// Call it after showing the window at its designed size, beside the
// screenshot of the same state.
//
// Every visible list and grid must show at least three rows: fewer is a slot
// to peer through, not a list.
void expectLayoutClean(QWidget& window);

// A non-fatal failure when the shown list or grid has room for fewer than
// `rows` rows of its own row height (a grid's header not counted).
void expectListShowsRows(QAbstractItemView& list, int rows);
