#pragma once

#include "platform/Form.h"

class Program;

// The business setup window.
class frmSetup : public Form
{
    Q_OBJECT

public:
    explicit frmSetup(Program& program);

protected:
    void Form_Load() override;

private:
    Program& m_program;
};
