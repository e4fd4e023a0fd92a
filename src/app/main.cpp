#include "foundation/Program.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VorlanDispatcher"));
    const QString folder = QCoreApplication::applicationDirPath();
    Program program(folder, PlatformServices::qt(folder));

    // Until start-up is built the program shows an empty window.
    QLabel placeholder(QStringLiteral("Vorlan Dispatcher"));
    placeholder.resize(400, 200);
    placeholder.show();
    return app.exec();
}
