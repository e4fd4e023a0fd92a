#include "CrashHarness.h"

#include "app/VorlanMasterModule.h"
#include "foundation/ChangeJournal.h"
#include "foundation/CrashPoints.h"
#include "foundation/SafeFile.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>

namespace {

// What the child prints of each message box it showed, one line each.
constexpr char kBoxLine[] = "CRASH-TEST-BOX\t";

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

QStringList linesOf(const QString& path)
{
    QStringList lines;
    const QByteArray bytes = TestFiles::isFile(path) ? TestFiles::get(path) : QByteArray();
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    }
    return lines;
}

// One run of the child: the operation (or start-up alone) on a folder.
struct ChildRun
{
    QString operation;
    QString folder;
    bool startUpOnly = false;      // start-up alone, its points counted from the start
    qint64 stopAt = 0;             // 0: never stopped
    qint64 failAt = 0;             // 0: no write fails
    QString failErrno = QString(); // "ENOSPC" or "EIO"
    QString then = QString();      // a second operation, in the same run
    QString refuse = QString();    // every write of a file of this name fails
};

struct ChildResult
{
    bool killed = false;
    int exitCode = -1;
    QStringList points;   // "<n> <label>", in order
    QStringList attempts; // the write attempts, the same way
    QStringList boxes;    // the message boxes shown, in order
    QString output;
};

QProcessEnvironment childEnvironment(const ChildRun& run)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORLAN_CRASH_OPERATION"), run.operation);
    env.insert(QStringLiteral("VORLAN_CRASH_FOLDER"), run.folder);
    if (!run.then.isEmpty())
        env.insert(QStringLiteral("VORLAN_CRASH_THEN"), run.then);
    if (run.startUpOnly)
        env.insert(QStringLiteral("VORLAN_CRASH_STARTUP_ONLY"), QStringLiteral("1"));
    else
        env.insert(QStringLiteral("VORLAN_DISPATCHER_COUNT_FROM_MARK"), QStringLiteral("1"));
    env.insert(QStringLiteral("VORLAN_DISPATCHER_POINT_LOG"),
               run.folder + QStringLiteral(".points"));
    env.insert(QStringLiteral("VORLAN_DISPATCHER_ATTEMPT_LOG"),
               run.folder + QStringLiteral(".attempts"));
    if (run.stopAt > 0)
        env.insert(QStringLiteral("VORLAN_DISPATCHER_STOP_AT"), QString::number(run.stopAt));
    if (run.failAt > 0) {
        env.insert(QStringLiteral("VORLAN_DISPATCHER_FAIL_AT"), QString::number(run.failAt));
        env.insert(QStringLiteral("VORLAN_DISPATCHER_FAIL_ERRNO"), run.failErrno);
    }
    if (!run.refuse.isEmpty()) {
        env.insert(QStringLiteral("VORLAN_DISPATCHER_REFUSE_NAME"), run.refuse);
        env.insert(QStringLiteral("VORLAN_DISPATCHER_FAIL_ERRNO"), QStringLiteral("EIO"));
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// The children, several at a time (VORLAN_CRASH_JOBS, 2 unless set): this
// test program again, running only the child's test, the crash points armed
// through the environment.
std::vector<ChildResult> runChildren(const std::vector<ChildRun>& runs)
{
    const int jobs = std::max(1, qEnvironmentVariableIntValue("VORLAN_CRASH_JOBS") > 0
                                     ? qEnvironmentVariableIntValue("VORLAN_CRASH_JOBS")
                                     : 2);
    std::vector<ChildResult> results(runs.size());
    for (size_t first = 0; first < runs.size(); first += size_t(jobs)) {
        const size_t last = std::min(runs.size(), first + size_t(jobs));
        std::vector<std::unique_ptr<QProcess>> children;
        for (size_t i = first; i < last; ++i) {
            QFile::remove(runs[i].folder + QStringLiteral(".points"));
            QFile::remove(runs[i].folder + QStringLiteral(".attempts"));
            auto child = std::make_unique<QProcess>();
            child->setProcessEnvironment(childEnvironment(runs[i]));
            child->setProcessChannelMode(QProcess::MergedChannels);
            child->start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_filter=CrashChild.DISABLED_RunOperation"),
                          QStringLiteral("--gtest_also_run_disabled_tests")});
            children.push_back(std::move(child));
        }
        for (size_t i = first; i < last; ++i) {
            QProcess& child = *children[i - first];
            if (!child.waitForFinished(120000)) {
                child.kill();
                child.waitForFinished();
            }
            ChildResult& result = results[i];
            result.killed = child.exitStatus() == QProcess::CrashExit;
            result.exitCode = child.exitCode();
            result.output = QString::fromLocal8Bit(child.readAll());
            for (const QString& line : result.output.split(u'\n')) {
                if (line.startsWith(QLatin1String(kBoxLine)))
                    result.boxes << line.mid(int(strlen(kBoxLine)));
            }
            result.points = linesOf(runs[i].folder + QStringLiteral(".points"));
            result.attempts = linesOf(runs[i].folder + QStringLiteral(".attempts"));
        }
    }
    return results;
}

