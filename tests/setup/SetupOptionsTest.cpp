/*
 * Exercises the setup form's option pages through simulated user input: work days, printing, slip
 * numbering and the company logo. Each test opens the form through the OptionsSetup fixture,
 * drives its controls through UserInput, and answers dialogs queued beforehand on dialogs(). It
 * then checks the program's configuration, its variables, the files written under the fixture's
 * folder and the calls recorded by printer(). Dialog answers and expected messages must be queued
 * before the click that raises them.
 */
#include "SetupFixture.h"
#include "support/Screenshots.h"

#include "foundation/ConfigFiles.h"
#include "foundation/PrintSettingsFiles.h"
#include "platform/QtDialogs.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"
#include "support/UserInput.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

using namespace DarivadiradUniqueRoutines;

namespace {

class OptionsSetup : public SetupFixture
{
protected:
    // Opens the form and switches to the given main tab. A non-negative sub also selects that
    // inner page, and the default of -1 leaves the inner page as it is.
    frmSetup& openOn(frmSetup::Tab tab, int sub = -1)
    {
        frmSetup& form = open();
        EXPECT_TRUE(UserInput::clickTab(form.tabSetup, tab));
        if (sub >= 0) {
            EXPECT_TRUE(UserInput::clickTab(form.tabSub, sub));
        }
        return form;
    }

    // A small picture: blue with a red block, wider than high.
    QString writePicture(const QString& name, int width = 80, int height = 40)
    {
        // With the default 80x40 size, the red block covers 40x20 pixels starting at (20,10), a
        // quarter inset on each side.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 200));
        QPainter painter(&image);
        painter.fillRect(width / 4, height / 4, width / 2, height / 2, QColor(220, 0, 0));
        painter.end();
        // The picture is saved in the fixture's folder as a PNG, and its full path is returned so
        // tests can hand it to the open dialog.
        const QString file = path(name);
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }

    void find(frmSetup& form, const QString& file)
    {
        // The queued file name answers the open dialog that the Find button (cmdLogo[0]) raises,
        // so queueing must come before the click.
        dialogs().queueOpen(file);
        EXPECT_TRUE(UserInput::click(form.cmdLogo[0]));
    }

