/*
 * Key filters for the text boxes. The three *Refused functions only judge a key against the box's
 * current text. The Filter* wrappers turn that judgement into the key to use (the key itself, or 0
 * to cancel it). The name and quote wrappers also call refuseKey to beep, show the message and
 * refocus the box, while the numeric one refuses silently.
 */
#include "widgets/VerifyDataRoutines.h"

#include "platform/Dialogs.h"

#include <QWidget>

namespace VerifyDataRoutines {

QString keyText(int key)
{
    const char32_t code = static_cast<char32_t>(key);
    return QString::fromUcs4(&code, 1);
}

bool numericKeyRefused(int key, const QString& text)
{
    // A leading zero is refused only while the box is empty: "" plus '0' is refused, but "1" plus
    // '0' passes.
    if (key == '0' && text.isEmpty())
        return true;
    // A second point is refused: "1.5" plus '.' is refused.
    if (key == '.' && text.contains(QLatin1Char('.')))
        return true;
    // Any other key, Backspace (8) included, is refused.
    return !((key >= '0' && key <= '9') || key == '.');
}

bool nameKeyRefused(int key, const QString& text)
{
    // Backspace is let through before the number test.
    if (key == KeyBackspace)
        return false;
    // While IsNumeric(text) holds, every key passes, so "12" plus '.' is accepted.
    if (IsNumeric(text))
        return false;
    switch (key) {
    case ',':
    case '&':
    case '.':
    case '\\':
    case '*':
    case '/':
    case '?':
        return true;
    default:
        return false;
    }
}

bool quoteKeyRefused(int key)
{
    return key == '"';
}

void refuseKey(int key, Dialogs& dialogs, QWidget* box)
{
    dialogs.Beep();
    dialogs.MsgBox(QStringLiteral("This character, (") + keyText(key) +
                       QStringLiteral(") is invalid for this field"),
                   MsgButtons::OK, MsgIcon::None, QStringLiteral("Invalid Key entry"));
    // With no box given, the focus is left where it is.
    if (box)
        box->setFocus(Qt::OtherFocusReason);
}

void ShowInvalidCalendarSelection(Dialogs& dialogs)
{
    dialogs.MsgBox(QStringLiteral("Your Calendar Selection is Invalid"), MsgButtons::OK);
}

int FilterNumericKey(int key, const QString& text)
{
    return numericKeyRefused(key, text) ? 0 : key;
}

int FilterNameKey(int key, const QString& text, Dialogs& dialogs, QWidget* box)
{
    if (!nameKeyRefused(key, text))
        return key;
    refuseKey(key, dialogs, box);
    return 0;
}

int FilterQuoteKey(int key, Dialogs& dialogs, QWidget* box)
{
    if (!quoteKeyRefused(key))
        return key;
    refuseKey(key, dialogs, box);
    return 0;
}

} // namespace VerifyDataRoutines
