#include "StartupTestSupport.h"
#include "app/VorlanMasterModule.h"
#include "platform/LockFileInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace startup_test;

namespace {

// The real program, started twice on one program folder: the second copy
// must say so and end before it makes a single folder.
class SecondInstance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_folder = m_tmp.filePath("program");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        // Built beside the test programs.
        const QString built = QCoreApplication::applicationDirPath() + "/vorlan-dispatcher";
        ASSERT_TRUE(QFileInfo(built).isExecutable()) << built.toStdString();
        m_program = m_folder + "/vorlan-dispatcher";
        ASSERT_TRUE(QFile::copy(built, m_program));
    }

    void TearDown() override
    {
        if (m_first.state() != QProcess::NotRunning) {
            m_first.kill();
            m_first.waitForFinished(10000);
        }
        // The killed copy leaves its lock behind.
        QFile::remove(LockFileInstance::lockPathFor(m_folder));
    }

    void start(QProcess& process)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Layouts are kept in the user's configuration folder: not this user's.
        env.insert("XDG_CONFIG_HOME", m_tmp.filePath("config"));
        env.insert("HOME", m_tmp.filePath("home"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_tmp.path());
        process.start(m_program, {});
        ASSERT_TRUE(process.waitForStarted(30000));
    }

    // Waits until the first copy has finished its start-up (the daily slip
    // counter is one of its last steps), so it holds the program folder and
    // makes no more folders. The bound only keeps a broken start from hanging
    // the run.
    void waitUntilStarted()
    {
        const QString last = m_folder + "/Counter.txt";
        const QDeadlineTimer giveUp(120000);
        while (!QFileInfo(last).isFile()) {
            ASSERT_FALSE(giveUp.hasExpired()) << "the first copy never finished its start-up";
            ASSERT_EQ(m_first.state(), QProcess::Running)
                << m_first.readAllStandardError().toStdString();
            m_first.waitForFinished(20);
        }
    }

    QTemporaryDir m_tmp;
    QString m_folder;
    QString m_program;
    QProcess m_first;
};

TEST_F(SecondInstance, IsRefusedWithItsMessageBeforeAnyFolderIsMade)
{
    start(m_first);
    waitUntilStarted();
    // Installed as a person installs it, the program makes every data folder,
    // also the one named like the program.
    const QStringList made = allFolders(m_folder);
    for (const char* folder : {"VorlanDispatcher", "Backup/VorlanDispatcher", "AuxFiles",
                               "Templates/Contracts", "VNActiveAccounts"})
        EXPECT_TRUE(made.contains(QLatin1String(folder))) << folder;
    // Folders only start-up makes: a second start-up would make them again.
    ASSERT_TRUE(QDir(m_folder + "/Templates").removeRecursively());
    ASSERT_TRUE(QDir(m_folder + "/AuxFiles").removeRecursively());
    const QStringList before = allFolders(m_folder);

    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForFinished(60000));

    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), VorlanMasterModule::kExitAlreadyRunning);
    // Without a screen the box is written out instead.
    EXPECT_TRUE(QString::fromLocal8Bit(second.readAllStandardError())
                    .contains("[Vorlan Dispatcher] Vorlan Dispatcher is already Running!\n"
                              "Look for it on the Task Bar"));
    EXPECT_EQ(allFolders(m_folder), before);
    EXPECT_EQ(m_first.state(), QProcess::Running) << "the running copy is left alone";
}

} // namespace
