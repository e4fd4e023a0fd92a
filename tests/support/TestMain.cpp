#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

// The screens the tests run on: a desktop monitor on which every window opens
// at its designed size, and to its right a 1366x768 laptop screen, the
// smallest the windows are made to be reachable on.
constexpr char kScreens[] = R"({
  "screens": [
    {"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1200,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "Laptop", "x": 1920, "y": 0, "width": 1366, "height": 768,
     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
  ]
})";

} // namespace

int main(int argc, char** argv)
{
    // Widget tests need no display, and nothing may depend on the machine's
    // language or time zone.
    // A test that starts the program again hands its platform on as it is.
    // Each test program writes the screens to a file of its own, which lives
    // as long as it runs: one shared file rewritten by programs running side
    // by side was at times missing when another started, and the platform
    // then aborts.
    QTemporaryFile screens(
        QDir::temp().filePath(QStringLiteral("dispatcher-test-screens-XXXXXX.json")));
    if (const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        platform.isEmpty() || platform == "offscreen") {
        if (screens.open() && screens.write(kScreens) == qint64(sizeof kScreens) - 1 &&
            screens.flush())
            qputenv("QT_QPA_PLATFORM",
                    "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    qputenv("TZ", "UTC");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
