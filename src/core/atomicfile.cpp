// AtomicFile: a verified temporary file renamed over the original, with the checks rename does not make.
#include "core/atomicfile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace {

// Our temporaries are ".<name>.glossmark-XXXXXX", the X letters and digits drawn at random.
constexpr QByteArrayView TemporaryMarker(".glossmark-");
constexpr qsizetype TemporaryRandom = 6;
constexpr char TemporaryLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

WriteFailure failureOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::ReadOnly;
    case ENOENT:
    case ENOTDIR:
        return WriteFailure::Vanished;
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::DiskFull;
    case EMFILE:
    case ENFILE:
        return WriteFailure::TooManyOpen;
    default:
        return WriteFailure::WriteError;
    }
}

// Windows' rule that a file marked read-only is not written, by whoever: the owner's write bit; and the
// system's rule for this user, asked unless the file is known to be open for writing.
bool mayWrite(const QByteArray &name, const struct stat &st, bool openForWriting = false)
{
    return (st.st_mode & S_IWUSR) &&
           (openForWriting || ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0);
}

// Writes first, then second, in one call where the kernel takes all of them.
bool writeAll(int fd, QByteArrayView first, QByteArrayView second = {})
{
    while (!first.isEmpty() || !second.isEmpty()) {
        struct iovec pieces[] = {{const_cast<char *>(first.data()), size_t(first.size())},
                                 {const_cast<char *>(second.data()), size_t(second.size())}};
        const ssize_t put =
            second.isEmpty() ? ::write(fd, first.data(), size_t(first.size())) : ::writev(fd, pieces, 2);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        const qint64 ofFirst = std::min<qint64>(put, first.size());
        first = first.sliced(ofFirst);
        second = second.sliced(put - ofFirst);
    }
    return true;
}

