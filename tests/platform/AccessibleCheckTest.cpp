#include "support/AccessibleCheck.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include "platform/ControlLabel.h"

#include <QAccessible>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(AccessibleCheck, ControlsNamedByCaptionBuddyOrNamePass)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    auto* grid = new QGridLayout(&window);
    auto* entry = new QLineEdit(&window);
    auto* caption = new QLabel(QStringLiteral("Account"), &window);
    caption->setBuddy(entry);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(entry, 0, 1);
    grid->addWidget(new QPushButton(QStringLiteral("&Save"), &window), 1, 0);
    auto* picture = new QToolButton(&window);
    picture->setAccessibleName(QStringLiteral("Print"));
    grid->addWidget(picture, 1, 1);
    auto* combo = new QComboBox(&window); // its inner entry is not judged
    combo->setEditable(true);
    nameChoice(combo, QStringLiteral("City"));
    grid->addWidget(combo, 2, 0);
    auto* team = new QComboBox(&window);
    team->addItem(QStringLiteral("North"));
    grid->addWidget(controlLabel(QStringLiteral("Team"), team, &window), 4, 0);
    grid->addWidget(team, 4, 1);
    // A value label read as what it shows, its caption as its label.
    auto* count = new QLabel(QStringLiteral("0"), &window);
    grid->addWidget(valueCaption(QStringLiteral("Customers"), count, &window), 5, 0);
    grid->addWidget(count, 5, 1);
    auto* table = new QTableWidget(3, 3, &window); // nor a grid's headers
    table->setAccessibleName(QStringLiteral("Results"));
    grid->addWidget(table, 2, 1);
    // A control on a page not shown is not judged.
    auto* pages = new QStackedWidget(&window);
    pages->addWidget(new QWidget(pages));
    auto* hiddenPage = new QWidget(pages);
    new QLineEdit(hiddenPage);
    pages->addWidget(hiddenPage);
    grid->addWidget(pages, 3, 0);
    window.show();

    expectControlsNamed(window);
}

// Each window holds one control without a name and a named one beside it.
TEST(AccessibleCheck, NamesTheControlWithoutAName)
{
    {
        QWidget window;
        window.setObjectName(QStringLiteral("frmTest"));
        auto* grid = new QGridLayout(&window);
        auto* arrow = new QToolButton(&window);
        arrow->setObjectName(QStringLiteral("cmdUp"));
        arrow->setArrowType(Qt::UpArrow);
        grid->addWidget(arrow, 0, 0);
        grid->addWidget(new QPushButton(QStringLiteral("&Save"), &window), 0, 1);
        window.show();
        EXPECT_NONFATAL_FAILURE(expectControlsNamed(window),
                                "cmdUp [QToolButton] has no accessible name");
    }
    {
        QWidget window;
        window.setObjectName(QStringLiteral("frmTest"));
        auto* grid = new QGridLayout(&window);
        auto* spin = new QSpinBox(&window);
        spin->setObjectName(QStringLiteral("spnDays"));
        grid->addWidget(spin, 0, 0);
        grid->addWidget(new QPushButton(QStringLiteral("&Save"), &window), 0, 1);
        window.show();
        EXPECT_NONFATAL_FAILURE(expectControlsNamed(window),
                                "spnDays [QSpinBox] has no accessible name");
    }
}

TEST(AccessibleCheck, AValueLabelNamedByItsCaptionFails)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    auto* grid = new QGridLayout(&window);
    grid->addWidget(new QLabel(QStringLiteral("Customers"), &window), 0, 0);
    auto* count = new QLabel(QStringLiteral("2"), &window);
    count->setObjectName(QStringLiteral("lblCount1"));
    count->setAccessibleName(QStringLiteral("Customers"));
    grid->addWidget(count, 0, 1);
    window.show();
    EXPECT_NONFATAL_FAILURE(expectControlsNamed(window),
                            "lblCount1 [QLabel] shows \"2\" but the desktop reads it as "
                            "\"Customers\"");
    EXPECT_EQ(count->text(), "2"); // the check leaves what it showed
}

TEST(AccessibleCheck, AComboNamedOnlyByANameFails)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    auto* grid = new QGridLayout(&window);
    auto* team = new QComboBox(&window);
    team->setObjectName(QStringLiteral("lstTeam"));
    team->addItems({QStringLiteral("North"), QStringLiteral("South")});
    team->setAccessibleName(QStringLiteral("Team"));
    grid->addWidget(team, 0, 0);
    window.show();
    // What the desktop's bus carries for it on Linux: the entry, not the name.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(team);
    EXPECT_EQ(face->text(QAccessible::Name), "North");
    EXPECT_NONFATAL_FAILURE(expectControlsNamed(window),
                            "lstTeam [QComboBox] is read only by its entry \"North\"");

    nameChoice(team, QStringLiteral("Team"));
    EXPECT_EQ(face->text(QAccessible::Description), "Team");
    expectControlsNamed(window);
}

} // namespace
