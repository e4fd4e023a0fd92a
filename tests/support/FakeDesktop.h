#pragma once

#include "platform/Desktop.h"

#include <QStringList>

#include <algorithm>

// Records the clipboard, the pages opened and the hourglass's nesting.
class FakeDesktop final : public Desktop
{
public:
    QString clipboardText() const override { return m_clipboard; }
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    bool openUrl(const QString& url) override
    {
        m_urls << url;
        return m_openResult;
    }
    void setBusy(bool busy) override
    {
        if (busy) {
            ++m_busy;
            ++m_busyCalls;
            m_maxBusy = std::max(m_maxBusy, m_busy);
        } else {
            --m_busy;
        }
    }

    const QStringList& openedUrls() const { return m_urls; }
    void setOpenUrlResult(bool ok) { m_openResult = ok; }
    // Current nesting; 0 when no hourglass shows. Negative means more ends
    // than starts.
    int busyDepth() const { return m_busy; }
    int maxBusyDepth() const { return m_maxBusy; }
    // How often the hourglass was asked for.
    int busyCalls() const { return m_busyCalls; }

private:
    QString m_clipboard;
    QStringList m_urls;
    bool m_openResult = true;
    int m_busy = 0;
    int m_maxBusy = 0;
    int m_busyCalls = 0;
};
