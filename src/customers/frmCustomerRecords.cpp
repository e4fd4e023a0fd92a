// The customer window's record operations: storing the screen into the three
// customer files, loading a customer, adding, deleting and rebuilding the
// billing files.

#include "customers/frmCustomer.h"
#include "foundation/CustomerFileStore.h"

#include "foundation/AccountNames.h"
#include "foundation/CommonDiskRoutines.h"
#include "foundation/CustomerRecords.h"
#include "foundation/Program.h"
#include "foundation/TextForms.h"
#include "platform/Clock.h"
#include "platform/TextBox.h"
#include "widgets/VerifyDataRoutines.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

QString trimmed(const QString& text)
{
    return TextForms::withoutBlanks(text);
}

QString fileName(const char* name)
{
    return QString::fromLatin1(name);
}

// The character that makes an account number unsafe as a folder name: a
// separator, a control character, or a dot of a name made only of dots.
QChar unsafeCharacter(const QString& acctNo)
{
    for (const QChar c : acctNo) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return c;
    }
    return QLatin1Char('.');
}

} // namespace

void frmCustomer::SetBillingDefaults()
{
    DarivadiradVariables& vars = m_program.vars();
    vars.gContract = ContractRecord::defaults(m_program.clock().today());
    vars.gCycle = CycleRecord::defaults();
}

void frmCustomer::ResetBillingDefaults()
{
    SetBillingDefaults();
    txtCustomer[0]->setFocus();
}

// ---------------------------------------------------------------------------
// Storing

void frmCustomer::screenToCustomer()
{
    CustomerRecord& c = m_program.vars().gCustomer;
    c.AcctNo = trimmed(txtCustomer[0]->text());
    c.Name = trimmed(txtCustomer[1]->text());
    c.Address1 = trimmed(txtCustomer[2]->text());
    c.Address2 = trimmed(txtCustomer[3]->text());
    c.City = trimmed(cboCity->currentText());
    if (USAddress) {
        c.CityAddr3 = trimmed(cboCity->currentText());
        c.State = trimmed(cboStates->currentText());
        c.ZipAddr4 = trimmed(txtCustomer[5]->text());
    } else {
        c.CityAddr3 = trimmed(txtAdd3->text());
        c.State = QString();
        c.ZipAddr4 = trimmed(txtAdd4->text());
    }
    c.Zip = txtCustomer[5]->text();
    c.Tel = trimmed(txtCustomer[6]->text());
    c.Cell = trimmed(txtCustomer[11]->text());
    c.FaxEmail = trimmed(txtCustomer[7]->text());
    c.Title = trimmed(cboTitle->currentText());
    c.FirstName = trimmed(txtCustomer[8]->text());
    c.MI = trimmed(txtCustomer[9]->text());
    c.LastName = trimmed(txtCustomer[10]->text());
    c.AcctType = lbLType->text();
}

bool frmCustomer::acctNoRefused(const QString& acctNo)
{
    // The record's own number, unchanged, is stored as it is, whatever the
    // rest of the file holds: the user did not type it.
    if (trimmed(acctNo) == m_storedAcctNo)
        return false;
    if (!AccountNames::folderNameFor(acctNo)) {
        VerifyDataRoutines::refuseKey(unsafeCharacter(acctNo).unicode(), m_program.dialogs(),
                                      txtCustomer[0]);
        return true;
    }
    if (IsDuplicateAcct(acctNo)) {
        refuseDuplicateAcct();
        return true;
    }
    return false;
}

void frmCustomer::refuseDuplicateAcct()
{
    m_program.dialogs().MsgBox(
        QStringLiteral("The Account Number has been duplicated\nEnter a different Number"),
        MsgButtons::OK, MsgIcon::None, QStringLiteral("Duplicate Account Number"));
    txtCustomer[0]->clear();
    // Emptied, the box must not pass for a blank number: the telephone is
    // never stored in place of a refused one.
    m_acctRefused = true;
    txtCustomer[0]->setFocus();
}

