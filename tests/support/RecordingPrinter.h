#pragma once

#include "platform/PainterPrinter.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The printer of the tests: a real PainterPrinter writing PDF files, so the
// pages can be looked at, that also logs every operation as one line:
//   print x=1440 y=720 font="Arial" 10 bold=0 underline=0 color=0x000000 text="Hello" endLine=1
//   line x1=360 y1=504 x2=11880 y2=5040 color=0x000000 box=1 fill=0
//   picture x=1440 y=720 w=2880 h=1440 image=64x32
//   newPage / endDoc / killDoc / orientation=Landscape / scaleWidth=12240
//   colorMode=Color / colorMode=Monochrome / jobName="Invoices 2026-12-14 Team 2"
//   deviceFailure (the failure a test asked for with failAfter)
// Coordinates are the caller's: twips vertically, and horizontally twips or
// the units of the scale width in force (the same on portrait letter with a
// scale width of 12240). Numbers are rounded to 0.01 and written without
// trailing zeros; colours are the 0x00BBGGRR value.
class RecordingPrinter final : public PainterPrinter
{
public:
    // pdfPath empty: a file in a temporary folder of the printer's own.
    explicit RecordingPrinter(const QString& pdfPath = {});
    ~RecordingPrinter() override;

    const QStringList& operations() const { return m_ops; }
    // The operations containing part, in order.
    QStringList find(const QString& part) const;
    int count(const QString& part) const { return int(find(part).size()); }
    bool has(const QString& part) const { return count(part) > 0; }
    // The texts printed, in order.
    QStringList printedTexts() const { return m_texts; }
    void clearOperations();

    // The first job's PDF file; later jobs are numbered beside it (see
    // finishedFiles()).
    const QString& pdfPath() const { return m_pdfPath; }

    static QString number(double value);

    // The device fails at the count-th drawing operation (text, line, picture
    // or new page) from now on, 1 being the next one: that operation and all
    // after it in the job go nowhere, as on a printer that jams midway. A
    // negative count takes the failure back.
    void failAfter(int count) { m_failIn = count; }

    void setScaleWidth(double units) override;
    void print(const QString& text, bool endLine = true) override;
    void lineColored(double x1, double y1, double x2, double y2, quint32 bgr, bool box = false,
                     bool fill = false) override;
    void paintPicture(const QImage& picture, double x, double y, double width,
                      double height) override;
    void setOrientation(Orientation orientation) override;
    void setColorMode(bool color) override;
    void newPage() override;
    bool endDoc() override;
    void killDoc() override;
    void setJobName(const QString& name) override;

private:
    // Counts a drawing operation towards the failure asked for.
    void drawing();

    RecordingPrinter(std::unique_ptr<QTemporaryDir> dir, const QString& pdfPath);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_pdfPath;
    QStringList m_ops;
    QStringList m_texts;
    int m_failIn = -1;
};
