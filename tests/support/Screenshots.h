#pragma once

#include <QFont>
#include <QString>

class QWidget;

// Pictures of windows for a person to look at, written as PNG files into
// $DISPATCHER_SCREENSHOTS or else screenshots/ beside the test programs (the
// build folder). While one exists the application draws in Liberation Sans,
// so the pictures look the same on every machine.
class Screenshots
{
public:
    Screenshots();
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    static QString folder();
    // Renders the window as it shows and saves it as name.png; fails the
    // test when nothing could be rendered or saved.
    static void shoot(QWidget& window, const QString& name);

private:
    QFont m_font;
};

// While one exists the application draws in the larger font a desktop
// commonly gives its windows (Liberation Sans, 11 point): a caption or column
// that fits only the pictures' 9 point shows cut on a person's screen.
class DesktopFont
{
public:
    DesktopFont();
    ~DesktopFont();
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

    static constexpr int kPointSize = 11;

private:
    QFont m_font;
};
