#pragma once

#include "foundation/FolderTrees.h"

#include <QString>

#include <memory>

class Program;

// The program's start and its one way out.
namespace VorlanMasterModule {

// How the process ends.
inline constexpr int kExitNormal = 0;
// Another copy runs on the same program folder.
inline constexpr int kExitAlreadyRunning = 1;
// The program folder cannot be written.
inline constexpr int kExitFolderNotWritable = 2;

// The whole start-up, from the single-copy test to the splash on screen with
// every hidden window and shared value ready. Returns when the program has
// either started (the event loop takes over) or ended.
void Main(Program& program);

// False, after the refusal box and the end of the process, when another copy
// runs on this program folder.
bool CheckPrevInstance(Program& program);
// False, after one message and the end of the process, when the program
// folder cannot be written: every later save would fail.
bool CheckProgramFolderWritable(Program& program);

// Start-up's repairs, first of all, in the order of WriteOrder.md: stray
// temporary files, then the change a crash or a failed write left pending
// (FinishPendingChange), then the copies of a customer delete or a team
// delete that never took effect.
void RepairAfterCrash(Program& program);
// Finishes or takes back the change the journal names; says so when it
// cannot, or when the journal is damaged (set aside, never half applied).
void FinishPendingChange(Program& program);

// Removes what crashed writes left: the temporary files of safe writes in the
// program folder, the Backup and Templates folders and the year and team
// folders, and the write test's own probe. A customer's data-box folders are
// not walked (there can be a hundred thousand): a leftover there is started
// afresh by the next write of its file.
void RemoveStrayTemporaryFiles(Program& program);

// The customers' data-box folders being looked at on threads of their own
// while start-up goes on; finish() makes the missing ones. Empty when there
// is no customer.
using PendingCustomerFolders = std::unique_ptr<PendingFolderTrees>;

void CreateDataFolders(Program& program);
// The same with the customers' data-box folders only begun: the caller
// finishes them, Main at the end of start-up. A look at 20,000 folders takes
// about as long as the rest of start-up, which it need not wait for.
PendingCustomerFolders BeginDataFolders(Program& program);
// The data-box folders of every customer in CustomerData.txt.
void CreateCustomerAuxFolders(Program& program);
PendingCustomerFolders BeginCustomerAuxFolders(Program& program);
void CreateBackupFolders(Program& program);
void InitDates(Program& program);
void InitApplication(Program& program);

// The program's only exit: the exit backup, every window unloaded by the
// program in reverse load order (each saving its layout), then the end of the
// process. From its first call on no window loads or activates, and a second
// call does nothing. Where the process end returns (tests), the caller must
// return at once.
void EndProgram(Program& program);
// A title-bar close of any window ends the program.
void InstallEndProgram(Program& program);

// Writes Temp.url (the internet shortcut) and opens the address in the
// user's browser.
void OpenWebPage(Program& program, const QString& url);

} // namespace VorlanMasterModule

// The pages the program opens. Placeholders under a reserved domain until the
// business has addresses of its own.
namespace WebPages {
inline const QString kMakerSite = QStringLiteral("https://www.example.com/");
inline const QString kUserManual =
    QStringLiteral("https://www.example.com/manuals/VorlanDispatcher.pdf");
inline const QString kChecks = QStringLiteral("https://checks.example.com/checks-and-envelopes");
inline const QString kDepositSlips = QStringLiteral("https://checks.example.com/deposit-tickets");
inline const QString kCarbonlessForms =
    QStringLiteral("https://forms.example.com/carbonless-invoices");
inline const QString kCopyPaper = QStringLiteral("https://supplies.example.com/copy-paper");
inline const QString kPerforatedPaper =
    QStringLiteral("https://supplies.example.com/perforated-paper");
inline const QString kAddressLabels = QStringLiteral("https://supplies.example.com/address-labels");
inline const QString kShippingLabels =
    QStringLiteral("https://supplies.example.com/shipping-labels");
} // namespace WebPages
