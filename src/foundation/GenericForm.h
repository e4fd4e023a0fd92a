#pragma once

#include <QString>

class Program;

// The program's plain-paper business form and the blocks the printed
// documents share: the form's frame, ruled table, title and "from" line, the
// business's name and address, a customer's address and the logo.
//
// Horizontal positions on the form count 12240 units across the page (the
// letter width in twips), vertical ones twips; routines that take inches
// place the print position with SetPrintXY. Lines and boxes are drawn in
// gPrintColor.
namespace GenericForm {

// The page scale across, the frame's left and right edges, and the top and
// bottom rules of the table.
inline constexpr double kFormScaleWidth = 12240;
inline constexpr double kFormLeft = 360;
inline constexpr double kFormRight = 11880;
inline constexpr double kTableTop = 5760;
inline constexpr double kTableBottom = 14400;

// The whole form: the border colour, the page scale of 12240, the frame, the
// table of the style (true: two total rows; false: the divided foot), the
// title at 0.5 inch and the business block at 1 inch across and y inches
// down, its name in 14 points.
void PrintGenericForm(Program& program, bool style, const QString& title, double y);
// The box around the top area, 360..11880 by 504..5040.
void DrawGenericFrame(Program& program);
void DrawGenericBody(Program& program, bool style);
void DrawGenericColumns(Program& program, bool style);
// The three full-width rules and the "from" line at 1.3 x 10.1 inches, in
// green while colour printing is on.
void DrawGenericHeader(Program& program);
void DrawGenericBoxes(Program& program);
void DrawGenericBoxesA(Program& program);
void DrawGenericBoxesB(Program& program);

// The title at 5 inches across and y inches down, 28 points bold in the
// border colour; the font is left at 10 points bold.
void PrintFormTitle(Program& program, const QString& title, double y);
// gBusiness at x and y inches: the name in size points bold, then in 10
// points the address lines in the setup's address style (USA: "City, ST.
// Zip" on one line, the postal code only with a state; international: city
// and postal code on lines of their own), "Telephone: " and the two extra
// lines. Empty lines are left out.
void PrintBusinessBlock(Program& program, double x, double y, int size);
// A customer's address at 1 inch across and y inches down, in the customer's
// address style: USA "city, state zip" on one line; international the city
// and the postal code as two lines, without the state. Empty lines still take
// their line. The text colour is black afterwards.
void PrintAddressBlock(Program& program, const QString& line1, const QString& line2,
                       const QString& city, const QString& state, const QString& zip, double y,
                       bool usaAddress);
// The setup's logo centred across the page at y twips, in its printed size;
// nothing without a logo.
void PrintLogo(Program& program, double y);

} // namespace GenericForm
