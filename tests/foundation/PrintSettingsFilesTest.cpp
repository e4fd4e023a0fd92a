/*
 * Tests the loading and saving of PrintColors.txt, CompanyLogo.txt and LogoSettings.txt for a
 * program set up by ProgramFixture, whose put, get and isFile reach files under the program
 * folder. Each load writes into program().config() or program().vars(), and the tests check both
 * the values read and the bytes a later save produces, so a sound file saved back keeps its bytes.
 * Damaged files are fed in case by case to pin down which default or clamp each value falls back
 * to. The files' copies under /Backup are handled differently: saving colours deletes its copy,
 * saving logo settings keeps it, and clearing the logo deletes both logo files.
 */
#include "foundation/PrintSettingsFiles.h"
#include "support/ProgramFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace DarivadiradUniqueRoutines;

namespace {

class PrintSettingsFilesTest : public ProgramFixture
{
protected:
    // A small picture in the program folder; its full path.
    QString picture(const QString& name, int width = 40, int height = 20)
    {
        // QImage::save picks the file format from the suffix of the name, so the name given
        // decides what kind of picture file is written.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString file = path(name);
        EXPECT_TRUE(image.save(file));
        return file;
    }

    Configuration& config() { return program().config(); }
    DarivadiradVariables& vars() { return program().vars(); }
};

// PrintColors.txt

TEST_F(PrintSettingsFilesTest, MissingPrintColorsGiveTheDefaultsAndSaveAsTheSiblingsExpect)
{
    // Every value starts away from its default, so each expectation below can only pass if
    // LoadPrintColors itself wrote it.
    config().txtBorders = 0xFF;
    config().txtData = 0xFF00;
    config().lblFont = u"Courier New"_qs;
    config().ckColor = 0;
    config().cboCopies = u"7"_qs;
    vars().gPrintColor = 0xFF;
    vars().gColorPrint = false;
    vars().gPrintCopies = 7;

    LoadPrintColors(program());
    EXPECT_EQ(config().txtBorders, 0u);
    EXPECT_EQ(config().txtData, 0u);
    EXPECT_EQ(vars().gPrintColor, 0u);
    EXPECT_EQ(config().lblFont, u"Arial");
    EXPECT_TRUE(vars().gColorPrint);
    EXPECT_EQ(vars().gPrintCopies, 3);
    // The tick and the copies box are left to the settings file.
    EXPECT_EQ(config().ckColor, 0);
    EXPECT_EQ(config().cboCopies, u"7");
    // Loading a missing file does not create it.
    EXPECT_FALSE(isFile(u"/PrintColors.txt"_qs));

    ASSERT_TRUE(SavePrintColors(program()));
    // The file holds the border colour and data colour as decimals, the font in quotes, the colour
    // switch as #TRUE# or #FALSE#, then the copies, one per CRLF line.
    EXPECT_EQ(get(u"/PrintColors.txt"_qs), "0\r\n0\r\n\"Arial\"\r\n#TRUE#\r\n3\r\n");
}

TEST_F(PrintSettingsFilesTest, PrintColorsRoundTripByteForByte)
{
    const QByteArray content = "255\r\n65280\r\n\"Times New Roman\"\r\n#FALSE#\r\n1\r\n";
    put(u"/PrintColors.txt"_qs, content);
    LoadPrintColors(program());
    EXPECT_EQ(config().txtBorders, 0x0000FFu); // red: the low byte is red
    EXPECT_EQ(vars().gPrintColor, 0x0000FFu);
    // 65280 is 0x00FF00, the middle byte.
    EXPECT_EQ(config().txtData, 0x00FF00u);
    EXPECT_EQ(config().lblFont, u"Times New Roman");
    EXPECT_FALSE(vars().gColorPrint);
    // With the file present, ckColor follows the switch, here #FALSE# giving 0, and cboCopies
    // takes the copies as text, unlike the missing-file case above.
    EXPECT_EQ(config().ckColor, 0);
    EXPECT_EQ(vars().gPrintCopies, 1);
    EXPECT_EQ(config().cboCopies, u"1");

    // A stale backup is planted so the save can be seen to remove it.
    put(u"/Backup/PrintColors.txt"_qs, "old");
    ASSERT_TRUE(SavePrintColors(program()));
    EXPECT_EQ(get(u"/PrintColors.txt"_qs), content);
    EXPECT_FALSE(isFile(u"/Backup/PrintColors.txt"_qs)) << "its backup copy goes";
}

TEST_F(PrintSettingsFilesTest, SavingPrintColorsMakesTheBorderColourThePrintColour)
{
    // Saving copies txtBorders into gPrintColor; 0x123456 is 1193046 in decimal, the first line
    // written.
    config().txtBorders = 0x123456;
    vars().gPrintColor = 0;
    ASSERT_TRUE(SavePrintColors(program()));
    EXPECT_EQ(vars().gPrintColor, 0x123456u);
    EXPECT_TRUE(get(u"/PrintColors.txt"_qs).startsWith("1193046\r\n"));
}

// One PrintColors.txt content and the values expected after loading it; border is checked against
// both txtBorders and gPrintColor.
struct DamagedColors
{
    const char* name;
    QByteArray content;
    quint32 border, data;
    const char16_t* font;
    bool colorPrint;
    int copies;
};

TEST_F(PrintSettingsFilesTest, DamagedPrintColorValuesTakeTheirDefaults)
{
    // Colours are kept only from 0 to 16777215, so -5 and 16777216 give 0; copies are kept from 0
    // to 255, so 300 and -1 give 3; an empty font gives Arial, any switch other than the two flags
    // gives true, and a file cut short keeps the values it has and defaults the rest.
    const DamagedColors cases[] = {
        {"sound", "16711680\r\n255\r\n\"Arial\"\r\n#TRUE#\r\n5\r\n", 0xFF0000, 0xFF, u"Arial", true,
         5},
        {"colours not numbers", "blue\r\n\"\"\r\n\"Arial\"\r\n#TRUE#\r\n3\r\n", 0, 0, u"Arial",
         true, 3},
        {"colours out of range", "-5\r\n16777216\r\n\"Arial\"\r\n#FALSE#\r\n0\r\n", 0, 0, u"Arial",
         false, 0},
        {"empty font", "1\r\n2\r\n\"\"\r\n#FALSE#\r\n2\r\n", 1, 2, u"Arial", false, 2},
        {"switch not a flag", "1\r\n2\r\n\"Arial\"\r\nmaybe\r\n2\r\n", 1, 2, u"Arial", true, 2},
        {"copies above a byte", "1\r\n2\r\n\"Arial\"\r\n#TRUE#\r\n300\r\n", 1, 2, u"Arial", true,
         3},
        {"copies negative", "1\r\n2\r\n\"Arial\"\r\n#TRUE#\r\n-1\r\n", 1, 2, u"Arial", true, 3},
        {"copies not a number", "1\r\n2\r\n\"Arial\"\r\n#TRUE#\r\nmany\r\n", 1, 2, u"Arial", true,
         3},
        {"cut after two lines", "1\r\n2\r\n", 1, 2, u"Arial", true, 3},
        {"empty file", "", 0, 0, u"Arial", true, 3},
        {"garbage", QByteArray("\0\0\xff\x01,\"", 6), 0, 0, u"Arial", true, 3},
    };
    // The cases load one after another into the same program, so every default must come from the
    // load itself: after "switch not a flag" leaves copies at 2, "copies above a byte" must still
    // give 3.
    for (const DamagedColors& c : cases) {
        put(u"/PrintColors.txt"_qs, c.content);
        LoadPrintColors(program());
        EXPECT_EQ(config().txtBorders, c.border) << c.name;
        EXPECT_EQ(vars().gPrintColor, c.border) << c.name;
        EXPECT_EQ(config().txtData, c.data) << c.name;
        EXPECT_EQ(config().lblFont, QStringView(c.font)) << c.name;
        EXPECT_EQ(vars().gColorPrint, c.colorPrint) << c.name;
        // ckColor is checked on every case as 1 or 0 from the switch, since each of these loads
        // finds a file.
        EXPECT_EQ(config().ckColor, c.colorPrint ? 1 : 0) << c.name;
        EXPECT_EQ(vars().gPrintCopies, c.copies) << c.name;
    }
}

// CompanyLogo.txt

TEST_F(PrintSettingsFilesTest, TheLogoPathRoundTripsAndItsPictureLoads)
{
    const QString logo = picture(u"logo.png"_qs, 40, 20);
    // CompanyLogo.txt holds the picture's full path in double quotes on one CRLF line.
    const QByteArray content = "\"" + logo.toLatin1() + "\"\r\n";
    put(u"/CompanyLogo.txt"_qs, content);

    LoadCompanyLogo(program());
    EXPECT_TRUE(config().logoLoaded);
    // Image2 keeps the picture at its own pixel size, 40 by 20 here.
    EXPECT_EQ(config().Image2.size(), QSize(40, 20));
    EXPECT_EQ(config().logoPath, logo);

    ASSERT_TRUE(SaveCompanyLogo(program(), config().logoPath));
    EXPECT_EQ(get(u"/CompanyLogo.txt"_qs), content);
}

TEST_F(PrintSettingsFilesTest, AMissingLogoFileChangesNothing)
{
    // With no CompanyLogo.txt, nothing is loaded and no file is created.
    LoadCompanyLogo(program());
    EXPECT_FALSE(config().logoLoaded);
    EXPECT_TRUE(config().Image2.isNull());
    EXPECT_FALSE(isFile(u"/CompanyLogo.txt"_qs));
}

struct UnloadableLogo
{
    const char* name;
    QString file;       // in the program folder
    QByteArray content; // written to it unless null
};

TEST_F(PrintSettingsFilesTest, ALogoThatCannotBeLoadedCountsAsNoLogo)
{
    QFile png(picture(u"good.png"_qs));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = png.readAll();

    // Each case names a path that exists but holds no readable picture, or that does not exist at
    // all.
    const UnloadableLogo cases[] = {
        {"gone", u"gone.bmp"_qs, QByteArray()},
        {"not a picture", u"notes.png"_qs, "These are not pixels."},
        {"damaged", u"cut.png"_qs, pngBytes.left(40)},
        {"a format this platform cannot read", u"logo.emf"_qs,
         QByteArray::fromHex("0100000084000000") + QByteArray(200, '\x11')},
        {"a folder", u"folder"_qs, QByteArray()},
    };
    // The folder is made first so that the "a folder" case names a directory rather than a missing
    // path.
    QDir().mkpath(path(u"folder"_qs));
    for (const UnloadableLogo& c : cases) {
        // Null content means no file is written: "gone" never exists and "folder" is the directory
        // made above.
        if (!c.content.isNull())
            put(u"/"_qs + c.file, c.content);
        // A logo loaded before must not survive a file that cannot be read.
        config().Image2 = QImage(8, 8, QImage::Format_RGB32);
        config().logoLoaded = true;
        // The path is written as UTF-8 between quotes, the same form the round-trip test reads.
        put(u"/CompanyLogo.txt"_qs, "\"" + path(c.file).toUtf8() + "\"\r\n");
        LoadCompanyLogo(program());
        EXPECT_FALSE(config().logoLoaded) << c.name;
        EXPECT_TRUE(config().Image2.isNull()) << c.name;
        EXPECT_TRUE(config().logoPath.isEmpty()) << c.name;
        // LoadLogoPicture on its own also gives a null image for each of these files.
        EXPECT_TRUE(LoadLogoPicture(path(c.file)).isNull()) << c.name;
    }
}

TEST_F(PrintSettingsFilesTest, APathTheLogoFileCannotHoldIsRefused)
{
    // A path holding a double quote or a line break, or an empty path, cannot be stored in one
    // quoted line, so each save is refused and the old file stays byte for byte.
    put(u"/CompanyLogo.txt"_qs, "\"/old/logo.png\"\r\n");
    EXPECT_FALSE(SaveCompanyLogo(program(), u"/pictures/\"best\".png"_qs));
    EXPECT_FALSE(SaveCompanyLogo(program(), u"/pictures/two\nlines.png"_qs));
    EXPECT_FALSE(SaveCompanyLogo(program(), QString()));
    EXPECT_EQ(get(u"/CompanyLogo.txt"_qs), "\"/old/logo.png\"\r\n");
}

TEST_F(PrintSettingsFilesTest, ClearingTheLogoDeletesItsFileButKeepsThePrintedSize)
{
    const QString logo = picture(u"logo.png"_qs);
    ASSERT_TRUE(SaveCompanyLogo(program(), logo));
    // A backup copy is planted so that clearing can be seen to delete it along with the main file.
    put(u"/Backup/CompanyLogo.txt"_qs, "\"" + logo.toUtf8() + "\"\r\n");
    LoadCompanyLogo(program());
    // Sizes set after loading, to show that clearing leaves them as they are.
    config().logoWidth = 900;
    config().logoHeight = 500;

    EXPECT_TRUE(ClearCompanyLogo(program()));
    EXPECT_FALSE(config().logoLoaded);
    EXPECT_TRUE(config().Image2.isNull());
    EXPECT_FALSE(isFile(u"/CompanyLogo.txt"_qs));
    EXPECT_FALSE(isFile(u"/Backup/CompanyLogo.txt"_qs));
    EXPECT_EQ(config().logoWidth, 900);
    EXPECT_EQ(config().logoHeight, 500);
    EXPECT_TRUE(isFile(u"/logo.png"_qs)) << "the picture itself stays";
}

// LogoSettings.txt

TEST_F(PrintSettingsFilesTest, MissingLogoSettingsGive1440AndAreStoredOnlyWithALogo)
{
    // Values away from 1440, so the load is seen to overwrite them.
    config().logoWidth = 500;
    config().logoHeight = 600;
    LoadLogoSettings(program());
    EXPECT_EQ(config().logoWidth, 1440);
    EXPECT_EQ(config().logoHeight, 1440);
    EXPECT_FALSE(isFile(u"/LogoSettings.txt"_qs)) << "no logo, nothing stored";

    // With a logo now loaded, the same missing-file load writes the defaults out.
    config().Image2 = QImage(8, 8, QImage::Format_RGB32);
    config().logoLoaded = true;
    LoadLogoSettings(program());
    // The file holds width and height in twips, comma-separated, on one CRLF line.
    EXPECT_EQ(get(u"/LogoSettings.txt"_qs), "1440,1440\r\n");
}

TEST_F(PrintSettingsFilesTest, LogoSettingsRoundTripAndKeepTheirBackupCopy)
{
    put(u"/LogoSettings.txt"_qs, "1000,750\r\n");
    put(u"/Backup/LogoSettings.txt"_qs, "1440,1440\r\n");
    LoadLogoSettings(program());
    EXPECT_EQ(config().logoWidth, 1000);
    EXPECT_EQ(config().logoHeight, 750);

    config().logoLoaded = true;
    config().Image2 = QImage(8, 8, QImage::Format_RGB32);
    ASSERT_TRUE(SaveLogoSettings(program()));
    EXPECT_EQ(get(u"/LogoSettings.txt"_qs), "1000,750\r\n");
    // Unlike saving colours, saving logo settings leaves the backup copy untouched.
    EXPECT_EQ(get(u"/Backup/LogoSettings.txt"_qs), "1440,1440\r\n");
}

struct DamagedSize
{
    QByteArray content;
    int width, height;
};

TEST_F(PrintSettingsFilesTest, DamagedLogoSizesTakeTheDefaultOrAreClamped)
{
    // Sizes are clamped to 360..1800, so 0 and -50 give 360 and 99999 gives 1800; a value that is
    // not a number, missing or nan gives 1440; 1234.6 rounds to 1235 and 1e308 clamps to 1800;
    // "700" alone sets only the width.
    const DamagedSize cases[] = {
        {"0,0\r\n", 360, 360},
        {"-50,99999\r\n", 360, 1800},
        {"abc,1000\r\n", 1440, 1000},
        {"", 1440, 1440},
        {"1234.6,400\r\n", 1235, 400},
        {"360,1800\r\n", 360, 1800},
        {"1e308,nan\r\n", 1800, 1440},
        {"700\r\n", 700, 1440},
        {QByteArray("\0\0\0", 3), 1440, 1440},
    };
    // Cases run one after another on the same program, so a default such as 1440 for the empty
    // file must come from the load, not from the previous case.
    for (const DamagedSize& c : cases) {
        put(u"/LogoSettings.txt"_qs, c.content);
        LoadLogoSettings(program());
        EXPECT_EQ(config().logoWidth, c.width) << c.content.toStdString();
        EXPECT_EQ(config().logoHeight, c.height) << c.content.toStdString();
    }
}

TEST_F(PrintSettingsFilesTest, TheStoredSizeIsAlwaysInRange)
{
    // A logo is marked loaded, as in the round-trip test, before saving the settings.
    config().logoLoaded = true;
    config().Image2 = QImage(8, 8, QImage::Format_RGB32);
    config().logoWidth = 340;
    config().logoHeight = 1840;
    ASSERT_TRUE(SaveLogoSettings(program()));
    // Saving clamps as loading does: 340 becomes 360 and 1840 becomes 1800.
    EXPECT_EQ(get(u"/LogoSettings.txt"_qs), "360,1800\r\n");
}

} // namespace
