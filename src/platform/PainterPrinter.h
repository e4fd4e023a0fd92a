#pragma once

#include "platform/Printer.h"

#include <QByteArrayView>
#include <QFont>
#include <QPainter>
#include <QStringList>

#include <memory>

class QDir;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

// The program's printer drawn with QPainter, either on a QPrinter (the system
// printer, or a PDF file chosen in the printer dialog) or on a QPdfWriter that
// writes every job to a PDF file.
//
// Letter paper, full page: coordinates run from the paper's corner, not from
// the printable area. Fonts, positions and text metrics are all worked out at
// the device's own resolution, so a text printed after another lands exactly
// where textWidth said it would end.
//
// The painter starts on the first drawing operation, so setting the font,
// orientation or copies before printing costs nothing and a job without any
// drawing never reaches the printer.
class PainterPrinter : public Printer
{
public:
    // The system's default printer.
    PainterPrinter();
    // Every job becomes a PDF file: the first one pdfPath, later ones
    // "<name>-2.pdf", "<name>-3.pdf" beside it.
    explicit PainterPrinter(const QString& pdfPath);
    ~PainterPrinter() override;
    PainterPrinter(const PainterPrinter&) = delete;
    PainterPrinter& operator=(const PainterPrinter&) = delete;

    // The folder printed to last is read from and kept in this INI file (the
    // program's settings beside the window layouts), so the first printer
    // dialog after a restart proposes it again. Without one it lasts as long
    // as the printer.
    void keepLastFolderIn(const QString& settingsFile);

    // The QPrinter for the printer dialog; nullptr when writing PDF files.
    QPrinter* qprinter() const { return m_printer.get(); }
    // The PDF file the printer dialog proposes for the next job, in the
    // folder printed to last: the run's typed name when the user typed one,
    // else the job's name, made a valid file name that no file has yet.
    QString proposedFile() const;
    // The printer dialog was accepted with `proposed` in its file box. A
    // name the user typed there instead becomes the base of the files the
    // run writes from then on ("Monday.pdf", "Monday (2).pdf"); left as
    // proposed, every job's file is named from the job.
    void outputChosen(const QString& proposed);
    // The PDF files of the jobs ended so far.
    const QStringList& finishedFiles() const { return m_finished; }
    bool isPrinting() const { return m_painter.isActive(); }

    void setScaleWidth(double units) override;
    double scaleWidth() const override { return m_scaleWidth; }

    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }

    QString fontName() const override { return m_font.family(); }
    double fontSize() const override { return m_font.pointSizeF(); }
    bool fontBold() const override { return m_font.bold(); }
    bool fontItalic() const override { return m_font.italic(); }
    bool fontUnderline() const override { return m_font.underline(); }
    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    void setFontBold(bool on) override;
    void setFontItalic(bool on) override;
    void setFontUnderline(bool on) override;

    quint32 foreColor() const override { return m_color; }
    void setForeColor(quint32 bgr) override { m_color = bgr; }
    void setDrawWidth(int width) override { m_drawWidth = width < 1 ? 1 : width; }
    int drawWidth() const { return m_drawWidth; }

    void print(const QString& text, bool endLine = true) override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text = QStringLiteral("X")) const override;

    void line(double x1, double y1, double x2, double y2, bool box = false,
              bool fill = false) override;
    void lineColored(double x1, double y1, double x2, double y2, quint32 bgr, bool box = false,
                     bool fill = false) override;
    void paintPicture(const QImage& picture, double x, double y, double width,
                      double height) override;

    Orientation orientation() const override { return m_orientation; }
    void setOrientation(Orientation orientation) override;
    int copies() const override;
    void setCopies(int copies) override;
    bool colorMode() const override { return m_colorMode; }
    void setColorMode(bool color) override;

    int page() const override { return m_page; }
    void newPage() override;
    bool endDoc() override;
    void killDoc() override;
    bool failed() const override;

    void beginRun() override;
    QStringList endRun() override;

    QString jobName() const override { return m_jobName; }
    // Printing to PDF files (either way), a job is written to "<name>.pdf" in
    // the folder of the file chosen (characters a file name cannot hold
    // become '-'); a name whose file exists already gets " (2)", " (3)"...,
    // so no job overwrites a file an earlier one wrote.
    void setJobName(const QString& name) override;

    static QColor toQColor(quint32 bgr);

    // The longest file name, in bytes, that the usual file systems take.
    static constexpr int kMaxFileNameBytes = 255;
    // base + suffix as a file name of at most kMaxFileNameBytes bytes (UTF-8):
    // a base too long is cut, keeping its last word when that is short (a
    // slip number tells two invoices apart), and "…" marks the cut.
    static QString fitFileName(const QString& base, const QString& suffix);
    // The first of "<base>.pdf", "<base> (2).pdf", ... in the folder that
    // no file holds yet, each fitted, so no file written earlier is
    // overwritten.
    static QString freeFile(const QDir& folder, const QString& base);
    // The file of a job printed to PDF: its name made a file name (see
    // JobFileName), then freeFile.
    static QString jobFile(const QDir& folder, const QString& jobName);
    // A PDF as this printer writes it is whole when its end says where its
    // cross-reference table is, the table is there, and every object it
    // lists starts where it says. A write that failed (a full disk, an I/O
    // error) loses the end or shifts what follows the bytes it lost.
    static bool isWholePdf(QByteArrayView pdf);
    static bool isWholePdfFile(const QString& file);

protected:
    // The device stops taking the job's drawing, as a printer that jams or a
    // disk that fills does.
    void markFailed() { m_failed = true; }

private:
    QPagedPaintDevice& device() const;
    void applyPageLayout();
    void openNextPdf();
    void openPdf(const QString& file);
    // A QPrinter printing to a PDF file: the job's own file, just before the
    // job starts.
    void chooseJobFile();
    bool printsToPdfFile() const;
    QDir proposalFolder() const;
    // The drawing state a job starts from, whatever the job before left.
    void resetDrawing();
    // Starts the job on the first drawing operation; false when it failed.
    bool ensureStarted();
    void resetJob();

    // Paper width in twips for the current orientation.
    double paperWidthTwips() const;
    // Scale units (x) and twips (y) to device pixels and back.
    double toDeviceX(double x) const;
    double toDeviceY(double y) const;
    double fromDeviceX(double px) const;
    double fromDeviceY(double px) const;
    double penWidth() const;

    // Exactly one of the two is set.
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPdfWriter> m_pdf;
    QString m_pdfPath;
    QString m_pdfFile; // the current job's file
    // The folder of the PDF file chosen last, kept when a system printer
    // was chosen since.
    QString m_lastFolder;
    QString m_settingsFile;
    // The name the user typed in the printer dialog, without ".pdf": the
    // base of the run's files. The file typed, when the dialog asked before
    // overwriting it, is the next job's.
    QString m_typedBase;
    QString m_typedFile;
    int m_runDepth = 0;
    // The files the dialog's choice made the run write whole.
    QStringList m_runFiles;
    int m_job = 0;
    QStringList m_finished;
    QString m_jobName;

    QPainter m_painter;
    bool m_failed = false;
    int m_page = 1;

    QFont m_font;
    quint32 m_color = 0;
    int m_drawWidth = 1;
    double m_scaleWidth = 0;
    double m_x = 0;
    double m_y = 0;
    Orientation m_orientation = Orientation::Portrait;
    int m_copies = 1;
    bool m_colorMode = true;
};