    // A label counts as showing a logo only while it holds a non-null pixmap.
    static bool showsPicture(const QLabel* label) { return !label->pixmap().isNull(); }
};

// ---------------------------------------------------------------------------
// Work days

struct WorkDayCase
{
    const char* name;
    // A pointer to the frmSetup radio button this case clicks, applied to the form with .* in the
    // test.
    QRadioButton* frmSetup::*option;
    // Zero means the case leaves the start hour alone; the test then expects the hour it set
    // beforehand to survive.
    int startHour;
    // Zero likewise means the work-week group is untouched.
    int workWeek;
};

// Lets GoogleTest print the case by its name instead of raw bytes.
void PrintTo(const WorkDayCase& c, std::ostream* os)
{
    *os << c.name;
}

class WorkDayOption : public OptionsSetup, public ::testing::WithParamInterface<WorkDayCase>
{
};

TEST_P(WorkDayOption, TakesEffectAtOnceAndIsSavedWithTheSettings)
{
    const WorkDayCase& c = GetParam();
    frmSetup& form = openOn(frmSetup::TabOperations, frmSetup::SubWorkDays);
    // From the other end of each group, so every click is a change.
    program().vars().gStartHour = c.startHour == 7 ? 8 : 7;
    program().vars().gWorkWeek = c.workWeek == 7 ? 5 : 7;
    const int otherHour = program().vars().gStartHour;
    const int otherWeek = program().vars().gWorkWeek;

    EXPECT_TRUE(UserInput::click(form.*(c.option)));
    EXPECT_TRUE((form.*(c.option))->isChecked());
    // A case that targets only the other group expects this value to stay as set above, which
    // shows the click touched just its own group.
    EXPECT_EQ(program().vars().gStartHour, c.startHour ? c.startHour : otherHour);
    EXPECT_EQ(program().vars().gWorkWeek, c.workWeek ? c.workWeek : otherWeek);

    // After saving, reloading and hiding, the check goes through the earlier form reference once
    // open() has shown the form again.
    ASSERT_TRUE(SaveSettings(program()));
    LoadSettings(program());
    form.Hide();
    open();
    EXPECT_TRUE((form.*(c.option))->isChecked()) << "shown again from the settings file";
}

// The name lambda turns each case name into the test's suffix, so names must stay unique and use
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Options, WorkDayOption,
                         ::testing::Values(WorkDayCase{"SevenAm", &frmSetup::ck7, 7, 0},
                                           WorkDayCase{"EightAm", &frmSetup::ck8, 8, 0},
                                           WorkDayCase{"MondayToFriday", &frmSetup::optMF, 0, 5},
                                           WorkDayCase{"MondayToSaturday", &frmSetup::optMS, 0, 61},
                                           WorkDayCase{"SundayToFriday", &frmSetup::optSF, 0, 62},
                                           WorkDayCase{"SundayToSaturday", &frmSetup::optSS, 0, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsSetup, StoredSettingsChooseTheOptions)
{
    // The first two lines, 7 and 62, are the start hour and work-week values that the SevenAm and
    // SundayToFriday cases above produce, which is why ck7 and optSF come up checked.
    put(QStringLiteral("/VorlanDispatcherSettings.txt"),
        "7\r\n62\r\n#TRUE#\r\n#FALSE#\r\n0\r\n#FALSE#\r\n#FALSE#\r\n1\r\n0\r\n");
    LoadSettings(program());
    frmSetup& form = openOn(frmSetup::TabOperations, frmSetup::SubWorkDays);
    EXPECT_TRUE(form.ck7->isChecked());
    EXPECT_FALSE(form.ck8->isChecked());
    EXPECT_TRUE(form.optSF->isChecked());
    EXPECT_FALSE(form.ckPrompts->isChecked());
    EXPECT_FALSE(form.ckColor->isChecked());
    EXPECT_FALSE(form.ckSize->isChecked());
    // An unticked size box reads "A4 Size"; ticking it switches the label, as the printing test
    // below shows.
    EXPECT_EQ(form.ckSize->text(), QStringLiteral("A4 Size"));
}

// ---------------------------------------------------------------------------
// Printing

TEST_F(OptionsSetup, ColourAndFontChoicesGoToTheConfigurationAndPrintColors)
{
    LoadPrintColors(program());
    frmSetup& form = openOn(frmSetup::TabOperations, frmSetup::SubPrinting);
    EXPECT_EQ(form.lblFont->text(), QStringLiteral("Arial"));

    // Colours are queued as integers; 255 must appear as #ff0000 in the swatch's style sheet.
    dialogs().queueColor(255); // red
    EXPECT_TRUE(UserInput::click(form.cmdChange[1]));
    dialogs().queueColor(0x00FF00); // green
    EXPECT_TRUE(UserInput::click(form.cmdChange[2]));
    FontChoice courier;
    courier.name = QStringLiteral("Courier New");
    dialogs().queueFont(courier);
    EXPECT_TRUE(UserInput::click(form.cmdChange[3]));

    const Configuration& config = program().config();
    EXPECT_EQ(config.txtBorders, 255u);
    EXPECT_EQ(config.txtData, 0x00FF00u);
    EXPECT_EQ(config.lblFont, QStringLiteral("Courier New"));
    EXPECT_EQ(form.lblFont->text(), QStringLiteral("Courier New"));
    EXPECT_TRUE(form.txtBorders->styleSheet().contains(QStringLiteral("#ff0000")))
        << form.txtBorders->styleSheet().toStdString();
    EXPECT_TRUE(form.txtData->styleSheet().contains(QStringLiteral("#00ff00")));

    // Cancelled dialogs leave everything as it was; the font dialog opens on
    // the printer font in use.
    dialogs().queueColor(std::nullopt);
    EXPECT_TRUE(UserInput::click(form.cmdChange[1]));
    dialogs().queueFont(std::nullopt);
    EXPECT_TRUE(UserInput::click(form.cmdChange[3]));
    // The font dialog opens on the font chosen just before, not on the one loaded from the file.
    EXPECT_EQ(dialogs().lastFontInitial().name, QStringLiteral("Courier New"));
    EXPECT_EQ(config.txtBorders, 255u);
    EXPECT_EQ(config.lblFont, QStringLiteral("Courier New"));

    ASSERT_TRUE(SavePrintColors(program()));
    // The green value 0x00FF00 is written in decimal as 65280. Lines end in CRLF and the font name
    // is quoted.
    EXPECT_EQ(get(QStringLiteral("/PrintColors.txt")),
              "255\r\n65280\r\n\"Courier New\"\r\n#TRUE#\r\n3\r\n");
    // Saving also copies the border colour into gPrintColor.
    EXPECT_EQ(program().vars().gPrintColor, 255u);
}

TEST_F(OptionsSetup, PrintingTicksAndCopies)
{
    frmSetup& form = openOn(frmSetup::TabOperations, frmSetup::SubPrinting);
    EXPECT_TRUE(UserInput::click(form.ckColor));
    // The config fields hold 0 after the first click on each tick box.
    EXPECT_EQ(program().config().ckColor, 0);
    EXPECT_TRUE(UserInput::click(form.ckSize));
    EXPECT_EQ(program().config().ckSize, 0);
    EXPECT_EQ(form.ckSize->text(), QStringLiteral("A4 Size"));
    EXPECT_TRUE(UserInput::click(form.ckSize));
    EXPECT_EQ(form.ckSize->text(), QStringLiteral("USA Letter Size"));

    // The copies box starts at 3 before anything is typed.
    EXPECT_EQ(form.cboCopies->currentText(), QStringLiteral("3"));
    // Selecting all first makes the typed "2" replace the box's text instead of adding to it.
    form.cboCopies->lineEdit()->selectAll();
    UserInput::type(form.cboCopies->lineEdit(), QStringLiteral("2"));
    EXPECT_EQ(program().vars().gPrintCopies, 2);
    EXPECT_EQ(program().config().cboCopies, QStringLiteral("2"));
    // An empty box keeps the stored count.
    UserInput::pressKey(form.cboCopies->lineEdit(), Qt::Key_Backspace);
    // Backspace on the single digit leaves the box empty; the config mirrors the empty text while
    // gPrintCopies keeps its last number.
    EXPECT_EQ(program().config().cboCopies, QString());
    EXPECT_EQ(program().vars().gPrintCopies, 2);
    // Showing the settings again shows what the user left there.
    form.showOptionPages();
    EXPECT_EQ(program().vars().gPrintCopies, 2);
}

// ---------------------------------------------------------------------------
// Scheduling

TEST_F(OptionsSetup, ContinuousNumbersShowTheNextNumberAndItsButtons)
{
    // Set before the form opens, yet the field shows 1000 below, since no SlipNo.txt exists.
    program().vars().gSlipSeq = 4711;
    frmSetup& form = openOn(frmSetup::TabOperations, frmSetup::SubScheduling);
    // The slip-number frame is hidden until the continuous-numbers box is ticked, and hidden again
    // when it is unticked.
    EXPECT_FALSE(form.fraSlipNo->isVisible());
    EXPECT_TRUE(UserInput::click(form.ckSlipStyle));
    EXPECT_TRUE(form.fraSlipNo->isVisible());
    EXPECT_EQ(form.txtNextSlip->text(), QStringLiteral("1000")) << "no SlipNo.txt yet";

    form.txtNextSlip->setText(QStringLiteral("2500"));
    // Button 0 empties the field and its config copy, then puts focus in the field for typing.
    EXPECT_TRUE(UserInput::click(form.cmdServiceSlip[0]));
    EXPECT_EQ(form.txtNextSlip->text(), QString());
    EXPECT_EQ(program().config().txtNextSlip, QString());
    EXPECT_TRUE(UserInput::hasFocus(&form, form.txtNextSlip));
    // Button 1 stores 1000 in the config without reading the field.
    EXPECT_TRUE(UserInput::click(form.cmdServiceSlip[1]));
    EXPECT_EQ(program().config().txtNextSlip, QStringLiteral("1000"));
    EXPECT_TRUE(UserInput::click(form.cmdServiceSlip[2]));
    EXPECT_EQ(form.txtNextSlip->text(), QStringLiteral("1000")) << "gSlipSeq as last loaded";

    EXPECT_TRUE(UserInput::click(form.ckSlipStyle));
    EXPECT_FALSE(form.fraSlipNo->isVisible());
}

struct NextSlipCase
{
    const char* name;
    QString typed;
    // An empty array doubles as the marker that the typed text must be refused.
    QByteArray stored; // SlipNo.txt afterwards; empty when refused
};

void PrintTo(const NextSlipCase& c, std::ostream* os)
{
    *os << c.name;
}

class NextSlipNumber : public OptionsSetup, public ::testing::WithParamInterface<NextSlipCase>
{
};

TEST_P(NextSlipNumber, IsStoredByTheSaveOrRefused)
{
    const NextSlipCase& c = GetParam();
    frmSetup& form = openOn(frmSetup::TabOperations, frmSetup::SubScheduling);
    // The form gets a business, a team and a problem before Quit, then returns to Operations to
    // tick continuous numbers.
    fillBusiness(form);
    addTeam(form, QStringLiteral("Truck 1"));
    addProblem(form, QStringLiteral("No heat"));
    EXPECT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabOperations));
    EXPECT_TRUE(UserInput::click(form.ckSlipStyle));
    form.txtNextSlip->setText(c.typed);

