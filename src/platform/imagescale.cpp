// ImageScale: scaling pictures and writing a scaled JPEG that keeps the original's metadata segments.
#include "platform/imagescale.h"

#include "platform/atomicfile.h"
#include "platform/numeric.h"
#include "platform/regularfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

namespace ImageScale {
namespace {

constexpr int JpegQuality = 90;
constexpr int AllocationLimitMb = 1024;

constexpr uchar MarkerSoi = 0xD8, MarkerEoi = 0xD9, MarkerSos = 0xDA, MarkerCom = 0xFE;
constexpr uchar MarkerApp0 = 0xE0, MarkerApp15 = 0xEF;

bool isMetadataMarker(uchar marker)
{
    return (marker >= MarkerApp0 && marker <= MarkerApp15) || marker == MarkerCom;
}

// Markers that stand alone, without a length field.
bool isStandaloneMarker(uchar marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == MarkerSoi;
}

struct Segment
{
    uchar marker = 0;
    qsizetype offset = 0; // of the 0xFF that starts it
    qsizetype size = 0;   // marker, length field and payload
};

// The segments between SOI and the first SOS (or EOI), and where that marker starts. Empty when the data
// does not start with SOI or a segment runs past the end.
struct SegmentList
{
    QList<Segment> segments;
    qsizetype bodyOffset = -1;
};

SegmentList readSegments(const QByteArray &data)
{
    SegmentList list;
    const auto byte = [&data](qsizetype i) { return uchar(data[i]); };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != MarkerSoi) return {};
    qsizetype pos = 2;
    while (pos + 1 < data.size()) {
        if (byte(pos) != 0xFF) return {};
        const qsizetype start = pos;
        while (pos < data.size() && byte(pos) == 0xFF)
            ++pos; // fill bytes
        if (pos >= data.size()) return {};
        const uchar marker = byte(pos++);
        if (marker == MarkerSos || marker == MarkerEoi) {
            list.bodyOffset = start;
            return list;
        }
        if (isStandaloneMarker(marker)) continue;
        if (pos + 2 > data.size()) return {};
        const qsizetype length = (qsizetype(byte(pos)) << 8) | byte(pos + 1);
        if (length < 2 || pos + length > data.size()) return {};
        pos += length;
        list.segments.append({marker, start, pos - start});
    }
    return {};
}

// Reads and writes the integers of a TIFF structure in its own byte order, every access bounds-checked.
class TiffData
{
public:
    TiffData(char *data, qsizetype size) : m_data(reinterpret_cast<uchar *>(data)), m_size(size)
    {
        if (size >= 8 && m_data[0] == 'I' && m_data[1] == 'I')
            m_littleEndian = true;
        else if (size >= 8 && m_data[0] == 'M' && m_data[1] == 'M')
            m_littleEndian = false;
        else
            m_size = 0;
    }

    bool valid() const { return m_size > 0 && read(2, 2) == 42; }

    std::optional<quint32> read(qsizetype offset, int bytes) const
    {
        if (offset < 0 || offset + bytes > m_size) return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i) {
            const int shift = m_littleEndian ? 8 * i : 8 * (bytes - 1 - i);
            value |= quint32(m_data[offset + i]) << shift;
        }
        return value;
    }

    bool write(qsizetype offset, int bytes, quint32 value)
    {
        if (offset < 0 || offset + bytes > m_size) return false;
        for (int i = 0; i < bytes; ++i) {
            const int shift = m_littleEndian ? 8 * i : 8 * (bytes - 1 - i);
            m_data[offset + i] = uchar(value >> shift);
        }
        return true;
    }

    // The offset of the 12-byte entry for `tag` in the IFD at `ifdOffset`, if it has one.
    std::optional<qsizetype> findEntry(quint32 ifdOffset, quint16 tag) const
    {
        const auto count = read(ifdOffset, 2);
        if (!count) return std::nullopt;
        for (quint32 i = 0; i < *count; ++i) {
            const qsizetype entry = qsizetype(ifdOffset) + 2 + 12 * qsizetype(i);
            const auto entryTag = read(entry, 2);
            if (!entryTag) return std::nullopt;
            if (*entryTag == tag) return entry;
        }
        return std::nullopt;
    }

private:
    uchar *m_data;
    qsizetype m_size;
    bool m_littleEndian = true;
};

constexpr quint16 TagExifIfd = 0x8769, TagPixelXDimension = 0xA002, TagPixelYDimension = 0xA003;
constexpr quint32 TypeShort = 3, TypeLong = 4;

// Sets a one-value SHORT or LONG field in place; other types and counts are left alone.
void patchDimension(TiffData &tiff, quint32 exifIfd, quint16 tag, int value)
{
    const auto entry = tiff.findEntry(exifIfd, tag);
    if (!entry) return;
    const auto type = tiff.read(*entry + 2, 2);
    const auto count = tiff.read(*entry + 4, 4);
    if (!type || count != 1u) return;
    if (*type == TypeShort && value <= 0xFFFF)
        tiff.write(*entry + 8, 2, quint32(value));
    else if (*type == TypeLong)
        tiff.write(*entry + 8, 4, quint32(value));
}

