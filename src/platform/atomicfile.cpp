// AtomicFile: a verified temporary file renamed over the original, with the checks rename does not make.
#include "platform/atomicfile.h"

#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isWritableRegularFile(const QByteArray &name, struct stat &st)
{
    return ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR);
}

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

// Reads the file back through its descriptor, so what is checked is what the kernel holds.
bool readBack(int fd, QByteArray &bytes)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size != bytes.size()) return false;
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += got;
    }
    return true;
}

// ".<name>.XXXXXX" beside path, the name shortened (by whole characters) where the template would pass the
// longest name a folder entry may have.
QByteArray temporaryTemplate(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QString name = info.fileName();
    QByteArray encoded = QFile::encodeName(name);
    while (encoded.size() + 8 > NAME_MAX && !name.isEmpty()) {
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
        encoded = QFile::encodeName(name);
    }
    return folder + "/." + encoded + ".XXXXXX";
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool writeThroughTemporary(const QString &path, const QByteArray &content, mode_t mode,
                           const std::function<bool(const QByteArray &)> &verify,
                           const std::function<bool(const QByteArray &temporary)> &place)
{
    QByteArray temporary = temporaryTemplate(path);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    QByteArray written(content.size(), Qt::Uninitialized);
    bool ok = writeAll(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0 && readBack(fd, written) &&
              written == content && (!verify || verify(written));
    ok = ::close(fd) == 0 && ok;
    if (!ok || !place(temporary)) {
        ::unlink(temporary.constData());
        return false;
    }
    syncFolder(temporary.left(temporary.lastIndexOf('/') + 1));
    return true;
}

bool replaceFileAtomically(const QString &path, const QByteArray &content,
                           const std::function<bool(const QByteArray &)> &verify)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QByteArray name = QFile::encodeName(target);
    struct stat st;
    if (target.isEmpty() || !isWritableRegularFile(name, st)) return false;
    return writeThroughTemporary(
        target, content, st.st_mode & 0777, verify, [&](const QByteArray &temporary) {
            // The file keeps its owner and group where they may be given (always when run as root, which
            // would otherwise take other users' photos over); elsewhere it belongs to whoever replaced it.
            [[maybe_unused]] const int kept = ::chown(temporary.constData(), st.st_uid, st.st_gid);
            // The file may have been deleted or renamed while we worked; it must not come back.
            struct stat now;
            return isWritableRegularFile(name, now) && ::rename(temporary.constData(), name.constData()) == 0;
        });
}
