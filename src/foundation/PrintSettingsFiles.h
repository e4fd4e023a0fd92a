#pragma once

#include <QImage>
#include <QString>

class Program;

// The printing and logo files of the setup: PrintColors.txt (colours, printer
// font, colour printing, copies), CompanyLogo.txt (where the logo picture is)
// and LogoSettings.txt (its printed size). Loaders take a missing or damaged
// value as its default and never fail; savers replace their file crash-safely
// and answer false, leaving it as it was, when it could not be written.
namespace DarivadiradUniqueRoutines {

// The printed logo's width and height, in twips.
inline constexpr int kLogoMinSize = 360;
inline constexpr int kLogoMaxSize = 1800;
inline constexpr int kLogoDefaultSize = 1440;

// The colours, font, colour printing and copies into the configuration and
// the shared variables. A missing file gives black swatches and print colour,
// "Arial", colour printing on and 3 copies, and leaves ckColor and cboCopies
// alone; a present one sets them too. A damaged colour reads as black, an
// empty font as "Arial", a damaged switch as on and a copy count outside
// 0..255 as 3.
void LoadPrintColors(Program& program);
// gPrintColor becomes the border colour, then the five lines are written.
bool SavePrintColors(Program& program);

// The picture CompanyLogo.txt names, into the configuration's logo. A path
// whose file is gone, is not a picture, is damaged or is in a format this
// platform cannot read counts as no logo, without a message. A missing
// CompanyLogo.txt changes nothing.
void LoadCompanyLogo(Program& program);
// CompanyLogo.txt with the picture's full path. The picture itself stays
// where it is. Refused for an empty path and for a path the file's quoted
// line cannot hold (a double quote or a line break).
bool SaveCompanyLogo(Program& program, const QString& path);
// No logo any more: the configuration's picture is removed and CompanyLogo.txt
// deleted with its backup copy. The printed size stays for the next logo.
bool ClearCompanyLogo(Program& program);
// The picture at path; a null image when it cannot be loaded.
QImage LoadLogoPicture(const QString& path);

// The printed size from LogoSettings.txt, each value clamped to 360..1800
// twips and 1440 when unreadable. A missing file gives 1440 x 1440, which
// SaveLogoSettings then stores.
void LoadLogoSettings(Program& program);
// LogoSettings.txt with the printed size, only while a logo is loaded
// (true without writing otherwise). Its backup copy is kept.
bool SaveLogoSettings(Program& program);
// A size brought into 360..1800 twips.
int ClampLogoSize(int twips);

} // namespace DarivadiradUniqueRoutines
