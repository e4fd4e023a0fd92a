#include "app/VorlanMasterModule.h"

#include "app/frmSplash.h"
#include "app/frmStartup.h"
#include "customers/frmCustomer.h"
#include "foundation/AccountNames.h"
#include "foundation/ChangeJournal.h"
#include "foundation/ConfigFiles.h"
#include "foundation/CustomerFileStore.h"
#include "foundation/CustomerRecords.h"
#include "foundation/DataBoxSaves.h"
#include "foundation/ParallelShares.h"
#include "foundation/PlainLines.h"
#include "foundation/Program.h"
#include "foundation/ProgramName.h"
#include "foundation/SafeFile.h"
#include "foundation/SlipNumbering.h"
#include "foundation/TeamDayStore.h"
#include "foundation/TeamDeletion.h"
#include "scheduling/frmBlock.h"
#include "scheduling/frmMain.h"
#include "scheduling/frmReccuringEvents.h"
#include "setup/frmSetup.h"
#include "widgets/ProgramForms.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <vector>

namespace VorlanMasterModule {

namespace {

constexpr int kAuxFolderCount = 6;

QString programNameFolder()
{
    return QLatin1Char('/') + QLatin1String(kProgramName);
}

const QStringList& auxFolderNames()
{
    static const QStringList names = [] {
        QStringList out;
        for (int i = 0; i < kAuxFolderCount; ++i)
            out << QStringLiteral("AuxFile") + QString::number(i);
        return out;
    }();
    return names;
}

} // namespace

void Main(Program& program)
{
    if (!CheckPrevInstance(program))
        return;
    if (!CheckProgramFolderWritable(program))
        return;
    RepairAfterCrash(program);
    InstallEndProgram(program);
    program.setShowMenu([&program] { program.form<frmStartup>().Show(); });

    const PendingCustomerFolders customerFolders = BeginDataFolders(program);
    InitDates(program);
    // Its Load runs the loaders of the setup's own files and the modem probe.
    program.form<frmSetup>();

    frmSplash& splash = program.form<frmSplash>();
    splash.Show();
    // The rest of start-up may take a while (the modem probe, the purges):
    // the splash is on screen meanwhile.
    splash.paintNow();
    if (program.forms().isEnding()) {
        if (customerFolders)
            customerFolders->finish();
        return;
    }

    program.form<frmStartup>();
    InitApplication(program);
    // Looked at meanwhile; what is missing is made before the first event
    // can open a customer's data box.
    if (customerFolders)
        customerFolders->finish();
}

bool CheckPrevInstance(Program& program)
{
    if (program.instance().acquire())
        return true;
    program.dialogs().MsgBox(QLatin1String(kProgramTitle) +
                             QStringLiteral(" is already Running!\nLook for it on the Task Bar"));
    program.terminate(kExitAlreadyRunning);
    return false;
}

bool CheckProgramFolderWritable(Program& program)
{
    QTemporaryFile probe(program.programFolder() + QStringLiteral("/.VorlanDispatcher-XXXXXX"));
    if (probe.open() && probe.write("0", 1) == 1 && probe.flush())
        return true;
    // Nothing has been written, and the backup copies are left as they are:
    // they may be all the user has.
    program.dialogs().MsgBox(QLatin1String(kProgramTitle) +
                                 QStringLiteral(" cannot save anything in its folder\n") +
                                 program.programFolder() +
                                 QStringLiteral("\nMake the folder writable, then start the "
                                                "program again."),
                             MsgButtons::OK, MsgIcon::Critical);
    program.terminate(kExitFolderNotWritable);
    return false;
}

void RepairAfterCrash(Program& program)
{
    RemoveStrayTemporaryFiles(program);
    FinishPendingChange(program);
    if (!CustomerFileStore::RemoveLeftCopies(program.disk())) {
        program.dialogs().MsgBox(
            QStringLiteral("CUSTOMER.TMP, CONTRACT.TMP or CYCLE.TMP could not be removed.\n"
                           "They belong to a Customer delete that never took place; your "
                           "Customer Files are as they were."),
            MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Customer Files"));
    }
    if (!TeamDeletion::RemoveLeftCopies(program.disk())) {
        program.dialogs().MsgBox(
            QStringLiteral("A copy of a Slip file or of Assignto.txt ending in \".renumbered\" "
                           "could not be removed.\nIt belongs to an Assignment delete that never "
                           "took place; your files are as they were."),
            MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Assignments"));
    }
    TeamDeletion::RemoveSetAsideFolders(program.disk());
}

void FinishPendingChange(Program& program)
{
    // A slip's own hours are found by the slot texts, times among them.
    DarivadiradUniqueRoutines::BuildSlotTimes(program);
    ChangeJournal::Tell(program, ChangeJournal::FinishPending(program), true);
}

void RemoveStrayTemporaryFiles(Program& program)
{
    const QDir root(program.programFolder());
    QStringList folders{root.path()};
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression probe(QStringLiteral("^\\.VorlanDispatcher-[A-Za-z0-9]{6}$"));
    const QStringList top = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : top) {
        const bool isYear = year.match(name).hasMatch();
        if (!isYear && name.compare(QLatin1String("Backup"), Qt::CaseInsensitive) != 0 &&
            name.compare(QLatin1String("Templates"), Qt::CaseInsensitive) != 0)
            continue;
        const QDir folder(root.filePath(name));
        folders << folder.path();
        // The team folders of a year, the backup's folders.
        for (const QString& sub :
             folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            folders << folder.filePath(sub);
    }
    // A year holds a folder of hundreds of day files per team: the folders
    // are listed by a few threads at once, and what they find is removed
    // here, folder by folder in their order.
    std::vector<QStringList> strays(size_t(folders.size()));
    ParallelShares::run(folders.size(), 8, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            strays[size_t(i)] = SafeFile::strayTemporaries(folders[i]);
    });
    for (const QStringList& paths : strays)
        SafeFile::removeStrays(paths);
    // The customers' data boxes lie in far too many folders to list: the one
    // account whose save was under way is noted.
    DataBoxSaves::removeStrays(program.disk());
    for (const QString& name : root.entryList(QDir::Files | QDir::Hidden)) {
        if (probe.match(name).hasMatch())
            QFile::remove(root.filePath(name));
    }
}

void CreateDataFolders(Program& program)
{
    if (const PendingCustomerFolders customerFolders = BeginDataFolders(program))
        customerFolders->finish();
}

PendingCustomerFolders BeginDataFolders(Program& program)
{
    CommonDiskRoutines& disk = program.disk();
    const QString year = QString::number(program.clock().today().year()).rightJustified(4, '0');
    disk.MakeAppFolder(QLatin1Char('/') + year);
    // For the sibling programs; this program writes nothing into it. The
    // executable is named vorlan-dispatcher, so the name is free.
    disk.MakeAppFolder(programNameFolder());
    disk.MakeAppFolder(QStringLiteral("/VNActiveAccounts"));
    disk.MakeAppFolder(QStringLiteral("/Backup"));
    disk.MakeAppFolder(QStringLiteral("/Backup/VNActiveAccounts"));
    disk.MakeAppFolder(QStringLiteral("/Backup/VNActiveAccountsBACK"));
    disk.MakeAppFolder(QStringLiteral("/Templates"));
    disk.MakeAppFolder(QStringLiteral("/AuxFiles"));
    PendingCustomerFolders customerFolders = BeginCustomerAuxFolders(program);
    CreateBackupFolders(program);
    return customerFolders;
}

void CreateCustomerAuxFolders(Program& program)
{
    if (const PendingCustomerFolders customerFolders = BeginCustomerAuxFolders(program))
        customerFolders->finish();
}

PendingCustomerFolders BeginCustomerAuxFolders(Program& program)
{
    // Found (and put back from its copy when missing) here, since the name
    // resolver serves one thread; read and decoded beside the rest of
    // start-up with the look at the folders.
    CommonDiskRoutines& disk = program.disk();
    const QString fileName = QString::fromLatin1(CustomerRecord::kFileName);
    if (!disk.FileExistsOrRestore(fileName))
        return nullptr;
    const QString path = disk.Resolve(fileName);
    return BeginAppFolderTrees(
        disk, QStringLiteral("/AuxFiles"),
        [path] {
            const std::optional<QByteArray> content = CommonDiskRoutines::ReadKnownFile(path);
            if (!content)
                return QStringList();
            const QStringList numbers = CustomerFiles::AccountNumbersIn(*content);
            QStringList accounts;
            accounts.reserve(numbers.size());
            for (const QString& number : numbers) {
                // An account number that could leave AuxFiles or split into
                // several folders gets none; the customer's data boxes refuse
                // it the same way. A blank one gives an empty name: its six
                // folders lie straight under AuxFiles.
                if (const auto folderName = AccountNames::folderNameFor(number))
                    accounts << *folderName;
            }
            return accounts;
        },
        auxFolderNames());
}

void CreateBackupFolders(Program& program)
{
    program.disk().MakeAppFolder(QStringLiteral("/Backup") + programNameFolder());
    program.disk().MakeAppFolder(QStringLiteral("/Templates/Contracts"));
}

void InitDates(Program& program)
{
    program.vars().gWorkDate = program.clock().today();
    DarivadiradUniqueRoutines::BuildSlotTimes(program);
    DarivadiradUniqueRoutines::LoadBusinessData(program);
}

void InitApplication(Program& program)
{
    using namespace DarivadiradUniqueRoutines;
    LoadSettings(program);
    program.form<frmMain>();
    LoadAssignments(program);
    if (program.vars().gAssign.value(0) != QLatin1String("empty")) {
        FillAssignmentLists(program);
        // They fill their team lists when they load.
        program.form<frmBlock>();
        program.form<frmReccuringEvents>();
    }
    LoadProblemCodes(program);
    InitYearFolders(program);
    PurgeOldSchedules(program);
    if (program.config().ckSlipStyle != 0)
        LoadSlipCounter(program);
    program.form<frmCustomer>();
}

void EndProgram(Program& program)
{
    FormRegistry& forms = program.forms();
    // Set first: the unloads below may deliver title-bar closes, and no
    // window may load or activate from here on.
    if (forms.isEnding())
        return;
    forms.setEnding(true);

    DarivadiradVariables& vars = program.vars();
    vars.gPath = program.programFolder() + QLatin1Char('/');
    vars.gBackupPath = program.programFolder() + QStringLiteral("/Backup/");
    if (!program.disk().BackupOnExit()) {
        // The data files themselves are intact; the user should still know
        // that the copies they rely on are not current.
        program.dialogs().MsgBox(
            QStringLiteral("Some data files could not be copied to the Backup folder."),
            MsgButtons::OK, MsgIcon::Exclamation);
    }

    forms.unloadAll();
    program.terminate(kExitNormal);
}

void InstallEndProgram(Program& program)
{
    program.forms().setControlBoxHandler([&program] { EndProgram(program); });
    program.setEndProgram([&program] { EndProgram(program); });
}

void OpenWebPage(Program& program, const QString& url)
{
    program.disk().RewriteDroppingBackup(
        QStringLiteral("/Temp.url"),
        PlainLines::write({QStringLiteral("[InternetShortcut]"), QStringLiteral("URL = ") + url}));
    // Linux has no opener for an internet shortcut file, so the browser gets
    // the address itself; the shortcut is still left where it always was.
    program.desktop().openUrl(url);
}

} // namespace VorlanMasterModule
