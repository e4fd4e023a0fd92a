#pragma once

#include "foundation/SlipRecord.h"
#include "foundation/TextForms.h"

#include <QDate>
#include <QString>

// A service slip's event as a booking fills it: its number, its team, its
// date as the record holds it ("M/d/yyyy"), its first slot (empty for a slip
// not on the board yet) and its hours. The call's and the customer's fields
// are the caller's to fill.
inline SlipRecord serviceSlip(const QString& slipNo, const QString& team, const QString& date,
                              const QString& start, const QString& hours)
{
    SlipRecord slip;
    slip.EventType = QStringLiteral("Service");
    slip.SlipNo = slipNo;
    slip.Team = team;
    slip.Mode = QStringLiteral("Hours");
    slip.Duration = hours;
    slip.EventDate = date;
    slip.StartSlot = start;
    return slip;
}

inline SlipRecord serviceSlip(const QString& slipNo, int team, QDate date, int start, int hours)
{
    return serviceSlip(slipNo, QString::number(team), TextForms::shortDate(date),
                       QString::number(start), QString::number(hours));
}

// A slip's customer at 1 Main St, Springfield, IL 62701: the account, the name
// and the telephone.
inline void setSpringfieldCustomer(SlipRecord& slip, const QString& acct, const QString& name,
                                   const QString& tel)
{
    slip.AcctNo = acct;
    slip.Name = name;
    slip.Street = QStringLiteral("1 Main St");
    slip.City = QStringLiteral("Springfield");
    slip.State = QStringLiteral("IL");
    slip.Zip = QStringLiteral("62701");
    slip.Tel = tel;
}
