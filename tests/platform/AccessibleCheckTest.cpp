/*
 * Tests expectControlsNamed, which judges a shown window and raises one nonfatal gtest failure,
 * with a fixed wording, for each control a screen reader or keyboard user could not use. Windows
 * that should pass are built and checked directly. Windows that should fail run either under
 * EXPECT_NONFATAL_FAILURE or through failuresOf, which collects the messages as strings instead of
 * failing the running test. The kGaps table pairs each broken window with its mended form, and the
 * mended forms use the platform helpers (controlLabel, valueCaption, nameCalendarButtons,
 * hideCellsWhileHidden) that the program itself uses. The final test builds each half of each row
 * in a fresh window.
 */
#include "support/AccessibleCheck.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "platform/ClickableLabel.h"
#include "platform/ControlLabel.h"
#include "platform/HiddenViewCells.h"

#include <QAccessible>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Each way the check accepts a name appears at least once in one window: a buddy caption, a
// button's own text, a set accessible name, controlLabel and valueCaption.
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
    // The connection gives the button a press that does something; the row for a picture whose
    // press does nothing shows that an unconnected tool button fails.
    QObject::connect(picture, &QToolButton::clicked, picture, [] {});
    grid->addWidget(picture, 1, 1);
    auto* combo = new QComboBox(&window); // its inner entry is not judged
    combo->setEditable(true);
    // The caption sits in a different grid cell from the combo, yet the window passes, so the tie
    // made by controlLabel counts, not where the two are placed.
    grid->addWidget(controlLabel(QStringLiteral("City"), combo, &window), 6, 0);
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
    // The first page added becomes the current page, so hiddenPage is never the one shown.
    pages->addWidget(new QWidget(pages));
    auto* hiddenPage = new QWidget(pages);
    new QLineEdit(hiddenPage);
    pages->addWidget(hiddenPage);
    grid->addWidget(pages, 3, 0);
    // Shown before the check, because whether a control is visible decides whether it is judged.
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
        // An arrow tool button shows no text, so without an accessible name it has nothing to be
        // read by.
        arrow->setArrowType(Qt::UpArrow);
        QObject::connect(arrow, &QToolButton::clicked, arrow, [] {});
        grid->addWidget(arrow, 0, 0);
        grid->addWidget(new QPushButton(QStringLiteral("&Save"), &window), 0, 1);
        window.show();
        // EXPECT_NONFATAL_FAILURE wants exactly one failure containing the text, so the named Save
        // button beside the arrow must raise none.
        EXPECT_NONFATAL_FAILURE(expectControlsNamed(window),
                                "cmdUp [QToolButton] has no accessible name");
    }
    {
        QWidget window;
        window.setObjectName(QStringLiteral("frmTest"));
        auto* grid = new QGridLayout(&window);
        // Nothing captions the spin box, so only its object name identifies it in the message.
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
    // The count carries its caption's word as its name, so a screen reader would hear the caption
    // instead of the value the label shows.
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
    // The message quotes the current entry, North, the first item added.
    EXPECT_NONFATAL_FAILURE(expectControlsNamed(window),
                            "lstTeam [QComboBox] is read only by its entry \"North\"");

    // A description is read only when asked for: not enough.
    team->setAccessibleDescription(QStringLiteral("Team"));
    // Only the start of the message is matched here, so the entry's quoted text is left out.
    EXPECT_NONFATAL_FAILURE(expectControlsNamed(window),
                            "lstTeam [QComboBox] is read only by its entry");

    // A caption tied to the combo lets the check pass while the name and description stay set.
    QLabel* caption = controlLabel(QStringLiteral("Team"), team, &window);
    grid->addWidget(caption, 0, 1);
    // A child added to a window that is already shown stays hidden until it is shown itself, and a
    // hidden caption would not count.
    caption->show();
    expectControlsNamed(window);
}

// Each gap that keeps a person at a screen reader or the keyboard from a
// control, as a window shows it, and the same window mended.
struct Gap
{
    // Given to SCOPED_TRACE, so a failure names the row it came from.
    const char* what;
    // Builds the row's controls into the window and its layout before the window is shown.
    std::function<void(QWidget&, QVBoxLayout&)> broken;
    std::function<void(QWidget&, QVBoxLayout&)> mended;
    // Part of the expected failure text; the broken window's messages are filtered by it, so it
    // need not be the whole message.
    const char* message;
};

