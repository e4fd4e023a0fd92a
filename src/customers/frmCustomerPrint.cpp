// The customer window's printout of the whole customer file, offered while
// the complete customer list is open.

#include "customers/frmCustomer.h"

#include "documents/CustomerListPrint.h"
#include "documents/PrintJob.h"
#include "foundation/CustomerRecords.h"
#include "foundation/Program.h"

void frmCustomer::cmdPrintCustomers_Click()
{
    Dialogs& dialogs = m_program.dialogs();
    // The customers the complete list shows: the file's records, without the
    // blank one of an add in progress.
    QList<CustomerRecord> customers = CustomerFiles::ReadAllCustomers(m_program.disk());
    if (customers.size() > RecCount)
        customers.resize(qMax(RecCount, 0));
    // A job of no customer would be a header alone; there is nothing to
    // print.
    if (customers.isEmpty()) {
        dialogs.Beep();
        return;
    }
    if (dialogs.MsgBox(QStringLiteral("Click Yes to print a Customer Report"), MsgButtons::YesNo,
                       MsgIcon::None, QStringLiteral("Customer Report")) != MsgResult::Yes)
        return;

    const QDate today = m_program.clock().today();
    const bool usaAddress = USAddress;
    RunPrintJob(m_program,
                PrintJob{PrintJobName(QStringLiteral("Customer List"), today, QString()),
                         QStringLiteral("The Customer List will not be Printed")},
                [&](Printer&) {
                    CustomerListPrint::PrintCustomerList(m_program, customers, usaAddress, today);
                });
}
