#pragma once

#include <QString>

class Dialogs;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QTextEdit;

// Which of the key filters a text box applies. Every one of them also
// refuses a character that the data files' code page (Windows-1252) cannot
// hold, since it would be stored as "?".
enum class KeyFilterKind
{
    Numeric,      // the price box: digits and one ".", no leading "0"
    Name,         // refuses , & . \ * / ? unless the box holds a number
    Quote,        // refuses the double quote
    NameAndQuote, // the name filter, then the quote filter
    Text,         // refuses only what the code page cannot hold
};

// The first character of `inserted` that the filter refuses when it is typed,
// character by character, over the selection [selStart, selEnd) of `text`;
// 0 when every character passes. Each character is judged against the text as
// it has grown so far, exactly as if it had been typed.
int firstRefusedKey(KeyFilterKind kind, QString text, int selStart, int selEnd,
                    const QString& inserted);

// Applies the filter to everything that puts characters into the box: typed
// keys, the paste shortcut, the context menu's Paste, the middle-button paste,
// drops and input-method commits. An insertion holding a refused character is
// refused whole, with one beep and one message (the numeric filter refuses
// silently, as it does for a typed key). Keys that produce no printable
// character (Backspace, Delete, Enter, arrows, shortcuts) are never filtered.
//
// The returned object is a child of the box; deleting it removes the filter.
// `dialogs` must outlive the box.
QObject* attachKeyFilter(QLineEdit* box, KeyFilterKind kind, Dialogs& dialogs);
QObject* attachKeyFilter(QPlainTextEdit* box, KeyFilterKind kind, Dialogs& dialogs);
QObject* attachKeyFilter(QTextEdit* box, KeyFilterKind kind, Dialogs& dialogs);
