#pragma once

#include "customers/frmCustomer.h"
#include "foundation/CustomerRecords.h"
#include "platform/TextBox.h"
#include "support/ProgramFixture.h"
#include "support/TestCustomers.h"
#include "support/UserInput.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// The customer window in a fresh program folder of an office in Springfield,
// shown as the menu shows it.
class CustomerFixture : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        auto& business = program().vars().gBusiness;
        business[0] = QStringLiteral("Acme Heating");
        business[3] = QStringLiteral("Springfield");
        business[4] = QStringLiteral("IL");
        business[5] = QStringLiteral("62701");
        business[6] = QStringLiteral("555-123-4567");
        program().setShowMenu([this] { ++menuShown; });
    }

    frmCustomer& customers() { return program().form<frmCustomer>(); }

    // Shown from the menu; its Activate has run.
    frmCustomer& open(ScreenMode mode = ScreenMode::ServiceSlip)
    {
        program().vars().gScreenMode = mode;
        frmCustomer& form = customers();
        form.Show();
        settle();
        return form;
    }

    static CustomerRecord business(const QString& acct, const QString& name)
    {
        return businessCustomer(acct, name);
    }

    // n Business customers "C1".."Cn" named "Customer 1".."Customer n", with
    // their contract and cycle records unless told otherwise.
    void putCustomers(int n, bool billing = true)
    {
        QList<CustomerRecord> customers;
        for (int i = 1; i <= n; ++i)
            customers.append(
                business(QStringLiteral("C%1").arg(i), QStringLiteral("Customer %1").arg(i)));
        putCustomerFiles(folder(), customers, &contractFor, &cycleFor);
        if (!billing) {
            QFile::remove(path("/ContractInfo.txt"));
            QFile::remove(path("/CycleInfo.txt"));
        }
    }

    // A sibling's contract record for customer i: recognisable bytes.
    static QByteArray contractFor(int i)
    {
        ContractRecord record = ContractRecord::defaults(QDate(2026, 3, i));
        record.ServiceName = QStringLiteral("  Contract %1").arg(i);
        record.Field22 = QStringLiteral("\x01kept");
        return record.toBytes();
    }
    static QByteArray cycleFor(int i)
    {
        CycleRecord record = CycleRecord::defaults();
        record.Field1 = QStringLiteral("Cycle %1").arg(i);
        return record.toBytes();
    }

    QString acctAt(int n)
    {
        return TrimmedField(CustomerFiles::ReadCustomer(program().disk(), n).AcctNo);
    }

    int menuShown = 0;
};
