#pragma once

#include "platform/Form.h"

#include <array>

class ClickableLabel;
class Program;
class QGroupBox;
class QLabel;
class QPushButton;

// The first window of a run: the version and a note about the sibling
// programs, and the way on to the menu, or on a first run (or when a
// configuration file is lost) a welcome panel that leads to the setup.
class frmSplash : public Form
{
    Q_OBJECT

public:
    explicit frmSplash(Program& program);

    // Paints the splash now, while start-up goes on without the event loop.
    void paintNow();

    void cmdContinue_Click(int index);
    void Image1_Click(int index);

    QLabel* lblVersion = nullptr;
    std::array<QPushButton*, 1> cmdContinue{};
    std::array<ClickableLabel*, 2> Image1{};
    QGroupBox* fraWelcome = nullptr;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    QString layoutKey() const override { return QStringLiteral("VorlanDispatcherSplash"); }

private:
    void buildWindow();
    void fitAndCentre();
    void showWelcome(bool show);

    Program& m_program;
    QWidget* m_notes = nullptr;
};
