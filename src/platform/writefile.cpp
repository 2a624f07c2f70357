// writeFileAtomically: replaceFileAtomically for existing files, a verified temporary renamed in for new
// ones.
#include "platform/writefile.h"

#include "platform/atomicfile.h"
#include "platform/renamefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Loops until every byte is out. EINTR retries, while any other error or a zero-byte write gives
// false. Empty bytes give true.
bool writeAll(int fd, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += put;
    }
    return true;
}

// The size must match first. pread then reads the file back from offset 0 without moving the
// descriptor's offset.
bool readsBackAs(int fd, const QByteArray &bytes)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size != bytes.size()) return false;
    QByteArray back(bytes.size(), Qt::Uninitialized);
    for (qint64 done = 0; done < back.size();) {
        const ssize_t got = ::pread(fd, back.data() + done, size_t(back.size() - done), off_t(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += got;
    }
    return back == bytes;
}

mode_t umaskedFileMode()
{
    // umask can only be read by setting it, so it is set to 0 and put straight back. A mask of 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool createFile(const QString &path, const QByteArray &content, mode_t mode)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // The hidden temporary lies in the target's own folder, so the rename stays within one file
    // system. mkostemp replaces the six X's.
    QByteArray temporary = folder + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok =
        writeAll(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0 && readsBackAs(fd, content);
    // close can report a late write error. It runs before ok is tested, so the descriptor is
    // closed on every path.
    ok = ::close(fd) == 0 && ok;
    if (!ok || !renameFileWithoutReplacing(QFile::decodeName(temporary), path)) {
        ::unlink(temporary.constData());
        return false;
    }
    // Syncing the folder records the new name. A failure here still returns true, since the file
    // is already in place.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &content, int newFileMode)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return false;
    struct stat st;
    // An existing path goes to replaceFileAtomically. Any stat error other than ENOENT gives
    // false.
    if (::stat(name.constData(), &st) == 0) return replaceFileAtomically(path, content);
    if (errno != ENOENT) return false;
    // A negative newFileMode takes 0666 less the umask. Otherwise only its permission bits are
    // kept.
    return createFile(path, content, newFileMode >= 0 ? mode_t(newFileMode) & 07777 : umaskedFileMode());
}
