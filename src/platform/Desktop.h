#pragma once

#include <QString>

// The few desktop services the program uses: the text clipboard, opening a
// web page, and the hourglass while files are read and written.
class Desktop
{
public:
    virtual ~Desktop() = default;
    virtual QString clipboardText() const = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // Opens the address in the user's browser; false when nothing could open it.
    virtual bool openUrl(const QString& url) = 0;
    virtual void setBusy(bool busy) = 0;
};

// Shows the hourglass for the lifetime of the guard.
class BusyCursor
{
public:
    explicit BusyCursor(Desktop& desktop) : m_desktop(desktop) { m_desktop.setBusy(true); }
    ~BusyCursor() { m_desktop.setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Desktop& m_desktop;
};
