#pragma once

#include "platform/Desktop.h"

// Clipboard, browser and hourglass of the desktop the program runs on.
class QtDesktop final : public Desktop
{
public:
    ~QtDesktop() override;

    QString clipboardText() const override;
    void setClipboardText(const QString& text) override;
    bool openUrl(const QString& url) override;
    // Nested: the hourglass goes when the last busy section ends.
    void setBusy(bool busy) override;

private:
    int m_busy = 0;
};
