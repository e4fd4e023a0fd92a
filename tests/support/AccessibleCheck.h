#pragma once

class QWidget;

// Checks that a person using a screen reader or an automation tool can find
// every control of a shown window by name: adds a non-fatal gtest failure for
// each visible button, check box, option, entry, text box, list, grid, combo,
// spin box, slider, date box, or picture or caption that presents itself as a
// button, whose accessible name is empty (no caption of
// its own, no buddy label, no name set).
//
// The parts a composite control draws for itself (a combo's entry, a spin
// box's editor, a grid's headers and scroll bars, a calendar's inner
// buttons, a tab bar's scroll arrows) are the composite's business and are
// not looked at.
//
// It also fails on a label whose accessible name stays the same whatever it
// shows (a counter or a status named by its caption, so a screen reader
// never reads the value), and on a combo box that says only its entry: on
// Linux a name set on a combo box never reaches the desktop, so what the
// choice is must come from a buddy caption, the titled box it sits in, or
// its description.
//
// Hidden controls (another tab page) are skipped: show each
// page and call it again.
void expectControlsNamed(QWidget& window);
