#pragma once

#include <QString>

#include <optional>

// Account numbers are typed (or pasted) by the user, and each one names the
// folder of that customer's data boxes. The only way from an account number
// to a file-system name is through here, so no account can reach outside its
// own folder under AuxFiles.
namespace AccountNames {

// The account number with its padding spaces removed, as every reader of the
// customer file compares it.
QString trimmed(const QString& acctNo);

// The folder name the account number gives: the trimmed number, or nothing
// when it is not safe as one name: it holds "/", "\" or a control character,
// or it is "." or "..". A blank account gives an empty name, so its folders
// lie directly in the parent folder, as they always have.
std::optional<QString> folderNameFor(const QString& acctNo);

} // namespace AccountNames