ChildResult runChild(const ChildRun& run)
{
    return runChildren({run}).front();
}

// Runs in the child only: start-up on the folder, then the operation; every
// message box shown is printed for the parent.
TEST(CrashChild, DISABLED_RunOperation)
{
    const QString name = qEnvironmentVariable("VORLAN_CRASH_OPERATION");
    const crash::Operation* operation = crash::findOperation(name);
    ASSERT_NE(operation, nullptr) << name.toStdString();
    crash::RunningProgram running(qEnvironmentVariable("VORLAN_CRASH_FOLDER"));
    struct PrintBoxes
    {
        ScriptedDialogs& dialogs;
        ~PrintBoxes()
        {
            for (const QString& text : dialogs.messageTexts()) {
                QString line = text;
                line.replace(u'\n', QStringLiteral("\\n"));
                std::cout << kBoxLine << line.toStdString() << '\n';
            }
            std::cout.flush();
        }
    } print{*running.dialogs};
    VorlanMasterModule::Main(*running.program);
    crash::settle(*running.program);
    if (qEnvironmentVariable("VORLAN_CRASH_STARTUP_ONLY") == QLatin1String("1"))
        return;
    ASSERT_FALSE(running.ended);
    CrashPoints::mark();
    operation->run(*running.program);
    const QString then = qEnvironmentVariable("VORLAN_CRASH_THEN");
    if (then.isEmpty())
        return;
    const crash::Operation* second = crash::findOperation(then);
    ASSERT_NE(second, nullptr) << then.toStdString();
    // The user leaves what the first change left on screen for the menu.
    crash::closeWindows(*running.program);
    second->run(*running.program);
}

// The program started again on what a child left, the folder checked, one
// more booking made and the folder checked again.
QStringList restartAndCheck(const QString& folder)
{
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
    return problems;
}

// A fresh folder of the prepared office for each run of one test.
class Folders
{
public:
    explicit Folders(const crash::Operation& operation)
    {
        m_prepared = m_tmp.filePath(QStringLiteral("prepared"));
        QDir().mkpath(m_prepared);
        crash::prepareOffice(m_prepared, operation.continuousNumbers);
    }
    bool valid() const { return m_tmp.isValid(); }
    QString copyOfPrepared(const QString& name) const
    {
        const QString folder = m_tmp.filePath(name);
        copyFolder(m_prepared, folder);
        return folder;
    }
    QString copyOf(const QString& from, const QString& name) const
    {
        const QString folder = m_tmp.filePath(name);
        copyFolder(from, folder);
        return folder;
    }

private:
    QTemporaryDir m_tmp;
    QString m_prepared;
};

