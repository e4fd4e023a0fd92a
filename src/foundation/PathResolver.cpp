#include "foundation/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Of several spellings of one name the first in plain order wins, so the
// choice does not depend on the order of a listing.
void addEntry(QHash<QString, QString>& entries, const QString& name)
{
    QString& kept = entries[name.toCaseFolded()];
    if (kept.isEmpty() || name < kept)
        kept = name;
}

// Calls step with each component of a relative name, either separator
// accepted; empty, "." and ".." components are passed over so a name can
// never climb out of the program folder.
template <typename Step> void forEachComponent(QStringView name, Step step)
{
    for (qsizetype start = 0; start <= name.size();) {
        qsizetype end = start;
        while (end < name.size() && name[end] != u'/' && name[end] != u'\\')
            ++end;
        const QStringView component = name.sliced(start, end - start);
        start = end + 1;
        if (component.isEmpty() || component == u"." || component == u"..")
            continue;
        step(component);
    }
}

} // namespace

PathResolver::PathResolver(QString programFolder)
    : m_folder(QDir::cleanPath(QDir::fromNativeSeparators(programFolder)))
{}

bool PathResolver::stampOf(const QString& path, Stamp& stamp)
{
    std::error_code error;
    stamp = std::filesystem::last_write_time(
        std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    return !error;
}

QString PathResolver::findEntry(const QString& folder, QStringView component) const
{
    Stamp stamp;
    if (!stampOf(folder, stamp)) {
        m_listings.remove(folder);
        return {};
    }
    auto listing = m_listings.find(folder);
    if (listing == m_listings.end() || listing->stamp != stamp) {
        // Taken before the listing: a change made while listing shows as a
        // newer time at the next lookup.
        Listing fresh{stamp, {}};
        const QStringList names = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        fresh.entries.reserve(names.size());
        for (const QString& name : names)
            addEntry(fresh.entries, name);
        listing = m_listings.insert(folder, std::move(fresh));
    }
    return listing->entries.value(component.toString().toCaseFolded());
}

PathResolver::Entry PathResolver::entryOf(const QString& path)
{
    Entry entry;
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return entry;
    entry.exists = true;
    entry.isFile = S_ISREG(info.st_mode);
    entry.isDir = S_ISDIR(info.st_mode);
    entry.size = qint64(info.st_size);
#else
    const QFileInfo info(path);
    entry.exists = info.exists();
    entry.isFile = info.isFile();
    entry.isDir = info.isDir();
    entry.size = entry.isFile ? info.size() : 0;
#endif
    return entry;
}

QString PathResolver::resolve(QStringView name, Entry* entry) const
{
    // Most names are spelt as they are stored: when the whole path exists as
    // given, every component does too, and the walk below would keep each
    // one's spelling.
    QString direct = asWritten(name);
    if (const Entry found = entryOf(direct); found.exists) {
        if (entry)
            *entry = found;
        return direct;
    }
    // A name missing as given whose folder is there as given (a day not
    // booked yet, a file not made yet): every component but the last keeps
    // its spelling, as the walk would find, and the last is looked up.
    QString path;
    const qsizetype slash = direct.lastIndexOf(u'/');
    if (slash >= m_folder.size() && entryOf(direct.left(slash)).isDir) {
        const QString folder = direct.left(slash);
        const QString stored = findEntry(folder, QStringView(direct).sliced(slash + 1));
        path = stored.isEmpty() ? direct : folder + u'/' + stored;
    } else {
        path = resolveWalking(name);
    }
    if (entry)
        *entry = path == direct ? Entry() : entryOf(path);
    return path;
}

QString PathResolver::asWritten(QStringView name) const
{
    QString path = m_folder;
    path.reserve(m_folder.size() + name.size() + 1);
    forEachComponent(name, [&path](QStringView component) {
        path += u'/';
        path += component;
    });
    return path;
}

QString PathResolver::resolveWalking(QStringView name) const
{
    QString path = m_folder;
    bool folderExists = QFileInfo(path).isDir();
    forEachComponent(name, [&](QStringView component) {
        QString next = path + u'/' + component.toString();
        if (folderExists) {
            QFileInfo info(next);
            if (!info.exists()) {
                const QString entry = findEntry(path, component);
                if (!entry.isEmpty()) {
                    next = path + u'/' + entry;
                    info = QFileInfo(next);
                }
            }
            folderExists = info.isDir();
        }
        path = std::move(next);
    });
    return path;
}

void PathResolver::noteMadeFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return;
    Stamp stamp;
    if (stampOf(path, stamp))
        m_listings.insert(path, Listing{stamp, {}});
    const QString parent = path.left(slash);
    const auto listing = m_listings.find(parent);
    if (listing == m_listings.end())
        return;
    // The listing was current when the name was resolved, just before the
    // folder was made; it stays current with the new entry added.
    if (!stampOf(parent, stamp)) {
        m_listings.erase(listing);
        return;
    }
    const QString entry = path.mid(slash + 1);
    addEntry(listing->entries, entry);
    listing->stamp = stamp;
}

void PathResolver::noteChanged(const QString& path) const
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash > 0)
        m_listings.remove(path.left(slash));
}
