// FolderScan: directory listings in a stable, case-insensitive name order.
#include "core/folderscan.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <vector>

namespace FolderScan {
namespace {

constexpr QDir::SortFlags NameOrder = QDir::Name | QDir::IgnoreCase;

QStringList keepJpegNames(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths)
        if (isJpegFileName(path)) kept.append(path);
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

bool isJpegFileName(const QString &name)
{
    static const QStringList threeLetters{"jpg", "JPG", "jpe", "JPE"};
    static const QStringList fourLetters{"jpeg", "JPEG", "JFIF", "jfif"};
    return threeLetters.contains(name.right(3)) || fourLetters.contains(name.right(4));
}

QString withTrailingSlash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
    return path + QLatin1Char('/');
}

bool visitFolder(const QString &folder, const QString &pattern, bool recurse, const Visitor &visit)
{
    const QString path = withTrailingSlash(folder);
    if (path.isEmpty()) return true;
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
        if (!visit(path + name)) return false;
    names.clear();
    sortByName(subfolders);
    for (const QString &name : std::as_const(subfolders))
        if (!visitFolder(path + name, pattern, true, visit)) return false;
    return true;
}

void scanFolder(QStringList &files, QString &path, const QString &pattern, bool recurse)
{
    path = withTrailingSlash(path);
    visitFolder(path, pattern, recurse, [&files](const QString &file) {
        files.append(file);
        return true;
    });
}

QStringList folderFiles(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, NameOrder))
        files.append(folder + name);
    return files;
}

QStringList jpegFilesOfFolder(const QString &folder)
{
    return keepJpegNames(folderFiles(folder));
}

QStringList jpegFilesUnder(const QString &folder)
{
    QStringList files;
    QString path = folder;
    scanFolder(files, path, QStringLiteral("*.*"), true);
    return keepJpegNames(files);
}

} // namespace FolderScan
