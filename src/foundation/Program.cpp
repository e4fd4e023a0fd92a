#include "foundation/Program.h"

#include <QCoreApplication>

#include <cstdlib>

Program::Program(const QString& programFolder, PlatformServices services)
    : m_folder(programFolder), m_services(std::move(services)), m_disk(programFolder),
      m_forms(std::make_unique<FormRegistry>(*m_services.layouts)),
      m_terminate([](int code) {
          QCoreApplication::exit(code);
          std::exit(code);
      })
{
}

// Windows go before the services they use.
Program::~Program()
{
    m_forms.reset();
}
