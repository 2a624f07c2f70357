// ImageScale: scaling pictures and writing a scaled JPEG that keeps the original's metadata segments.
#include "core/imagescale.h"

#include "core/atomicfile.h"
#include "core/jpegsegments.h"
#include "core/numeric.h"
#include "core/picture.h"
#include "core/regularfile.h"
#include "core/tiffdata.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ImageScale {
namespace {

constexpr int JpegQuality = 90;
using PictureFile::AllocationLimitMB;
// The check of a new file against the picture it should hold compares mean colours over cells of at least
// 16 x 16 pixels (at most 8 x 8 cells): wide enough that JPEG's loss, chroma subsampling included, averages
// out, fine enough that a colour transform gone wrong or a part of the picture missing shows. Fine detail in
// saturated colours, clipped as it is decoded, moves a cell's mean by up to about 12 levels; a wrong colour
// transform moves it by 50 and more.
constexpr int MinCellSide = 16, MaxCells = 8;
constexpr double CellTolerance = 24;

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

bool isFrameMarker(uchar code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// The number of colour components of the frame; 0 when there is no frame header before the picture data.
int frameComponents(const QByteArray &data, const SegmentList &list)
{
    for (const Marker &s : list.segments)
        if (isFrameMarker(s.code) && s.end - s.pos >= 10) return uchar(data[s.pos + 9]);
    return 0;
}

constexpr QByteArrayView AdobeSignature("Adobe");
constexpr QByteArrayView IccSignature("ICC_PROFILE\0", 12);
constexpr qsizetype AdobeTransform = 4 + 11;                           // from the marker
constexpr qsizetype IccColourSpace = 4 + IccSignature.size() + 2 + 16; // past the chunk numbers

QByteArrayView payloadOf(const QByteArray &data, const Marker &s)
{
    return QByteArrayView(data).sliced(s.pos + 4, s.end - s.pos - 4);
}

// The colour space that the first chunk of the original's ICC profile declares ("RGB ", "GRAY", "CMYK"),
// empty when it has none that can be read.
QByteArrayView profileColourSpace(const QByteArray &data, const SegmentList &list)
{
    for (const Marker &s : list.segments)
        if (s.code == JpegSegments::App2 && payloadOf(data, s).startsWith(IccSignature) &&
            s.end - s.pos >= IccColourSpace + 4 && data[s.pos + 4 + IccSignature.size()] == 1)
            return QByteArrayView(data).sliced(s.pos + IccColourSpace, 4);
    return {};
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

constexpr QByteArrayView MpfSignature("MPF\0", 4);
constexpr qsizetype MpfTiffStart = 4 + MpfSignature.size(); // from the marker
constexpr quint16 TagMpEntry = 0xB002;
constexpr qint64 MpEntrySize = 16;

// A Multi-Picture index (APP2 "MPF") lists the pictures of the file: the first from SOI to its EOI, with
// offset 0, the others (previews, depth or gain maps in the trailer) by offsets from the index's own TIFF
// header. The index, the size bytes at tiffBytes, is set for a first picture of firstSize bytes and for the
// trailer's new place, both offsets from the index; entries that pointed elsewhere are left alone.
void patchPictureIndex(uchar *tiffBytes, qint64 size, qint64 oldTrailer, qint64 newTrailer, qint64 firstSize)
{
    const TiffData::Reader tiff(QByteArrayView(tiffBytes, size));
    if (!tiff.isValid()) return;
    const auto entry = findEntry(tiff, tiff.ifd0Offset(), TagMpEntry);
    if (!entry) return;
    const auto type = tiff.u16(*entry + 2);
    const auto count = tiff.u32(*entry + 4);
    const auto list = tiff.u32(*entry + 8);
    if (type != TiffData::TypeUndefined || !count || *count % MpEntrySize || !list ||
        !tiff.fits(*list, *count))
        return;
    for (qint64 at = *list; at < qint64(*list) + *count; at += MpEntrySize) {
        const quint32 offset = *tiff.u32(at + 8);
        if (offset == 0)
            TiffData::store(tiffBytes + at + 4, 4, quint32(firstSize), tiff.littleEndian());
        else if (offset >= oldTrailer)
            TiffData::store(tiffBytes + at + 8, 4, quint32(offset - oldTrailer + newTrailer),
                            tiff.littleEndian());
    }
}

// Whether the decoder, within its allocation limit, reads back a picture of this size (as 32-bit pixels, the
// way a colour JPEG decodes). A larger one is refused before any work: it could never pass the read-back
// check and would only take the memory of the whole picture, many gigabytes for a mistyped size.
bool decodable(QSize size)
{
    return qint64(size.width()) * size.height() * 4 <= qint64(AllocationLimitMB) * 1024 * 1024;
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
// a JFIF file. What the segments say about the colours must hold for the encoder's data, which are YCbCr or
// grey whatever the original held: Adobe's colour transform is set to match, and an ICC profile of another
// colour space (CMYK, grey for colour) is left out, as it would make viewers misread the colours.
QByteArray spliceMetadata(const QByteArray &original, const QByteArray &encoded, QSize size)
{
    const SegmentList from = readSegments(original);
    const SegmentList into = readSegments(encoded);
    if (from.pictureEnd < 0 || into.pictureEnd < 0) return {};
    const int components = frameComponents(encoded, into);
    if (components != 1 && components != 3) return {};
    const QByteArrayView profile = profileColourSpace(original, from);
    const bool keepProfile = profile.isEmpty() || profile == (components == 3 ? "RGB " : "GRAY");

    QByteArray result = encoded.left(2);
    bool carried = false;
    qsizetype oldIndex = -1, newIndex = -1, indexSize = 0; // the TIFF data of a Multi-Picture index
    for (const Marker &s : from.segments) {
        if (!isMetadataMarker(s.code)) continue;
        const QByteArrayView payload = payloadOf(original, s);
        if (!keepProfile && s.code == JpegSegments::App2 && payload.startsWith(IccSignature)) continue;
        QByteArray segment = original.mid(s.start, s.end - s.start);
        const qsizetype markerOffset = s.pos - s.start;
        if (s.code == JpegSegments::App1) patchPixelDimensions(segment, markerOffset, size);
        if (s.code == JpegSegments::App14 && payload.startsWith(AdobeSignature) && payload.size() >= 12)
            segment[markerOffset + AdobeTransform] = char(components == 3 ? 1 : 0); // YCbCr, or no transform
        if (s.code == JpegSegments::App2 && payload.startsWith(MpfSignature) && oldIndex < 0) {
            oldIndex = s.pos + MpfTiffStart;
            newIndex = result.size() + markerOffset + MpfTiffStart;
            indexSize = s.end - oldIndex;
        }
        result += segment;
        carried = true;
    }
    for (const Marker &s : into.segments)
        if (!carried || !isMetadataMarker(s.code)) result += encoded.mid(s.start, s.end - s.start);
    result += encoded.mid(into.bodyOffset, into.pictureEnd - into.bodyOffset);
    if (oldIndex >= 0)
        patchPictureIndex(reinterpret_cast<uchar *>(result.data()) + newIndex, indexSize,
                          from.pictureEnd - oldIndex, result.size() - newIndex, result.size());
    result += original.mid(from.pictureEnd);
    return result;
}

// The mean colour of each of cells.width() x cells.height() equal parts of the picture, as red, green, blue.
QList<std::array<double, 3>> cellMeans(const QImage &image, QSize cells)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QList<int> cellOfColumn(rgb.width());
    for (int x = 0; x < rgb.width(); ++x)
        cellOfColumn[x] = int(qint64(x) * cells.width() / rgb.width());
    QList<std::array<double, 3>> sums(cells.width() * cells.height());
    QList<qint64> counts(sums.size());
    for (int y = 0; y < rgb.height(); ++y) {
        const int row = int(qint64(y) * cells.height() / rgb.height()) * cells.width();
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            std::array<double, 3> &sum = sums[row + cellOfColumn[x]];
            sum[0] += qRed(line[x]), sum[1] += qGreen(line[x]), sum[2] += qBlue(line[x]);
            ++counts[row + cellOfColumn[x]];
        }
    }
    for (qsizetype i = 0; i < sums.size(); ++i)
        for (double &channel : sums[i])
            channel /= double(counts[i]);
    return sums;
}

// A reader of a picture in memory, at its own orientation and within the decoder's allocation limit.
struct PictureReader
{
    explicit PictureReader(const QByteArray &data)
    {
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        PictureFile::limitDecoderAllocation();
        reader.setAutoTransform(false);
    }
    QBuffer buffer;
    QImageReader reader{&buffer};
};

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

namespace {

// The largest reduction that divides the source exactly and keeps, in both directions, at least the target
// times the margin that the reduction asks for, in quarters.
QSize reducedSize(QSize source, QSize target, int (*quartersOfMargin)(int divisor))
{
    for (const int divisor : {8, 4, 2})
        if (source.width() % divisor == 0 && source.height() % divisor == 0 &&
            4 * (source.width() / divisor) >= quartersOfMargin(divisor) * target.width() &&
            4 * (source.height() / divisor) >= quartersOfMargin(divisor) * target.height())
            return source / divisor;
    return source;
}

// The weights for reducing `from` pixels to `to` along one direction when the pixels are those of a reduced
// decode: each new pixel the mean over its span of a smooth curve through the running sum of the old ones,
// whose mean over each old pixel is that pixel, where a plain average takes each old pixel as flat. The
// curve lies six tenths of the way from the flat pixels' straight lines to a Catmull-Rom spline: the whole
// spline sharpens a photo's grain beyond what the whole decode shows, and on photos of fine texture six
// tenths come closest to it. Each new pixel's taps start at `first`.
struct Taps
{
    int first = 0;
    QList<float> weights;
};

QList<Taps> smoothAreaTaps(int from, int to)
{
    constexpr double Spline = 0.6;
    const double span = double(from) / to;
    // The share of old pixel m - 1, m and m + 1 in the running sum's curve at m + t, beyond the pixels
    // before m, which count whole.
    const auto shares = [](double t) {
        return std::array<double, 3>{Spline * t * (1 - t) * (1 - t) / 2,
                                     (1 - Spline) * t + Spline * (-2 * t * t * t + 3 * t * t + t) / 2,
                                     -Spline * t * t * (1 - t) / 2};
    };
    QList<Taps> taps(to);
    for (int i = 0; i < to; ++i) {
        const double start = i * span, end = (i + 1) * span;
        const int m0 = std::min(int(start), from - 1), m1 = std::min(int(end), from - 1);
        Taps &tap = taps[i];
        tap.first = std::max(m0 - 1, 0);
        tap.weights.fill(0, std::min(m1 + 1, from - 1) - tap.first + 1);
        const auto add = [&](int pixel, double share) {
            tap.weights[std::clamp(pixel, 0, from - 1) - tap.first] += float(share / span);
        };
        for (int m = m0; m < m1; ++m)
            add(m, 1);
        const std::array<double, 3> atEnd = shares(end - m1), atStart = shares(start - m0);
        for (int k = 0; k < 3; ++k) {
            add(m1 - 1 + k, atEnd[k]);
            add(m0 - 1 + k, -atStart[k]);
        }
    }
    return taps;
}

// The picture reduced to `size` with those weights in both directions, one row of the result at a time,
// holding only the rows of the picture that row needs, each reduced in width. Channels is 3 for 32-bit RGB
// (its fourth byte opaque), 1 for 8-bit grey.
template <int Channels> void smoothAreaScale(const QImage &picture, QImage &scaled)
{
    constexpr int PixelBytes = Channels == 1 ? 1 : 4;
    const int width = scaled.width(), rowValues = width * Channels;
    const QList<Taps> across = smoothAreaTaps(picture.width(), width);
    const QList<Taps> down = smoothAreaTaps(picture.height(), scaled.height());
    qsizetype held = 0;
    for (const Taps &tap : down)
        held = std::max(held, tap.weights.size());
    // Rows reduced in width, each kept in slot (row % held) while the rows of the result need it.
    std::vector<float> rows(held * rowValues);
    std::vector<int> rowInSlot(held, -1);
    const auto reducedRow = [&](int y) {
        float *row = rows.data() + (y % held) * rowValues;
        if (rowInSlot[y % held] == y) return row;
        rowInSlot[y % held] = y;
        const uchar *line = picture.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const Taps &tap = across[x];
            const uchar *pixel = line + tap.first * PixelBytes;
            float first = 0, second = 0, third = 0;
            for (const float weight : tap.weights) {
                first += weight * pixel[0];
                if constexpr (Channels == 3) second += weight * pixel[1], third += weight * pixel[2];
                pixel += PixelBytes;
            }
            row[x * Channels] = first;
            if constexpr (Channels == 3) row[x * Channels + 1] = second, row[x * Channels + 2] = third;
        }
        return row;
    };
    std::vector<float> sums(rowValues);
    for (int y = 0; y < scaled.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0.f);
        const Taps &tap = down[y];
        for (qsizetype k = 0; k < tap.weights.size(); ++k) {
            const float weight = tap.weights[k];
            const float *row = reducedRow(tap.first + int(k));
            float *sum = sums.data();
            // Four at a time, which the compiler turns into one vector operation.
            int v = 0;
            for (; v + 4 <= rowValues; v += 4) {
                sum[v] += weight * row[v];
                sum[v + 1] += weight * row[v + 1];
                sum[v + 2] += weight * row[v + 2];
                sum[v + 3] += weight * row[v + 3];
            }
            for (; v < rowValues; ++v)
                sum[v] += weight * row[v];
        }
        uchar *line = scaled.scanLine(y);
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < Channels; ++c)
                line[x * PixelBytes + c] = uchar(std::clamp(sums[x * Channels + c], 0.f, 255.f) + 0.5f);
            if constexpr (Channels == 3) line[x * PixelBytes + 3] = 0xFF;
        }
    }
}