// Reads n bytes at offset of the open file into buffer; false where fewer are there.
bool readAt(int fd, char *buffer, qint64 offset, qint64 n)
{
    for (qint64 done = 0; done < n;) {
        const ssize_t got = ::pread(fd, buffer + done, size_t(n - done), off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += got;
    }
    return true;
}

// Appends n bytes of the file src from offset from on behind what fd holds: inside the kernel where the
// file system can (without a copy through this process), else through a buffer.
bool copyBytes(int fd, int src, off_t &from, qint64 n)
{
    bool inKernel = true;
    QByteArray buffer;
    while (n > 0) {
        const qint64 chunk = std::min<qint64>(n, inKernel ? qint64(1) << 30 : qint64(1) << 20);
        ssize_t moved = 0;
        if (inKernel) {
            moved = ::copy_file_range(src, &from, fd, nullptr, size_t(chunk), 0);
            if (moved < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                inKernel = false;
                continue;
            }
        } else {
            buffer.resize(chunk);
            moved = ::pread(src, buffer.data(), size_t(chunk), from);
            if (moved > 0 && !writeAll(fd, QByteArrayView(buffer).first(moved))) return false;
            if (moved > 0) from += moved;
        }
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false; // the source is shorter than it was
        n -= moved;
    }
    return true;
}

// Makes fd's bytes from `to` on share the blocks of src's n bytes from `from` on (to its end); both offsets
// are whole blocks. refused tells a file system that cannot (not to be asked again in the batch).
bool cloneBytes(int fd, int src, off_t from, qint64 n, qint64 to, bool &refused)
{
    struct file_clone_range range = {src, quint64(from), quint64(n), quint64(to)};
    if (::ioctl(fd, FICLONERANGE, &range) == 0) return true;
    refused = errno == EOPNOTSUPP || errno == ENOTTY || errno == ENOSYS;
    return false;
}

// Writes the content into the empty file fd: the head, then the tail. Where the file system shares blocks
// and the tail starts at the same place within a block in both files, the tail's whole blocks are shared
// instead of copied; its bytes before the first whole block go in the head's write where they were read
// with it (tailStart), else are copied. (Sharing the block the tail begins in as well and writing the head
// over its first part would spare the copy too, but the head's write must then read that block from the
// disk.)
bool writeContent(int fd, const FileContent &content, bool &cloneRefused)
{
    off_t from = off_t(content.tailOffset);
    qint64 left = content.tailSize;
    const qint64 to = content.head.size();
    // Content all in memory has no tail to share, and its file system is not asked.
    const qint64 block = left == 0                 ? 0
                         : content.cloneBlock >= 0 ? content.cloneBlock
                                                   : cloneAlignment(content.tailDescriptor);
    const bool clone = block > 0 && left > block && (to - from) % block == 0;
    const qint64 lead = clone ? (block - from % block) % block : 0;
    const bool leadHeld = lead > 0 && lead <= content.tailStart.size();
    if (!writeAll(fd, content.head,
                  leadHeld ? QByteArrayView(content.tailStart).first(lead) : QByteArrayView()))
        return false;
    if (leadHeld)
        from += lead;
    else if (!copyBytes(fd, content.tailDescriptor, from, lead))
        return false;
    left -= lead;
    if (clone && cloneBytes(fd, content.tailDescriptor, from, left, to + lead, cloneRefused)) return true;
    return copyBytes(fd, content.tailDescriptor, from, left);
}

// Up to n bytes at offset of the open file into buffer in one read: fewer where its end comes first (a read
// of a regular file this small comes short only there); -1 on an error.
qint64 readUpTo(int fd, char *buffer, qint64 offset, qint64 n)
{
    ssize_t got;
    while ((got = ::pread(fd, buffer, size_t(n), off_t(offset))) < 0 && errno == EINTR) {
    }
    return got;
}

// What is checked of the written file before it takes the name: its length (the read of its last bytes asks
// for one more and must meet its end), its head read back through the descriptor (so what is checked is what
// the kernel holds), and the tail's last bytes against the source's.
std::optional<QByteArray> readBackHead(int fd, const FileContent &content)
{
    const qint64 headSize = content.head.size();
    const qint64 size = headSize + content.tailSize;
    const qint64 end = std::min<qint64>(content.tailSize, TailEndChecked);
    // Where the end checked follows the head, one read brings both.
    const bool whole = end == content.tailSize;
    QByteArray read(whole ? size + 1 : headSize, Qt::Uninitialized);
    const qint64 got = readUpTo(fd, read.data(), 0, read.size());
    if (got != (whole ? size : headSize) || QByteArrayView(read).first(headSize) != content.head)
        return std::nullopt;
    // The ends compared are read into buffers on the stack: a buffer this large freed on every write would
    // have the allocator give its memory back each time.
    std::array<char, TailEndChecked + 1> written;
    std::array<char, TailEndChecked> source;
    const QByteArrayView last =
        whole ? QByteArrayView(read).sliced(headSize, end) : QByteArrayView(written.data(), end);
    if (!whole && readUpTo(fd, written.data(), size - end, end + 1) != end) return std::nullopt;
    const qint64 sourceEnd = content.tailOffset + content.tailSize - end;
    const bool known = content.tailEnd.size() == end;
    if (!known && !readAt(content.tailDescriptor, source.data(), sourceEnd, end)) return std::nullopt;
    if (last != (known ? QByteArrayView(content.tailEnd) : QByteArrayView(source.data(), end)))
        return std::nullopt;
    read.truncate(headSize);
    return read;
}

// The folder of a file's absolute name, with its trailing slash.
QByteArray folderOf(const QByteArray &name)
{
    return name.left(name.lastIndexOf('/') + 1);
}

// "." + name + marker + random part beside path, the name shortened (by whole characters) where the
// template would pass the longest name a folder entry may have.
QByteArray temporaryTemplate(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QString name = info.fileName();
    QByteArray encoded = QFile::encodeName(name);
    const qsizetype extra = 1 + TemporaryMarker.size() + TemporaryRandom;
    while (encoded.size() + extra > NAME_MAX && !name.isEmpty()) {
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
        encoded = QFile::encodeName(name);
    }
    return folder + "/." + encoded + TemporaryMarker.toByteArray() + QByteArray(TemporaryRandom, 'X');
}

// A new file from the template, its X replaced by letters and digits at random, made with the permission
// bits mode (less the umask); -1 with errno set where none can be made.
int createFromTemplate(QByteArray &name, mode_t mode)
{
    const qsizetype random = name.size() - TemporaryRandom;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (qsizetype i = random; i < name.size(); ++i)
            name[i] = TemporaryLetters[QRandomGenerator::global()->bounded(int(sizeof TemporaryLetters - 1))];
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// A new temporary from the template, held under an exclusive lock as long as the descriptor returned stays
// open, so that no other write (of this program or another instance of it) takes it for a killed write's;
// -1 with errno set where none can be made. One that a cleanup removed before it was locked is made anew.
// Where the file system keeps no locks, no cleanup can take the lock either, and the temporary stays. made
// holds its fstat where it was locked (its inode 0 where not).
int createLockedTemporary(QByteArray &name, struct stat &made, mode_t mode)
{
    const QByteArray pattern = name;
    for (;;) {
        name = pattern;
        const int fd = createFromTemplate(name, mode);
        if (fd < 0) return -1;
        if (RegularFile::lockFile(fd, LOCK_EX) != 0 || ::fstat(fd, &made) != 0) {
            made = {};
            return fd;
        }
        if (made.st_nlink > 0) return fd;
        ::close(fd);
    }
}

bool isTemporaryName(QByteArrayView name)
{
    const qsizetype random = name.size() - TemporaryRandom;
    if (!name.startsWith('.') || random - TemporaryMarker.size() < 1 ||
        name.sliced(random - TemporaryMarker.size(), TemporaryMarker.size()) != TemporaryMarker)
        return false;
    return std::all_of(name.begin() + random, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Removes the temporary name in the open folder dir where it is a regular file of this user's (user) whose
// lock no write holds (its writer was killed): locked meanwhile, so that a writer that just made it sees it
// gone.
bool removeIfLeftOver(int dir, const char *name, uid_t user)
{
    const int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st, named;
    const bool removed =
        ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == user &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_ino == st.st_ino && named.st_dev == st.st_dev && ::unlinkat(dir, name, 0) == 0;
    ::close(fd);
    return removed;
}

// Removes the temporaries of this user's that killed writes left in folder; returns how many.
int removeStaleTemporaries(const QByteArray &folder, WriteBatch *batch)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir) return 0;
    std::optional<uid_t> user;
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name)) continue;
        if (!user) user = batch ? batch->user() : ::geteuid();
        if (removeIfLeftOver(::dirfd(dir), entry->d_name, *user)) ++removed;
    }
    ::closedir(dir);
    return removed;
}

