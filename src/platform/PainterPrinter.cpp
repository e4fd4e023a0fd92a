#include "platform/PainterPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <utility>

namespace {

constexpr double TwipsPerInch = 1440.0;
// Drawing widths count pixels of a 600 dpi printer, so a line looks the same
// on paper and in a PDF written at a higher resolution.
constexpr double DrawWidthDpi = 600.0;
constexpr int PdfResolution = 1200;

QFont defaultFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    // Outlines without hinting: widths scale linearly with the size and are
    // the same on every machine that has the same fonts.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

} // namespace

QString PainterPrinter::jobFile(const QDir& folder, const QString& jobName)
{
    const QString base =
        JobFileName(jobName.trimmed().isEmpty() ? QStringLiteral("Document") : jobName);
    QString file = folder.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = folder.filePath(base + QStringLiteral(" (%1).pdf").arg(n));
    return file;
}

PainterPrinter::PainterPrinter()
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_font(defaultFont())
{
    m_printer->setFullPage(true);
    applyPageLayout();
}

PainterPrinter::PainterPrinter(const QString& pdfPath) : m_pdfPath(pdfPath), m_font(defaultFont())
{
    openNextPdf();
}

PainterPrinter::~PainterPrinter()
{
    if (m_painter.isActive())
        m_painter.end();
}

QColor PainterPrinter::toQColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QPagedPaintDevice& PainterPrinter::device() const
{
    if (m_printer)
        return *m_printer;
    return *m_pdf;
}

void PainterPrinter::applyPageLayout()
{
    // The documents are laid out for letter paper from its very corner.
    const QPageLayout layout(QPageSize(QPageSize::Letter),
                             m_orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0));
    device().setPageLayout(layout);
    if (m_printer)
        m_printer->setFullPage(true);
}

void PainterPrinter::openNextPdf()
{
    QString file = m_pdfPath;
    if (m_job > 0) {
        const QFileInfo info(m_pdfPath);
        file = info.dir().filePath(info.completeBaseName() + QLatin1Char('-') +
                                   QString::number(m_job + 1) + QStringLiteral(".pdf"));
    }
    openPdf(file);
}

void PainterPrinter::openPdf(const QString& file)
{
    m_pdfFile = file;
    m_pdf = std::make_unique<QPdfWriter>(file);
    m_pdf->setResolution(PdfResolution);
    m_pdf->setCreator(QStringLiteral("Vorlan Dispatcher"));
    applyPageLayout();
}

bool PainterPrinter::printsToPdfFile() const
{
    return m_printer && m_printer->outputFormat() == QPrinter::PdfFormat &&
           !m_printer->outputFileName().isEmpty();
}

void PainterPrinter::outputChosen()
{
    m_chosenFile = printsToPdfFile() ? m_printer->outputFileName() : QString();
    m_chosenFor = m_jobName;
}

void PainterPrinter::chooseJobFile()
{
    const QString chosen = std::exchange(m_chosenFile, QString());
    if (!printsToPdfFile())
        return;
    // The dialog's file was asked for this job, and the dialog has already
    // asked before overwriting it. The other jobs of the run go beside it.
    if (chosen.isEmpty() || m_jobName.isEmpty() || m_jobName != m_chosenFor)
        m_pdfFile = jobFile(QFileInfo(m_printer->outputFileName()).dir(), m_jobName);
    else
        m_pdfFile = chosen;
    m_printer->setOutputFileName(m_pdfFile);
}

bool PainterPrinter::ensureStarted()
{
    if (m_failed)
        return false;
    if (m_painter.isActive())
        return true;
    chooseJobFile();
    applyPageLayout();
    if (!m_painter.begin(&device())) {
        // Nothing was written: the folder is gone or the file cannot be made.
        m_failed = true;
        return false;
    }
    // A printer's paint engine outlives the job and keeps the pen of the last
    // one; a painter starting with a pen equal to its default would not tell
    // it, so the next job's black text came out in the red of the memo before.
    m_painter.setPen(Qt::NoPen);
    m_painter.setPen(QPen(Qt::black));
    m_painter.setBrush(Qt::black);
    m_painter.setBrush(Qt::NoBrush);
    m_page = 1;
    return true;
}

void PainterPrinter::resetDrawing()
{
    m_font = defaultFont();
    m_color = 0;
    m_drawWidth = 1;
    m_scaleWidth = 0;
    m_x = 0;
    m_y = 0;
}

void PainterPrinter::resetJob()
{
    m_failed = false;
    m_jobName.clear();
    if (m_printer)
        m_printer->setDocName(QString());
    m_page = 1;
    // Each job starts from its document's own set-up, never from the colour,
    // font or position the job before ended with.
    resetDrawing();
}

double PainterPrinter::paperWidthTwips() const
{
    const QSizeF points = QPageSize(QPageSize::Letter).size(QPageSize::Point);
    const double width = m_orientation == Orientation::Landscape ? points.height() : points.width();
    return width * 20.0;
}

void PainterPrinter::setScaleWidth(double units)
{
    m_scaleWidth = units > 0 ? units : 0;
}

double PainterPrinter::toDeviceX(double x) const
{
    const double twips = m_scaleWidth > 0 ? x * paperWidthTwips() / m_scaleWidth : x;
    return twips * device().logicalDpiX() / TwipsPerInch;
}

double PainterPrinter::toDeviceY(double y) const
{
    return y * device().logicalDpiY() / TwipsPerInch;
}

double PainterPrinter::fromDeviceX(double px) const
{
    const double twips = px * TwipsPerInch / device().logicalDpiX();
    return m_scaleWidth > 0 ? twips * m_scaleWidth / paperWidthTwips() : twips;
}

