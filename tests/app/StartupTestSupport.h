#pragma once

#include "foundation/ConfigFiles.h"
#include "foundation/Program.h"
#include "widgets/ProgramForms.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace startup_test {

// The four configuration files a finished setup leaves, written by the
// setup's own writers.
inline void writeSetupFiles(Program& program)
{
    using namespace DarivadiradUniqueRoutines;
    Configuration& config = program.config();
    config.cboAssignments = {QStringLiteral("Team A"), QStringLiteral("Team B")};
    ASSERT_TRUE(SaveAssignments(program));
    config.txtBusiness[0] = QStringLiteral("Acme Heating");
    ASSERT_TRUE(SaveBusiness(program));
    config.cboProblems = {QStringLiteral("No heat")};
    ASSERT_TRUE(SaveProblems(program));
    ASSERT_TRUE(SaveSettings(program));
}

// Every folder under root, as sorted relative paths.
inline QStringList allFolders(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// The program names of the visible top-level windows.
inline QStringList visibleWindows()
{
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << w->objectName();
    out.sort();
    return out;
}

inline QStringList loadedNames(Program& program)
{
    QStringList out;
    for (Form* form : program.forms().loadedForms())
        out << form->formName();
    return out;
}

} // namespace startup_test
