#include "CustomerFixture.h"

#include "support/Screenshots.h"
#include "support/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

using namespace UserInput;

namespace {

// The customer window in each of its looks: both account types, the boxes
// enabled and disabled, the account list typed into, the search and its
// results, the data screen and the international address.
class Look : public CustomerFixture
{
protected:
    void putTown()
    {
        QList<CustomerRecord> town;
        for (int i = 1; i <= 6; ++i) {
            const QString acct = QStringLiteral("A%1").arg(i);
            CustomerRecord c =
                i % 2 ? personCustomer(acct, QStringLiteral("Mr"), QStringLiteral("John"),
                                       QString(), QStringLiteral("Smith %1").arg(i))
                      : business(acct, QString());
            c.Name = QStringLiteral("Customer %1").arg(i);
            c.Address1 = QStringLiteral("%1 Main Street").arg(i);
            c.CityAddr3 = QStringLiteral("Springfield");
            c.State = QStringLiteral("IL");
            c.Tel = QStringLiteral("217-555-010%1").arg(i);
            town.append(c);
        }
        putCustomerFiles(folder(), town);
    }
};

TEST_F(Look, EveryStateOfTheWindowIsPictured)
{
    Screenshots shots;
    putTown();
    frmCustomer& form = open();
    Screenshots::shoot(form, QStringLiteral("look-individual"));
    form.cboTitle->showPopup();
    settle();
    Screenshots::shoot(*form.cboTitle->view()->window(), QStringLiteral("look-title-list"));
    form.cboTitle->hidePopup();
    settle();

    EXPECT_TRUE(click(form.cmdNav[2]));
    settle();
    Screenshots::shoot(form, QStringLiteral("look-business"));

    EXPECT_TRUE(click(form.Command1[1]));
    settle();
    type(form.cboAccounts, QStringLiteral("A"));
    settle();
    Screenshots::shoot(form, QStringLiteral("look-account-list"));

    EXPECT_TRUE(click(form.Command1[0]));
    settle();
    EXPECT_TRUE(click(form.optSearch[3]));
    form.txtSearchfor->setText(QStringLiteral("field"));
    Screenshots::shoot(form, QStringLiteral("look-search"));
    EXPECT_TRUE(click(form.cmdStartSearch));
    settle();
    Screenshots::shoot(form, QStringLiteral("look-results"));
    // The search itself put its frame away.
    EXPECT_FALSE(form.cmdHideSearch->isVisibleTo(&form));
    form.Hide();
    settle();

    open();
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    settle();
    Screenshots::shoot(form, QStringLiteral("look-data-screen"));
    EXPECT_TRUE(chooseMenu(form.mnuAux));
    settle();

    form.Hide();
    settle();
    program().config().cmdAddressCaption = Configuration::kInternationalAddress;
    open();
    Screenshots::shoot(form, QStringLiteral("look-international"));
    form.Hide();
    settle();

    QFile::remove(path(QStringLiteral("/CustomerData.txt")));
    dialogs().expectMessage(MsgResult::OK,
                            "Your Customer File is Empty\nCreate your First Customer Now");
    open();
    Screenshots::shoot(form, QStringLiteral("look-empty-file"));
}

// Typed into many times a second, the account list is drawn by the plain
// style, not through a style sheet, and still in the window's colours.
TEST_F(Look, TheAccountListIsDrawnInThePlainStyleAndTheWindowsColours)
{
    putTown();
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.Command1[1]));
    settle();
    const char* plain = QApplication::style()->metaObject()->className();
    for (QWidget* box : {static_cast<QWidget*>(form.cboAccounts),
                         static_cast<QWidget*>(form.cboAccounts->lineEdit())}) {
        EXPECT_STREQ(box->style()->metaObject()->className(), plain);
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::blue));
    }
}

// The search criteria's captions stand on the black board: each must show
// in a colour of its own, not black on black.
TEST_F(Look, EverySearchCriterionCanBeRead)
{
    putTown();
    frmCustomer& form = open();
    EXPECT_TRUE(click(form.Command1[0]));
    settle();
    for (QRadioButton* option : form.optSearch) {
        SCOPED_TRACE(option->text().toStdString());
        // Taken from the window, so the caption stands on the board as shown.
        const QImage picture =
            form.grab(QRect(option->mapTo(&form, QPoint(0, 0)), option->size())).toImage();
        const int textFrom =
            option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) + 2;
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = textFrom; x < picture.width(); ++x)
                lit += qBlue(picture.pixel(x, y)) > 128;
        }
        EXPECT_GT(lit, 10);
    }
}

} // namespace
