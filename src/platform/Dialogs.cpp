/*
 * Gives a box with an empty title the program's title before an implementation shows it.
 */
#include "platform/Dialogs.h"

MsgResult Dialogs::MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                          const QString& title)
{
    return showMessage({text, title.isEmpty() ? programTitle() : title, buttons, icon});
}
