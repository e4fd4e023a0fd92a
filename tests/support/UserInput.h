#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// What a person's keyboard delivers to a widget, for tests that drive windows
// as the user does (no QTest: it is not one of the program's modules).
namespace UserInput {

// Each character as one key press.
inline void type(QWidget* box, const QString& keys)
{
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

inline void pressKey(QWidget* box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(box, &press);
}

// The paste shortcut with the text on the clipboard.
inline void paste(QWidget* box, const QString& clipboardText)
{
    QGuiApplication::clipboard()->setText(clipboardText);
    pressKey(box, Qt::Key_V, Qt::ControlModifier);
}

// The focus as the window will give it when it is active: the widget itself
// or the control it is the focus proxy of.
inline bool hasFocus(const QWidget* window, const QWidget* control)
{
    const QWidget* focus = window->focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

} // namespace UserInput
