// writeFileAtomically: replaceFileAtomically for existing files, a verified temporary renamed in for new
// ones or over a symlink that is not to be followed.
#include "core/writefile.h"

#include "core/atomicfile.h"
#include "core/regularfile.h"
#include "core/renamefile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

mode_t umaskedFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

namespace {

// A new file at path: renamed in where the name is still free, or over the symlink found there.
bool writeNewFile(const QString &path, const QByteArray &content, int newFileMode, bool overLink,
                  WriteBatch *batch = nullptr)
{
    const mode_t mode = newFileMode >= 0 ? mode_t(newFileMode) & 07777 : umaskedFileMode();
    const QByteArray name = QFile::encodeName(path);
    return bool(writeThroughTemporary(
        path, FileContent{content},
        [&](int fd, const struct stat &) {
            return ::fchmod(fd, mode) == 0 ? WriteFailure::None : WriteFailure::WriteError;
        },
        {},
        [&](const QByteArray &temporary) {
            if (!overLink)
                return renameFileWithoutReplacing(QFile::decodeName(temporary), path) ? WriteFailure::None
                                                                                      : WriteFailure::Changed;
            struct stat st;
            if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return WriteFailure::Changed;
            return ::rename(temporary.constData(), name.constData()) == 0 ? WriteFailure::None
                                                                          : WriteFailure::ReadOnly;
        },
        batch));
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &content, int newFileMode)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return false;
    struct stat st;
    if (::stat(name.constData(), &st) == 0) return bool(replaceFileAtomically(path, content));
    if (errno != ENOENT) return false;
    return writeNewFile(path, content, newFileMode, false);
}

bool writeEntryAtomically(const QString &path, const QByteArray &content, int newFileMode, WriteBatch *batch)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return false;
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT && writeNewFile(path, content, newFileMode, false, batch);
    if (S_ISLNK(st.st_mode)) return writeNewFile(path, content, newFileMode, true, batch);
    // The version of the entry itself: should a symlink take its place meanwhile, the write is refused
    // rather than made through it.
    return bool(replaceFileAtomically(path, FileContent{content}, {}, RegularFile::Version::of(st), batch));
}

FolderAccess folderAccess(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::faccessat(AT_FDCWD, name.constData(), X_OK, AT_EACCESS) != 0 && errno == EACCES)
        return FolderAccess::CannotOpen;
    return ::faccessat(AT_FDCWD, name.constData(), W_OK | X_OK, AT_EACCESS) == 0 ? FolderAccess::Writable
                                                                                 : FolderAccess::CannotWrite;
}
