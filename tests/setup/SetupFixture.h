#pragma once

#include "platform/SimpleCombo.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "setup/frmSetup.h"
#include "support/FakeModem.h"
#include "support/ProgramFixture.h"
#include "support/UserInput.h"

#include <QByteArray>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// The setup window in a fresh program folder in 2026, as start-up leaves it:
// loaded hidden, then shown from the menu.
class SetupFixture : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        program().vars().gYear = QStringLiteral("2026");
    }

    frmSetup& setup() { return program().form<frmSetup>(); }

    // Shown as the menu shows it; its Activate has run.
    frmSetup& open()
    {
        frmSetup& form = setup();
        form.Show();
        settle();
        return form;
    }

    // What the user does in the window.
    static void enter(SimpleCombo* combo, const QString& text) { combo->edit()->setText(text); }
    static void pick(SimpleCombo* combo, int row) { UserInput::clickRow(combo->list(), row); }
    // The tab's page brought forward with a click on its tab, unless it is
    // in front already.
    static void showTab(frmSetup& form, int tab)
    {
        if (form.tabSetup->currentIndex() != tab) {
            EXPECT_TRUE(UserInput::clickTab(form.tabSetup, tab));
        }
    }
    void fillBusiness(frmSetup& form)
    {
        const char* values[9] = {"Acme Heating", "12 Elm Street",  "Suite 4",   "Springfield", "IL",
                                 "62701",        "(217) 555-0100", "Lic. 4711", "Fax 555-0101"};
        for (int i = 0; i < 9; ++i)
            form.txtBusiness[i]->setText(QString::fromLatin1(values[i]));
    }
    void addTeam(frmSetup& form, const QString& name)
    {
        showTab(form, frmSetup::TabAssignments);
        enter(form.cboAssignments, name);
        EXPECT_TRUE(UserInput::click(form.cmdSave));
    }
    void addProblem(frmSetup& form, const QString& name)
    {
        showTab(form, frmSetup::TabProblems);
        enter(form.cboProblems, name);
        EXPECT_TRUE(UserInput::click(form.cmdSavePC));
    }
    // A company logo picture written to the test folder; its path.
    QString writeLogo()
    {
        QImage logo(240, 96, QImage::Format_RGB32);
        logo.fill(QColor(20, 60, 160));
        {
            QPainter painter(&logo);
            painter.fillRect(20, 20, 200, 56, QColor(240, 200, 40));
        }
        const QString file = path(QStringLiteral("logo.png"));
        return logo.save(file) ? file : QString();
    }
};

// The same with a modem answering on COM3, so the phone tab is in use.
class SetupWithModem : public SetupFixture
{
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        if (!modem.isValid())
            GTEST_SKIP() << "no pseudo-terminal available";
        setSerialDevices(modem.onPort(3));
    }

    // Destroyed after the program, which closes the port first.
    FakeModem modem;
};