    // For a refused number the error message is queued before Quit, and the form must then stay
    // open with no SlipNo.txt written.
    if (c.stored.isEmpty())
        dialogs().expectMessage(MsgResult::OK, QStringLiteral("The Slip Number MUST be Numeric"));
    EXPECT_TRUE(UserInput::click(form.cmdQuit));
    settle();
    if (c.stored.isEmpty()) {
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(isFile(QStringLiteral("/SlipNo.txt")));
    } else {
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(get(QStringLiteral("/SlipNo.txt")), c.stored);
    }
}

// The accepted range runs from 1 to 2147483647, the largest signed 32-bit value; 2147483648, 0, -5
// and letters are refused. "12.5" is accepted and stored as 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextSlipNumber,
    ::testing::Values(NextSlipCase{"Thousand", QStringLiteral("1000"), "1000\r\n"},
                      NextSlipCase{"FractionRounded", QStringLiteral("12.5"), "12\r\n"},
                      NextSlipCase{"Above16Bits", QStringLiteral("40000"), "40000\r\n"},
                      NextSlipCase{"Largest", QStringLiteral("2147483647"), "2147483647\r\n"},
                      NextSlipCase{"Above32Bits", QStringLiteral("2147483648"), {}},
                      NextSlipCase{"Zero", QStringLiteral("0"), {}},
                      NextSlipCase{"Negative", QStringLiteral("-5"), {}},
                      NextSlipCase{"Letters", QStringLiteral("ABC"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Logo

TEST_F(OptionsSetup, FindOffersTheLoadablePictureFormats)
{
    frmSetup& form = openOn(frmSetup::TabLogo);
    // Cancelling the open dialog still records the filter it was offered.
    dialogs().queueOpen(std::nullopt);
    EXPECT_TRUE(UserInput::click(form.cmdLogo[0]));
    const QString filter = QtDialogs::toQtFilter(dialogs().lastOpenFilter());
    const QStringList kinds = filter.split(QStringLiteral(";;"));
    ASSERT_EQ(kinds.size(), 2) << filter.toStdString();
    ASSERT_TRUE(kinds[0].startsWith(QStringLiteral("Pictures (")) && kinds[0].endsWith(')'));
    // mid(10) drops the ten characters of "Pictures (" and chopped(1) drops the closing
    // parenthesis, leaving space-separated patterns.
    const QStringList patterns = kinds[0].mid(10).chopped(1).split(QLatin1Char(' '));
    for (const char* ext : {"bmp", "ico", "cur", "jpg", "jpeg", "gif", "png"})
        EXPECT_TRUE(patterns.contains(QStringLiteral("*.") + QString::fromLatin1(ext)))
            << ext << " in " << filter.toStdString();
    // The second entry must be the catch-all filter, so any file can be picked.
    EXPECT_EQ(kinds[1], QStringLiteral("All (*)"));
    // Cancelled: nothing changes.
    EXPECT_FALSE(showsPicture(form.Image2));
    EXPECT_FALSE(form.cmdLogo[1]->isEnabled());
    EXPECT_TRUE(dialogs().messages().empty());
}

TEST_F(OptionsSetup, FindThenStoreKeepsTheLogoAndItsSize)
{
    frmSetup& form = openOn(frmSetup::TabLogo);
    // Store stays disabled until Find has loaded a picture, and after a successful Store it is
    // disabled again.
    EXPECT_FALSE(form.cmdLogo[1]->isEnabled()) << "Store waits for Find";
    const QString file = writePicture(QStringLiteral("logo.png"));
    find(form, file);
    EXPECT_TRUE(dialogs().messages().empty());
    EXPECT_TRUE(showsPicture(form.Image2));
    EXPECT_TRUE(showsPicture(form.Image3));
    EXPECT_TRUE(program().config().logoLoaded);
    EXPECT_TRUE(form.cmdLogo[1]->isEnabled());
    EXPECT_FALSE(isFile(QStringLiteral("/CompanyLogo.txt"))) << "written by Store only";

    // One up click on the width spinner takes the width from 1440 to 1490 twips, giving
    // "1490,1440" (width first) in LogoSettings.txt.
    EXPECT_TRUE(UserInput::click(form.UpDown3->upButton()));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Your Logo has been Stored"));
    EXPECT_TRUE(UserInput::click(form.cmdLogo[1]));
    checkScriptUsed();
    // The logo's path is written wrapped in double quotes, one per line with CRLF.
    EXPECT_EQ(get(QStringLiteral("/CompanyLogo.txt")), "\"" + file.toUtf8() + "\"\r\n");
    EXPECT_EQ(get(QStringLiteral("/LogoSettings.txt")), "1490,1440\r\n");
    EXPECT_FALSE(form.cmdLogo[1]->isEnabled());
    EXPECT_TRUE(showsPicture(form.Image2));
}

TEST_F(OptionsSetup, StoreReportsAFailedWriteInsteadOfSuccess)
{
    frmSetup& form = openOn(frmSetup::TabLogo);
    find(form, writePicture(QStringLiteral("logo.png")));
    // A folder where LogoSettings.txt belongs cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("LogoSettings.txt"))));
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("LogoSettings.txt"));
    EXPECT_TRUE(UserInput::click(form.cmdLogo[1]));
    checkScriptUsed();
    // After the failed write the Store button stays enabled.
    EXPECT_TRUE(form.cmdLogo[1]->isEnabled()) << "Store can be tried again";
}

TEST_F(OptionsSetup, FindRefusesWhatItCannotUseAndChangesNothing)
{
    frmSetup& form = openOn(frmSetup::TabLogo);
    // The file has a picture extension but text contents, so loading it must fail.
    put(QStringLiteral("/notes.png"), "this is not a picture\r\n");
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("could not be loaded as a picture"));
    find(form, path(QStringLiteral("notes.png")));
    checkScriptUsed();

    const QString quoted = writePicture(QStringLiteral("my \"best\" logo.png"));
    // The stored path is wrapped in double quotes, so a quote inside it cannot be written.
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("double quote"));
    find(form, quoted);
    checkScriptUsed();

    // Stored as "?" the path would name no picture at the next start.
    const QString foreign = writePicture(QStringLiteral("Łódź logo.png"));
    dialogs().expectMessage(MsgResult::OK,
                            QStringLiteral("a character the program's files cannot hold"));
    find(form, foreign);
    checkScriptUsed();

    // None of the three refused files may leave a picture, an enabled Store button or a stored
    // path behind.
    EXPECT_FALSE(program().config().logoLoaded);
    EXPECT_FALSE(showsPicture(form.Image2));
    EXPECT_FALSE(form.cmdLogo[1]->isEnabled());
    EXPECT_FALSE(isFile(QStringLiteral("/CompanyLogo.txt")));
}

