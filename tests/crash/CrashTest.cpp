#include "CrashHarness.h"

#include "app/VorlanMasterModule.h"
#include "foundation/CrashPoints.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// The operations whose repairs are not built yet, with the owner who builds
// them: their failures skip the test, saying what failed, until the owner
// takes the operation off this list.
const QSet<QString> kAwaitingFix = {
};

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

struct ChildResult
{
    bool killed = false;
    int exitCode = -1;
    QStringList points; // "<n> <label>", in order
    QString output;
};

// The operation in a child process: this test program again, running only
// the child's test, the crash points armed through the environment.
ChildResult runChild(const QString& operation, const QString& folder, qint64 stopAt)
{
    const QString log = folder + QStringLiteral(".points");
    QFile::remove(log);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORLAN_CRASH_OPERATION"), operation);
    env.insert(QStringLiteral("VORLAN_CRASH_FOLDER"), folder);
    env.insert(QStringLiteral("VORLAN_DISPATCHER_COUNT_FROM_MARK"), QStringLiteral("1"));
    env.insert(QStringLiteral("VORLAN_DISPATCHER_POINT_LOG"), log);
    if (stopAt > 0)
        env.insert(QStringLiteral("VORLAN_DISPATCHER_STOP_AT"), QString::number(stopAt));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CrashChild.DISABLED_RunOperation"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ChildResult result;
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
    }
    result.killed = child.exitStatus() == QProcess::CrashExit;
    result.exitCode = child.exitCode();
    result.output = QString::fromLocal8Bit(child.readAll());
    const QByteArray points = TestFiles::isFile(log) ? TestFiles::get(log) : QByteArray();
    for (const QByteArray& line : points.split('\n')) {
        if (!line.isEmpty())
            result.points << QString::fromUtf8(line);
    }
    return result;
}

// Runs in the child only: start-up on the folder, then the operation.
TEST(CrashChild, DISABLED_RunOperation)
{
    const QString name = qEnvironmentVariable("VORLAN_CRASH_OPERATION");
    const crash::Operation* operation = crash::findOperation(name);
    ASSERT_NE(operation, nullptr) << name.toStdString();
    crash::RunningProgram running(qEnvironmentVariable("VORLAN_CRASH_FOLDER"));
    VorlanMasterModule::Main(*running.program);
    crash::settle(*running.program);
    ASSERT_FALSE(running.ended);
    CrashPoints::mark();
    operation->run(*running.program);
}

class CrashAtEveryWritePoint : public ::testing::TestWithParam<crash::Operation>
{};

TEST_P(CrashAtEveryWritePoint, StartUpLeavesTheFilesWholeAndInStep)
{
    const crash::Operation& operation = GetParam();
    const QString name = QLatin1String(operation.name);
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString prepared = tmp.filePath(QStringLiteral("prepared"));
    QDir().mkpath(prepared);
    crash::prepareOffice(prepared, operation.continuousNumbers);
    ASSERT_FALSE(HasFatalFailure());

    // Once through, counting its write points.
    const QString counting = tmp.filePath(QStringLiteral("counting"));
    copyFolder(prepared, counting);
    const ChildResult whole = runChild(name, counting, 0);
    ASSERT_FALSE(whole.killed) << whole.output.toStdString();
    ASSERT_EQ(whole.exitCode, 0) << whole.output.toStdString();
    const qint64 points = whole.points.size();
    ASSERT_GT(points, 0) << "the operation wrote nothing";

    int held = 0;
    QStringList failures;
    for (qint64 i = 1; i <= points; ++i) {
        const QString folder = tmp.filePath(QStringLiteral("stop%1").arg(i));
        copyFolder(prepared, folder);
        const ChildResult stopped = runChild(name, folder, i);
        if (!stopped.killed || stopped.points.size() != i) {
            ADD_FAILURE() << "point " << i << " was not reached: " << stopped.output.toStdString();
            continue;
        }
        crash::RunningProgram restarted(folder);
        VorlanMasterModule::Main(*restarted.program);
        crash::settle(*restarted.program);
        QStringList problems = crash::checkInvariants(*restarted.program);
        if (problems.isEmpty()) {
            const QString booked = crash::bookOnce(*restarted.program);
            if (booked.isEmpty())
                problems << QStringLiteral("the booking after the restart stored nothing");
            else
                problems << crash::checkInvariants(*restarted.program);
        }
        std::cout << "  " << (problems.isEmpty() ? "held   " : "FAILED ")
                  << stopped.points.last().toStdString() << '\n';
        if (problems.isEmpty()) {
            ++held;
            QDir(folder).removeRecursively();
        } else {
            failures << QStringLiteral("  after %1: %2").arg(stopped.points.last(), problems.join(QStringLiteral("; ")));
        }
    }

    const QString summary = QStringLiteral("%1 (%2): %3 points tried, %4 held")
                                .arg(name, QLatin1String(operation.owner))
                                .arg(points)
                                .arg(held);
    std::cout << summary.toStdString() << '\n';
    for (const QString& failure : failures)
        std::cout << failure.toStdString() << '\n';
    if (!failures.isEmpty() && kAwaitingFix.contains(name))
        GTEST_SKIP() << summary.toStdString() << ", awaiting the fix of " << operation.owner;
    EXPECT_TRUE(failures.isEmpty()) << summary.toStdString() << '\n'
                                    << failures.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Operations, CrashAtEveryWritePoint,
                         ::testing::ValuesIn(crash::operations()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