// A read-only box with its own name and text colour; the two colour rows compare pairs of these to
// see whether a difference in colour is also said in words.
QLineEdit* dayBox(const QString& text, const QString& name, const QColor& colour, QWidget& window)
{
    auto* box = new QLineEdit(text, &window);
    box->setReadOnly(true);
    box->setAccessibleName(name);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour);
    box->setPalette(palette);
    return box;
}

// The mended form for both phone rows: named, given a 40 by 40 size so it takes room on screen,
// and connected so its press does something.
QToolButton* phoneButton(QWidget& window)
{
    auto* phone = new QToolButton(&window);
    phone->setAccessibleName(QStringLiteral("Click to Return Calls"));
    phone->setFixedSize(40, 40);
    QObject::connect(phone, &QToolButton::clicked, phone, [] {});
    return phone;
}

// Several broken halves set an object name only so that the message has a name to quote; the
// mended halves leave it out because they raise no message.
const Gap kGaps[] = {
    {"calendar month arrows",
     [](QWidget& w, QVBoxLayout& l) {
         auto* calendar = new QCalendarWidget(&w);
         calendar->setAccessibleName(QStringLiteral("Calendar"));
         l.addWidget(calendar);
     },
     [](QWidget& w, QVBoxLayout& l) {
         auto* calendar = new QCalendarWidget(&w);
         setControlName(calendar, QStringLiteral("Calendar"));
         // The broken half fails on the previous-month arrow, which it finds by Qt's own object
         // name for it; nameCalendarButtons gives the inner buttons names.
         nameCalendarButtons(calendar);
         l.addWidget(calendar);
     },
     "qt_calendar_prevmonth"},
    {"a calendar's grid of days without a name",
     [](QWidget& w, QVBoxLayout& l) {
         auto* calendar = new QCalendarWidget(&w);
         calendar->setObjectName(QStringLiteral("Calender"));
         calendar->setAccessibleName(QStringLiteral("Calendar"));
         nameCalendarButtons(calendar);
         l.addWidget(calendar);
     },
     [](QWidget& w, QVBoxLayout& l) {
         auto* calendar = new QCalendarWidget(&w);
         nameCalendarButtons(calendar);
         // Named by a caption through controlLabel, the grid of days passes; in the broken half
         // the name set directly on the calendar leaves the grid named empty.
         l.addWidget(controlLabel(QStringLiteral("Select Event Dates"), calendar, &w));
         l.addWidget(calendar);
     },
     "the grid of days of Calender [QCalendarWidget] (\"Calendar\") is named \"\""},
    {"colour swatch",
     [](QWidget& w, QVBoxLayout& l) {
         auto* swatch = new QLabel(&w);
         swatch->setObjectName(QStringLiteral("square"));
         // A small coloured box with no text, so nothing but a name can say what it shows.
         swatch->setFixedSize(14, 14);
         swatch->setStyleSheet(QStringLiteral("background: rgb(128, 0, 0);"));
         l.addWidget(swatch);
     },
     [](QWidget& w, QVBoxLayout& l) {
         auto* swatch = new QLabel(&w);
         swatch->setFixedSize(14, 14);
         swatch->setStyleSheet(QStringLiteral("background: rgb(128, 0, 0);"));
         swatch->setAccessibleName(QStringLiteral("Dark red"));
         l.addWidget(swatch);
     },
     "square [QLabel] shows a picture or a colour but has no name"},
    {"a label that asks for a click",
     [](QWidget& w, QVBoxLayout& l) {
         auto* name = new QLabel(QStringLiteral("Ann Lee"), &w);
         name->setObjectName(QStringLiteral("lblName"));
         name->setToolTip(QStringLiteral("Click to Dial"));
         l.addWidget(name);
     },
     [](QWidget& w, QVBoxLayout& l) {
         // ClickableLabel is a control a keyboard can reach, where a plain QLabel with the same
         // tooltip is not.
         auto* name = new ClickableLabel(QStringLiteral("Ann Lee"), &w);
         name->setNamedByCaption(true);
         name->setToolTip(QStringLiteral("Click to Dial"));
         l.addWidget(name);
     },
     "lblName [QLabel] says \"Click to Dial\" but is no button a keyboard can reach"},
    {"a value without a caption",
     [](QWidget& w, QVBoxLayout& l) {
         auto* number = new QLabel(QStringLiteral("407-555-1212"), &w);
         number->setObjectName(QStringLiteral("lblNumber"));
         number->setFrameShape(QFrame::Panel);
         l.addWidget(number);
     },
     [](QWidget& w, QVBoxLayout& l) {
         auto* number = new QLabel(QStringLiteral("407-555-1212"), &w);
         number->setFrameShape(QFrame::Panel);
         // A description is enough, since the message asks for either a caption or a description.
         number->setAccessibleDescription(QStringLiteral("Number"));
         l.addWidget(number);
     },
     "lblNumber [QLabel] shows \"407-555-1212\" with no caption or description"},
    {"a button of no size",
     [](QWidget& w, QVBoxLayout& l) {
         auto* phone = new QToolButton(&w);
         phone->setObjectName(QStringLiteral("Image1"));
         phone->setAccessibleName(QStringLiteral("Click to Return Calls"));
         // Never hidden, so it is reported as showing, yet at 0 by 0 it covers no pixels.
         phone->setFixedSize(0, 0);
         l.addWidget(phone);
     },
     [](QWidget& w, QVBoxLayout& l) { l.addWidget(phoneButton(w)); },
     "Image1 [QToolButton] is reported as showing but has no size"},
    {"a button hidden in its place",
     [](QWidget& w, QVBoxLayout& l) {
         auto* phone = new QToolButton(&w);
         phone->setObjectName(QStringLiteral("Image1"));
         phone->setAccessibleName(QStringLiteral("Click to Return Calls"));
         phone->setFixedSize(40, 40);
         QSizePolicy keep = phone->sizePolicy();
         // Keeps the button's room in the layout after it is hidden; this row expects the same
         // message as the zero-size row.
         keep.setRetainSizeWhenHidden(true);
         phone->setSizePolicy(keep);
         phone->hide();
         l.addWidget(phone);
     },
     [](QWidget& w, QVBoxLayout& l) { l.addWidget(phoneButton(w)); },
     "Image1 [QToolButton] is reported as showing but has no size"},
    {"two buttons of one name",
     [](QWidget& w, QVBoxLayout& l) {
         l.addWidget(new QPushButton(QStringLiteral("Print"), &w));
         // With the mnemonic ampersand dropped, &Print reads as Print, so the two buttons share a
         // name; Print &Now reads differently.
         l.addWidget(new QPushButton(QStringLiteral("&Print"), &w));
     },
     [](QWidget& w, QVBoxLayout& l) {
         l.addWidget(new QPushButton(QStringLiteral("Print"), &w));
         l.addWidget(new QPushButton(QStringLiteral("Print &Now"), &w));
     },
     "share the name \"Print\""},
    {"a button named apart from the words it shows",
     [](QWidget& w, QVBoxLayout& l) {
         auto* logo = new QToolButton(&w);
         logo->setObjectName(QStringLiteral("imgLogo"));
         logo->setText(QStringLiteral("Vorlan Dispatcher"));
         // The name differs from the shown text. The mended half keeps the shown text as the name
         // and moves these words into the description.
         logo->setAccessibleName(QStringLiteral("Click on the LOGO to Reset this Form"));
         QObject::connect(logo, &QToolButton::clicked, logo, [] {});
         l.addWidget(logo);
     },
     [](QWidget& w, QVBoxLayout& l) {
         auto* logo = new QToolButton(&w);
         logo->setText(QStringLiteral("Vorlan Dispatcher"));
         logo->setAccessibleDescription(QStringLiteral("Click on the LOGO to Reset this Form"));
         QObject::connect(logo, &QToolButton::clicked, logo, [] {});
         l.addWidget(logo);
     },
     "imgLogo [QToolButton] shows \"Vorlan Dispatcher\" but is named \"Click on the LOGO"},
    {"a list's box typed into without a name",
     [](QWidget& w, QVBoxLayout& l) {
         auto* city = new QComboBox(&w);
         city->setObjectName(QStringLiteral("cboCity"));
         city->setEditable(true);
         auto* caption = new QLabel(QStringLiteral("City"), &w);
         // A buddy caption names the combo itself but not the box typed into inside it; the mended
         // half, using controlLabel, passes for both.
         caption->setBuddy(city);
         l.addWidget(caption);
         l.addWidget(city);
     },
     [](QWidget& w, QVBoxLayout& l) {
         auto* city = new QComboBox(&w);
         city->setEditable(true);
         l.addWidget(controlLabel(QStringLiteral("City"), city, &w));
         l.addWidget(city);
     },
     "the box typed into of cboCity [QComboBox] has no accessible name"},
    {"a picture read as a button whose press does nothing",
     [](QWidget& w, QVBoxLayout& l) {
         auto* arrow = new QToolButton(&w);
         arrow->setObjectName(QStringLiteral("Image1_2"));
         arrow->setIcon(w.style()->standardIcon(QStyle::SP_ArrowLeft));
         arrow->setAccessibleName(QStringLiteral("Points to the list of Assignments"));
         // Nothing is connected, so a press does nothing; the mended half turns it into a label
         // holding the same picture.
         l.addWidget(arrow);
     },
     [](QWidget& w, QVBoxLayout& l) {
         auto* arrow = new QLabel(&w);
         arrow->setPixmap(w.style()->standardIcon(QStyle::SP_ArrowLeft).pixmap(24, 24));
         arrow->setAccessibleName(QStringLiteral("Points to the list of Assignments"));
         l.addWidget(arrow);
     },
     "Image1_2 [QToolButton] is a button to the desktop but its press does nothing"},
    {"options read as check boxes",
     [](QWidget& w, QVBoxLayout& l) {
         for (const char* caption : {"Slips", "Meetings"}) {
             auto* option = new QRadioButton(QString::fromLatin1(caption), &w);
             option->setObjectName(QStringLiteral("optSearchfor"));
             // With auto-exclusion off, the two act as separate checks; the mended half keeps the
             // default exclusive grouping of radio buttons.
             option->setAutoExclusive(false);
             l.addWidget(option);
         }
     },
     [](QWidget& w, QVBoxLayout& l) {
         for (const char* caption : {"Slips", "Meetings"})
             l.addWidget(new QRadioButton(QString::fromLatin1(caption), &w));
     },
     "optSearchfor [QRadioButton] is an option but the desktop is told it is of another kind"},
    {"a meaning given by colour alone",
     [](QWidget& w, QVBoxLayout& l) {
         // Names that only number the boxes leave the colour's meaning untold; the mended names
         // give the date and the booked hours.
         l.addWidget(dayBox(QStringLiteral("14"), QStringLiteral("Day box 2"), Qt::blue, w));
         l.addWidget(dayBox(QStringLiteral("5"), QStringLiteral("Day box 3"), Qt::red, w));
     },
     [](QWidget& w, QVBoxLayout& l) {
         l.addWidget(dayBox(QStringLiteral("14"), QStringLiteral("14 December"), Qt::blue, w));
         l.addWidget(
             dayBox(QStringLiteral("5 h"), QStringLiteral("5 h booked, 15 December"), Qt::red, w));
     },
     "differ in colour but their names do not say how"},
    {"numbers told apart on screen by colour alone",
     [](QWidget& w, QVBoxLayout& l) {
         // Here the names say it, but the shown texts 14 and 5 differ only in colour; the mended
         // second box shows 5 h.
         l.addWidget(dayBox(QStringLiteral("14"), QStringLiteral("14 December"), Qt::blue, w));
         l.addWidget(dayBox(QStringLiteral("5"), QStringLiteral("15 December: 5 hours booked"),
                            Qt::red, w));
     },
     [](QWidget& w, QVBoxLayout& l) {
         l.addWidget(dayBox(QStringLiteral("14"), QStringLiteral("14 December"), Qt::blue, w));
         l.addWidget(
             dayBox(QStringLiteral("5 h"), QStringLiteral("5 h booked, 15 December"), Qt::red, w));
     },
     "differ in colour but the texts they show do not say how"},
    {"a grid named apart from its caption",
     [](QWidget& w, QVBoxLayout& l) {
         // The label just above the grid counts as its caption, so the grid's name must agree with
         // it.
         l.addWidget(new QLabel(QStringLiteral("Truck 1"), &w));
         auto* grid = new QTableWidget(12, 2, &w);
         grid->setObjectName(QStringLiteral("fgHours_1"));
         grid->setAccessibleName(QStringLiteral("Team 1 Schedule"));
         l.addWidget(grid);
     },
     [](QWidget& w, QVBoxLayout& l) {
         l.addWidget(new QLabel(QStringLiteral("Truck 1"), &w));
         auto* grid = new QTableWidget(12, 2, &w);
         grid->setAccessibleName(QStringLiteral("Truck 1 Schedule"));
         l.addWidget(grid);
     },
     "fgHours_1 [QTableWidget] is named \"Team 1 Schedule\" but the caption above it reads "
     "\"Truck 1\""},
    {"a grid under an empty caption",
     [](QWidget& w, QVBoxLayout& l) {
         l.addWidget(new QLabel(&w));
         auto* grid = new QTableWidget(12, 2, &w);
         grid->setObjectName(QStringLiteral("fgHours_3"));
         grid->setAccessibleName(QStringLiteral("No Team 3"));
         l.addWidget(grid);
     },
     [](QWidget& w, QVBoxLayout& l) {
         auto* caption = new QLabel(&w);
         auto* grid = new QTableWidget(12, 2, &w);
         grid->setAccessibleName(QStringLiteral("No Team 3"));
         l.addWidget(caption);
         l.addWidget(grid);
         hideCellsWhileHidden(grid, grid);
         // Both the empty caption and the grid are hidden, so neither is judged as showing.
         caption->hide();
         grid->hide();
     },
     "fgHours_3 [QTableWidget] is named \"No Team 3\" but the caption above it on screen is "
     "empty"},
    {"a hidden grid whose cells are read as showing",
     [](QWidget& w, QVBoxLayout& l) {
         auto* frame = new QGroupBox(QStringLiteral("Calls List"), &w);
         auto* inside = new QVBoxLayout(frame);
         auto* calls = new QTableWidget(2, 3, frame);
         calls->setObjectName(QStringLiteral("fgCallSummary"));
         calls->setAccessibleName(QStringLiteral("Calls List"));
         inside->addWidget(calls);
         l.addWidget(frame);
         frame->hide();
     },
     [](QWidget& w, QVBoxLayout& l) {
         auto* frame = new QGroupBox(QStringLiteral("Calls List"), &w);
         auto* inside = new QVBoxLayout(frame);
         auto* calls = new QTableWidget(2, 3, frame);
         calls->setAccessibleName(QStringLiteral("Calls List"));
         inside->addWidget(calls);
         l.addWidget(frame);
         frame->hide();
         // The frame is hidden before this call, which is the mended form; without it, the broken
         // half's cells are still read as showing.
         hideCellsWhileHidden(calls, frame);
     },
     "fgCallSummary [QTableWidget] is hidden but"},
};