// What each mode found, printed as the test ends and checked.
class Tally
{
public:
    Tally(const crash::Operation& operation, const char* mode)
        : m_name(QLatin1String(operation.name)), m_owner(QLatin1String(operation.owner)),
          m_mode(QLatin1String(mode))
    {}
    void held(const QString& what)
    {
        ++m_tried;
        ++m_held;
        Q_UNUSED(what);
    }
    void failed(const QString& what, const QStringList& problems)
    {
        ++m_tried;
        m_failures << QStringLiteral("  %1: %2").arg(what, problems.join(QStringLiteral("; ")));
    }
    void record(const QString& what, const QStringList& problems)
    {
        if (problems.isEmpty())
            held(what);
        else
            failed(what, problems);
    }
    // One case's verdict, printed as it comes; the folder of a case that
    // held is removed, one that failed kept to look into.
    void judge(const QString& what, const QStringList& problems, const QString& folder)
    {
        std::cout << "  " << (problems.isEmpty() ? "held   " : "FAILED ") << what.toStdString()
                  << '\n';
        record(what, problems);
        if (problems.isEmpty())
            QDir(folder).removeRecursively();
    }
    void finish()
    {
        const QString summary = QStringLiteral("%1 (%2) %3: %4 tried, %5 held")
                                    .arg(m_name, m_owner, m_mode)
                                    .arg(m_tried)
                                    .arg(m_held);
        std::cout << summary.toStdString() << '\n';
        for (const QString& failure : std::as_const(m_failures))
            std::cout << failure.toStdString() << '\n';
        std::cout.flush();
        EXPECT_TRUE(m_failures.isEmpty()) << summary.toStdString() << '\n'
                                          << m_failures.join(u'\n').toStdString();
    }

private:
    QString m_name;
    QString m_owner;
    QString m_mode;
    int m_tried = 0;
    int m_held = 0;
    QStringList m_failures;
};

// The operations a second change in the same run may be: every other one
// that numbers its slips the same way.
std::vector<crash::Operation> othersLike(const crash::Operation& operation)
{
    std::vector<crash::Operation> others;
    for (const crash::Operation& other : crash::operations()) {
        if (QLatin1String(other.name) != QLatin1String(operation.name) &&
            other.continuousNumbers == operation.continuousNumbers)
            others.push_back(other);
    }
    return others;
}

// Every mode starts from the prepared office and the operation once through,
// undisturbed: its write points and attempts, its boxes, the folder it left.
class CrashMode : public ::testing::TestWithParam<crash::Operation>
{
protected:
    void SetUp() override
    {
        m_folders = std::make_unique<Folders>(GetParam());
        ASSERT_TRUE(m_folders->valid());
        ASSERT_FALSE(HasFatalFailure());
        wholeFolder = m_folders->copyOfPrepared(QStringLiteral("whole"));
        whole = runChild({.operation = QLatin1String(GetParam().name), .folder = wholeFolder});
        ASSERT_FALSE(whole.killed) << whole.output.toStdString();
        ASSERT_EQ(whole.exitCode, 0) << whole.output.toStdString();
        ASSERT_FALSE(whole.points.isEmpty()) << "the operation wrote nothing";
    }
    Folders& folders() { return *m_folders; }
    // The operation stopped after each write point in turn, the folder it
    // left (less what a power cut would lose, when `powerCut`) started again
    // and checked.
    void stopAtEachPointAndRestart(bool powerCut);

    ChildResult whole;
    QString wholeFolder;

private:
    std::unique_ptr<Folders> m_folders;
};

// A stop: the folder it left, the points reached up to it, the last one's
// label.
struct Stopped
{
    QString folder;
    QString label; // of the point stopped at
    QStringList points;
};

// The operation stopped after each of its write points in turn: the folders
// it left (a point not reached is a failure of the tally).
std::vector<Stopped> stopAtEachPoint(const crash::Operation& operation, const Folders& folders,
                                     qint64 points, Tally& tally)
{
    std::vector<ChildRun> runs;
    for (qint64 i = 1; i <= points; ++i)
        runs.push_back({.operation = QLatin1String(operation.name),
                        .folder = folders.copyOfPrepared(QStringLiteral("stop%1").arg(i)),
                        .stopAt = i});
    const std::vector<ChildResult> results = runChildren(runs);
    std::vector<Stopped> stopped;
    for (size_t k = 0; k < runs.size(); ++k) {
        const ChildResult& r = results[k];
        if (!r.killed || r.points.size() != runs[k].stopAt) {
            tally.failed(QStringLiteral("stop %1").arg(runs[k].stopAt),
                         {QStringLiteral("the point was not reached: ") + r.output.right(2000)});
            continue;
        }
        stopped.push_back({runs[k].folder, r.points.last(), r.points});
    }
    return stopped;
}