double PainterPrinter::fromDeviceY(double px) const
{
    return px * TwipsPerInch / device().logicalDpiY();
}

double PainterPrinter::penWidth() const
{
    return std::max(1.0, m_drawWidth * device().logicalDpiX() / DrawWidthDpi);
}

void PainterPrinter::setFontName(const QString& name)
{
    // An unknown family still gets a font: fontconfig picks the nearest one.
    m_font.setFamily(name);
}

void PainterPrinter::setFontSize(double points)
{
    if (points > 0)
        m_font.setPointSizeF(points);
}

void PainterPrinter::setFontBold(bool on)
{
    m_font.setBold(on);
}

void PainterPrinter::setFontItalic(bool on)
{
    m_font.setItalic(on);
}

void PainterPrinter::setFontUnderline(bool on)
{
    m_font.setUnderline(on);
}

void PainterPrinter::print(const QString& text, bool endLine)
{
    if (!text.isEmpty() && ensureStarted()) {
        const QFontMetricsF metrics(m_font, &device());
        m_painter.setFont(m_font);
        m_painter.setPen(toQColor(m_color));
        m_painter.drawText(QPointF(toDeviceX(m_x), toDeviceY(m_y) + metrics.ascent()), text);
    }
    if (endLine) {
        m_x = 0;
        m_y += textHeight();
    } else {
        m_x += textWidth(text);
    }
}

double PainterPrinter::textWidth(const QString& text) const
{
    const QFontMetricsF metrics(m_font, &device());
    return fromDeviceX(metrics.horizontalAdvance(text));
}

double PainterPrinter::textHeight(const QString& text) const
{
    Q_UNUSED(text);
    // One line of text, with the font's leading, as a line feed moves.
    const QFontMetricsF metrics(m_font, &device());
    return fromDeviceY(metrics.lineSpacing());
}

void PainterPrinter::line(double x1, double y1, double x2, double y2, bool box, bool fill)
{
    lineColored(x1, y1, x2, y2, m_color, box, fill);
}

void PainterPrinter::lineColored(double x1, double y1, double x2, double y2, quint32 bgr, bool box,
                                 bool fill)
{
    // Like the original's Line, the current position moves to the end point.
    m_x = x2;
    m_y = y2;
    if (!ensureStarted())
        return;
    const QColor color = toQColor(bgr);
    const QPointF from(toDeviceX(x1), toDeviceY(y1));
    const QPointF to(toDeviceX(x2), toDeviceY(y2));
    const double width = penWidth();
    if (!box) {
        m_painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        m_painter.drawLine(from, to);
        return;
    }
    const QRectF rect = QRectF(from, to).normalized();
    if (fill) {
        m_painter.fillRect(rect, color);
        return;
    }
    // Box borders are drawn inside the box, so a box fits the area it names
    // whatever the line width.
    const double inset = std::min({width / 2, rect.width() / 2, rect.height() / 2});
    m_painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(rect.adjusted(inset, inset, -inset, -inset));
}

void PainterPrinter::paintPicture(const QImage& picture, double x, double y, double width,
                                  double height)
{
    if (picture.isNull() || !ensureStarted())
        return;
    const QRectF target(QPointF(toDeviceX(x), toDeviceY(y)),
                        QPointF(toDeviceX(x + width), toDeviceY(y + height)));
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(target.normalized(), picture);
}

void PainterPrinter::setOrientation(Orientation orientation)
{
    m_orientation = orientation;
    // During a job the change applies from the next page on.
    device().setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}

int PainterPrinter::copies() const
{
    return m_printer ? m_printer->copyCount() : m_copies;
}

void PainterPrinter::setCopies(int copies)
{
    m_copies = std::max(1, copies);
    if (m_printer)
        m_printer->setCopyCount(m_copies);
}

void PainterPrinter::setColorMode(bool color)
{
    m_colorMode = color;
    // A PDF keeps its colours; only a real printer is told.
    if (m_printer)
        m_printer->setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
}

void PainterPrinter::newPage()
{
    if (!ensureStarted())
        return;
    device().newPage();
    ++m_page;
    m_x = 0;
    m_y = 0;
}

bool PainterPrinter::endDoc()
{
    if (failed()) {
        // What reached the device before the failure is not sent as if it
        // were the whole job.
        killDoc();
        return false;
    }
    bool ok = true;
    if (m_painter.isActive()) {
        ok = m_painter.end() && ok;
        if (m_pdf || printsToPdfFile()) {
            // A file that did not reach the disk is a job that did not print.
            if (ok && QFileInfo(m_pdfFile).size() > 0)
                m_finished << m_pdfFile;
            else
                ok = false;
        }
        if (m_pdf) {
            ++m_job;
            openNextPdf();
        }
    }
    resetJob();
    return ok;
}

void PainterPrinter::killDoc()
{
    if (m_painter.isActive()) {
        const bool toFile = printsToPdfFile();
        if (m_printer)
            m_printer->abort();
        m_painter.end();
        if (toFile)
            QFile::remove(m_pdfFile);
        if (m_pdf) {
            // The abandoned job leaves no file behind; the next one takes its
            // name.
            QFile::remove(m_pdfFile);
            openNextPdf();
        }
    }
    resetJob();
}

bool PainterPrinter::failed() const
{
    return m_failed || (m_printer && m_printer->printerState() == QPrinter::Error);
}

void PainterPrinter::setJobName(const QString& name)
{
    m_jobName = name;
    if (m_printer) {
        m_printer->setDocName(name);
        return;
    }
    if (name.isEmpty() || m_painter.isActive())
        return;
    openPdf(jobFile(QFileInfo(m_pdfPath).dir(), name));
    m_pdf->setTitle(name);
}