// Tells the observer of a write's steps, where one is set.
void seen(WriteStep step, const QByteArray &name)
{
    if (writeStepSeen) writeStepSeen(step, name);
}

// Where the folder cannot be opened (no descriptor is free, or this user may write into it but not read
// it), all the system's writes are flushed instead, so that its new names are on the disk all the same; a
// folder that is gone has none.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return;
        ::sync();
    } else {
        ::fsync(fd);
        ::close(fd);
    }
    seen(WriteStep::FolderSynced, folder);
}

// The names of a file's extended attributes, NUL-separated; empty where the file system keeps none.
std::optional<QByteArray> attributeNames(const std::function<ssize_t(char *, size_t)> &list)
{
    // Most files have none or a few: one call where they fit.
    char few[1024];
    if (const ssize_t got = list(few, sizeof few); got >= 0) return QByteArray(few, got);
    if (errno == ENOTSUP) return QByteArray();
    if (errno != ERANGE) return std::nullopt;
    for (;;) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0) return errno == ENOTSUP ? std::optional(QByteArray()) : std::nullopt;
        QByteArray names(size, Qt::Uninitialized);
        const ssize_t got = list(names.data(), names.size());
        if (got >= 0) return names.first(got);
        if (errno != ERANGE) return std::nullopt; // else it grew meanwhile
    }
}