// What a power cut at the stop loses of the journal: the marks written to
// the system but not yet pushed to the disk (a journal's own safe write and
// its removal or renaming are pushed before the next point). The journal's
// events are read off the points reached, in order.
void dropUnpushedMarks(const QString& folder, const QStringList& points)
{
    const auto names = [](const QString& point, const QString& label, const char* file) {
        return point.section(u' ', 1) == label + u' ' + QLatin1String(file);
    };
    int written = 0;
    int pushed = 0;
    for (const QString& point : points) {
        if (names(point, QStringLiteral("safe write renamed"), "PendingChange.txt") ||
            names(point, QStringLiteral("renamed"), "PendingChange.txt")) {
            written = pushed = 0;
        } else if (names(point, QStringLiteral("mark written"), "PendingChange.txt") ||
                   names(point, QStringLiteral("marked"), "PendingChange.txt")) {
            ++written;
        } else if (names(point, QStringLiteral("synced"), "PendingChange.txt")) {
            pushed = written;
        }
    }
    for (const QString& name : {ChangeJournal::kJournalFile, ChangeJournal::kUndoFile}) {
        const QString path = folder + name;
        if (!TestFiles::isFile(path))
            continue;
        const std::optional<ChangeJournal::Entry> entry =
            ChangeJournal::Parse(TestFiles::get(path));
        if (entry && entry->stepsDone > pushed)
            TestFiles::put(path, ChangeJournal::Bytes(entry->kind, entry->description, pushed));
    }
}

void CrashMode::stopAtEachPointAndRestart(bool powerCut)
{
    const crash::Operation& operation = GetParam();
    Folders& folders = this->folders();

    const QString cut = powerCut ? QStringLiteral("power cut ") : QString();
    Tally tally(operation, powerCut ? "power cut after each write" : "stop after each write");
    for (const Stopped& stop : stopAtEachPoint(operation, folders, whole.points.size(), tally)) {
        if (powerCut)
            dropUnpushedMarks(stop.folder, stop.points);
        tally.judge(cut + QStringLiteral("after ") + stop.label, restartAndCheck(stop.folder),
                    stop.folder);
    }
    tally.finish();
}

class CrashAtEveryWritePoint : public CrashMode
{
};

TEST_P(CrashAtEveryWritePoint, StartUpLeavesTheFilesWholeAndInStep)
{
    stopAtEachPointAndRestart(false);
}

// A power cut after each write point: the stop as above, and then what the
// disk had not been told to keep of the journal (its unpushed marks) is lost
// before the program starts again.
class PowerCutAtEveryWritePoint : public CrashMode
{
};

TEST_P(PowerCutAtEveryWritePoint, StartUpLeavesTheFilesWholeAndInStep)
{
    stopAtEachPointAndRestart(true);
}

// After each stop of the operation, start-up's own repair is stopped at each
// of its write points in turn (counted from the start of the program), and
// the folder is started again and checked.
class CrashInStartUpRepair : public CrashMode
{
};

TEST_P(CrashInStartUpRepair, TheNextStartUpStillLeavesTheFilesWholeAndInStep)
{
    const crash::Operation& operation = GetParam();
    const QString name = QLatin1String(operation.name);
    Folders& folders = this->folders();

    Tally tally(operation, "stop in start-up after each stop");
    const auto stopped = stopAtEachPoint(operation, folders, whole.points.size(), tally);

    // Start-up's points on each folder a stop left.
    std::vector<ChildRun> counting;
    for (size_t i = 0; i < stopped.size(); ++i)
        counting.push_back(
            {.operation = name,
             .folder = folders.copyOf(stopped[i].folder, QStringLiteral("count%1").arg(i)),
             .startUpOnly = true});
    const std::vector<ChildResult> counted = runChildren(counting);

    for (size_t i = 0; i < stopped.size(); ++i) {
        if (counted[i].killed || counted[i].exitCode != 0) {
            tally.failed(
                QStringLiteral("start-up after ") + stopped[i].label,
                {QStringLiteral("start-up did not run through: ") + counted[i].output.right(2000)});
            continue;
        }
        std::vector<ChildRun> runs;
        for (qint64 j = 1; j <= counted[i].points.size(); ++j)
            runs.push_back({.operation = name,
                            .folder = folders.copyOf(stopped[i].folder,
                                                     QStringLiteral("repair%1-%2").arg(i).arg(j)),
                            .startUpOnly = true,
                            .stopAt = j});
        const std::vector<ChildResult> results = runChildren(runs);
        for (size_t k = 0; k < runs.size(); ++k) {
            const ChildResult& r = results[k];
            const QString what = QStringLiteral("after %1, start-up stopped after %2")
                                     .arg(stopped[i].label, counted[i].points[qsizetype(k)]);
            QStringList problems;
            if (!r.killed || r.points.size() != runs[k].stopAt)
                problems << QStringLiteral("the point was not reached: ") + r.output.right(2000);
            else
                problems = restartAndCheck(runs[k].folder);
            tally.judge(what, problems, runs[k].folder);
        }
        QDir(counting[i].folder).removeRecursively();
        QDir(stopped[i].folder).removeRecursively();
    }
    tally.finish();
}

