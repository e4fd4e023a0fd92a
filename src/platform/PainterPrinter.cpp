#include "platform/PainterPrinter.h"

#include "platform/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace {

// Drawing widths count pixels of a 600 dpi printer, so a line looks the same
// on paper and in a PDF written at a higher resolution.
constexpr double DrawWidthDpi = 600.0;
constexpr int PdfResolution = 1200;

const QString LastFolderKey = QStringLiteral("Printer/lastFolder");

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

namespace {

qsizetype utf8Size(QStringView text)
{
    return QStringView(text).toUtf8().size();
}

// The longest start of text that takes at most `bytes` bytes in UTF-8,
// never splitting a character.
QString leftBytes(const QString& text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype width = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype size = utf8Size(QStringView(text).sliced(end, width));
        if (used + size > bytes)
            break;
        used += size;
        end += width;
    }
    return text.left(end);
}

} // namespace

QString PainterPrinter::fitFileName(const QString& base, const QString& suffix)
{
    if (utf8Size(base) + utf8Size(suffix) <= kMaxFileNameBytes)
        return base + suffix;
    const QString mark = QStringLiteral("\u2026");
    // A short last word (a slip number, "3 of 5") is what tells two jobs of
    // one run apart, so the cut falls before it.
    QString keep;
    QString head = base;
    const qsizetype blank = base.lastIndexOf(u' ');
    if (blank > 0 && utf8Size(QStringView(base).sliced(blank)) <= 24) {
        keep = base.mid(blank);
        head = base.left(blank);
    }
    const qsizetype room = kMaxFileNameBytes - utf8Size(mark) - utf8Size(keep) - utf8Size(suffix);
    return leftBytes(head, std::max<qsizetype>(room, 0)) + mark + keep + suffix;
}

QString PainterPrinter::freeFile(const QDir& folder, const QString& base)
{
    QString file = folder.filePath(fitFileName(base, QStringLiteral(".pdf")));
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = folder.filePath(fitFileName(base, QStringLiteral(" (%1).pdf").arg(n)));
    return file;
}

QString PainterPrinter::jobFile(const QDir& folder, const QString& jobName)
{
    return freeFile(
        folder, JobFileName(jobName.trimmed().isEmpty() ? QStringLiteral("Document") : jobName));
}

bool PainterPrinter::isWholePdf(QByteArrayView pdf)
{
    // The end: "startxref", the table's offset, "%%EOF".
    qsizetype end = pdf.size();
    while (end > 0 && (pdf[end - 1] == '\n' || pdf[end - 1] == '\r'))
        --end;
    const QByteArrayView body = pdf.first(end);
    if (!body.endsWith("%%EOF"))
        return false;
    const qsizetype tail = body.lastIndexOf("startxref");
    if (tail < 0)
        return false;
    bool ok = false;
    const qlonglong table = body.sliced(tail + 9, end - 5 - tail - 9).trimmed().toLongLong(&ok);
    if (!ok || table < 0 || table >= tail)
        return false;
    qsizetype pos = qsizetype(table);
    if (!body.sliced(pos).startsWith("xref"))
        return false;
    pos += 4;
    const auto skipBreaks = [&] {
        while (pos < tail && (body[pos] == '\r' || body[pos] == '\n' || body[pos] == ' '))
            ++pos;
    };
    skipBreaks();
    // Subsections of "first count" and count entries of 20 bytes each:
    // "oooooooooo ggggg n" and a two-byte line end.
    constexpr qsizetype kEntry = 20;
    while (pos < tail && !body.sliced(pos).startsWith("trailer")) {
        const qsizetype lineEnd = body.indexOf('\n', pos);
        if (lineEnd < 0 || lineEnd > tail)
            return false;
        const QList<QByteArray> numbers =
            body.sliced(pos, lineEnd - pos).toByteArray().simplified().split(' ');
        if (numbers.size() != 2)
            return false;
        bool firstOk = false;
        bool countOk = false;
        const qlonglong first = numbers[0].toLongLong(&firstOk);
        const qlonglong count = numbers[1].toLongLong(&countOk);
        if (!firstOk || !countOk || first < 0 || count < 0 || count > (tail - pos) / kEntry)
            return false;
        pos = lineEnd + 1;
        for (qlonglong i = 0; i < count; ++i, pos += kEntry) {
            if (pos + kEntry > tail)
                return false;
            const QByteArrayView entry = body.sliced(pos, kEntry);
            const char kind = entry[17];
            if (kind == 'f')
                continue;
            if (kind != 'n')
                return false;
            bool offsetOk = false;
            bool generationOk = false;
            const qlonglong offset = entry.first(10).toLongLong(&offsetOk);
            const qlonglong generation = entry.sliced(11, 5).toLongLong(&generationOk);
            if (!offsetOk || !generationOk || offset < 0 || offset >= table)
                return false;
            const QByteArray header =
                QByteArray::number(first + i) + ' ' + QByteArray::number(generation) + " obj";
            if (!body.sliced(qsizetype(offset)).startsWith(header))
                return false;
        }
        skipBreaks();
    }
    return pos < tail;
}

