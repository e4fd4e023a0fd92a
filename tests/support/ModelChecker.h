#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QStringList>

#include <memory>

// Qt's item model checker attached to a model for as long as this lives: it
// checks the model's answers at once and after every change or reset the
// model signals. What it finds wrong is collected, not made fatal, so a test
// can say which model and which step.
class ModelChecker
{
public:
    explicit ModelChecker(QAbstractItemModel* model);
    ~ModelChecker();
    ModelChecker(const ModelChecker&) = delete;
    ModelChecker& operator=(const ModelChecker&) = delete;

    // What the checker found wrong so far.
    const QStringList& failures() const;

private:
    QtMessageHandler m_previous;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};