// The data an operation changes, to tell whether a change is whole: the
// record files, the team list, the history files and the day files, byte for
// byte (numbers' counters aside: a number given back is no part of the
// change).
QByteArray dataOf(const QString& folder)
{
    QByteArray data;
    static const char* const files[] = {
        "/Slips.txt",          "/Meetings.txt",     "/CompletedSlips.txt", "/UnscheduledSlips.txt",
        "/CustomerData.txt",   "/ContractInfo.txt", "/CycleInfo.txt",      "/Assignto.txt",
        "/ServiceHistory.txt", "/CAHistory.txt",
    };
    for (const char* file : files) {
        const QString path = folder + QLatin1String(file);
        data += QByteArray(file) + '=' +
                (TestFiles::isFile(path) ? TestFiles::get(path) : QByteArray("(none)")) + '\n';
    }
    // Every day file of the year trees, by its folder's name: a team's
    // folder renamed, or one set aside and left, is a change too.
    static const QRegularExpression yearTree(QStringLiteral("^\\d{4}/"));
    QStringList days;
    QDirIterator it(folder, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (yearTree.match(relative).hasMatch())
            days << relative;
    }
    days.sort();
    for (const QString& day : std::as_const(days))
        data += day.toUtf8() + '=' + TestFiles::get(folder + u'/' + day) + '\n';
    return data;
}

// Each write attempt of the operation in turn fails, as a full disk and then
// as a failing disk would make it fail; the program goes on and the child
// finishes the operation. Then: the user was told when the change is not
// whole, and start-up leaves the files whole and in step.
class FailureAtEveryWriteAttempt : public CrashMode
{
};

TEST_P(FailureAtEveryWriteAttempt, TheUserIsToldAndNothingIsTorn)
{
    const crash::Operation& operation = GetParam();
    const QString name = QLatin1String(operation.name);
    Folders& folders = this->folders();
    ASSERT_FALSE(whole.attempts.isEmpty()) << "the operation attempted no write";
    const QByteArray wholeData = dataOf(wholeFolder);

    for (const char* error : {"ENOSPC", "EIO"}) {
        Tally tally(operation,
                    error == QByteArrayView("EIO") ? "EIO at each write" : "ENOSPC at each write");
        std::vector<ChildRun> runs;
        for (qint64 k = 1; k <= whole.attempts.size(); ++k)
            runs.push_back({.operation = name,
                            .folder = folders.copyOfPrepared(
                                QStringLiteral("%1-%2").arg(QLatin1String(error)).arg(k)),
                            .failAt = k,
                            .failErrno = QLatin1String(error)});
        const std::vector<ChildResult> results = runChildren(runs);
        for (size_t k = 0; k < runs.size(); ++k) {
            const ChildResult& r = results[k];
            const QString what =
                QStringLiteral("%1 at %2").arg(QLatin1String(error), whole.attempts[qsizetype(k)]);
            QStringList problems;
            // A change left other than whole is said: some box the
            // undisturbed run did not show. The operation may stop there, as
            // the user would (the window it goes on in did not open).
            bool told = false;
            for (const QString& box : r.boxes)
                told = told || !whole.boxes.contains(box);
            if (r.killed ||
                (r.exitCode != 0 && r.output.indexOf(QLatin1String("[ RUN      ]")) < 0)) {
                problems << QStringLiteral("the program did not go on: ") + r.output.right(2000);
            } else if (r.attempts.size() < runs[k].failAt) {
                problems << QStringLiteral("the failing write was never attempted");
            } else {
                if (r.exitCode != 0 && !told)
                    problems << QStringLiteral("the operation stopped and no box said why: ") +
                                    r.output.right(1500);
                else if (dataOf(runs[k].folder) != wholeData && !told)
                    problems << QStringLiteral(
                                    "the change is not whole and no box said so (boxes: %1)")
                                    .arg(r.boxes.join(QStringLiteral(" | ")));
                problems << restartAndCheck(runs[k].folder);
            }
            tally.judge(what, problems, runs[k].folder);
        }
        tally.finish();
    }
}