QImage smoothAreaScaled(const QImage &image, QSize size)
{
    const bool grey = image.format() == QImage::Format_Grayscale8;
    QImage scaled(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (grey)
        smoothAreaScale<1>(image, scaled);
    else
        smoothAreaScale<3>(image.convertToFormat(QImage::Format_RGB32), scaled);
    scaled.setColorSpace(image.colorSpace());
    scaled.setDotsPerMeterX(image.dotsPerMeterX());
    scaled.setDotsPerMeterY(image.dotsPerMeterY());
    return scaled;
}

// The decoded picture scaled to the new size. Where a reduced decode left less than twice it, a plain average
// over the reduced pixels would misplace the detail within each of them; the smooth curve keeps it nearer to
// where the whole decode, scaled, has it.
QImage scaledFromDecode(const QImage &picture, QSize size, QSize source)
{
    const bool reducedCloseToSize =
        picture.size() != source && picture.width() >= size.width() && picture.height() >= size.height() &&
        (picture.width() < 2 * size.width() || picture.height() < 2 * size.height());
    if (reducedCloseToSize) return smoothAreaScaled(picture, size);
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QSize decodingSize(QSize source, QSize target)
{
    return reducedSize(source, target, [](int) { return 8; });
}

QSize coveringDecodingSize(QSize source, QSize target)
{
    return reducedSize(source, target, [](int divisor) { return divisor == 2 ? 5 : 8; });
}

QImage decode(const QByteArray &data)
{
    PictureReader reader(data);
    return reader.reader.read();
}

bool showsSamePicture(const QImage &decoded, const QImage &expected)
{
    if (decoded.isNull() || decoded.size() != expected.size()) return false;
    const QSize cells(std::clamp(expected.width() / MinCellSide, 1, MaxCells),
                      std::clamp(expected.height() / MinCellSide, 1, MaxCells));
    const QList<std::array<double, 3>> got = cellMeans(decoded, cells), wanted = cellMeans(expected, cells);
    for (qsizetype i = 0; i < got.size(); ++i)
        for (int channel = 0; channel < 3; ++channel)
            if (std::abs(got[i][channel] - wanted[i][channel]) > CellTolerance) return false;
    return true;
}

ScaledJpeg scaledJpeg(const QByteArray &original, PictureBudget::Budget &budget, int maxWidth, int maxHeight,
                      std::optional<bool> preserveAspectRatio, DecodingRule decodeAt)
{
    const SegmentList segments = readSegments(original);
    if (segments.bodyOffset < 0) return refused(Outcome::NotAPicture);
    if (segments.pictureEnd < 0) return refused(Outcome::Incomplete);
    PictureReader reader(original);
    const std::optional<PictureBudget::JpegFrame> frame = PictureFile::jpegFrame(original);
    const QSize source = frame ? frame->size : reader.reader.size();
    if (source.isEmpty()) return refused(Outcome::NotAPicture);
    // A picture too large to decode whole stays refused even where a reduced decode would fit.
    if (!decodable(source)) return refused(Outcome::TooLarge);
    const QSize size = scaledSize(source, maxWidth, maxHeight, preserveAspectRatio);
    if (size.isEmpty() || !decodable(size)) return refused(Outcome::InvalidSize);
    const QSize reduced = decodeAt(source, size);
    if (reduced != source) reader.reader.setScaledSize(reduced);
    // Beside the decode: the scaled picture, its new file, that file decoded back and both pictures in the
    // form the check compares.
    const qint64 scaledBytes = qint64(size.width()) * size.height() * 4;
    const PictureBudget::Reservation reservation(
        PictureBudget::decodeCost(frame, true, source, reduced) + 4 * scaledBytes + original.size(), budget);
    if (!reservation.granted()) return refused(Outcome::TooLarge);
    QImage scaled;
    {
        // The decoded picture goes before the new file is made and decoded back.
        const PictureFile::MissingDataWatch watch;
        const QImage picture = reader.reader.read();
        if (picture.isNull()) return refused(Outcome::NotAPicture);
        if (watch.sawMissingData()) return refused(Outcome::Incomplete);
        scaled = scaledFromDecode(picture, size, source);
    }
    const QByteArray encoded = encodeJpeg(scaled);
    if (encoded.isEmpty()) return refused(Outcome::NotSaved);
    const QByteArray result = spliceMetadata(original, encoded, scaled.size());
    if (result.isEmpty() || !showsSamePicture(decode(result), scaled)) return refused(Outcome::NotFaithful);
    return {Outcome::Resized, result, scaled};
}

Outcome resizeFile(const QString &path, PictureBudget::Budget &budget, int width, int height)
{
    const QString target =
        QFileInfo(path).canonicalFilePath(); // through symlinks; empty when nothing is there
    if (target.isEmpty() || !RegularFile::isRegularFile(target)) return Outcome::NotFound;
    if (!mayReplace(target)) return Outcome::ReadOnly;
    if (width < 1 || height < 1 || !decodable({width, height})) return Outcome::InvalidSize;

    const RegularFile::Reader reader(target);
    const std::optional<QByteArray> original = reader.readAll();
    if (!original) return Outcome::NotFound;
    const ScaledJpeg scaled = scaledJpeg(*original, budget, width, height, false);
    if (scaled.outcome != Outcome::Resized) return scaled.outcome;

    // The content was decoded and checked as it was made; read back unchanged, the file holds that picture.
    // The file must still be the one decoded: another program's change meanwhile is not overwritten.
    const WriteResult written = replaceFileAtomically(
        target, scaled.content, [&scaled](const QByteArray &back) { return back == scaled.content; },
        reader.version());
    switch (written.failure) {
    case WriteFailure::None:
        return Outcome::Resized;
    case WriteFailure::ReadOnly:
        return Outcome::ReadOnly;
    case WriteFailure::Vanished:
        return Outcome::NotFound;
    case WriteFailure::DiskFull:
        return Outcome::DiskFull;
    default:
        return Outcome::NotSaved;
    }
}

} // namespace ImageScale
