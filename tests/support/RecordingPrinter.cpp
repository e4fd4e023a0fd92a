/*
 * Wraps PainterPrinter so that each setting and drawing call is appended to m_ops as one text line
 * before it is passed on to the base class, with printed texts kept a second time in m_texts.
 * Numbers go through number and colours through color, so the lines compare as plain strings.
 * Text, line, picture and new-page calls first pass through drawing, which counts down a requested
 * failure. When that failure is reached it logs deviceFailure and calls markFailed, and only then
 * is the operation itself logged. Without a PDF path, the file goes into a temporary folder that
 * the printer owns.
 */
#include "support/RecordingPrinter.h"

#include <cmath>

namespace {

// Only an empty path gets a temporary folder. A given path leaves the pointer null, and fileIn
// then uses the path as given.
std::unique_ptr<QTemporaryDir> makeDir(const QString& pdfPath)
{
    if (!pdfPath.isEmpty())
        return nullptr;
    return std::make_unique<QTemporaryDir>();
}

QString fileIn(const std::unique_ptr<QTemporaryDir>& dir, const QString& pdfPath)
{
    return dir ? dir->filePath(QStringLiteral("print.pdf")) : pdfPath;
}

QString color(quint32 bgr)
{
    // Pads to six upper-case hex digits, so 255 gives 0x0000FF; a value above 0xFFFFFF prints with
    // more digits.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(bgr, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

RecordingPrinter::RecordingPrinter(const QString& pdfPath)
    : RecordingPrinter(makeDir(pdfPath), pdfPath)
{}

// The base class is built before the members, so dir is read here while the parameter still owns
// it. Only then is it moved into m_dir, and m_pdfPath reads the same path back from m_dir.
RecordingPrinter::RecordingPrinter(std::unique_ptr<QTemporaryDir> dir, const QString& pdfPath)
    : PainterPrinter(fileIn(dir, pdfPath)), m_dir(std::move(dir)), m_pdfPath(fileIn(m_dir, pdfPath))
{}

RecordingPrinter::~RecordingPrinter() = default;

QString RecordingPrinter::number(double value)
{
    const double rounded = std::round(value * 100.0) / 100.0;
    // The comparison turns a rounded negative zero into 0, so -0.004 writes 0 rather than -0. For
    // example, 12.3456 becomes 12.35 and 1440.0 becomes 1440.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'g', 12);
}

QStringList RecordingPrinter::find(const QString& part) const
{
    return m_ops.filter(part);
}

void RecordingPrinter::clearOperations()
{
    m_ops.clear();
    m_texts.clear();
}

void RecordingPrinter::setScaleWidth(double units)
{
    m_ops << QStringLiteral("scaleWidth=") + number(units);
    PainterPrinter::setScaleWidth(units);
}

void RecordingPrinter::drawing()
{
    if (m_failIn < 0)
        return;
    // After failAfter(2), the next drawing call leaves 1 and the one after fires; resetting to -1
    // makes it fire once. A count of 0 becomes -1 at once, so nothing fails.
    if (--m_failIn == 0) {
        m_failIn = -1;
        m_ops << QStringLiteral("deviceFailure");
        markFailed();
    }
}

void RecordingPrinter::setJobName(const QString& name)
{
    m_ops << QStringLiteral("jobName=\"%1\"").arg(name);
    PainterPrinter::setJobName(name);
}

void RecordingPrinter::print(const QString& text, bool endLine)
{
    drawing();
    QString op = QStringLiteral("print x=%1 y=%2 font=\"%3\" %4 bold=%5 underline=%6")
                     .arg(number(currentX()), number(currentY()), fontName(), number(fontSize()))
                     .arg(int(fontBold()))
                     .arg(int(fontUnderline()));
    if (fontItalic())
        op += QStringLiteral(" italic=1");
    op += QStringLiteral(" color=%1 text=\"%2\" endLine=%3")
              .arg(color(foreColor()), text)
              .arg(int(endLine));
    m_ops << op;
    m_texts << text;
    PainterPrinter::print(text, endLine);
}

void RecordingPrinter::lineColored(double x1, double y1, double x2, double y2, quint32 bgr,
                                   bool box, bool fill)
{
    drawing();
    QString op = QStringLiteral("line x1=%1 y1=%2 x2=%3 y2=%4 color=%5 box=%6 fill=%7")
                     .arg(number(x1), number(y1), number(x2), number(y2), color(bgr))
                     .arg(int(box))
                     .arg(int(fill));
    if (drawWidth() != 1)
        op += QStringLiteral(" width=%1").arg(drawWidth());
    m_ops << op;
    PainterPrinter::lineColored(x1, y1, x2, y2, bgr, box, fill);
}

void RecordingPrinter::paintPicture(const QImage& picture, double x, double y, double width,
                                    double height)
{
    drawing();
    m_ops << QStringLiteral("picture x=%1 y=%2 w=%3 h=%4 image=%5x%6")
                 .arg(number(x), number(y), number(width), number(height))
                 .arg(picture.width())
                 .arg(picture.height());
    PainterPrinter::paintPicture(picture, x, y, width, height);
}

void RecordingPrinter::setOrientation(Orientation orientation)
{
    m_ops << (orientation == Orientation::Landscape ? QStringLiteral("orientation=Landscape")
                                                    : QStringLiteral("orientation=Portrait"));
    PainterPrinter::setOrientation(orientation);
}

void RecordingPrinter::setColorMode(bool color)
{
    m_ops << (color ? QStringLiteral("colorMode=Color") : QStringLiteral("colorMode=Monochrome"));
    PainterPrinter::setColorMode(color);
}

void RecordingPrinter::newPage()
{
    drawing();
    m_ops << QStringLiteral("newPage");
    PainterPrinter::newPage();
}

bool RecordingPrinter::endDoc()
{
    m_ops << QStringLiteral("endDoc");
    return PainterPrinter::endDoc();
}

void RecordingPrinter::killDoc()
{
    m_ops << QStringLiteral("killDoc");
    PainterPrinter::killDoc();
}
