/*
 * Keeps the application font fixed for as long as a Screenshots or DesktopFont object lives,
 * restoring the font it found at construction, and saves window grabs as PNG files.
 */
#include "support/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

Screenshots::Screenshots() : m_font(QApplication::font())
{
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
}

Screenshots::~Screenshots()
{
    QApplication::setFont(m_font);
}

DesktopFont::DesktopFont() : m_font(QApplication::font())
{
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), kPointSize));
}

DesktopFont::~DesktopFont()
{
    QApplication::setFont(m_font);
}

QString Screenshots::folder()
{
    const QString env = qEnvironmentVariable("DISPATCHER_SCREENSHOTS");
    const QString dir =
        env.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots")
                      : env;
    // The folder is made on every call, so shoot can save into it at once; a failure to make it
    // shows up as a failed save.
    QDir().mkpath(dir);
    return dir;
}

void Screenshots::shoot(QWidget& window, const QString& name)
{
    // Item views lay their items out on a timer.
    QCoreApplication::processEvents();
    const QPixmap picture = window.grab();
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    const QString file = QDir(folder()).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
}