// A second change after a failed one, in the same run: each write of the
// first change fails in turn (a full disk), and where that leaves the first
// change pending, each other change of the list follows. The second must
// finish the first before it measures the files for itself: the folder is
// then judged as above.
class SecondChangeAfterAFailure : public CrashMode
{
};

TEST_P(SecondChangeAfterAFailure, FinishesThePendingOneBeforeItMeasuresItsOwn)
{
    const crash::Operation& operation = GetParam();
    const QString name = QLatin1String(operation.name);
    Folders& folders = this->folders();

    // The failures that leave the change pending.
    std::vector<ChildRun> firsts;
    for (qint64 k = 1; k <= whole.attempts.size(); ++k)
        firsts.push_back({.operation = name,
                          .folder = folders.copyOfPrepared(QStringLiteral("first-%1").arg(k)),
                          .failAt = k,
                          .failErrno = QStringLiteral("ENOSPC")});
    const std::vector<ChildResult> firstResults = runChildren(firsts);
    std::vector<qint64> pending;
    for (size_t k = 0; k < firsts.size(); ++k) {
        const QString folder = firsts[k].folder;
        if (TestFiles::isFile(folder + ChangeJournal::kJournalFile) ||
            TestFiles::isFile(folder + ChangeJournal::kUndoFile))
            pending.push_back(firsts[k].failAt);
        QDir(folder).removeRecursively();
    }

    // Each second change after the first done whole: where it cannot be
    // done after the first at all (the slip it takes was moved), its stop
    // is no sign of a pending change.
    std::vector<ChildRun> controls;
    for (const crash::Operation& other : othersLike(operation))
        controls.push_back({.operation = name,
                            .folder = folders.copyOfPrepared(
                                QStringLiteral("whole-then-%1").arg(QLatin1String(other.name))),
                            .then = QLatin1String(other.name)});
    QStringList goesOn;
    const std::vector<ChildResult> controlResults = runChildren(controls);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!controlResults[i].killed && controlResults[i].exitCode == 0)
            goesOn << controls[i].then;
        QDir(controls[i].folder).removeRecursively();
    }

    Tally tally(operation, "a second change after each failure left it pending");
    std::vector<ChildRun> runs;
    for (const qint64 k : pending) {
        for (const crash::Operation& other : othersLike(operation)) {
            runs.push_back({.operation = name,
                            .folder = folders.copyOfPrepared(
                                QStringLiteral("%1-then-%2").arg(k).arg(QLatin1String(other.name))),
                            .failAt = k,
                            .failErrno = QStringLiteral("ENOSPC"),
                            .then = QLatin1String(other.name)});
        }
    }
    const std::vector<ChildResult> results = runChildren(runs);
    for (size_t i = 0; i < runs.size(); ++i) {
        const ChildResult& r = results[i];
        const QString what = QStringLiteral("ENOSPC at %1, then %2")
                                 .arg(whole.attempts[qsizetype(runs[i].failAt - 1)], runs[i].then);
        // Whether the first change's failure was said is the mode above's to
        // judge; here the second change must not stop without a word.
        QStringList problems;
        bool told = false;
        for (const QString& box : r.boxes)
            told = told || !whole.boxes.contains(box);
        if (r.killed)
            problems << QStringLiteral("the program did not go on: ") + r.output.right(2000);
        else if (r.exitCode != 0 && !told && goesOn.contains(runs[i].then))
            problems << QStringLiteral("the second change stopped and no box said why: ") +
                            r.output.right(1500);
        else
            problems << restartAndCheck(runs[i].folder);
        tally.judge(what, problems, runs[i].folder);
    }
    tally.finish();
}