bool PainterPrinter::isWholePdfFile(const QString& file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return false;
    return isWholePdf(pdf.readAll());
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

void PainterPrinter::keepLastFolderIn(const QString& settingsFile)
{
    m_settingsFile = settingsFile;
    const QSettings settings(m_settingsFile, QSettings::IniFormat);
    const QString kept = settings.value(LastFolderKey).toString();
    if (m_lastFolder.isEmpty() && !kept.isEmpty())
        m_lastFolder = kept;
}

QDir PainterPrinter::proposalFolder() const
{
    const QString last = m_printer ? m_printer->outputFileName() : QString();
    if (!last.isEmpty())
        return QFileInfo(last).dir();
    // A folder removed since it was printed to proposes nothing that the
    // dialog could write.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return QDir(m_lastFolder);
    return QDir::home();
}

QString PainterPrinter::proposedFile() const
{
    if (!m_typedFile.isEmpty())
        return m_typedFile;
    if (!m_typedBase.isEmpty())
        return freeFile(proposalFolder(), m_typedBase);
    return jobFile(proposalFolder(), m_jobName);
}

void PainterPrinter::outputChosen(const QString& proposed)
{
    if (!printsToPdfFile())
        return;
    const QString chosen = m_printer->outputFileName();
    const QFileInfo info(chosen);
    const QString folder = info.absolutePath();
    if (folder != m_lastFolder && !m_settingsFile.isEmpty()) {
        QSettings settings(m_settingsFile, QSettings::IniFormat);
        settings.setValue(LastFolderKey, folder);
        settings.sync();
    }
    m_lastFolder = folder;
    if (info.fileName() == QFileInfo(proposed).fileName()) {
        // As proposed; a typed file still to be written may have moved to
        // another folder.
        if (!m_typedFile.isEmpty())
            m_typedFile = chosen;
        return;
    }
    QString base = info.fileName();
    const bool pdfSuffix = base.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    if (pdfSuffix)
        base.chop(4);
    if (base.trimmed().isEmpty())
        return;
    m_typedBase = base;
    // The dialog asked before overwriting that very file; a name typed
    // without ".pdf" gets it, and then no file is overwritten.
    m_typedFile = pdfSuffix && utf8Size(info.fileName()) <= kMaxFileNameBytes ? chosen : QString();
}

void PainterPrinter::chooseJobFile()
{
    if (!printsToPdfFile())
        return;
    const QDir folder = QFileInfo(m_printer->outputFileName()).dir();
    if (!m_typedFile.isEmpty())
        m_pdfFile = std::exchange(m_typedFile, QString());
    else if (!m_typedBase.isEmpty())
        m_pdfFile = freeFile(folder, m_typedBase);
    else
        m_pdfFile = jobFile(folder, m_jobName);
    m_printer->setOutputFileName(m_pdfFile);
}

void PainterPrinter::beginRun()
{
    if (m_runDepth++ == 0)
        m_runFiles.clear();
}

QStringList PainterPrinter::endRun()
{
    if (m_runDepth == 0 || --m_runDepth > 0)
        return {};
    m_typedBase.clear();
    m_typedFile.clear();
    return std::exchange(m_runFiles, {});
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
    return twips * device().logicalDpiX() / kTwipsPerInch;
}

double PainterPrinter::toDeviceY(double y) const
{
    return y * device().logicalDpiY() / kTwipsPerInch;
}

double PainterPrinter::fromDeviceX(double px) const
{
    const double twips = px * kTwipsPerInch / device().logicalDpiX();
    return m_scaleWidth > 0 ? twips * m_scaleWidth / paperWidthTwips() : twips;
}

double PainterPrinter::fromDeviceY(double px) const
{
    return px * kTwipsPerInch / device().logicalDpiY();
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
        const bool chosenFile = printsToPdfFile();
        ok = m_painter.end() && ok;
        if (m_pdf || chosenFile) {
            // A file that did not reach the disk whole is a job that did not
            // print, and what there is of it is no document to keep.
            if (ok && isWholePdfFile(m_pdfFile)) {
                m_finished << m_pdfFile;
                if (chosenFile)
                    m_runFiles << m_pdfFile;
            } else {
                ok = false;
                QFile::remove(m_pdfFile);
            }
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
