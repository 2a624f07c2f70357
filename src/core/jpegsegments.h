// JpegSegments: stepping through the markers of a JPEG header, from SOI to the picture data.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace JpegSegments {

inline constexpr uchar Soi = 0xD8, Eoi = 0xD9, Sos = 0xDA, App0 = 0xE0, App1 = 0xE1, App2 = 0xE2,
                       App14 = 0xEE, App15 = 0xEF, Com = 0xFE;

constexpr bool isRestart(uchar code)
{
    return code >= 0xD0 && code <= 0xD7;
}

// TEM and the restart markers, the markers a header may hold that have no length field.
constexpr bool hasNoLength(uchar code)
{
    return code == 0x01 || isRestart(code);
}

// An Exif APP1 segment: marker, length field, this signature, then the TIFF data.
inline constexpr QByteArrayView ExifSignature("Exif\0\0", 6);
inline constexpr qint64 ExifTiffStart = 4 + ExifSignature.size();

// Where the entropy-coded data that start at offset end: at the 0xFF of the first marker that is neither a
// stuffed zero byte nor a restart marker, both of which belong to the data; -1 when the data run to the end.
inline qint64 scanDataEnd(QByteArrayView data, qint64 offset)
{
    const uchar *bytes = reinterpret_cast<const uchar *>(data.data());
    for (qint64 pos = offset; pos >= 0 && pos < data.size() - 1; pos += 2) {
        const void *found = std::memchr(bytes + pos, 0xFF, size_t(data.size() - pos));
        if (!found) return -1;
        pos = static_cast<const uchar *>(found) - bytes;
        if (pos + 1 < data.size() && bytes[pos + 1] != 0x00 && !isRestart(bytes[pos + 1])) return pos;
    }
    return -1;
}

// Bytes in memory as a source for Walker.
class ByteSource
{
public:
    explicit ByteSource(QByteArrayView data) : m_data(data) {}
    qint64 size() const { return m_data.size(); }
    bool reaches(qint64 end) const { return end <= size(); }
    const uchar *bytes(qint64 offset, qint64 n) const
    {
        if (offset < 0 || n < 0 || offset > size() - n) return nullptr;
        return reinterpret_cast<const uchar *>(m_data.data()) + offset;
    }
    QByteArrayView data() const { return m_data; }

private:
    QByteArrayView m_data;
};

// A file's leading bytes as a source for Walker, through one window refilled with one read where a wanted
// range lies outside it. Each read takes a little more than asked for, so that the small segments behind the
// one asked for come along. File: size() and readAt(offset, buffer, n).
template <typename File> class FileWindow
{
public:
    explicit FileWindow(const File &file) : m_file(file) {}
    qint64 size() const { return m_file.size(); }
    bool reaches(qint64 end) const { return end <= size(); }
    const uchar *bytes(qint64 offset, qint64 n)
    {
        if (offset < 0 || n < 0 || offset > size() - n) return nullptr;
        if (offset < m_start || offset + n > m_start + m_window.size()) {
            const qint64 wanted = std::min(size() - offset, n + ReadAhead);
            m_window.resize(wanted);
            if (m_file.readAt(offset, m_window.data(), wanted) != wanted) {
                m_window.clear();
                return nullptr;
            }
            m_start = offset;
        }
        return reinterpret_cast<const uchar *>(m_window.constData()) + (offset - m_start);
    }

private:
    static constexpr qint64 ReadAhead = 4096;
    const File &m_file;
    QByteArray m_window;
    qint64 m_start = 0;
};

struct Marker
{
    uchar code = 0;
    qint64 start = 0; // the first fill byte before the marker, or its own 0xFF
    qint64 pos = 0;   // the 0xFF directly before the code
    qint64 end = 0;   // past the payload once it is skipped, else past the code
};

// Source: reaches(end), whether the data are at least end bytes long, and bytes(offset, n), which gives n
// bytes valid until its next call, or nullptr where they do not lie within the data. The walker asks for no
// byte before it needs it, so that a source reading a file reads only the header.
template <typename Source> class Walker
{
public:
    explicit Walker(Source &source) : m_source(source) {}

    // Whether the data starts with SOI; the walk goes on behind it.
    bool startsWithSoi()
    {
        const uchar *soi = m_source.bytes(0, 2);
        m_marker = {Soi, 0, 0, 2};
        return soi && soi[0] == 0xFF && soi[1] == Soi;
    }

    // Moves to the marker behind the current one (behind its payload only when that was skipped), over any
    // fill bytes; false when no marker stands there.
    bool next()
    {
        qint64 pos = m_marker.end;
        const uchar *head = m_source.bytes(pos, 2);
        if (!head || head[0] != 0xFF) return false;
        const qint64 start = pos;
        while (head[1] == 0xFF) {
            head = m_source.bytes(++pos, 2);
            if (!head) return false;
        }
        m_marker = {head[1], start, pos, pos + 2};
        return true;
    }

    // Reads the current marker's length field and moves its end past the payload; false when the field is
    // cut off or below 2, or the payload runs past the end of the data.
    bool skipPayload()
    {
        const uchar *field = m_source.bytes(m_marker.pos + 2, 2);
        if (!field) return false;
        const qint64 length = (qint64(field[0]) << 8) | field[1];
        const qint64 end = m_marker.pos + 2 + length;
        if (length < 2 || !m_source.reaches(end)) return false;
        m_marker.end = end;
        return true;
    }

    // Moves the end of the current SOS marker, its payload skipped, past the entropy-coded data behind it to
    // the marker that closes them; false when the data run to the end. Only for a source in memory.
    bool skipScanData()
    {
        const qint64 end = scanDataEnd(m_source.data(), m_marker.end);
        if (end < 0) return false;
        m_marker.end = end;
        return true;
    }

    const Marker &marker() const { return m_marker; }

private:
    Source &m_source;
    Marker m_marker;
};

} // namespace JpegSegments
