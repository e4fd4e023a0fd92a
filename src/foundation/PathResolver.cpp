#include "foundation/PathResolver.h"

#include <QDir>
#include <QFileInfo>

PathResolver::PathResolver(QString programFolder)
    : m_folder(QDir::cleanPath(QDir::fromNativeSeparators(programFolder)))
{}

QString PathResolver::resolve(QStringView name) const
{
    QString path = m_folder;
    bool folderExists = QFileInfo(path).isDir();
    qsizetype start = 0;
    while (start <= name.size()) {
        qsizetype end = start;
        while (end < name.size() && name[end] != u'/' && name[end] != u'\\')
            ++end;
        const QStringView component = name.sliced(start, end - start);
        start = end + 1;
        if (component.isEmpty() || component == u"." || component == u"..")
            continue;

        QString entry = component.toString();
        if (folderExists && !QFileInfo::exists(path + u'/' + entry)) {
            const QStringList entries = QDir(path).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
                return e.compare(component, Qt::CaseInsensitive) == 0;
            });
            if (match != entries.end())
                entry = *match;
        }
        path += u'/' + entry;
        folderExists = folderExists && QFileInfo(path).isDir();
    }
    return path;
}
