// ImageScale: scaling pictures and writing a scaled JPEG that keeps the original's metadata segments.
#include "platform/imagescale.h"

#include "platform/atomicfile.h"
#include "platform/jpegsegments.h"
#include "platform/numeric.h"
#include "platform/regularfile.h"
#include "platform/tiffdata.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

namespace ImageScale {
namespace {

constexpr int JpegQuality = 90;
constexpr int AllocationLimitMb = 1024;

using JpegSegments::Marker;

bool isMetadataMarker(uchar code)
{
    return (code >= JpegSegments::App0 && code <= JpegSegments::App15) || code == JpegSegments::Com;
}

// The segments between SOI and the first SOS (or EOI), each from its first fill byte, where that marker
// starts, and where the picture ends: past the EOI behind its last scan. Empty when the data do not start
// with SOI or a header segment runs past the end.
struct SegmentList
{
    QList<Marker> segments;
    qsizetype bodyOffset = -1;
    qsizetype pictureEnd = -1; // -1 when the data stop before the EOI: a cut-off file
};

SegmentList readSegments(const QByteArray &data)
{
    JpegSegments::ByteSource source(data);
    JpegSegments::Walker walker(source);
    if (!walker.startsWithSoi()) return {};
    SegmentList list;
    while (walker.next()) {
        const Marker &marker = walker.marker();
        if (marker.code == JpegSegments::Eoi || marker.code == JpegSegments::Sos) {
            if (list.bodyOffset < 0) list.bodyOffset = marker.start;
            if (marker.code == JpegSegments::Eoi) {
                list.pictureEnd = marker.end;
                return list;
            }
        }
        if (marker.code == JpegSegments::Soi || JpegSegments::hasNoLength(marker.code)) continue;
        if (!walker.skipPayload()) break;
        if (list.bodyOffset < 0)
            list.segments.append(marker);
        else if (marker.code == JpegSegments::Sos && !walker.skipScanData())
            break;
    }
    return list.bodyOffset < 0 ? SegmentList() : list;
}

constexpr quint16 TagExifIfd = 0x8769, TagPixelXDimension = 0xA002, TagPixelYDimension = 0xA003;

// The first entry for tag in the IFD at ifdOffset. It looks no further than the entries before that one, so
// an IFD cut off behind the entry still yields it.
std::optional<qint64> findEntry(const TiffData::Reader &tiff, qint64 ifdOffset, quint16 tag)
{
    const auto count = tiff.u16(ifdOffset);
    if (!count) return std::nullopt;
    for (quint32 i = 0; i < *count; ++i) {
        const qint64 entry = ifdOffset + 2 + TiffData::EntrySize * i;
        const auto entryTag = tiff.u16(entry);
        if (!entryTag) return std::nullopt;
        if (*entryTag == tag) return entry;
    }
    return std::nullopt;
}

// Sets a one-value SHORT or LONG field in place, in the bytes the reader reads; other types and counts are
// left alone.
void patchDimension(const TiffData::Reader &tiff, uchar *bytes, qint64 exifIfd, quint16 tag, int value)
{
    const auto entry = findEntry(tiff, exifIfd, tag);
    if (!entry) return;
    const auto type = tiff.u16(*entry + 2);
    const auto count = tiff.u32(*entry + 4);
    if (!type || count != 1u) return;
    int width = 0;
    if (*type == TiffData::TypeShort && value <= 0xFFFF)
        width = 2;
    else if (*type == TiffData::TypeLong)
        width = 4;
    if (width > 0 && tiff.fits(*entry + 8, width))
        TiffData::store(bytes + *entry + 8, width, quint32(value), tiff.littleEndian());
}

// The segment as readSegments gives it, from its first fill byte; its marker stands at markerOffset.
void patchPixelDimensions(QByteArray &segment, qsizetype markerOffset, QSize size)
{
    const qsizetype tiffStart = markerOffset + JpegSegments::ExifTiffStart;
    if (segment.size() < tiffStart ||
        !QByteArrayView(segment).sliced(markerOffset + 4).startsWith(JpegSegments::ExifSignature))
        return;
    uchar *tiffBytes = reinterpret_cast<uchar *>(segment.data()) + tiffStart;
    const TiffData::Reader tiff(QByteArrayView(tiffBytes, segment.size() - tiffStart));
    if (!tiff.isValid()) return;
    const auto pointer = findEntry(tiff, tiff.ifd0Offset(), TagExifIfd);
    if (!pointer) return;
    const auto exifIfd = tiff.u32(*pointer + 8);
    if (!exifIfd) return;
    patchDimension(tiff, tiffBytes, *exifIfd, TagPixelXDimension, size.width());
    patchDimension(tiff, tiffBytes, *exifIfd, TagPixelYDimension, size.height());
}

// Whether the decoder, within its allocation limit, reads back a picture of this size (as 32-bit pixels, the
// way a colour JPEG decodes). A larger one is refused before any work: it could never pass the read-back
// check and would only take the memory of the whole picture, many gigabytes for a mistyped size.
bool decodable(QSize size)
{
    return qint64(size.width()) * size.height() * 4 <= qint64(AllocationLimitMb) * 1024 * 1024;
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

// The encoder's picture with the original's metadata segments in place of its own, then what followed the
// original's picture (a vendor trailer). An original without any keeps the encoder's, so the result is still
// a JFIF file.
QByteArray spliceMetadata(const QByteArray &original, const QByteArray &encoded, QSize size)
{
    const SegmentList from = readSegments(original);
    const SegmentList into = readSegments(encoded);
    if (from.pictureEnd < 0 || into.pictureEnd < 0) return {};

    QByteArray result = encoded.left(2);
    bool carried = false;
    for (const Marker &s : from.segments) {
        if (!isMetadataMarker(s.code)) continue;
        QByteArray segment = original.mid(s.start, s.end - s.start);
        if (s.code == JpegSegments::App1) patchPixelDimensions(segment, s.pos - s.start, size);
        result += segment;
        carried = true;
    }
    for (const Marker &s : into.segments)
        if (!carried || !isMetadataMarker(s.code)) result += encoded.mid(s.start, s.end - s.start);
    result += encoded.mid(into.bodyOffset, into.pictureEnd - into.bodyOffset);
    result += original.mid(from.pictureEnd);
    return result;
}

ScaledJpeg refused(Outcome why)
{
    return {why, {}, {}};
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

ScaledJpeg scaledJpeg(const QByteArray &original, int maxWidth, int maxHeight,
                      std::optional<bool> preserveAspectRatio)
{
    const SegmentList segments = readSegments(original);
    if (segments.bodyOffset < 0) return refused(Outcome::NotAPicture);
    if (segments.pictureEnd < 0) return refused(Outcome::Incomplete);
    const QImage picture = decode(original);
    if (picture.isNull()) return refused(Outcome::NotAPicture);
    if (!decodable(scaledSize(picture.size(), maxWidth, maxHeight, preserveAspectRatio)))
        return refused(Outcome::InvalidSize);
    const QImage scaled = scale(picture, maxWidth, maxHeight, preserveAspectRatio);
    if (scaled.isNull()) return refused(Outcome::InvalidSize);
    const QByteArray encoded = encodeJpeg(scaled);
    if (encoded.isEmpty()) return refused(Outcome::NotSaved);
    const QByteArray result = spliceMetadata(original, encoded, scaled.size());
    if (result.isEmpty() || decode(result).size() != scaled.size()) return refused(Outcome::NotSaved);
    return {Outcome::Resized, result, scaled};
}

Outcome resizeFile(const QString &path, int width, int height)
{
    const QString target =
        QFileInfo(path).canonicalFilePath(); // through symlinks; empty when nothing is there
    if (target.isEmpty() || !RegularFile::isRegularFile(target)) return Outcome::NotFound;
    if (!QFileInfo(target).permissions().testFlag(QFileDevice::WriteOwner)) return Outcome::ReadOnly;
    if (width < 1 || height < 1 || !decodable({width, height})) return Outcome::InvalidSize;

    const std::optional<QByteArray> original = RegularFile::readAll(target);
    if (!original) return Outcome::NotFound;
    const ScaledJpeg scaled = scaledJpeg(*original, width, height, false);
    if (scaled.outcome != Outcome::Resized) return scaled.outcome;

    const QSize size(width, height);
    if (replaceFileAtomically(target, scaled.content,
                              [size](const QByteArray &written) { return decode(written).size() == size; }))
        return Outcome::Resized;
    return QFileInfo::exists(target) ? Outcome::NotSaved : Outcome::NotFound;
}

} // namespace ImageScale
