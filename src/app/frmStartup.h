#pragma once

#include "platform/Form.h"

#include <array>
#include <functional>

class ClickableLabel;
class Dialogs;
class Program;
class QAction;
class QLabel;
class QMenu;
class QVBoxLayout;

// The start-up menu: every routine of the program is one entry here. A click
// stores the routine in gScreenMode, shows its window and unloads the menu;
// the feature windows come back by showing it again, so each return loads it
// afresh and its Activate enables the entries from the data as they are then.
class frmStartup : public Form
{
    Q_OBJECT

public:
    static constexpr int kEntries = 15;

    explicit frmStartup(Program& program);

    // The program's one common dialog. The menu only hosts it: every print job
    // and the setup's colour, font and picture choices go through it.
    Dialogs& dlgPrint();

    void lblSub_Click(int index);
    // Losing the activation to another application.
    void Form_LostFocus();

    void mnuCreate_Click();
    void mnuVudezizeza_Click();
    void mnuExit_Click();
    void mnuDeluxe_Click();
    void mnuDepositSlips_Click();
    void mnuPPaper_Click();
    void mnuPPPaper_Click();
    void mnuGraytex_Click();
    void mnuAddress_Click();
    void mnuLabels_Click();
    void mnuHelp_Click();

    // The window an entry opens, loaded; nullptr while that window is not
    // part of the program yet. Tests put windows of their own in its place.
    using EntryWindows = std::function<Form*(Program& program, int index)>;
    static Form* entryWindow(Program& program, int index);
    static void setEntryWindowsForTest(EntryWindows windows);

    std::array<ClickableLabel*, kEntries> lblSub{};
    // Only the two notes beside entries 2 and 4 are used: Label1[12] and
    // Label1[13]; the other indices stay empty.
    std::array<QLabel*, 14> Label1{};

    QAction* mnuCreate = nullptr;
    QAction* mnuVudezizeza = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuDeluxeForms = nullptr;
    QAction* mnuDeluxe = nullptr;
    QAction* mnuDepositSlips = nullptr;
    QAction* mnuPPaper = nullptr;
    QAction* mnuPPPaper = nullptr;
    QAction* mnuGraytex = nullptr;
    QAction* mnuAddress = nullptr;
    QAction* mnuLabels = nullptr;
    QAction* mnuHelp = nullptr;

protected:
    void Form_Activate() override;
    bool event(QEvent* event) override;

private:
    void buildWindow();
    void buildMenuBar(QWidget* parent, QVBoxLayout* layout);
    // A Yes/No box of the order items; Yes opens the page.
    void offerPage(const QString& title, const QStringList& lines, const QString& url);

    Program& m_program;
};
