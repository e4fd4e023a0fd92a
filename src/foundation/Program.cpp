#include "foundation/Program.h"

#include "foundation/ProgramName.h"
#include "platform/FormRegistry.h"

#include <QCoreApplication>

#include <cstdlib>

Program::Program(const QString& programFolder, PlatformServices services)
    : m_folder(programFolder), m_services(std::move(services)), m_disk(programFolder),
      m_forms(std::make_unique<FormRegistry>(*m_services.layouts)), m_terminate([](int code) {
          QCoreApplication::exit(code);
          std::exit(code);
      })
{
    // Headless uses (the benchmarks) run without dialogs.
    if (m_services.dialogs)
        m_services.dialogs->setProgramTitle(QLatin1String(kProgramTitle));
}

// Windows go before the services they use.
Program::~Program()
{
    m_forms.reset();
}
