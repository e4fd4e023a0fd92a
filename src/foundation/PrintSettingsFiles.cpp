/*
 * Loads and saves the print colour, company logo and logo size files through program.disk(). Each
 * loader first calls FileExistsOrRestore, then reads its values in a fixed order with
 * WrittenLineReader, using a default for each value that is missing or out of range. Savers build
 * lines with WrittenLineWriter and hand the bytes to one of the disk's rewrite routines. The print
 * colour values go both into Configuration and into DarivadiradVariables. SaveLogoSettings writes
 * nothing until a logo is loaded, so a missing LogoSettings.txt is stored only if LoadCompanyLogo
 * has already run.
 */
#include "foundation/PrintSettingsFiles.h"

#include "foundation/Program.h"
#include "foundation/WrittenLineWriter.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DarivadiradUniqueRoutines {

namespace {

const QString kPrintColorsFile = QStringLiteral("/PrintColors.txt");
const QString kCompanyLogoFile = QStringLiteral("/CompanyLogo.txt");
const QString kLogoSettingsFile = QStringLiteral("/LogoSettings.txt");

const QString kDefaultFont = QStringLiteral("Arial");
constexpr int kDefaultCopies = 3;

// A colour is 0x00BBGGRR; anything else (a damaged value) is black.
quint32 ReadColor(WrittenLineReader& in)
{
    // The default of -1 marks an unreadable value; it and anything above 0xFFFFFF, such as
    // 16777216, fall to black.
    const qint64 value = in.readInteger(-1);
    return value >= 0 && value <= 0xFFFFFF ? quint32(value) : 0;
}

int ReadLogoSize(WrittenLineReader& in)
{
    // NaN as the default lets an unreadable value fail isfinite; a read value of 2000.4 rounds to
    // 2000 and clamps to 1800, and 359.6 rounds to 360.
    const double value = in.readNumber(std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(value))
        return kLogoDefaultSize;
    return int(std::clamp(std::round(value), double(kLogoMinSize), double(kLogoMaxSize)));
}

} // namespace

void LoadPrintColors(Program& program)
{
    Configuration& config = program.config();
    DarivadiradVariables& vars = program.vars();
    if (!program.disk().FileExistsOrRestore(kPrintColorsFile)) {
        config.txtBorders = 0;
        config.txtData = 0;
        vars.gPrintColor = 0;
        config.lblFont = kDefaultFont;
        vars.gColorPrint = true;
        vars.gPrintCopies = kDefaultCopies;
        return;
    }
    // Values are read in the order SavePrintColors writes them: borders, data, font, colour
    // switch, copies.
    WrittenLineReader in = program.disk().OpenForInput(kPrintColorsFile);
    config.txtBorders = ReadColor(in);
    // The shared print colour follows the border colour, as it does again on save.
    vars.gPrintColor = config.txtBorders;
    config.txtData = ReadColor(in);
    const QString font = in.readText().trimmed();
    config.lblFont = font.isEmpty() ? kDefaultFont : font;
    vars.gColorPrint = in.readFlag(true);
    config.ckColor = vars.gColorPrint ? 1 : 0;
    const qint64 copies = in.readInteger(-1);
    // A count such as 300 or -1 becomes 3.
    vars.gPrintCopies = copies >= 0 && copies <= 255 ? int(copies) : kDefaultCopies;
    config.cboCopies = QString::number(vars.gPrintCopies);
}

bool SavePrintColors(Program& program)
{
    const Configuration& config = program.config();
    DarivadiradVariables& vars = program.vars();
    vars.gPrintColor = config.txtBorders;
    // An out-of-range count is written as 3, so the file always holds a count the loader accepts.
    const int copies =
        vars.gPrintCopies >= 0 && vars.gPrintCopies <= 255 ? vars.gPrintCopies : kDefaultCopies;
    WrittenLineWriter out;
    out.integer(config.txtBorders).endLine();
    out.integer(config.txtData).endLine();
    out.text(config.lblFont).endLine();
    out.flag(vars.gColorPrint).endLine();
    out.integer(copies).endLine();
    return program.disk().RewriteDroppingBackup(kPrintColorsFile, out.bytes());
}

QImage LoadLogoPicture(const QString& path)
{
    // An empty path or one that is not a regular file gives a null image before any reader is
    // made.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    // The content decides, not the name: a renamed or damaged file is no
    // picture.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

void LoadCompanyLogo(Program& program)
{
    if (!program.disk().FileExistsOrRestore(kCompanyLogoFile))
        return;
    WrittenLineReader in = program.disk().OpenForInput(kCompanyLogoFile);
    const QString path = in.readText();
    Configuration& config = program.config();
    const QImage picture = LoadLogoPicture(path);
    config.Image2 = picture;
    // The path is kept only with a picture that loaded; otherwise logoPath is cleared.
    config.logoLoaded = !picture.isNull();
    config.logoPath = config.logoLoaded ? path : QString();
}

bool SaveCompanyLogo(Program& program, const QString& path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('"')) || path.contains(QLatin1Char('\r')) ||
        path.contains(QLatin1Char('\n')))
        return false;
    WrittenLineWriter out;
    out.text(path).endLine();
    // A refused path writes nothing, so the existing file stays as it was.
    return program.disk().RewriteDroppingBackup(kCompanyLogoFile, out.bytes());
}

bool ClearCompanyLogo(Program& program)
{
    Configuration& config = program.config();
    config.Image2 = QImage();
    config.logoLoaded = false;
    config.logoPath.clear();
    // The configuration is cleared even when the delete fails; the result reports only the delete.
    return program.disk().DeleteFileAndBackup(kCompanyLogoFile);
}

int ClampLogoSize(int twips)
{
    return std::clamp(twips, kLogoMinSize, kLogoMaxSize);
}

void LoadLogoSettings(Program& program)
{
    Configuration& config = program.config();
    if (!program.disk().FileExistsOrRestore(kLogoSettingsFile)) {
        config.logoWidth = kLogoDefaultSize;
        config.logoHeight = kLogoDefaultSize;
        // Writes only while a logo is loaded, otherwise returns true without storing the default.
        SaveLogoSettings(program);
        return;
    }
    WrittenLineReader in = program.disk().OpenForInput(kLogoSettingsFile);
    config.logoWidth = ReadLogoSize(in);
    config.logoHeight = ReadLogoSize(in);
}

bool SaveLogoSettings(Program& program)
{
    const Configuration& config = program.config();
    if (!config.logoLoaded)
        return true;
    // The file holds single-precision numbers; whole twips are written as
    // plain integers ("1440,1440").
    WrittenLineWriter out;
    out.number(float(ClampLogoSize(config.logoWidth)))
        .number(float(ClampLogoSize(config.logoHeight)))
        .endLine();
    // Unlike the other two savers, this one keeps the backup copy.
    return program.disk().RewriteKeepingBackup(kLogoSettingsFile, out.bytes());
}

} // namespace DarivadiradUniqueRoutines