TEST_F(OptionsSetup, ClearAsksThenDeletesTheLogoButKeepsItsSize)
{
    const QString file = writePicture(QStringLiteral("logo.png"));
    frmSetup& form = openOn(frmSetup::TabLogo);
    find(form, file);
    // On the height spinner, up makes the logo shorter: 1440 becomes 1390.
    EXPECT_TRUE(UserInput::click(form.UpDown2->upButton())); // 1390 high
    dialogs().expectMessage(MsgResult::OK, QStringLiteral("Your Logo has been Stored"));
    EXPECT_TRUE(UserInput::click(form.cmdLogo[1]));

    // The delete question appears twice: answering No keeps the picture, then Yes removes both
    // previews and CompanyLogo.txt.
    dialogs().expectMessage(MsgResult::No, QStringLiteral("This will Delete your Company Logo"));
    EXPECT_TRUE(UserInput::click(form.cmdLogo[2]));
    EXPECT_EQ(dialogs().lastMessage().title, QStringLiteral("Delete Logo"));
    EXPECT_TRUE(showsPicture(form.Image2));

    dialogs().expectMessage(MsgResult::Yes, QStringLiteral("This will Delete your Company Logo"));
    EXPECT_TRUE(UserInput::click(form.cmdLogo[2]));
    EXPECT_FALSE(showsPicture(form.Image2));
    EXPECT_FALSE(showsPicture(form.Image3));
    EXPECT_FALSE(isFile(QStringLiteral("/CompanyLogo.txt")));
    // The size survives the delete, 1440 wide and 1390 high.
    EXPECT_EQ(get(QStringLiteral("/LogoSettings.txt")), "1440,1390\r\n");

    // The next logo gets the same printed size.
    find(form, writePicture(QStringLiteral("other.png"), 30, 30));
    // The new 30x30 picture takes the stored printed size, not one worked out from its own pixels.
    EXPECT_EQ(program().config().logoWidth, 1440);
    EXPECT_EQ(program().config().logoHeight, 1390);
}

