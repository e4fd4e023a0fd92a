#pragma once

#include <QPaintDevice>

// Sizes in the program's layouts and positions on its printed pages are
// given in twips; on a screen or a page they follow the device's logical
// resolution.
inline constexpr double kTwipsPerInch = 1440.0;

inline int twipsToPixels(const QPaintDevice* device, int twips)
{
    return int(twips * device->logicalDpiX() / kTwipsPerInch);
}
