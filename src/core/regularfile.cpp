// RegularFile: POSIX reads of regular files only: a FIFO never blocks, and nothing else is read.
#include "core/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <iterator>
#include <linux/openat2.h>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace RegularFile {

bool isRegularFile(const QString &path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// The turns (see Use::Turn) that readers of this process hold. It counts for the whole process, not for one
// window or run, because the locks do: a reader that waited on a lock that another reader of this process
// holds could wait for ever, where the holder can let go only on the thread that waits.
std::atomic<int> heldTurns = 0;

} // namespace

int lockFile(int fd, int how)
{
    int locked;
    while ((locked = ::flock(fd, how)) != 0 && errno == EINTR) {
    }
    return locked;
}

Reader::Reader(const QString &path, Check check, bool *withoutLinks, bool *writable, Use use)
{
    const QByteArray name = QFile::encodeName(path);
    if (withoutLinks) *withoutLinks = false;
    if (writable) *writable = false;
    if (name.isEmpty()) return;
    do {
        open(name, withoutLinks, writable);
        if (m_fd < 0) {
            m_tooManyOpen = errno == EMFILE || errno == ENFILE;
            return;
        }
    } while (use == Use::Turn && !takeTurn(name));
    if (m_fd >= 0 && check == Check::AtOpen && !S_ISREG(status().st_mode)) {
        close();
        if (writable) *writable = false;
    }
}

void Reader::open(const QByteArray &name, bool *withoutLinks, bool *writable)
{
    // Opened before it is looked at, so that one fstat tells both what it is and which version: O_NONBLOCK
    // returns at once from a FIFO (and from a file another program holds a lease on) and O_NOCTTY keeps a
    // terminal from becoming ours; what is not a regular file is closed again unread. A listed file is looked
    // at only when asked.
    constexpr int Flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    bool throughLinks = true;
    if (withoutLinks) {
        const auto openWithoutLinks = [&](int access) {
            struct open_how how = {};
            how.flags = Flags | access;
            how.resolve = RESOLVE_NO_SYMLINKS;
            m_fd = int(::syscall(SYS_openat2, AT_FDCWD, name.constData(), &how, sizeof how));
            // A link on the way (ELOOP), or a kernel without openat2: opened through the links. Any other
            // error is what that would meet as well.
            throughLinks = m_fd < 0 && (errno == ELOOP || errno == ENOSYS || errno == EINVAL ||
                                        errno == EPERM || errno == E2BIG);
        };
        openWithoutLinks(writable ? O_RDWR : O_RDONLY);
        if (writable) *writable = m_fd >= 0;
        // Refused for writing (not this user's to write, a lease, a folder): opened for reading.
        if (writable && m_fd < 0 && !throughLinks) openWithoutLinks(O_RDONLY);
        *withoutLinks = m_fd >= 0;
    }
    if (throughLinks) m_fd = ::open(name.constData(), Flags | O_RDONLY);
}

// Locks the open file for this writer's turn. False where name meanwhile came to name another file (the
// writer before renamed its new content in): the reader is closed, to be opened again.
bool Reader::takeTurn(const QByteArray &name)
{
    int locked = lockFile(m_fd, LOCK_EX | LOCK_NB);
    if (locked != 0 && errno == EWOULDBLOCK && heldTurns == 0) locked = lockFile(m_fd, LOCK_EX);
    if (locked != 0) {
        m_busy = errno == EWOULDBLOCK;
        if (m_busy) close();
        return true;
    }
    m_locked = true;
    ++heldTurns;
    // The version is the one locked.
    struct stat opened, named;
    if (::fstat(m_fd, &opened) != 0) return true;
    if (::stat(name.constData(), &named) == 0 &&
        (named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)) {
        close();
        return false;
    }
    if (!S_ISREG(opened.st_mode)) opened = {};
    m_status = opened;
    return true;
}

void Reader::close()
{
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_status.reset();
    if (std::exchange(m_locked, false)) --heldTurns;
}

const struct stat &Reader::status() const
{
    if (!m_status) {
        struct stat st;
        if (m_fd < 0 || ::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) st = {};
        m_status = st;
    }
    return *m_status;
}

Reader::~Reader()
{
    close();
}

qint64 Reader::readAt(qint64 offset, char *buffer, qint64 n, qint64 need) const
{
    if (m_fd < 0 || offset < 0 || n < 0) return -1;
    if (need < 0 || need > n) need = n;
    qint64 done = 0;
    while (done < need) {
        const ssize_t got = ::pread(m_fd, buffer + done, size_t(n - done), off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += got;
    }
    return done;
}

std::optional<QByteArray> Reader::readAll() const
{
    if (!isOpen()) return std::nullopt;
    QByteArray content;
    // A file larger than the memory there is (a disk image with a picture's name) cannot be read whole; the
    // allocation failing must not end the program.
    try {
        content = QByteArray(size(), Qt::Uninitialized);
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
    if (readAt(0, content.data(), content.size()) != content.size()) return std::nullopt;
    return content;
}

std::optional<QByteArray> readAll(const QString &path)
{
    return Reader(path).readAll();
}

namespace {

// Whether the way to path meets a symlink that neither this user nor root owns, or more links than a path
// may pass. Where it meets none, reached holds what the path leads to (its
// inode 0 where nothing is there).
bool meetsForeignLink(const QString &path, struct stat &reached)
{
    constexpr int MostLinks = 40; // as the kernel allows
    // The parts still to walk, the next one last; walked, the folders reached so far, links resolved.
    QByteArrayList ahead = QFile::encodeName(QFileInfo(path).absoluteFilePath()).split('/');
    std::reverse(ahead.begin(), ahead.end());
    QByteArray walked;
    int links = 0;
    while (!ahead.isEmpty()) {
        const QByteArray part = ahead.takeLast();
        if (part.isEmpty() || part == ".") continue;
        if (part == "..") {
            walked.truncate(std::max<qsizetype>(0, walked.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = walked + '/' + part;
        struct stat st;
        if (::lstat(next.constData(), &st) != 0) {
            reached = {}; // nothing there: no link to follow
            return false;
        }
        if (!S_ISLNK(st.st_mode)) {
            walked = next;
            continue;
        }
        // Whoever owns the folder that holds it may have made that folder inside a shared one: a link
        // counts by its own owner alone.
        if ((st.st_uid != ::geteuid() && st.st_uid != 0) || ++links > MostLinks) return true;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(next.constData(), target.data(), target.size());
        if (size < 0) return true; // replaced meanwhile: walked again by a later write
        target.truncate(size);
        if (target.startsWith('/')) walked.clear();
        const QByteArrayList parts = target.split('/');
        std::copy(parts.crbegin(), parts.crend(), std::back_inserter(ahead));
    }
    if (::stat(walked.isEmpty() ? "/" : walked.constData(), &reached) != 0) reached = {};
    return false;
}

} // namespace

Way wayTo(const QString &path, const Reader &file, bool withoutLinks)
{
    if (withoutLinks) return Way::Trusted; // nothing to walk
    struct stat reached;
    if (meetsForeignLink(path, reached)) return Way::Foreign;
    const Version opened = file.version();
    return reached.st_dev == opened.device && reached.st_ino == opened.inode ? Way::Trusted : Way::Changed;
}

} // namespace RegularFile
