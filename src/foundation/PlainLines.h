#pragma once

#include <QByteArray>
#include <QStringList>

// Files of plain lines: each value is one line of text, unchanged, ended by
// CR LF, in Windows-1252.
class PlainLines
{
public:
    // Lines may end with CR LF, LF alone or CR alone; the break after the last
    // line is optional and does not make an extra empty line. So a file read
    // and written back unchanged keeps its size.
    static QStringList read(const QByteArray& content);
    static QByteArray write(const QStringList& lines);
};