QList<QByteArray> splitNames(const QByteArray &names)
{
    QList<QByteArray> list = names.split('\0');
    list.removeAll(QByteArray());
    return list;
}

// The file a replacement writes, as it was found: its name, its stat, and where its extended attributes are
// read: through the descriptor of the version read where there is one, else by its name.
struct Original
{
    QByteArray name;
    struct stat status;
    int descriptor = -1;
    QByteArray attributes; // the names of its extended attributes, NUL-separated

    ssize_t list(char *names, size_t size) const
    {
        return descriptor >= 0 ? ::flistxattr(descriptor, names, size)
                               : ::listxattr(name.constData(), names, size);
    }
    ssize_t get(const char *attribute, void *value, size_t size) const
    {
        return descriptor >= 0 ? ::fgetxattr(descriptor, attribute, value, size)
                               : ::getxattr(name.constData(), attribute, value, size);
    }
};

// Gives the temporary the original's extended attributes (POSIX ACLs are stored as such), and removes those
// it got from its folder that the original lacks, where the system allows. Whether any had to be set or
// removed; nothing where they could not be kept.
std::optional<bool> copyExtendedAttributes(const Original &original, int temporary)
{
    const auto present =
        attributeNames([&](char *buffer, size_t size) { return ::flistxattr(temporary, buffer, size); });
    if (!present) return std::nullopt;
    if (present->isEmpty() && original.attributes.isEmpty()) return false;
    const QList<QByteArray> wanted = splitNames(original.attributes);
    for (const QByteArray &name : splitNames(*present))
        if (!wanted.contains(name)) ::fremovexattr(temporary, name.constData());
    for (const QByteArray &name : wanted) {
        QByteArray value;
        ssize_t size = 0;
        do {
            size = original.get(name.constData(), nullptr, 0);
            if (size < 0) return std::nullopt;
            value.resize(size);
            size = original.get(name.constData(), value.data(), value.size());
        } while (size < 0 && errno == ERANGE);
        if (size < 0) return std::nullopt;
        value.truncate(size);
        if (::fsetxattr(temporary, name.constData(), value.constData(), value.size(), 0) == 0) continue;
        // An attribute the system sets itself (a security label) may hold the value already.
        QByteArray held(value.size() + 1, Qt::Uninitialized);
        if (::fgetxattr(temporary, name.constData(), held.data(), held.size()) != value.size() ||
            held.first(value.size()) != value)
            return std::nullopt;
    }
    return true;
}

// The owner and group first (where the temporary has others), since a change of owner clears the setuid and
// setgid bits, then the attributes (an ACL sets the group bits), then the whole mode, unless the temporary
// was made with it and nothing since changed it. A file this user may not give to its owner is not given
// away: the write is refused. What counts is the outcome: a file system that keeps one owner and mode for
// all its files (FAT on a memory card) refuses both calls, and the temporary has them already. made is the
// temporary's fstat when it was made.
WriteFailure keepAttributes(int temporary, const struct stat &made, const Original &original)
{
    const struct stat &st = original.status;
    struct stat now = made;
    bool changed = false;
    const auto sameOwner = [&] { return now.st_uid == st.st_uid && now.st_gid == st.st_gid; };
    if (now.st_ino == 0 && ::fstat(temporary, &now) != 0) return WriteFailure::ReadOnly;
    if (!sameOwner()) {
        [[maybe_unused]] const int owned = ::fchown(temporary, st.st_uid, st.st_gid);
        if (::fstat(temporary, &now) != 0 || !sameOwner()) return WriteFailure::Ownership;
        changed = true;
    }
    const std::optional<bool> copied = copyExtendedAttributes(original, temporary);
    if (!copied) return WriteFailure::WriteError;
    if (!changed && !*copied && (now.st_mode & 07777) == (st.st_mode & 07777)) return WriteFailure::None;
    [[maybe_unused]] const int moded = ::fchmod(temporary, st.st_mode & 07777);
    if (::fstat(temporary, &now) != 0 || (now.st_mode & 07777) != (st.st_mode & 07777))
        return WriteFailure::ReadOnly;
    return WriteFailure::None;
}

