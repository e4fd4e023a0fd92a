#pragma once

#include <QtGlobal>

#include <memory>

class QAbstractItemModel;
class QAbstractItemModelTester;

// Qt's checker of item models attached to a model while this object lives:
// what the model answers is checked at once and again after every change it
// announces (rows filled, sorted, reset), and each fault the checker finds
// fails the running test with its own words.
class ModelCheck
{
public:
    explicit ModelCheck(QAbstractItemModel* model);
    ~ModelCheck();
    ModelCheck(const ModelCheck&) = delete;
    ModelCheck& operator=(const ModelCheck&) = delete;

private:
    QtMessageHandler m_previous = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};
