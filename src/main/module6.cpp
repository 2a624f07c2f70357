// Module6: directory listings in a stable, case-insensitive name order.
#include "main/module6.h"

#include "main/module5.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <vector>

namespace Module6 {
namespace {

constexpr QDir::SortFlags NameOrder = QDir::Name | QDir::IgnoreCase;

QStringList keepJpegNames(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths)
        if (Module5::IsJpegFileName(path)) kept.append(path);
    return kept;
}

// The order QDir::Name | QDir::IgnoreCase gives: names compared in lower case.
void sortByName(QStringList &names)
{
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (const QString &name : std::as_const(names))
        keyed.emplace_back(name.toLower(), name);
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = keyed[i].second;
}

} // namespace

QString AddTrailingBackslash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
    return path + QLatin1Char('/');
}

void ScanFolder(QStringList &files, QString &path, const QString &pattern, bool recurse)
{
    path = AddTrailingBackslash(path);
    if (path.isEmpty()) return;
    const QStringList nameFilters = pattern == QLatin1String("*.*") ? QStringList() : QStringList{pattern};
    // One listing gives both the files and the subfolders (AllDirs: the pattern applies to files only).
    // Without QDir::Hidden and QDir::System, dot-names, FIFOs, sockets, devices and broken links stay out.
    QStringList names, subfolders;
    QDirIterator it(path, nameFilters, QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        if (!entry.isDir())
            names.append(entry.fileName());
        else if (recurse && !entry.isSymLink())
            subfolders.append(entry.fileName());
    }
    sortByName(names);
    for (const QString &name : std::as_const(names))
        files.append(path + name);
    sortByName(subfolders);
    for (const QString &name : std::as_const(subfolders)) {
        QString subfolder = path + name;
        ScanFolder(files, subfolder, pattern, true);
    }
}

QStringList FolderFiles(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, NameOrder))
        files.append(folder + name);
    return files;
}

QStringList JpegFilesOfFolder(const QString &folder)
{
    return keepJpegNames(FolderFiles(folder));
}

QStringList JpegFilesUnder(const QString &folder)
{
    QStringList files;
    QString path = folder;
    ScanFolder(files, path, QStringLiteral("*.*"), true);
    return keepJpegNames(files);
}

} // namespace Module6