// The steps replaceFileAtomically adds to writeThroughTemporary's for the file found as original, and its
// stat where its temporary is made like it (see creationLike).
struct ReplacementSteps
{
    PendingWrite::Prepare prepare;
    PendingWrite::Place place;
    std::optional<struct stat> madeLike = {};
    const struct stat *like() const { return madeLike ? &*madeLike : nullptr; }
};
ReplacementSteps replacementSteps(const Original &original, const RegularFile::Version &expected)
{
    const QByteArray &name = original.name;
    return {[original](int fd, const struct stat &made) { return keepAttributes(fd, made, original); },
            [name, expected](const QByteArray &temporary) {
                // Whatever another program did meanwhile (appended, truncated, replaced the file, put a
                // symlink in its place) stays; and a file deleted or renamed meanwhile must not come back.
                struct stat now;
                if (::lstat(name.constData(), &now) != 0) return failureOf(errno);
                // The same version has the same mode: a change of mode changes the status change time.
                if (!S_ISREG(now.st_mode) || !(RegularFile::Version::of(now) == expected))
                    return WriteFailure::Changed;
                return ::rename(temporary.constData(), name.constData()) == 0 ? WriteFailure::None
                                                                              : failureOf(errno);
            }};
}

// Whether a temporary for original is made with its permission bits: where it will get the original's owner
// and group (this user, and the folder's group in a setgid folder, else this user's) and the original has no
// ACL (whose group entry the bits would widen to the group's mask), so that nobody may read it who may not
// read the original, and it needs no fchmod.
bool creationLike(const Original &original, WriteBatch *batch)
{
    const struct stat &st = original.status;
    if (!batch || st.st_uid != batch->user() ||
        splitNames(original.attributes).contains("system.posix_acl_access"))
        return false;
    const struct stat &folder = batch->folderStatus(folderOf(original.name));
    return folder.st_ino != 0 && st.st_gid == ((folder.st_mode & S_ISGID) ? folder.st_gid : batch->group());
}

// The file a replacement writes: path's target, a regular file this user may replace, still the version
// read; else why not. descriptor is the version read where it is open.
std::optional<ReplacementSteps> replacementOf(const QString &path,
                                              const std::optional<RegularFile::Version> &read,
                                              const OpenedFile *named, int descriptor, WriteBatch *batch,
                                              QString &target, WriteFailure &failure)
{
    // A path that names no symlink is its own target: one lstat (none where the caller knows what it
    // names), no resolution of each of its folders.
    QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (named) st = named->status;
    const bool direct =
        named || (!name.isEmpty() && ::lstat(name.constData(), &st) == 0 && !S_ISLNK(st.st_mode));
    target = direct ? QFileInfo(path).absoluteFilePath() : QFileInfo(path).canonicalFilePath();
    name = QFile::encodeName(target);
    failure = WriteFailure::None;
    if (target.isEmpty() || (!direct && ::stat(name.constData(), &st) != 0) || !S_ISREG(st.st_mode))
        failure = WriteFailure::Vanished;
    else if (read && !(RegularFile::Version::of(st) == *read))
        failure = WriteFailure::Changed;
    else if (!mayWrite(name, st, named && named->writable))
        failure = WriteFailure::ReadOnly;
    if (failure != WriteFailure::None) return std::nullopt;
    Original original{name, st, descriptor, {}};
    const std::optional<QByteArray> attributes =
        attributeNames([&](char *buffer, size_t size) { return original.list(buffer, size); });
    if (!attributes) {
        failure = WriteFailure::WriteError;
        return std::nullopt;
    }
    original.attributes = *attributes;
    ReplacementSteps steps = replacementSteps(original, read.value_or(RegularFile::Version::of(st)));
    if (creationLike(original, batch)) steps.madeLike = st;
    return steps;
}

} // namespace

