#pragma once

#include "foundation/CustomerRecords.h"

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
