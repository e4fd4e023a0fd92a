#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The program's one printer, as its documents expect it: positions in twips
// (1440 to the inch) from the top-left corner of the paper, a current position
// that text advances, a current font and colour, and a page count within the
// job. Documents draw through this interface only, so each one can be recorded
// in tests and rendered to PDF.
class Printer
{
public:
    enum class Orientation
    {
        Portrait,
        Landscape
    };

    virtual ~Printer() = default;

    // A horizontal scale of 12240 units across the page (letter width in
    // twips) rescales the x axis only; 0 restores plain twips.
    virtual void setScaleWidth(double units) = 0;
    virtual double scaleWidth() const = 0;

    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    virtual QString fontName() const = 0;
    virtual double fontSize() const = 0;
    virtual bool fontBold() const = 0;
    virtual bool fontItalic() const = 0;
    virtual bool fontUnderline() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool on) = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual void setFontUnderline(bool on) = 0;

    // 0x00BBGGRR, as stored in the program's files.
    virtual quint32 foreColor() const = 0;
    virtual void setForeColor(quint32 bgr) = 0;
    // Width of lines and box borders in printer pixels, as the original's
    // DrawWidth; 1 is a hairline.
    virtual void setDrawWidth(int width) = 0;

    // Prints at the current position. With endLine the position moves to the
    // start of the next line (x to 0, y down one text height; an empty text
    // only feeds a line); without it x moves on by the text's width.
    virtual void print(const QString& text, bool endLine = true) = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text = QStringLiteral("X")) const = 0;

    // A line from (x1, y1) to (x2, y2); with box, the rectangle they span,
    // filled when fill is set. The colour is the current one unless given.
    // Box borders lie inside the rectangle. The current position moves to
    // (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2, bool box = false,
                      bool fill = false) = 0;
    virtual void lineColored(double x1, double y1, double x2, double y2, quint32 bgr,
                             bool box = false, bool fill = false) = 0;
    virtual void paintPicture(const QImage& picture, double x, double y, double width,
                              double height) = 0;

    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual int copies() const = 0;
    virtual void setCopies(int copies) = 0;
    // Colour or monochrome output; a monochrome printer prints colours in
    // shades of grey.
    virtual bool colorMode() const = 0;
    virtual void setColorMode(bool color) = 0;

    // The page number within the current job, from 1.
    virtual int page() const = 0;
    // Starts the next page; the current position goes back to (0, 0).
    virtual void newPage() = 0;
    // Ends the job and sends it; the next drawing starts a new job on page 1.
    // False when the job could not be started or finished.
    virtual bool endDoc() = 0;
    // Abandons the job: nothing of it reaches the printer, and the next
    // drawing starts a new job.
    virtual void killDoc() = 0;
    // True once the current job has met a device failure; what is drawn after
    // it goes nowhere, and the job can only be abandoned.
    virtual bool failed() const = 0;

    // The name a print queue shows for the next job; set before it starts.
    virtual QString jobName() const = 0;
    virtual void setJobName(const QString& name) = 0;

    // A run is what one print command prints: its printer dialogs and its
    // jobs, which share the file name typed in a dialog. Runs nest, and only
    // the outermost one counts. endRun answers the files the run wrote
    // whole when it printed to files the user chose, and forgets the typed
    // name.
    virtual void beginRun() {}
    virtual QStringList endRun() { return {}; }
};

// A job's name as a file name: characters that a file name cannot hold on
// any of the usual systems, and control characters, become '-'.
inline QString JobFileName(const QString& jobName)
{
    QString name = jobName;
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    return name;
}