qint64 cloneAlignment(int descriptor)
{
    struct statfs fs;
    if (::fstatfs(descriptor, &fs) != 0) return 0;
    return fs.f_type == XFS_SUPER_MAGIC || fs.f_type == BTRFS_SUPER_MAGIC ? qint64(fs.f_bsize) : 0;
}

PendingWrite::PendingWrite(const QString &path, FileContent content, const Prepare &prepare, Verify verify,
                           Place place, WriteBatch *batch, const struct stat *like)
    : m_content(std::move(content)), m_prepare(prepare), m_verify(std::move(verify)),
      m_place(std::move(place)), m_batch(batch), m_temporary(temporaryTemplate(path))
{
    const QByteArray folder = folderOf(m_temporary);
    if (!m_batch || m_batch->firstLookInto(folder)) removeStaleTemporaries(folder, m_batch);
    struct stat &made = m_made;
    m_fd = createLockedTemporary(m_temporary, made, like ? like->st_mode & 0777 : 0600);
    if (m_fd < 0) {
        m_failure = failureOf(errno);
        m_temporary.clear();
        return;
    }
    // Made for like's owner and group but given others (or not known to have them): only this user may
    // read it until it has them.
    if (like && (made.st_ino == 0 || made.st_uid != like->st_uid || made.st_gid != like->st_gid) &&
        ::fchmod(m_fd, 0600) != 0)
        m_failure = failureOf(errno);
}

PendingWrite::~PendingWrite()
{
    discard();
}

void PendingWrite::discard()
{
    if (!m_temporary.isEmpty()) ::unlink(m_temporary.constData());
    m_temporary.clear();
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

void PendingWrite::settle()
{
    if (m_failure != WriteFailure::None || m_fd < 0) return;
    // The content first: a write into the file once it has its mode would clear a setuid or setgid bit.
    errno = 0;
    bool cloneRefused = false;
    m_failure = writeContent(m_fd, m_content, cloneRefused) ? m_prepare(m_fd, m_made) : failureOf(errno);
    struct stat source;
    if (cloneRefused && ::fstat(m_content.tailDescriptor, &source) == 0) m_cloneRefusedOn = source.st_dev;
    if (m_failure != WriteFailure::None) return;
    // fdatasync: the data and the size. The owner, mode and attributes set above are journalled before the
    // rename, so the folder's sync commits them with it.
    if (::fdatasync(m_fd) != 0) {
        m_failure = failureOf(errno);
        return;
    }
    seen(WriteStep::DataSynced, m_temporary);
    const std::optional<QByteArray> head = readBackHead(m_fd, m_content);
    if (!head)
        m_failure = WriteFailure::WriteError;
    else if (m_verify && !m_verify(*head))
        m_failure = WriteFailure::Refused;
}

WriteResult PendingWrite::finish()
{
    if (m_cloneRefusedOn && m_batch) m_batch->refuseClones(*m_cloneRefusedOn);
    // The descriptor keeps the temporary's lock until it has its name; its data were synced and read back.
    if (m_failure == WriteFailure::None) m_failure = m_place(m_temporary);
    if (m_failure != WriteFailure::None) {
        discard();
        return {m_failure};
    }
    seen(WriteStep::Renamed, m_temporary);
    const QByteArray folder = folderOf(m_temporary);
    m_temporary.clear(); // it has the file's name now
    ::close(std::exchange(m_fd, -1));
    if (!m_batch || !m_batch->deferSync(folder)) syncFolder(folder);
    return {};
}

WriteResult writeThroughTemporary(const QString &path, const FileContent &content,
                                  const PendingWrite::Prepare &prepare,
                                  const std::function<bool(const QByteArray &)> &verify,
                                  const std::function<WriteFailure(const QByteArray &temporary)> &place,
                                  WriteBatch *batch, const struct stat *like)
{
    for (bool again = true;; again = false) {
        PendingWrite write(path, content, prepare, verify, place, batch, like);
        write.settle();
        const WriteResult result = write.finish();
        // A disk that a killed run's temporaries filled gets that room back.
        if (!again || result.failure != WriteFailure::DiskFull ||
            removeStaleTemporaries(QFile::encodeName(QFileInfo(path).absolutePath()) + '/', batch) == 0)
            return result;
    }
}

bool mayReplace(const QString &path)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    struct stat st;
    return !name.isEmpty() && ::stat(name.constData(), &st) == 0 && mayWrite(name, st);
}

