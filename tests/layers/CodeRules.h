#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The rules the source tree keeps, checked by reading its files:
//  - the layers point one way: platform <- foundation <- widgets <- the
//    feature folders <- app; a feature folder includes another's header only
//    where the allowed list names that very include;
//  - only the window code includes a QtWidgets header, directly or through a
//    program header. The window code is told apart by where it lies and by
//    its name: the folders platform/ (the toolkit's controls and services),
//    widgets/ (the controls the windows share) and app/ (which puts the
//    windows together), and every file of a feature folder whose name
//    starts with "frm" (a window). Every other file is data code: all of
//    foundation/ and the models, stores and print routines of the feature
//    folders;
//  - every C++ file is as scripts/format-code would format it.
namespace CodeRules {

struct Finding
{
    QString file; // relative to the checkout
    QString rule;
    QString detail;
};

// (including file, included header), both relative to src/.
using CrossInclude = std::pair<QString, QString>;

// The cross-feature includes the program has today; a new one is a decision
// to make on purpose, not by accident.
const std::vector<CrossInclude>& allowedCrossIncludes();

// The class headers of the installed QtWidgets module (QWidget, QLineEdit,
// ...), found beside Qt's own headers.
QSet<QString> widgetHeaders();

// Whether a file (relative to src/) is window code, which may include
// QtWidgets.
bool isWindowCode(const QString& file);

// filesRead, when given, is set to the number of source files read under
// root/src: a wrong root reads none and finds nothing wrong.
std::vector<Finding> checkIncludes(const QString& root, const QSet<QString>& widgetHeaders,
                                   const std::vector<CrossInclude>& allowed,
                                   int* filesRead = nullptr);

// Runs scripts/format-code --check over root; one finding per file it would
// change. scriptRoot holds scripts/format-code and root the tree it checks.
std::vector<Finding> checkFormat(const QString& scriptRoot, const QString& root,
                                 const QString& clangFormat);

QString describe(const std::vector<Finding>& findings);

} // namespace CodeRules