struct SpinCase
{
    const char* name;
    // True selects logoWidth and UpDown3; false selects logoHeight and UpDown2.
    bool width; // UpDown3, else UpDown2
    bool up;
    // Sizes in twips before and after one click.
    int from, to;
};

void PrintTo(const SpinCase& c, std::ostream* os)
{
    *os << c.name;
}

class LogoSpinner : public OptionsSetup, public ::testing::WithParamInterface<SpinCase>
{
};

TEST_P(LogoSpinner, StepsFiftyTwipsWithinTheLimitsAndWraps)
{
    const SpinCase& c = GetParam();
    frmSetup& form = openOn(frmSetup::TabLogo);
    // A reference into the config, so the value is preset directly and read back after the click.
    int& size = c.width ? program().config().logoWidth : program().config().logoHeight;
    size = c.from;
    UpDown* spinner = c.width ? form.UpDown3 : form.UpDown2;
    EXPECT_TRUE(UserInput::click(c.up ? spinner->upButton() : spinner->downButton()));
    EXPECT_EQ(size, c.to);
    const QSize shown = form.Image3->size();
    // The preview must be resized to match, converted from twips to screen pixels for this form.
    EXPECT_EQ(c.width ? shown.width() : shown.height(), twipsToPixels(&form, c.to));
}