WriteResult replaceFileAtomically(const QString &path, const FileContent &content,
                                  const std::function<bool(const QByteArray &)> &verify,
                                  const std::optional<RegularFile::Version> &read, WriteBatch *batch)
{
    QString target;
    WriteFailure failure;
    const std::optional<ReplacementSteps> steps =
        replacementOf(path, read, nullptr, content.tailDescriptor, batch, target, failure);
    if (!steps) return {failure};
    return writeThroughTemporary(target, content, steps->prepare, verify, steps->place, batch, steps->like());
}

WriteResult replaceFileAtomically(const QString &path, const QByteArray &content,
                                  const std::function<bool(const QByteArray &)> &verify,
                                  const std::optional<RegularFile::Version> &read, WriteBatch *batch)
{
    return replaceFileAtomically(path, FileContent{content}, verify, read, batch);
}

std::unique_ptr<PendingWrite> beginReplacing(const QString &path, const FileContent &content,
                                             PendingWrite::Verify verify,
                                             const std::optional<RegularFile::Version> &read,
                                             WriteFailure *failure, const OpenedFile *named,
                                             WriteBatch *batch)
{
    QString target;
    WriteFailure why;
    const std::optional<ReplacementSteps> steps =
        replacementOf(path, read, named, content.tailDescriptor, batch, target, why);
    if (failure) *failure = why;
    if (!steps) return nullptr;
    return std::make_unique<PendingWrite>(target, content, steps->prepare, std::move(verify), steps->place,
                                          batch, steps->like());
}

void WriteBatch::flush()
{
    for (const QByteArray &folder : std::exchange(m_folders, {}))
        syncFolder(folder);
}

bool WriteBatch::deferSync(const QByteArray &folder)
{
    if (m_timing == Timing::AtOnce) return false;
    m_folders.insert(folder);
    return true;
}

bool WriteBatch::firstLookInto(const QByteArray &folder)
{
    if (m_lookedInto.contains(folder)) return false;
    m_lookedInto.insert(folder);
    return true;
}

qint64 WriteBatch::cloneAlignment(int descriptor, dev_t device)
{
    auto known = m_cloneBlocks.find(device);
    if (known == m_cloneBlocks.end())
        known = m_cloneBlocks.emplace(device, ::cloneAlignment(descriptor)).first;
    return known->second;
}

void WriteBatch::refuseClones(dev_t device)
{
    m_cloneBlocks[device] = 0;
}

uid_t WriteBatch::user()
{
    if (!m_user) m_user = ::geteuid();
    return *m_user;
}

gid_t WriteBatch::group()
{
    if (!m_group) m_group = ::getegid();
    return *m_group;
}

const struct stat &WriteBatch::folderStatus(const QByteArray &folder)
{
    auto known = m_folderStatus.find(folder);
    if (known == m_folderStatus.end()) {
        struct stat st;
        if (::stat(folder.constData(), &st) != 0) st = {};
        known = m_folderStatus.emplace(folder, st).first;
    }
    return known->second;
}
