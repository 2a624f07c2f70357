// FolderScan: directory listings in a stable, case-insensitive name order.
#include "core/folderscan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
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

bool holdsName(const QByteArray &name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

// Counts, in the folder open at descriptor, the files that nameTest takes: those whose names cannot be held
// (all of them, where the folder's own name could not be), then those in its subfolders. Takes the
// descriptor.
int countUnreadable(int descriptor, bool folderHeld, bool recurse,
                    const std::function<bool(const QString &)> &nameTest)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(fdopendir(descriptor), closedir);
    if (!dir) {
        close(descriptor);
        return 0;
    }
    int count = 0;
    while (const dirent *entry = readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.')) continue;
        // As the scan: links to files are taken, links to folders not followed.
        struct stat info, own;
        if (fstatat(dirfd(dir.get()), entry->d_name, &info, 0) != 0 ||
            fstatat(dirfd(dir.get()), entry->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const bool held = folderHeld && holdsName(name);
        if (S_ISREG(info.st_mode)) {
            if (!held && nameTest(QFile::decodeName(name))) ++count;
        } else if (S_ISDIR(own.st_mode) && recurse) {
            const int sub = openat(dirfd(dir.get()), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (sub >= 0) count += countUnreadable(sub, held, true, nameTest);
        }
    }
    return count;
}

} // namespace

int filesWithUnreadableNames(const QString &folder, bool recurse,
                             const std::function<bool(const QString &name)> &nameTest)
{
    if (folder.isEmpty()) return 0;
    const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return 0;
    return countUnreadable(descriptor, true, recurse, nameTest);
}

QString unreadableNamesNote(int count)
{
    if (count == 1) return QStringLiteral("1 file could not be read because its name is not UTF-8.");
    return QStringLiteral("%1 files could not be read because their names are not UTF-8.").arg(count);
}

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
