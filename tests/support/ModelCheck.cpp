#include "support/ModelCheck.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The handler the checker's reports arrive at; other messages go on to the
// handler that was there before.
QtMessageHandler gPrevious = nullptr;

void reportFault(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && context.category &&
        std::strcmp(context.category, "qt.modeltest") == 0) {
        ADD_FAILURE() << "item model: " << message.toStdString();
        return;
    }
    if (gPrevious)
        gPrevious(type, context, message);
}

} // namespace

ModelCheck::ModelCheck(QAbstractItemModel* model)
{
    m_previous = qInstallMessageHandler(reportFault);
    gPrevious = m_previous;
    m_tester = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ModelCheck::~ModelCheck()
{
    m_tester.reset();
    qInstallMessageHandler(m_previous);
    gPrevious = nullptr;
}