// What the check says of a shown window, one line per failure.
QStringList failuresOf(QWidget& window)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // While in scope, the reporter catches every failure raised on this thread, so the check's
        // failures become data and the running test does not fail.
        expectControlsNamed(window);
    }
    QStringList out;
    // One entry per failure, in the order they were raised.
    for (int i = 0; i < results.size(); ++i)
        out << QString::fromStdString(results.GetTestPartResult(i).message());
    return out;
}

// For each row, the broken window must raise a failure containing the row's message, and a fresh
// window with the mended form must raise none.
TEST(AccessibleCheck, FailsOnEachGapAndPassesOnTheWindowMended)
{
    for (const Gap& gap : kGaps) {
        SCOPED_TRACE(gap.what);
        {
            QWidget window;
            window.setObjectName(QStringLiteral("frmTest"));
            auto* layout = new QVBoxLayout(&window);
            // Every window holds the same named Save button, so a check that wrongly flagged plain
            // buttons would fail every mended half.
            layout->addWidget(new QPushButton(QStringLiteral("&Save"), &window));
            gap.broken(window, *layout);
            window.show();
            // Runs posted layout requests so sizes are settled before judging; the zero-size and
            // kept-room rows depend on real geometry.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QStringList failures = failuresOf(window);
            // filter keeps the lines that contain the message, so the broken window may raise
            // other failures as well.
            EXPECT_FALSE(failures.filter(QString::fromUtf8(gap.message)).isEmpty())
                << failures.join(QLatin1Char('\n')).toStdString();
        }
        {
            QWidget window;
            window.setObjectName(QStringLiteral("frmTest"));
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(new QPushButton(QStringLiteral("&Save"), &window));
            gap.mended(window, *layout);
            window.show();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            expectControlsNamed(window);
        }
    }
}

} // namespace
