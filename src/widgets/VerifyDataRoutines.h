#pragma once

#include "foundation/TextForms.h"

#include <QString>

class Dialogs;
class QWidget;

// Key filters for the text boxes, the message for a refused calendar date and
// the joining of a person's name parts.
//
// A key is the character code a key press produces (a Unicode code point),
// with 8 for Backspace; only keys that produce a character are filtered. A
// filter returns the key to use: the key itself lets it through, 0 cancels it.
namespace VerifyDataRoutines {

inline constexpr int KeyBackspace = 8;

using TextForms::IsNumeric;

// The character a key code stands for, as text (one code point).
QString keyText(int key);

// The decisions alone, without telling the user.
bool numericKeyRefused(int key, const QString& text);
bool nameKeyRefused(int key, const QString& text);
bool quoteKeyRefused(int key);

// Tells the user that a key was refused: a beep, the "Invalid Key entry" box
// naming the character, and the focus back in the box (when one is given).
void refuseKey(int key, Dialogs& dialogs, QWidget* box);

void ShowInvalidCalendarSelection(Dialogs& dialogs);

// The price box's filter: digits and one ".", no leading "0". It cancels
// Backspace too, so the price box passes Backspace by without calling it.
int FilterNumericKey(int key, const QString& text);

// Refuses , & . \ * / ? because they would break the data files and the
// folder names built from account numbers, except while the box holds a
// number.
int FilterNameKey(int key, const QString& text, Dialogs& dialogs, QWidget* box = nullptr);

// Refuses the double quote, which would break the written-line files.
int FilterQuoteKey(int key, Dialogs& dialogs, QWidget* box = nullptr);

using TextForms::BuildFullName;

} // namespace VerifyDataRoutines
