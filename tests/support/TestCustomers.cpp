/*
 * Builds the three files in step, one record per customer in each. Each file gets customer n's own
 * record, or the contract and cycle functions called with n, or a blank of the record's length
 * when no function is given.
 */
#include "support/TestCustomers.h"

#include "support/TestFiles.h"

void putCustomerFiles(const QString& folder, const QList<CustomerRecord>& customers,
                      const BillingRecord& contract, const BillingRecord& cycle)
{
    QByteArray customerBytes, contractBytes, cycleBytes;
    for (int n = 1; n <= customers.size(); ++n) {
        customerBytes += customers.at(n - 1).toBytes();
        contractBytes += contract ? contract(n) : QByteArray(ContractRecord::kLength, ' ');
        cycleBytes += cycle ? cycle(n) : QByteArray(CycleRecord::kLength, ' ');
    }
    TestFiles::put(folder + QStringLiteral("/CustomerData.txt"), customerBytes);
    TestFiles::put(folder + QStringLiteral("/ContractInfo.txt"), contractBytes);
    TestFiles::put(folder + QStringLiteral("/CycleInfo.txt"), cycleBytes);
}
