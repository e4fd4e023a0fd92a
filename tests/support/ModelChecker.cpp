/*
 * A message handler puts every non-debug message of the checker's qt.modeltest category into one
 * list shared by all ModelChecker objects, and passes other messages to the handler it replaced.
 * The constructor empties that list before attaching the tester.
 */
#include "support/ModelChecker.h"

#include <QLoggingCategory>

namespace {

QStringList& found()
{
    static QStringList failures;
    return failures;
}

QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QLatin1String(context.category) == QLatin1String("qt.modeltest") &&
        type >= QtWarningMsg) {
        found() << message;
        return;
    }
    if (previousHandler())
        previousHandler()(type, context, message);
}

} // namespace

ModelChecker::ModelChecker(QAbstractItemModel* model)
{
    found().clear();
    previousHandler() = qInstallMessageHandler(collect);
    m_previous = previousHandler();
    m_tester = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ModelChecker::~ModelChecker()
{
    // The tester goes first, so none of its reports can arrive after the handler is gone.
    m_tester.reset();
    qInstallMessageHandler(m_previous);
    previousHandler() = nullptr;
}

const QStringList& ModelChecker::failures() const
{
    return found();
}