// The Exif payload starts after the marker, the length field and "Exif\0\0".
void patchPixelDimensions(QByteArray &segment, QSize size)
{
    static const QByteArray exifHeader("Exif\0\0", 6);
    if (segment.size() < 4 + exifHeader.size() || !segment.mid(4).startsWith(exifHeader)) return;
    const qsizetype tiffStart = 4 + exifHeader.size();
    TiffData tiff(segment.data() + tiffStart, segment.size() - tiffStart);
    if (!tiff.valid()) return;
    const auto ifd0 = tiff.read(4, 4);
    if (!ifd0) return;
    const auto pointer = tiff.findEntry(*ifd0, TagExifIfd);
    if (!pointer) return;
    const auto exifIfd = tiff.read(*pointer + 8, 4);
    if (!exifIfd) return;
    patchDimension(tiff, *exifIfd, TagPixelXDimension, size.width());
    patchDimension(tiff, *exifIfd, TagPixelYDimension, size.height());
}

QByteArray encodeJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    if (!writer.write(image)) return {};
    return bytes;
}

// The encoder's picture with the original's metadata segments in place of its own. An original without
// any keeps the encoder's, so the result is still a JFIF file.
QByteArray spliceMetadata(const QByteArray &original, const QByteArray &encoded, QSize size)
{
    const SegmentList from = readSegments(original);
    const SegmentList into = readSegments(encoded);
    if (from.bodyOffset < 0 || into.bodyOffset < 0) return {};

    QByteArray result = encoded.left(2);
    bool carried = false;
    for (const Segment &s : from.segments) {
        if (!isMetadataMarker(s.marker)) continue;
        QByteArray segment = original.mid(s.offset, s.size);
        if (s.marker == MarkerApp0 + 1) patchPixelDimensions(segment, size);
        result += segment;
        carried = true;
    }
    for (const Segment &s : into.segments)
        if (!carried || !isMetadataMarker(s.marker)) result += encoded.mid(s.offset, s.size);
    result += encoded.mid(into.bodyOffset);
    return result;
}

} // namespace

QSize scaledSize(QSize source, int maxWidth, int maxHeight, std::optional<bool> preserveAspectRatio)
{
    if (source.isEmpty() || maxWidth < 1 || maxHeight < 1) return {};
    if (!preserveAspectRatio.value_or(true)) return {maxWidth, maxHeight};
    const double ratio = std::min(double(maxWidth) / source.width(), double(maxHeight) / source.height());
    const int width = int(Numeric::roundHalfEven(source.width() * ratio));
    const int height = int(Numeric::roundHalfEven(source.height() * ratio));
    return {std::clamp(width, 1, maxWidth), std::clamp(height, 1, maxHeight)};
}

QImage scale(const QImage &image, int maxWidth, int maxHeight, std::optional<bool> preserveAspectRatio)
{
    const QSize size = scaledSize(image.size(), maxWidth, maxHeight, preserveAspectRatio);
    if (size.isEmpty()) return {};
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage decode(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(AllocationLimitMb);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    return reader.read();
}

QByteArray scaledJpeg(const QByteArray &original, int maxWidth, int maxHeight,
                      std::optional<bool> preserveAspectRatio)
{
    if (readSegments(original).bodyOffset < 0) return {};
    const QImage scaled = scale(decode(original), maxWidth, maxHeight, preserveAspectRatio);
    if (scaled.isNull()) return {};
    const QByteArray encoded = encodeJpeg(scaled);
    if (encoded.isEmpty()) return {};
    QByteArray result = spliceMetadata(original, encoded, scaled.size());
    if (result.isEmpty() || decode(result).size() != scaled.size()) return {};
    return result;
}

Outcome resizeFile(const QString &path, int width, int height)
{
    const QString target =
        QFileInfo(path).canonicalFilePath(); // through symlinks; empty when nothing is there
    if (target.isEmpty() || !RegularFile::isRegularFile(target)) return Outcome::NotFound;
    if (!QFileInfo(target).permissions().testFlag(QFileDevice::WriteOwner)) return Outcome::ReadOnly;
    if (width < 1 || height < 1) return Outcome::InvalidSize;

    const std::optional<QByteArray> original = RegularFile::readAll(target);
    if (!original) return Outcome::NotFound;
    const QByteArray scaled = scaledJpeg(*original, width, height, false);
    if (scaled.isEmpty()) return Outcome::NotAPicture;

    const QSize size(width, height);
    if (replaceFileAtomically(target, scaled,
                              [size](const QByteArray &written) { return decode(written).size() == size; }))
        return Outcome::Resized;
    return QFileInfo::exists(target) ? Outcome::NotSaved : Outcome::NotFound;
}

} // namespace ImageScale
