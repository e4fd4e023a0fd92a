#pragma once

#include "foundation/CustomerRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// A Business customer of Springfield, IL, with a telephone, ready to be
// booked and billed.
inline CustomerRecord businessCustomer(const QString& acct, const QString& name)
{
    CustomerRecord record;
    record.AcctNo = acct;
    record.Name = name;
    record.Address1 = QStringLiteral("1 Main Street");
    record.CityAddr3 = QStringLiteral("Springfield");
    record.State = QStringLiteral("IL");
    record.ZipAddr4 = QStringLiteral("62701");
    record.Tel = QStringLiteral("217-555-0100");
    record.AcctType = QStringLiteral("Business");
    record.Flag1 = 1;
    return record;
}

// A person (an "Individual" account) where the Business above is, without
// a business name: the customer windows show the name from its parts.
inline CustomerRecord personCustomer(const QString& acct, const QString& title,
                                     const QString& first, const QString& mi, const QString& last)
{
    CustomerRecord record = businessCustomer(acct, QString());
    record.AcctType = QStringLiteral("Individual");
    record.Title = title;
    record.FirstName = first;
    record.MI = mi;
    record.LastName = last;
    return record;
}

// Customer n's record of a billing file (n counts from 1), encoded.
using BillingRecord = std::function<QByteArray(int n)>;

// The customer file and its two parallel billing files, CustomerData.txt,
// ContractInfo.txt and CycleInfo.txt, written into the program folder as an
// earlier session left them: record n of each belongs to customer n. The
// contract and cycle records are blank (all spaces) unless given.
void putCustomerFiles(const QString& folder, const QList<CustomerRecord>& customers,
                      const BillingRecord& contract = {}, const BillingRecord& cycle = {});
