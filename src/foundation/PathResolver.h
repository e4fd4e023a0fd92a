#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <filesystem>

// Turns the program's relative names ("/Slips.txt", "\UnScheduledSlips.txt",
// "/AuxFiles/") into paths under the program folder. The names were written
// for a file system that ignores letter case and takes either separator, and
// the same file is named in several spellings; here each component finds an
// existing entry whatever its case, and a new one takes the spelling given.
//
// A name that does not exist in the spelling given is looked up in a listing
// of its folder. Listings are kept, so a folder of 140,000 entries costs a
// lookup, not a listing, per new name; a kept listing is used only while the
// folder's modification time is the one it was made at, so entries another
// program adds, removes or renames are seen once the file system's clock has
// moved on from the listing (a few milliseconds). What the program itself
// does is told, not waited for: a folder it makes keeps its parent's listing
// current (noteMadeFolder), any other change drops the listing of the folder
// it changed (noteChanged).
class PathResolver
{
public:
    // What the resolved path named when it was resolved.
    struct Entry
    {
        bool exists = false;
        bool isFile = false;
        bool isDir = false;
        qint64 size = 0;
    };

    explicit PathResolver(QString programFolder);

    const QString& folder() const { return m_folder; }
    // "." and ".." components are dropped: no name leaves the program folder.
    // A name whose own spelling exists costs one status call, which also
    // answers entry; any other is resolved a component at a time.
    QString resolve(QStringView name, Entry* entry = nullptr) const;
    // The path of the name spelt as given, looked up nowhere: what resolve
    // answers when that spelling exists. For a caller that opens it first
    // and resolves only when the open finds nothing.
    QString asWritten(QStringView name) const;
    // The status of a path, in one call.
    static Entry entryOf(const QString& path);

    // The resolved path of a folder just made (it did not exist before):
    // the kept listing of its parent gains it, and it is known to be empty.
    void noteMadeFolder(const QString& path);
    // The resolved path of an entry the program created, removed, renamed or
    // replaced: its folder is listed anew at the next unknown name.
    void noteChanged(const QString& path) const;

private:
    using Stamp = std::filesystem::file_time_type;
    struct Listing
    {
        Stamp stamp;
        // Case-folded name -> the entry's own spelling.
        QHash<QString, QString> entries;
    };

    // The entry of folder whose name matches component in any letter case,
    // or an empty string.
    QString findEntry(const QString& folder, QStringView component) const;
    QString resolveWalking(QStringView name) const;
    static bool stampOf(const QString& path, Stamp& stamp);

    QString m_folder;
    mutable QHash<QString, Listing> m_listings;
};
