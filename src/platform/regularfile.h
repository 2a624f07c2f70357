// RegularFile: reading files that are known to be regular files, so that a FIFO or a device is never opened.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace RegularFile {

// True when path (after symlinks) names a regular file.
bool isRegularFile(const QString &path);

// A read-only descriptor on a regular file; anything else (missing, folder, FIFO, device) stays closed.
class Reader
{
public:
    explicit Reader(const QString &path);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    qint64 size() const { return m_size; }
    // The open descriptor, owned by the reader, for readers of Qt's own (-1 when not open).
    int descriptor() const { return m_fd; }
    // Reads up to n bytes at offset into buffer; returns how many were read (fewer only at the end of the
    // file), or -1 on an error.
    qint64 readAt(qint64 offset, char *buffer, qint64 n) const;

private:
    int m_fd = -1;
    qint64 m_size = 0;
};

// The whole content of a regular file; nothing when it cannot be read or is too large to hold in memory.
std::optional<QByteArray> readAll(const QString &path);

} // namespace RegularFile
