// FolderScan: directory listings in a stable, case-insensitive name order.
#include "core/folderscan.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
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

// a against b in lower case where both are ASCII, which lower case changes from A to Z alone: below,
// equal to or above 0.
int compareAsciiLower(const QString &a, const QString &b)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (const char16_t x = lower(a[i].unicode()), y = lower(b[i].unicode()); x != y)
            return x < y ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The order QDir::Name | QDir::IgnoreCase gives: names compared in lower case, then as they are.
void sortByName(QStringList &names)
{
    // Most folders hold ASCII names alone: compared without making their lower-case copies.
    const auto ascii = [](const QString &name) {
        return std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
    };
    if (std::all_of(names.cbegin(), names.cend(), ascii)) {
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            const int order = compareAsciiLower(a, b);
            return order != 0 ? order < 0 : a < b;
        });
        return;
    }
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (const QString &name : std::as_const(names))
        keyed.emplace_back(name.toLower(), name);
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = keyed[i].second;
}

// Opens the folder for listing; where that fails for want of a descriptor, *tooManyOpen (where given) is
// set.
int openFolder(const QString &folder, bool *tooManyOpen)
{
    const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 && tooManyOpen && (errno == EMFILE || errno == ENFILE)) *tooManyOpen = true;
    return descriptor;
}

bool isAscii(QByteArrayView name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; });
}

bool holdsName(QByteArrayView name)
{
    return isAscii(name) || QFile::encodeName(QFile::decodeName(name.toByteArray())) == name;
}

enum class Kind { Other, File, Folder };

// What the entry is, as the scan takes it: links to files are files, links to folders are not followed.
// The listing's own type spares a lookup for all but links and file systems that do not give one.
Kind kindOf(DIR *dir, const dirent *entry)
{
    if (entry->d_type == DT_REG) return Kind::File;
    if (entry->d_type == DT_DIR) return Kind::Folder;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) return Kind::Other;
    struct stat info;
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) return Kind::Other;
    if (S_ISDIR(info.st_mode)) return Kind::Folder;
    if (!S_ISLNK(info.st_mode)) return S_ISREG(info.st_mode) ? Kind::File : Kind::Other;
    return fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode) ? Kind::File
                                                                                      : Kind::Other;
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
        const QByteArrayView name(entry->d_name);
        if (name.startsWith('.')) continue;
        const bool held = folderHeld && holdsName(name);
        // A file whose name can be held is listed by the scan: only folders need a closer look then.
        if (held && (entry->d_type == DT_REG || !recurse)) continue;
        const Kind kind = kindOf(dir.get(), entry);
        if (kind == Kind::File) {
            if (!held && nameTest(QFile::decodeName(name.toByteArray()))) ++count;
        } else if (kind == Kind::Folder && recurse) {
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

bool visitFolder(const QString &folder, const QString &pattern, bool recurse, const Visitor &visit,
                 bool *tooManyOpen)
{
    const QString path = withTrailingSlash(folder);
    if (path.isEmpty()) return true;
    const bool everyName = pattern == QLatin1String("*.*");
    // One listing gives both the files and the subfolders (the pattern applies to files only), read with
    // the types the listing itself gives. Dot-names, FIFOs, sockets, devices and broken links stay out, and
    // so do names that are not UTF-8, which no path here can hold.
    const int descriptor = openFolder(path, tooManyOpen);
    if (descriptor < 0) return true;
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(fdopendir(descriptor), closedir);
    if (!dir) {
        close(descriptor);
        return true;
    }
    QStringList names, subfolders;
    while (const dirent *entry = readdir(dir.get())) {
        const QByteArrayView bytes(entry->d_name);
        const bool ascii = isAscii(bytes);
        if (bytes.startsWith('.') || (!ascii && !holdsName(bytes))) continue;
        const Kind kind = kindOf(dir.get(), entry);
        if (kind == Kind::Other) continue;
        const QString name = ascii ? QString::fromLatin1(bytes) : QFile::decodeName(bytes.toByteArray());
        if (kind == Kind::File) {
            if (everyName || QDir::match(pattern, name)) names.append(name);
        } else if (recurse && entry->d_type != DT_LNK) {
            subfolders.append(name);
        }
    }
    sortByName(names);
    for (const QString &name : std::as_const(names))
        if (!visit(path + name)) return false;
    names.clear();
    sortByName(subfolders);
    for (const QString &name : std::as_const(subfolders))
        if (!visitFolder(path + name, pattern, true, visit, tooManyOpen)) return false;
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

QStringList folderFiles(const QString &folder, bool *tooManyOpen)
{
    // A folder that QDir cannot open lists as empty, whatever the reason: the one that matters is asked.
    if (tooManyOpen)
        if (const int descriptor = openFolder(folder, tooManyOpen); descriptor >= 0) close(descriptor);
    QStringList files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, NameOrder))
        files.append(folder + name);
    return files;
}

QStringList jpegFilesOfFolder(const QString &folder, bool *tooManyOpen)
{
    return keepJpegNames(folderFiles(folder, tooManyOpen));
}

QStringList jpegFilesUnder(const QString &folder, bool *tooManyOpen)
{
    QStringList files;
    visitFolder(
        folder, QStringLiteral("*.*"), true,
        [&files](const QString &file) {
            if (isJpegFileName(file)) files.append(file);
            return true;
        },
        tooManyOpen);
    return files;
}

} // namespace FolderScan
