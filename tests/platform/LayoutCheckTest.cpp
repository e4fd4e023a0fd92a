/*
 * Tests the layout checker by building fixed-size windows with controls placed at given
 * rectangles, showing them, and comparing the non-fatal gtest failures it reports with expected
 * texts. failuresOf collects those failures without failing the calling test, so a case can check
 * the whole list. The parameterized cases pair a builder with the expected failure fragments, in
 * order. Each message names the control's kind, its text in quotes and the path of object names
 * from the window. The checker also rejects a window that is not shown, and it can hold a list to
 * a number of visible rows.
 */
#include "support/LayoutCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window of fixed size, its controls placed by hand as the program's
// windows place theirs.
std::unique_ptr<QWidget> window()
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("frmTest"));
    // A fixed 400x300 size means a control placed past x 400 or y 300 is cut off by the window.
    w->setFixedSize(400, 300);
    return w;
}

// Creates a control owned by the parent, names it for the failure messages and sets its rectangle
// directly, with no layout to resize it.
template <class T> T* place(QWidget* parent, const char* name, const QRect& at)
{
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(at);
    return control;
}

// The failures the checker reports for the shown window, as text.
std::vector<std::string> failuresOf(QWidget& shown)
{
    // The checker reports a failure on a window that is not shown, so every window is shown first.
    shown.show();
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // While the reporter is in scope, failures in this thread go into results instead of
        // failing this test.
        expectLayoutClean(shown);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) {
        // Each captured result must be a non-fatal failure, so the checker has to use EXPECT-style
        // checks and keep going after the first fault.
        EXPECT_TRUE(results.GetTestPartResult(i).nonfatally_failed());
        messages.emplace_back(results.GetTestPartResult(i).message());
    }
    return messages;
}

} // namespace

TEST(LayoutCheck, FailsOnAClippedLabel)
{
    auto w = window();
    // A 40-pixel-wide label is too narrow for "Business Name", so the label is cut off.
    place<QLabel>(w.get(), "lblName", QRect(10, 10, 40, 20))
        ->setText(QStringLiteral("Business Name"));
    w->show();
    EXPECT_NONFATAL_FAILURE(expectLayoutClean(*w), "label \"Business Name\" (lblName) is cut off");
}

TEST(LayoutCheck, PassesOnAWindowWhereEverythingFits)
{
    auto w = window();
    // The greater height leaves room for every control stacked by the layout below, so none is
    // squeezed.
    w->setFixedSize(400, 600);
    auto* layout = new QVBoxLayout(w.get());
    auto* caption = new QLabel(QStringLiteral("&Business Name"));
    auto* entry = new QLineEdit(QStringLiteral("Comfort Heating Ltd."));
    // Captions with a mnemonic ampersand are included, so the pass must hold with them.
    caption->setBuddy(entry);
    layout->addWidget(caption);
    layout->addWidget(entry);
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Invoice"), QStringLiteral("Work order")});
    layout->addWidget(combo);
    layout->addWidget(new QCheckBox(QStringLiteral("Print a copy")));
    layout->addWidget(new QRadioButton(QStringLiteral("&Yearly")));
    auto* spin = new QSpinBox;
    spin->setRange(1, 99);
    layout->addWidget(spin);
    auto* wrapped =
        new QLabel(QStringLiteral("A longer note that wraps over more than one line "
                                  "in the window when it is narrow enough to need it."));
    wrapped->setWordWrap(true);
    layout->addWidget(wrapped);
    auto* group = new QGroupBox(QStringLiteral("Options"));
    (new QVBoxLayout(group))->addWidget(new QPushButton(QStringLiteral("&Save")));
    layout->addWidget(group);
    auto* table = new QTableWidget(2, 2);
    // A cell widget is the grid's business, whatever its size.
    table->setCellWidget(0, 0, new QLabel(QStringLiteral("A caption far wider than any cell")));
    layout->addWidget(table);

    // Comparing against an empty vector prints every unexpected failure if the check fails.
    EXPECT_EQ(failuresOf(*w), std::vector<std::string>{});
}

namespace {

// One faulty window: a name used in the test output, a builder that places controls on the window,
// and the texts expected in the failures.
struct Fault
{
    const char* name;
    std::function<void(QWidget*)> build;
    std::vector<const char*> expected; // one text per failure, in order
};

// Lets gtest print a case by its name.
void PrintTo(const Fault& f, std::ostream* os)
{
    *os << f.name;
}

class LayoutFault : public ::testing::TestWithParam<Fault>
{
};

} // namespace

