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

// A read-only descriptor on a regular file; anything else (missing, folder, FIFO, device) is closed unread.
class Reader
{
public:
    explicit Reader(const QString &path);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Whether opening failed because this program (or the whole system) has as many files open as it may.
    bool tooManyOpen() const { return m_tooManyOpen; }
    qint64 size() const { return m_size; }
    // The file as it was opened.
    const Version &version() const { return m_version; }
    // What its fstat told when it was opened.
    const struct stat &status() const { return m_status; }
    // The open descriptor, owned by the reader, for readers of Qt's own (-1 when not open).
    int descriptor() const { return m_fd; }
    // Reads up to n bytes at offset into buffer; returns how many were read (fewer only at the end of the
    // file), or -1 on an error.
    qint64 readAt(qint64 offset, char *buffer, qint64 n) const;
    // The whole file; nothing when it cannot be read or is too large to hold in memory.
    std::optional<QByteArray> readAll() const;

private:
    int m_fd = -1;
    bool m_tooManyOpen = false;
    qint64 m_size = 0;
    Version m_version;
    struct stat m_status = {};
};

// The whole content of a regular file; nothing when it cannot be read or is too large to hold in memory.
std::optional<QByteArray> readAll(const QString &path);

// Whether the way to path meets a symlink that neither this user nor the owner of the folder holding it
// owns (the rule the kernel applies to links in sticky folders, here in every folder), or more links than
// a path may pass: a folder run follows no link that another user planted. Where it meets none, reached
// (when given) holds what the path leads to (its inode 0 where nothing is there).
bool meetsForeignLink(const QString &path, struct stat *reached = nullptr);

// Whether the open descriptor was reached through path with no symlink on the way: the kernel's own name
// for it is path, which has no "." or ".." part. False where that cannot be told (the walk above can).
bool reachedWithoutLinks(const QString &path, int descriptor);

} // namespace RegularFile
