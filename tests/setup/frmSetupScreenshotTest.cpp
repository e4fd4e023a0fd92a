#include "SetupFixture.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTabBar>

// Renders the window's pages to PNG files for a person to look at: in
// $DISPATCHER_SCREENSHOTS, or screenshots/ under the current folder (the
// build folder under ctest).
class SetupScreenshot : public SetupFixture
{
protected:
    void SetUp() override
    {
        m_font = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
        SetupFixture::SetUp();
        const QString env = qEnvironmentVariable("DISPATCHER_SCREENSHOTS");
        m_dir = env.isEmpty() ? QDir::current().filePath(QStringLiteral("screenshots")) : env;
        QDir().mkpath(m_dir);
    }
    void TearDown() override
    {
        SetupFixture::TearDown();
        QApplication::setFont(m_font);
    }

    void shoot(QWidget& window, const QString& name)
    {
        const QString file =
            QDir(m_dir).filePath(QStringLiteral("frmSetup-") + name + QStringLiteral(".png"));
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }

    QFont m_font;
    QString m_dir;
};

TEST_F(SetupScreenshot, EveryPage)
{
    fillBusiness(setup());
    program().vars().gBusiness = program().config().txtBusiness;
    frmSetup& form = open();
    addTeam(form, QStringLiteral("Truck 1"));
    addTeam(form, QStringLiteral("Bob's crew"));
    addProblem(form, QStringLiteral("No heat"));
    form.optServiceInvoice[2]->click();

    for (int tab = 0; tab < form.tabSetup->count(); ++tab) {
        if (!form.tabSetup->isTabVisible(tab))
            continue;
        ASSERT_TRUE(form.tabSetup->setCurrentIndex(tab));
        if (tab == frmSetup::TabOperations) {
            for (int sub = 0; sub < form.tabSub->count(); ++sub) {
                form.tabSub->setCurrentIndex(sub);
                shoot(form, QStringLiteral("tab3-%1").arg(sub));
            }
        } else {
            shoot(form, QStringLiteral("tab%1").arg(tab));
        }
    }
    form.tabSetup->setCurrentIndex(frmSetup::TabHelp);
    form.cmdHelp[1]->click();
    shoot(form, QStringLiteral("tab4-page2"));
    form.cmdAddress->click();
    form.tabSetup->setCurrentIndex(frmSetup::TabBusiness);
    shoot(form, QStringLiteral("tab0-international"));
}