bool frmCustomer::customerFileUnreadable()
{
    if (!m_fileUnreadable)
        return false;
    m_program.dialogs().MsgBox(
        QStringLiteral("Your Customer File could not be read.\n"
                       "No Customer can be shown or stored until it can be read;\n"
                       "the file is kept as it is."),
        MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Customer File not Read"));
    return true;
}

void frmCustomer::StoreCustomer()
{
    Dialogs& dialogs = m_program.dialogs();
    RecordOK = true;
    if (customerFileUnreadable()) {
        RecordOK = false;
        return;
    }

    if (lbLType->text() == u"Business") {
        if (trimmed(txtCustomer[1]->text()).isEmpty()) {
            dialogs.MsgBox(QStringLiteral("The Account Name Cannot be Blank"));
            RecordOK = false;
            txtCustomer[1]->setFocus();
            return;
        }
    } else if (trimmed(txtCustomer[8]->text()).isEmpty() ||
               trimmed(txtCustomer[10]->text()).isEmpty()) {
        txtCustomer[8]->setFocus();
        dialogs.MsgBox(QStringLiteral("Enter Account Data or\n Click Cancel AddNew if Visible"));
        RecordOK = false;
        return;
    }

    if (trimmed(txtCustomer[0]->text()).isEmpty()) {
        if (m_acctRefused) {
            refuseDuplicateAcct();
            RecordOK = false;
            return;
        }
        if (trimmed(txtCustomer[6]->text()).isEmpty()) {
            RecordOK = false;
            dialogs.MsgBox(QStringLiteral("The Telephone Number cannot be blank"), MsgButtons::OK,
                           MsgIcon::None, QStringLiteral("No number"));
            const MsgResult answer = dialogs.MsgBox(
                QStringLiteral("Would you like to exit\nwithout creating a Customer?"),
                MsgButtons::YesNo, MsgIcon::None, QStringLiteral("No Customer"));
            if (answer == MsgResult::Yes) {
                // Left this way the window is unloaded, so the next visit
                // starts afresh at the first customer.
                m_program.ShowMenu();
                Unload();
            } else {
                txtCustomer[6]->setFocus();
            }
            return;
        }
        txtCustomer[0]->setText(trimmed(txtCustomer[6]->text()));
        dialogs.MsgBox(QStringLiteral("Telephone Number will be used as Acct No."), MsgButtons::OK,
                       MsgIcon::None, QStringLiteral("Account not Entered"));
    }

    // The account number names the account's folders and files: it must be
    // one safe name, and no other customer's number whatever the letter case.
    if (acctNoRefused(txtCustomer[0]->text())) {
        RecordOK = false;
        return;
    }

    screenToCustomer();
    if (!writeRecordFiles()) {
        RecordOK = false;
        return;
    }
    m_storedAcctNo = TrimmedField(m_program.vars().gCustomer.AcctNo);
    // The count always covers the record just written, so the next add can
    // never land on a stored customer; storing the record being added ends
    // the add.
    RecCount = qMax(RecCount, CurRec);
    if (m_adding)
        endAdd();

    AddCityIfNew(TrimmedField(m_program.vars().gCustomer.CityAddr3));
    EnableNavButtons(true);
    EnableLocateButtons(true);
    AcctName = m_program.vars().gCustomer.displayName();
    enableRecordMenus(true);
}

bool frmCustomer::writeRecordFiles()
{
    CommonDiskRoutines& disk = m_program.disk();
    DarivadiradVariables& vars = m_program.vars();
    if (!m_onFile) {
        // A record this program creates, whatever the buffer held before.
        vars.gCustomer.Flag1 = 1;
        vars.gCustomer.Flag2 = 0;
    }
    QString error;
    const CustomerFileStore::Stored written = CustomerFileStore::Store(
        m_program, m_onFile ? CurRec : 0, m_storedAcctNo,
        {vars.gCustomer.toBytes(), vars.gContract.toBytes(), vars.gCycle.toBytes(),
         m_onFile ? m_loadedCustomer : QByteArray()},
        &error);
    if (written.kind == CustomerFileStore::Stored::Changed) {
        customerChanged();
        return false;
    }
    if (written.kind == CustomerFileStore::Stored::Moved) {
        customerMoved();
        return false;
    }
    if (written.kind != CustomerFileStore::Stored::Saved) {
        m_program.dialogs().MsgBox(QStringLiteral("The Customer could not be saved.\n") + error,
                                   MsgButtons::OK, MsgIcon::Exclamation,
                                   QStringLiteral("Customer not Saved"));
        return false;
    }
    // A new customer always follows the last one in the file, and the count
    // is the file's as it is now, other programs' customers included.
    CurRec = int(written.record);
    RecCount = int(CustomerFiles::CustomerCount(disk));
    m_onFile = true;
    m_loadedCustomer = vars.gCustomer.toBytes();
    return true;
}

void frmCustomer::customerChanged()
{
    // A restore or a hand edit since the customer was shown: what is on
    // screen is older than the file, and writing it back would undo that.
    m_program.dialogs().MsgBox(
        QStringLiteral("Another program has changed this Customer since it was shown.\n"
                       "Nothing was stored: the Customer has been read again."),
        MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Customer File Changed"));
    LoadCustomer();
}

void frmCustomer::customerMoved()
{
    m_program.dialogs().MsgBox(
        QStringLiteral("Another program has added or removed a Customer since this one was shown.\n"
                       "Nothing was stored: the Customer File has been read again."),
        MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Customer File Changed"));
    // The customer where the file holds it now; when it is gone, the one
    // now at its place.
    CommonDiskRoutines& disk = m_program.disk();
    RecCount = int(CustomerFiles::CustomerCount(disk));
    const qsizetype at = CustomerFiles::ReadAccountNumbers(disk).indexOf(m_storedAcctNo);
    CurRec = at >= 0 ? int(at) + 1 : qBound(1, CurRec, qMax(RecCount, 1));
    FillAccountAndCityLists();
    LoadCustomer();
}

void frmCustomer::GetContractRecord()
{
    m_program.vars().gContract =
        CustomerFiles::ReadContract(m_program.disk(), CurRec, m_program.clock().today());
}

void frmCustomer::GetCycleRecord()
{
    m_program.vars().gCycle = CustomerFiles::ReadCycle(m_program.disk(), CurRec);
}

// ---------------------------------------------------------------------------
// Loading and adding

void frmCustomer::LoadCustomer()
{
    if (CurRec < 1)
        return;
    ClearCustomerBoxes();
    CustomerRecord& c = m_program.vars().gCustomer;
    c = CustomerFiles::ReadCustomer(m_program.disk(), CurRec);
    // Past the file's end the boxes are empty and a store adds a customer.
    m_onFile = CurRec <= CustomerFiles::CustomerCount(m_program.disk());
    m_loadedCustomer = m_onFile ? c.toBytes() : QByteArray();
    m_storedAcctNo = TrimmedField(c.AcctNo);
    txtCustomer[0]->setText(m_storedAcctNo);
    txtCustomer[1]->setText(TrimmedField(c.Name));
    txtCustomer[2]->setText(TrimmedField(c.Address1));
    txtCustomer[3]->setText(TrimmedField(c.Address2));
    cboCity->setEditText(TrimmedField(c.CityAddr3));
    cboStates->setEditText(TrimmedField(c.State));
    const QString zip = TrimmedField(c.Zip);
    txtCustomer[5]->setText(zip.isEmpty() ? TrimmedField(c.ZipAddr4) : zip);
    txtAdd3->setText(TrimmedField(c.CityAddr3));
    txtAdd4->setText(TrimmedField(c.ZipAddr4));
    txtCustomer[6]->setText(TrimmedField(c.Tel));
    txtCustomer[11]->setText(TrimmedField(c.Cell));
    txtCustomer[7]->setText(TrimmedField(c.FaxEmail));
    cboTitle->setEditText(TrimmedField(c.Title));
    txtCustomer[8]->setText(TrimmedField(c.FirstName));
    txtCustomer[9]->setText(TrimmedField(c.MI));
    txtCustomer[10]->setText(TrimmedField(c.LastName));
    lbLType->setText(TrimmedField(c.AcctType));
    SetAccountType(lbLType->text());
    if (txtCustomer[1]->text().isEmpty())
        txtCustomer[0]->setFocus();
    LoadAuxData();
    GetContractRecord();
    GetCycleRecord();
}

void frmCustomer::NewCustomer()
{
    StoreCustomer();
    if (!RecordOK)
        return;
    DarivadiradVariables& vars = m_program.vars();
    cmdCustomer[0]->show();
    m_adding = true;
    RecCount += 1;
    CurRec = RecCount;

    vars.gCustomer = CustomerRecord();
    vars.gCustomer.LastName = QStringLiteral("'");
    vars.gCustomer.Flag1 = 1;
    m_storedAcctNo.clear();
    m_onFile = false;

    ClearCustomerBoxes();
    SetAccountType(QStringLiteral("Individual"));
    FillAccountAndCityLists();
    cboCity->setEditText(vars.gBusiness[3]);
    txtCustomer[5]->setText(vars.gBusiness[5]);
    cboStates->setEditText(vars.gBusiness[4]);
    txtCustomer[6]->clear();
    txtCustomer[0]->setFocus();
}

// ---------------------------------------------------------------------------
// Deleting

void frmCustomer::mnuDelete_Click()
{
    Dialogs& dialogs = m_program.dialogs();
    if (dialogs.MsgBox(QStringLiteral("Delete this Customer"), MsgButtons::YesNo) !=
        MsgResult::Yes) {
        txtCustomer[0]->setFocus();
        return;
    }
    // Another program's add or removal may have put somebody else at the
    // customer's number.
    if (m_onFile && TrimmedField(CustomerFiles::ReadCustomer(m_program.disk(), CurRec).AcctNo) !=
                        m_storedAcctNo) {
        customerMoved();
        return;
    }
    using CustomerFileStore::Deletion;
    const Deletion deleted = CustomerFileStore::DeleteCustomer(m_program, CurRec);
    if (deleted == Deletion::NotDeleted) {
        dialogs.MsgBox(QStringLiteral("The Customer could not be deleted."), MsgButtons::OK,
                       MsgIcon::Exclamation, QStringLiteral("Customer not Deleted"));
        return;
    }
    if (deleted == Deletion::Pending) {
        dialogs.MsgBox(QStringLiteral("The Customer Files could not all be written.\n"
                                      "The Customer is deleted when the program starts again."),
                       MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Customer Deleted"));
    }
    // The count as the file has it now, other programs' customers included;
    // at least 1, so the screen stays on a record.
    RecCount = qMax(1, int(CustomerFiles::CustomerCount(m_program.disk())));
    if (CurRec > RecCount)
        CurRec = RecCount;
    LoadCustomer();
    txtCustomer[0]->setFocus();
    FillAccountAndCityLists();
}

// ---------------------------------------------------------------------------
// Billing files

void frmCustomer::BuildContractInfo(int lowest)
{
    CommonDiskRoutines& disk = m_program.disk();
    if (!disk.FileExistsOrRestore(fileName(CustomerRecord::kFileName))) {
        m_program.dialogs().MsgBox(QStringLiteral("Your Customer Information File is missing\n"
                                                  "The Contract File can not be rebuilt"),
                                   MsgButtons::OK, MsgIcon::None,
                                   QStringLiteral("No Customer File Found"));
        return;
    }
    // Every customer gets a default record; records below `lowest` would
    // otherwise be holes, so they get one too. The file is written whole,
    // beside the old name, and replaces it in one step.
    Q_UNUSED(lowest);
    const qint64 n = CustomerFiles::CustomerCount(disk);
    const QByteArray content = m_program.vars().gContract.toBytes().repeated(n);
    if (!disk.RewriteDroppingBackup(fileName(ContractRecord::kFileName), content)) {
        m_program.dialogs().MsgBox(QStringLiteral("The Contract File could not be built."),
                                   MsgButtons::OK, MsgIcon::Exclamation,
                                   QStringLiteral("No Customer File Found"));
    }
}

void frmCustomer::BuildCycleInfo(int unused)
{
    Q_UNUSED(unused);
    CommonDiskRoutines& disk = m_program.disk();
    Dialogs& dialogs = m_program.dialogs();
    if (!disk.FileExistsOrRestore(fileName(CustomerRecord::kFileName))) {
        dialogs.MsgBox(QStringLiteral("Your Customer Information File is missing\n"
                                      "The Cycle File can not be rebuilt"),
                       MsgButtons::OK, MsgIcon::None, QStringLiteral("No Customer File Found"));
        return;
    }
    dialogs.MsgBox(
        QStringLiteral("Your Billing Information File will be Built with Default Values"),
        MsgButtons::OK, MsgIcon::None, QStringLiteral("Building Billing Info"));
    const qint64 n = CustomerFiles::CustomerCount(disk);
    const QByteArray content = m_program.vars().gCycle.toBytes().repeated(n);
    if (!disk.RewriteDroppingBackup(fileName(CycleRecord::kFileName), content)) {
        dialogs.MsgBox(QStringLiteral("The Billing Information File could not be built."),
                       MsgButtons::OK, MsgIcon::Exclamation,
                       QStringLiteral("Building Billing Info"));
    }
}

// ---------------------------------------------------------------------------
// Checks

bool frmCustomer::IsDuplicateAcct(const QString& acctNo)
{
    // Letter case does not count: two such numbers name the same folders.
    // The whole file as it is now: another program may have added or
    // removed customers since the count was taken.
    const QString wanted = trimmed(acctNo);
    const QStringList numbers = CustomerFiles::ReadAccountNumbers(m_program.disk());
    // The customer on screen is no duplicate of itself, wherever such a
    // change has moved it; one being added is in the file nowhere.
    qsizetype own = -1;
    if (m_onFile) {
        own = CurRec >= 1 && CurRec <= numbers.size() && numbers.at(CurRec - 1) == m_storedAcctNo
                  ? CurRec - 1
                  : numbers.indexOf(m_storedAcctNo);
    }
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i == own)
            continue;
        if (numbers.at(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void frmCustomer::txtCustomer_LostFocus(int index)
{
    if (index != 0 || CurRec == 0 || txtCustomer[0]->text().isEmpty())
        return;
    // Leaving the box over the record's own number is not typing one.
    if (trimmed(txtCustomer[0]->text()) == m_storedAcctNo)
        return;
    if (IsDuplicateAcct(txtCustomer[0]->text()))
        refuseDuplicateAcct();
}

bool frmCustomer::CheckPhoneFormat()
{
    if (txtCustomer[6]->text().size() == 12)
        return true;
    Dialogs& dialogs = m_program.dialogs();
    dialogs.MsgBox(QStringLiteral("The Telephone Number MUST be in the form\n"
                                  "           nnn-nnn-nnnn"),
                   MsgButtons::OK, MsgIcon::None, QStringLiteral("Incorrect Tel No"));
    const MsgResult answer =
        dialogs.MsgBox(QStringLiteral("Would youlike to exit without\ncreating a Customer Record?"),
                       MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Don't Create Customer"));
    if (answer == MsgResult::Yes)
        returnToMenu();
    else
        txtCustomer[6]->setFocus();
    return false;
}
