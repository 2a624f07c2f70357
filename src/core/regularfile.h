// RegularFile: reading regular files only: a FIFO or a device is never read, nor waited for.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>

namespace RegularFile {

// What tells one version of a file from another: the same file (device and inode) with the same size,
// modification time and status change time. Another program's write, truncation or replacement changes it,
// also one that sets the modification time back afterwards (which no program can do to the change time).
struct Version
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified = {};
    struct timespec changed = {};

    static Version of(const struct stat &st)
    {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const Version &other) const
    {
        const auto same = [](const timespec &a, const timespec &b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && size == other.size &&
               same(modified, other.modified) && same(changed, other.changed);
    }
};

// True when path (after symlinks) names a regular file.
bool isRegularFile(const QString &path);

// How a Reader makes sure that it reads a regular file.
enum class Check {
    // One fstat as soon as it is open: anything else (missing, folder, FIFO, device) is closed unread.
    AtOpen,
    // For a path that a folder listing has just found to be a regular file: the fstat is made only where
    // size(), version() or status() is asked. Should something else have taken the name since, it is opened
    // without blocking (O_NONBLOCK) and without becoming this program's terminal (O_NOCTTY), and its reads
    // fail (a FIFO, a folder) or give bytes that no reader here takes for a picture; status() then tells
    // no regular file (a size of 0).
    Listed,
};

// flock(fd, how), made again where a signal cut it short: 0, or -1 with errno set.
int lockFile(int fd, int how);

// Whether a Reader is what a rewrite of the file builds on. Writers of one file (in this process or another)
// take turns: a Turn reader holds an exclusive lock (flock) on the file while it stays open, from before it
// is read until the file's new content has its name, so that no other writer replaces the file meanwhile.
enum class Use { Read, Turn };

// A descriptor on a regular file that is only read from.
class Reader
{
public:
    // With withoutLinks given, the file is first opened only along a way without any symlink (openat2 with
    // RESOLVE_NO_SYMLINKS), and *withoutLinks tells whether it was; where a link is on the way, or the kernel
    // cannot tell, it is opened through the links. With writable given as well, that open is made for
    // writing too where the system lets this user (so that it need not be asked again before the file is
    // replaced), and *writable tells whether it was; a file this user may not write is opened for reading.
    // With Use::Turn the reader waits for the file's lock where this process holds no other (two writers
    // that waited while holding one could wait for each other): where it holds one, a lock another writer
    // holds leaves the reader closed, and busy() tells. Where the holder renamed a new file in meanwhile,
    // that one is opened in its place. A file system that keeps no locks is read without one.
    explicit Reader(const QString &path, Check check = Check::AtOpen, bool *withoutLinks = nullptr,
                    bool *writable = nullptr, Use use = Use::Read);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Whether opening failed because this program (or the whole system) has as many files open as it may.
    bool tooManyOpen() const { return m_tooManyOpen; }
    // Whether it was not opened because another writer of the file has its turn (see Use::Turn).
    bool busy() const { return m_busy; }
    qint64 size() const { return status().st_size; }
    // The file as it was opened.
    Version version() const { return Version::of(status()); }
    // What its fstat told (all zero where it is no regular file).
    const struct stat &status() const;
    // The open descriptor, owned by the reader, for readers of Qt's own (-1 when not open).
    int descriptor() const { return m_fd; }
    // Reads up to n bytes at offset into buffer; returns how many were read (fewer only at the end of the
    // file), or -1 on an error. Where need is given, a read that brings at least need bytes is not followed
    // by another: fewer than n then tell that the end of the file came first.
    qint64 readAt(qint64 offset, char *buffer, qint64 n, qint64 need = -1) const;
    // The whole file; nothing when it cannot be read or is too large to hold in memory.
    std::optional<QByteArray> readAll() const;

private:
    void open(const QByteArray &name, bool *withoutLinks, bool *writable);
    bool takeTurn(const QByteArray &name);
    void close();

    int m_fd = -1;
    bool m_tooManyOpen = false;
    bool m_busy = false;
    bool m_locked = false;
    mutable std::optional<struct stat> m_status; // once asked
};

// The whole content of a regular file; nothing when it cannot be read or is too large to hold in memory.
std::optional<QByteArray> readAll(const QString &path);

// How the open file was reached by path, which a folder run follows only where it is Trusted: without any
// symlink (withoutLinks, as Reader told it), or through links that this user or root owns; Foreign through
// one that another user owns (also in a folder of that user's own, which they may have made inside a shared
// one), or more links than a path may pass; Changed where the way now leads elsewhere (a link was put on it
// since the file was opened).
enum class Way { Trusted, Foreign, Changed };
Way wayTo(const QString &path, const Reader &file, bool withoutLinks);

} // namespace RegularFile