// The name of the file a write attempt's label names ("<n> <what> <name>").
QString attemptedFile(const QString& attempt)
{
    static const char* const kWhats[] = {
        "rename folder", "remove folder", "remove stray", "make folder",
        "record write",  "safe write",    "mark step",    "truncate",
        "rename",        "remove",        "purge",        "sync",
    };
    const QString label = attempt.section(u' ', 1);
    for (const char* what : kWhats) {
        const QString prefix = QLatin1String(what) + u' ';
        if (label.startsWith(prefix))
            return label.mid(prefix.size());
    }
    return QString();
}

// A file the disk keeps refusing for the rest of the run (a bad sector): each
// file the change writes in turn, then each other change of the list in the
// same run. A change the refused file leaves pending holds back only what it
// still has to write: the second change goes ahead or says why it cannot,
// and once the disk is mended the next start leaves the folder whole.
class ARefusedFileThenASecondChange : public CrashMode
{
};

TEST_P(ARefusedFileThenASecondChange, HoldsBackOnlyWhatThePendingChangeStillWrites)
{
    const crash::Operation& operation = GetParam();
    const QString name = QLatin1String(operation.name);
    Folders& folders = this->folders();
    QStringList refused;
    for (const QString& attempt : whole.attempts) {
        const QString file = attemptedFile(attempt);
        // A safe write's temporary file fails with its target.
        if (!file.isEmpty() && !file.endsWith(SafeFile::kTemporarySuffix) &&
            !refused.contains(file, Qt::CaseInsensitive))
            refused << file;
    }

    Tally tally(operation, "a file refused for good, then a second change");
    std::vector<ChildRun> runs;
    for (const QString& file : refused) {
        for (const crash::Operation& other : othersLike(operation)) {
            runs.push_back(
                {.operation = name,
                 .folder = folders.copyOfPrepared(
                     QStringLiteral("%1-then-%2").arg(runs.size()).arg(QLatin1String(other.name))),
                 .then = QLatin1String(other.name),
                 .refuse = file});
        }
    }
    const std::vector<ChildResult> results = runChildren(runs);
    for (size_t i = 0; i < runs.size(); ++i) {
        const ChildResult& r = results[i];
        QString what = QStringLiteral("%1 refused, then %2").arg(runs[i].refuse, runs[i].then);
        for (int n = 1; n <= ChangeJournal::kMaxWaiting; ++n) {
            if (TestFiles::isFile(runs[i].folder + ChangeJournal::WaitingFile(n, false)) ||
                TestFiles::isFile(runs[i].folder + ChangeJournal::WaitingFile(n, true)))
                what += QStringLiteral(" (went ahead of a waiting change)");
        }
        QStringList problems;
        if (r.killed)
            problems << QStringLiteral("the program did not go on: ") + r.output.right(2000);
        else
            problems << restartAndCheck(runs[i].folder);
        tally.judge(what, problems, runs[i].folder);
    }
    tally.finish();
}

const auto kOperationName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Operations, CrashAtEveryWritePoint,
                         ::testing::ValuesIn(crash::operations()), kOperationName);
INSTANTIATE_TEST_SUITE_P(Operations, CrashInStartUpRepair, ::testing::ValuesIn(crash::operations()),
                         kOperationName);
INSTANTIATE_TEST_SUITE_P(Operations, FailureAtEveryWriteAttempt,
                         ::testing::ValuesIn(crash::operations()), kOperationName);
INSTANTIATE_TEST_SUITE_P(Operations, PowerCutAtEveryWritePoint,
                         ::testing::ValuesIn(crash::operations()), kOperationName);
INSTANTIATE_TEST_SUITE_P(Operations, SecondChangeAfterAFailure,
                         ::testing::ValuesIn(crash::operations()), kOperationName);
INSTANTIATE_TEST_SUITE_P(Operations, ARefusedFileThenASecondChange,
                         ::testing::ValuesIn(crash::operations()), kOperationName);

} // namespace
