#pragma once

class QAbstractItemView;
class QWidget;

// The toolkit reports a cell of a list or grid as showing whenever it lies
// inside the view's rectangle, whether the view is shown or not: a screen
// reader would read the rows of a grid the window has hidden. While `hiding`
// (the view itself, or the frame that holds it) is hidden, the view gives up
// its size, so none of its cells is reported as showing; its layout gives the
// size back when it shows again.
void hideCellsWhileHidden(QAbstractItemView* view, QWidget* hiding);
