// AtomicFile: QSaveFile for the temporary-and-rename dance, with the checks it does not make itself.
#include "platform/atomicfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isWritableRegularFile(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           (st.st_mode & S_IWUSR);
}

// Reads the temporary file back (its descriptor is open for reading and writing), so what is checked is what
// the kernel holds.
bool readBack(const QSaveFile &file, QByteArray &bytes)
{
    struct stat st;
    if (::fstat(file.handle(), &st) != 0 || st.st_size != bytes.size()) return false;
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t got =
            ::pread(file.handle(), bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += got;
    }
    return true;
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool replaceFileAtomically(const QString &path, const QByteArray &content,
                           const std::function<bool(const QByteArray &)> &verify)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty() || !isWritableRegularFile(target)) return false;
    const auto permissions = QFile::permissions(target);

    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(content) != content.size() || !file.flush() || !file.setPermissions(permissions))
        return false; // the destructor discards the temporary file
    QByteArray written(content.size(), Qt::Uninitialized);
    if (!readBack(file, written) || written != content || (verify && !verify(written))) return false;
    // The file may have been deleted or renamed while we worked; it must not come back.
    if (!isWritableRegularFile(target)) return false;
    if (!file.commit()) return false;
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}