TEST_P(LayoutFault, IsReportedByName)
{
    const Fault& fault = GetParam();
    auto w = window();
    fault.build(w.get());
    const std::vector<std::string> failures = failuresOf(*w);
    // The assertion stops the test on a count mismatch, so the loop below never indexes past
    // either vector.
    ASSERT_EQ(failures.size(), fault.expected.size()) << ::testing::PrintToString(failures);
    for (size_t i = 0; i < failures.size(); ++i)
        EXPECT_NE(failures[i].find(fault.expected[i]), std::string::npos)
            << failures[i] << "\ndoes not contain " << fault.expected[i];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutFault,
    ::testing::Values(
        Fault{"ButtonCaption",
              [](QWidget* w) {
                  place<QPushButton>(w, "cmdSave", QRect(10, 10, 30, 25))
                      ->setText(QStringLiteral("Save All"));
              },
              {"button \"Save All\" (cmdSave) is cut off"}},
        Fault{"CheckBoxCaption",
              [](QWidget* w) {
                  place<QCheckBox>(w, "chkCopy", QRect(10, 10, 50, 20))
                      ->setText(QStringLiteral("Print a second copy"));
              },
              {"check box \"Print a second copy\" (chkCopy) is cut off"}},
        Fault{"OptionTooLow",
              [](QWidget* w) {
                  place<QRadioButton>(w, "optYearly", QRect(10, 10, 150, 6))
                      ->setText(QStringLiteral("Yearly"));
              },
              {"option \"Yearly\" (optYearly) is cut off"}},
        Fault{"EntryText",
              [](QWidget* w) {
                  place<QLineEdit>(w, "txtBusiness", QRect(10, 10, 60, 24))
                      ->setText(QStringLiteral("Comfort Heating and Cooling Ltd."));
              },
              {"entry \"Comfort Heating and Cooling Ltd.\" (txtBusiness) is cut off"}},
        Fault{"EntryTooLow",
              [](QWidget* w) { place<QLineEdit>(w, "txtZip", QRect(10, 10, 100, 8)); },
              {"entry (txtZip) is cut off"}},
        Fault{"ComboText",
              [](QWidget* w) {
                  place<QComboBox>(w, "cboForm", QRect(10, 10, 50, 24))
                      ->addItem(QStringLiteral("Service invoice with prices"));
              },
              {"combo box \"Service invoice with prices\" (cboForm) is cut off"}},
        Fault{"SpinBoxNumber",
              [](QWidget* w) {
                  // At 30 pixels wide, the box cannot show the seven digits of its value.
                  auto* spin = place<QSpinBox>(w, "spnCopies", QRect(10, 10, 30, 24));
                  spin->setRange(0, 1000000);
                  spin->setValue(1000000);
              },
              {"entry \"1000000\""}},
        Fault{"WrappedLabelTooLow",
              [](QWidget* w) {
                  // At 100 pixels wide, the text wraps onto more lines than 20 pixels hold.
                  auto* label = place<QLabel>(w, "lblNote", QRect(10, 10, 100, 20));
                  label->setWordWrap(true);
                  label->setText(QStringLiteral("A note long enough to wrap over several lines"));
              },
              {"(lblNote) is cut off: its text needs 46x"}},
        Fault{"LabelCutByItsFrame",
              [](QWidget* w) {
                  auto* frame = place<QFrame>(w, "fraAddress", QRect(10, 10, 60, 40));
                  // The label runs from x 5 to 205 inside a 60-pixel frame, and the message names
                  // it by its frame and its own name.
                  place<QLabel>(frame, "lblCity", QRect(5, 5, 200, 20))
                      ->setText(QStringLiteral("City, State and Zip"));
              },
              {"label \"City, State and Zip\" (fraAddress/lblCity) is cut off by its container"}},
        Fault{"ButtonCutByTheWindow",
              [](QWidget* w) {
                  // The button spans x 370 to 450 in a 400-pixel window.
                  place<QPushButton>(w, "cmdExit", QRect(370, 10, 80, 25))
                      ->setText(QStringLiteral("Exit"));
              },
              {"button \"Exit\" (cmdExit) is cut off by its container"}},
        Fault{"GroupBoxTitle",
              [](QWidget* w) {
                  place<QGroupBox>(w, "fraPrint", QRect(10, 10, 40, 60))
                      ->setTitle(QStringLiteral("Printing of invoices"));
              },
              {"group box \"Printing of invoices\" (fraPrint) is cut off"}},
        Fault{
            "TwoLabelsOnTopOfEachOther",
            [](QWidget* w) {
                place<QLabel>(w, "lblOne", QRect(10, 10, 100, 20))->setText(QStringLiteral("One"));
                // The labels overlap in the rectangle from (50,15) to (110,30).
                place<QLabel>(w, "lblTwo", QRect(50, 15, 100, 20))->setText(QStringLiteral("Two"));
            },
            {"label \"One\" (lblOne) and label \"Two\" (lblTwo) cover each other"}},
        Fault{"EntryUnderAButtonInAnotherFrame",
              [](QWidget* w) {
                  auto* left = place<QFrame>(w, "fraLeft", QRect(0, 0, 200, 100));
                  auto* right = place<QFrame>(w, "fraRight", QRect(150, 0, 200, 100));
                  // In window coordinates, the entry spans x 10 to 190 and the button x 160 to
                  // 240, so they overlap across different frames. The frames also overlap, but
                  // only the two controls are reported.
                  place<QLineEdit>(left, "txtName", QRect(10, 10, 180, 24));
                  place<QPushButton>(right, "cmdFind", QRect(10, 10, 80, 24))
                      ->setText(QStringLiteral("Find"));
              },
              {"entry (fraLeft/txtName) and button \"Find\" (fraRight/cmdFind) cover each other"}},
        Fault{"CaptionOnAPicture",
              [](QWidget* w) {
                  QPixmap picture(100, 100);
                  picture.fill(Qt::blue);
                  // A label showing a pixmap is reported as a picture, and text placed on it still
                  // counts as an overlap.
                  place<QLabel>(w, "imgLogo", QRect(10, 10, 100, 100))->setPixmap(picture);
                  place<QLabel>(w, "lblVersion", QRect(20, 20, 80, 20))
                      ->setText(QStringLiteral("Version"));
              },
              {"picture (imgLogo) and label \"Version\" (lblVersion) cover each other"}},
        Fault{"HiddenControlsAreNotLookedAt",
              [](QWidget* w) {
                  auto* label = place<QLabel>(w, "lblHidden", QRect(10, 10, 10, 10));
                  label->setText(QStringLiteral("Not shown at all"));
                  label->hide();
                  auto* panel = place<QFrame>(w, "fraHidden", QRect(0, 0, 400, 300));
                  place<QPushButton>(panel, "cmdHidden", QRect(10, 10, 10, 10))
                      ->setText(QStringLiteral("Hidden with its panel"));
                  // The expected list is empty, because a hidden control and everything in a
                  // hidden panel are skipped.
                  panel->hide();
              },
              {}},
        Fault{"ScrolledContentIsJudgedByItsOwnSize",
              [](QWidget* w) {
                  auto* area = place<QScrollArea>(w, "scrList", QRect(10, 10, 150, 100));
                  auto* content = new QWidget;
                  // The content is 600x400 in a 150x100 area, so most of it is out of view.
                  content->resize(600, 400);
                  auto* far = new QLabel(QStringLiteral("Far to the right"), content);
                  far->setGeometry(400, 300, 150, 20);
                  auto* clipped = new QLabel(QStringLiteral("Half of it shows"), content);
                  clipped->setObjectName(QStringLiteral("lblHalf"));
                  // The far label and this half-visible label are not reported, since scrolled
                  // content is judged by its own size, not by the viewport.
                  clipped->setGeometry(100, 10, 150, 20);
                  auto* small = new QLabel(QStringLiteral("Too long for its own box"), content);
                  small->setObjectName(QStringLiteral("lblSmall"));
                  // A 30-pixel-wide box is too small for its text, so this label is reported. Its
                  // path skips the viewport and starts at scrList.
                  small->setGeometry(10, 50, 30, 20);
                  area->setWidget(content);
              },
              {"label \"Too long for its own box\" (scrList/lblSmall) is cut off"}},
        Fault{"ColumnCaptionWiderThanItsColumn",
              [](QWidget* w) {
                  auto* calls = place<QTableWidget>(w, "fgSummary", QRect(10, 10, 380, 200));
                  calls->setColumnCount(2);
                  calls->setHorizontalHeaderLabels(
                      {QStringLiteral("Date"), QStringLiteral("Account Name")});
                  // At 30 pixels, column 1 cannot show its caption.
                  calls->setColumnWidth(1, 30);
              },
              {"list (fgSummary) cuts the caption \"Account Name\" of its column 1"}},
        Fault{"RowCaptionWiderThanTheRowCaptions",
              [](QWidget* w) {
                  auto* hours = place<QTableWidget>(w, "fgHours", QRect(10, 10, 380, 200));
                  hours->setColumnCount(1);
                  hours->setRowCount(3);
                  hours->setVerticalHeaderLabels({QStringLiteral("7 AM"),
                                                  QStringLiteral("Eight o'clock in the morning"),
                                                  QStringLiteral("9 AM")});
                  // A 40-pixel header cannot show the caption of row 1.
                  hours->verticalHeader()->setFixedWidth(40);
              },
              {"list (fgHours) cuts the caption \"Eight o'clock in the morning\" of its row 1"}},
        Fault{"PictureLargerThanItsLabel",
              [](QWidget* w) {
                  QPixmap picture(60, 60);
                  picture.fill(Qt::blue);
                  // The pixmap is 60 high, but the label is 30 high.
                  place<QLabel>(w, "imgLogo", QRect(10, 10, 60, 30))->setPixmap(picture);
              },
              {"picture (imgLogo) is cut off: the picture is 60x60"}},
        Fault{"PictureCutByItsFrame",
              [](QWidget* w) {
                  auto* frame = place<QFrame>(w, "fraFeed", QRect(10, 10, 60, 40));
                  QPixmap picture(24, 24);
                  picture.fill(Qt::blue);
                  // The label starts at y 30 in a 40-pixel-high frame, so only 24x10 of it shows.
                  place<QLabel>(frame, "imgArrow", QRect(0, 30, 24, 24))->setPixmap(picture);
              },
              {"picture (fraFeed/imgArrow) is cut off by its container: 24x10"}},
        Fault{"ShapeCutByItsSheet",
              [](QWidget* w) {
                  auto* sheet = place<QWidget>(w, "picSheet", QRect(10, 10, 180, 193));
                  // The shape ends at y 195 in a 193-pixel sheet, leaving 193 - 138 = 55 rows
                  // visible, hence 180x55.
                  auto* stub = place<QFrame>(sheet, "shpStub", QRect(0, 138, 180, 57));
                  stub->setFrameShape(QFrame::Box);
                  // A bare panel without a frame is a container, not a drawing.
                  place<QFrame>(sheet, "fraPanel", QRect(0, 150, 180, 100));
              },
              {"QFrame (picSheet/shpStub) is cut off by its container: 180x55"}},
        Fault{"AListOfOneAndAHalfRows",
              [](QWidget* w) {
                  // 85 pixels leave room for the header and only part of four rows, so the list is
                  // reported. Only the start of the message is matched.
                  auto* calls = place<QTableWidget>(w, "fgCalls", QRect(10, 10, 300, 85));
                  calls->setColumnCount(3);
                  calls->setRowCount(4);
              },
              {"list (fgCalls) shows"}}));

// A list held to the rows a window promises: four rows asked, three shown.
TEST(LayoutCheck, AListIsCheckedAgainstTheRowsAsked)
{
    auto w = window();
    auto* phones = place<QListWidget>(w.get(), "lstPhones", QRect(10, 10, 200, 10));
    phones->addItems({QStringLiteral("555-0101"), QStringLiteral("555-0102")});
    // The height allows exactly three rows of the first row's height, plus the frame at the top
    // and bottom.
    const int row = phones->sizeHintForRow(0);
    phones->setFixedHeight(3 * row + 2 * phones->frameWidth());
    w->show();
    expectListShowsRows(*phones, 3);
    // The list has only two items, so the count comes from the height, not from the items.
    EXPECT_NONFATAL_FAILURE(expectListShowsRows(*phones, 4), "shows 3 rows");
}

TEST(LayoutCheck, AWindowNotShownIsAFailure)
{
    auto w = window();
    // No show call, so the checker refuses the window.
    EXPECT_NONFATAL_FAILURE(expectLayoutClean(*w), "only on a shown window");
}
