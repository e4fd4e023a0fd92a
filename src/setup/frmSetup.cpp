#include "setup/frmSetup.h"

#include "foundation/Program.h"

frmSetup::frmSetup(Program& program)
    : Form(program.forms(), QStringLiteral("frmSetup")), m_program(program)
{
    setWindowTitle(QStringLiteral("Vorlan Dispatcher Setup Form"));
}

void frmSetup::Form_Load() {}
