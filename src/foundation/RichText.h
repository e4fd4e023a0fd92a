#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

// The rich-text document of the contract window: an RTF file loaded as its
// source bytes, searched by the text a reader sees, and changed only where a
// word is replaced or the paragraph indents are set. Everything else (the
// header, fonts, colours, styles, groups and control words the word processor
// wrote) stays byte for byte, so a template keeps its own look. It is not a
// full RTF engine: it knows the tokens (groups, control words and symbols,
// hex escapes, binary runs) and which groups hold no visible text.
class RichText
{
public:
    // One replacement of a batch: every place where the text shows key (or
    // only the first, with firstOnly) gets value.
    struct Replacement
    {
        QString key;
        QString value;
        bool firstOnly = false;
    };

    RichText() = default;
    explicit RichText(QByteArray rtf);

    void setRtf(QByteArray rtf);
    const QByteArray& rtf() const { return m_rtf; }

    // Reads the file's bytes; false (and why in error) when it cannot.
    bool LoadFile(const QString& path, QString* error = nullptr);
    // Writes beside the file, pushes it to the disk, then replaces the file,
    // so a failed write leaves the earlier file as it was.
    bool SaveFile(const QString& path, QString* error = nullptr) const;

    // The text a reader sees: paragraph and line breaks as "\n", tabs as "\t";
    // font tables, style sheets, pictures and other hidden groups left out.
    QString Text() const;

    // Applies the replacements in one pass over the current document: each
    // key is looked for in the document as it stands before the batch, in the
    // order given, never inside a place an earlier replacement of the batch
    // took; a word is found even where control words or groups split it, and
    // the value takes the formatting of the word's first character. The
    // values are escaped, so no value can change the document's structure.
    // Returns, for each replacement, how many places it took.
    std::vector<int> Replace(const QList<Replacement>& replacements);

    // Gives every paragraph of the visible text the left and right indent
    // (twips), replacing the indents the paragraphs had.
    void SetParagraphIndents(int leftTwips, int rightTwips);

    // The value as RTF text: "\", "{" and "}" escaped, characters above 127
    // as \'hh in Windows-1252 (others as \uN?), line breaks as \par, tabs
    // as \tab; other control characters are left out.
    static QByteArray escape(const QString& value);

private:
    QByteArray m_rtf;
};
