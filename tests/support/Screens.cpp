/*
 * Finds the first screen sized 1366 by 768, or null when none is.
 */
#include "support/Screens.h"

#include <QGuiApplication>
#include <QScreen>

QScreen* laptopScreen()
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().size() == QSize(1366, 768))
            return screen;
    return nullptr;
}
