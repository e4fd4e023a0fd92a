#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// What poppler reads back from the PDF files the recording printer writes.
namespace PdfText {

inline QString run(const QStringList& arguments)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the file, laid out as on the page.
inline QString text(const QString& file)
{
    return run({QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// One word on a page, its box in inches from the page's top-left corner.
struct Word
{
    int page = 0;
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::vector<Word> words(const QString& file)
{
    const QString xml = run({QStringLiteral("-bbox"), file, QStringLiteral("-")});
    std::vector<Word> result;
    static const QRegularExpression page(QStringLiteral("<page "));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int pageNo = 0;
    for (const QString& line : xml.split(QLatin1Char('\n'))) {
        if (line.contains(page))
            ++pageNo;
        const auto match = word.match(line);
        if (!match.hasMatch())
            continue;
        // Points to inches.
        result.push_back({pageNo,
                          match.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                          match.captured(1).toDouble() / 72, match.captured(2).toDouble() / 72,
                          match.captured(3).toDouble() / 72, match.captured(4).toDouble() / 72});
    }
    return result;
}

// The words equal to text, in page order.
inline std::vector<Word> find(const std::vector<Word>& all, const QString& text)
{
    std::vector<Word> found;
    for (const Word& w : all)
        if (w.text == text)
            found.push_back(w);
    return found;
}

// The page of the word as a picture, 100 pixels to the inch.
inline QImage pageImage(const QString& file, int page)
{
    QTemporaryDir dir;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty() || !dir.isValid())
        return {};
    const QString base = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(tool, {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                         QStringLiteral("-l"), QString::number(page), file, base});
    process.waitForFinished(-1);
    return QImage(base + QStringLiteral(".png"));
}

// True when some of the word's ink is red.
inline bool hasRed(const QString& file, const Word& word)
{
    const QImage image = pageImage(file, word.page);
    for (int y = int(word.yMin * 100); y <= int(word.yMax * 100) && y < image.height(); ++y)
        for (int x = int(word.xMin * 100); x <= int(word.xMax * 100) && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                return true;
        }
    return false;
}

} // namespace PdfText