// Sizes move in steps of 50 twips between 360 and 1800. A step that would pass a limit stops on
// it, as 390 going down to 360 does. A click from a limit wraps to the other limit. Height runs
// the other way: up shrinks it and down grows it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogoSpinner,
    ::testing::Values(SpinCase{"WidthSmallestDownWrapsToLargest", true, false, 360, 1800},
                      SpinCase{"WidthLargestUpWrapsToSmallest", true, true, 1800, 360},
                      SpinCase{"WidthDownStepsFifty", true, false, 1440, 1390},
                      SpinCase{"WidthUpStepsFifty", true, true, 1440, 1490},
                      SpinCase{"WidthDownStopsAtSmallest", true, false, 390, 360},
                      SpinCase{"WidthUpStopsAtLargest", true, true, 1790, 1800},
                      SpinCase{"HeightUpMakesItShorter", false, true, 1440, 1390},
                      SpinCase{"HeightSmallestUpWrapsToLargest", false, true, 360, 1800},
                      SpinCase{"HeightLargestDownWrapsToSmallest", false, false, 1800, 360},
                      SpinCase{"HeightDownStopsAtLargest", false, false, 1790, 1800},
                      SpinCase{"HeightUpStopsAtSmallest", false, true, 400, 360}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsSetup, PrintSampleShowsTheLogoAtItsSizeInTheChosenFont)
{
    auto& business = program().vars().gBusiness;
    business = {QStringLiteral("Acme Heating"),
                QStringLiteral("12 Elm Street"),
                QStringLiteral("Suite 4"),
                QStringLiteral("Springfield"),
                QStringLiteral("IL"),
                QStringLiteral("62701"),
                QStringLiteral("(217) 555-0100"),
                QStringLiteral("Lic. 4711"),
                QStringLiteral("Fax 555-0101")};
    frmSetup& form = openOn(frmSetup::TabLogo);
    FontChoice times;
    times.name = QStringLiteral("Times New Roman");
    dialogs().queueFont(times);
    // The title's font is chosen on its own page, then back to the logo.
    EXPECT_TRUE(UserInput::clickTabsOf(form.cmdChange[3]));
    EXPECT_TRUE(UserInput::click(form.cmdChange[3]));
    EXPECT_TRUE(UserInput::clickTab(form.tabSetup, frmSetup::TabLogo));
    find(form, writePicture(QStringLiteral("logo.png"), 160, 64));
    // Seven up clicks widen the logo from 1440 by 350 to 1790 twips.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(UserInput::click(form.UpDown3->upButton())); // 1790 wide
    // Fourteen up clicks shrink the height from 1440 by 700 to 740 twips.
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(UserInput::click(form.UpDown2->upButton())); // 740 high

    EXPECT_TRUE(UserInput::click(form.cmdLogo[5]));
    // The sample prints with no printer dialog and no message.
    EXPECT_EQ(dialogs().printerDialogs(), 0) << "straight to the printer";
    EXPECT_TRUE(dialogs().messages().empty());

    const QStringList pictures = printer().find(QStringLiteral("picture "));
    ASSERT_EQ(pictures.size(), 1);
    // The picture is printed at the spinner sizes while keeping the image's own 160x64 pixels.
    EXPECT_EQ(pictures[0], QStringLiteral("picture x=5225 y=720 w=1790 h=740 image=160x64"));
    const QStringList titles = printer().find(QStringLiteral("text=\"Logo Test\""));
    ASSERT_EQ(titles.size(), 1);
    // The sample's title uses the chosen font at size 28, bold.
    EXPECT_TRUE(titles[0].contains(QStringLiteral("font=\"Times New Roman\" 28 bold=1")))
        << titles[0].toStdString();
    EXPECT_TRUE(printer().printedTexts().contains(QStringLiteral("Acme Heating")));
    EXPECT_EQ(printer().count(QStringLiteral("newPage")), 0) << "one page";
    // Exactly one document ends, with no new page inside it.
    EXPECT_EQ(printer().count(QStringLiteral("endDoc")), 1);
    // A job a print queue can name, and a PDF file named after it.
    EXPECT_TRUE(printer().has(QStringLiteral("jobName=\"Logo Test 2026-12-14\"")));
    ASSERT_EQ(printer().finishedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(printer().finishedFiles().first()).fileName(),
              QStringLiteral("Logo Test 2026-12-14.pdf"));

    // Kept beside the screenshots for a person to look at.
    const QString copy =
        QDir(Screenshots::folder()).filePath(QStringLiteral("frmSetup-logo-sample.pdf"));
    // QFile::copy does not overwrite an existing file, so any older copy is removed first.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(printer().finishedFiles().first(), copy));
}

} // namespace
