#pragma once

class QScreen;

// The 1366x768 laptop screen that the test programs have beside their
// desktop monitor (see TestMain.cpp); a window moved onto it before its
// first showing opens there.
QScreen* laptopScreen();
