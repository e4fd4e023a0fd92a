/*
 * Puts the clipboard, URL opening and the wait cursor on Qt, counting busy sections so that each
 * one pushes and pops its own override cursor.
 */
#include "platform/QtDesktop.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

QtDesktop::~QtDesktop()
{
    // Pops every cursor still pushed, so the wait cursor does not outlive this object.
    while (m_busy > 0)
        setBusy(false);
}

QString QtDesktop::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

void QtDesktop::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool QtDesktop::openUrl(const QString& url)
{
    const QUrl target = QUrl::fromUserInput(url);
    return target.isValid() && QDesktopServices::openUrl(target);
}

void QtDesktop::setBusy(bool busy)
{
    if (busy) {
        ++m_busy;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_busy > 0) {
        --m_busy;
        QGuiApplication::restoreOverrideCursor();
    }
}
