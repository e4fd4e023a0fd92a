#include "foundation/AccountNames.h"

#include "foundation/TextForms.h"

namespace AccountNames {

QString trimmed(const QString& acctNo)
{
    // Only the spaces that pad the record field go; anything else is part of
    // the number and must pass the safety test below.
    return TextForms::withoutBlanks(acctNo);
}

std::optional<QString> folderNameFor(const QString& acctNo)
{
    const QString name = trimmed(acctNo);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return name;
}

} // namespace AccountNames
