#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

// The text forms of dates and amounts stored in data files. The original took
// them from the system's regional settings; sibling programs read what a
// US-English system wrote, so one fixed form holds everywhere: short dates as
// M/d/yyyy and amounts as $#,##0.00 with negative amounts in parentheses.
namespace TextForms {

// A stored text without the blanks that pad it at either end; tabs, NUL bytes
// and everything else stay.
QString withoutBlanks(const QString& text);

// A name or a slot text without the space at either end: every kind of white
// space (the no-break space a name pasted from an e-mail or a web page often
// ends in, among them) and the NUL bytes that pad a stored field. Inside the
// text nothing is touched. The one rule for a customer's name handed over to
// a booking, the name a slip record stores and reads back, the slot text a
// booking writes and reads, and every comparison of them: a name trimmed
// differently on one side would own none of its hours.
bool isNameSpace(QChar c);
QString trimmedName(const QString& text);
QStringView trimmedNameView(QStringView text);

QString shortDate(QDate date);
// Accepts M/d/yyyy and MM/dd/yyyy; an invalid QDate for anything else.
QDate parseShortDate(const QString& text);
// The same for a date as stored in a record field (single-byte text).
QDate parseShortDate(QByteArrayView text);

// amount in ten-thousandths of a unit (the stored currency form).
QString currency(qint64 tenThousandths);
// Reads "$1,234.50", "(12.00)", "-3", "1234.5" and the like; nullopt-like
// failure is reported through ok.
qint64 parseCurrency(const QString& text, bool* ok = nullptr);

// Digits with an optional leading sign, grouping commas and one decimal point,
// blanks around; at least one digit ("1,234", " 12 ", "-3", "1.").
bool IsNumeric(const QString& text);

// A person's name from its parts: title, first name, middle initial with ".",
// last name, each without its padding blanks; empty parts are left out.
QString BuildFullName(const QString& title, const QString& first, const QString& mi,
                      const QString& last);

} // namespace TextForms
