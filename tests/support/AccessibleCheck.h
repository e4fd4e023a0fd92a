#pragma once

class QWidget;

// Checks that a person using a screen reader or an automation tool can find
// every control of a shown window by name: adds a non-fatal gtest failure for
// each visible button, check box, option, entry, text box, list, grid, combo,
// spin box, slider, date box, or picture or caption that presents itself as a
// button, whose accessible name is empty (no caption of
// its own, no buddy label, no name set).
//
// The parts a composite control draws for itself (a spin box's editor, a
// grid's headers and scroll bars, a tab bar's scroll arrows) are the
// composite's business and are not looked at; a calendar's month arrows are
// controls of their own and are, a calendar's grid of days must be named as
// its calendar is, and the box typed into of a combo that takes typing must
// have a name.
//
// It also fails on
// - a label whose accessible name stays the same whatever it shows (a counter
//   or a status named by its caption, so a screen reader never reads the
//   value);
// - a combo box without a caption: on Linux a name set on a combo box never
//   reaches the desktop and a description is read only on request, so what
//   the choice is must come from a buddy caption or the titled box it sits in;
// - an option or check box that the desktop is told is of another kind (an
//   option that is not exclusive is read as a check box);
// - a control reported as showing that has no size;
// - two controls of the window with the same name;
// - boxes or buttons side by side whose texts differ in colour while their
//   names, or the texts they show, say the same numbers aside (a meaning
//   given by colour alone, to a screen reader or on the screen);
// - a button whose name does not begin with the words it shows (a voice
//   command says what it sees);
// - a button to the desktop whose press nothing hears;
// - a cell of a hidden list or grid reported as showing;
// - a list or grid under a caption whose name does not hold that caption, or
//   under a caption left empty;
// - a label without text that shows a picture or a colour and has no name;
// - a label whose tip asks for a click but that is no button a keyboard can
//   reach;
// - a value shown in a box (a framed label) without a caption or a
//   description that says what it is.
//
// Hidden controls (another tab page) are skipped: show each
// page and call it again.
void expectControlsNamed(QWidget& window);
