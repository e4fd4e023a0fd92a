#pragma once

#include <QWidget>

// Sizes in the program's layouts are given in twips, 1440 to the inch; on
// screen they follow the widget's logical resolution.
inline int twipsToPixels(const QWidget* widget, int twips)
{
    return twips * widget->logicalDpiX() / 1440;
}
