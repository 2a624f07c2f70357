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
#include <functional>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // Column x lies in cell x * cells / width, so a cell's columns run from the first of the next cell back.
    const auto firstColumn = [&](int cell) {
        return int((qint64(cell) * rgb.width() + cells.width() - 1) / cells.width());
    };
    QList<std::array<double, 3>> sums(cells.width() * cells.height());
    QList<qint64> counts(sums.size());
    for (int y = 0; y < rgb.height(); ++y) {
        const int row = int(qint64(y) * cells.height() / rgb.height()) * cells.width();
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int cell = 0; cell < cells.width(); ++cell) {
            const int start = firstColumn(cell), end = firstColumn(cell + 1);
            qint64 red = 0, green = 0, blue = 0;
            for (int x = start; x < end; ++x)
                red += qRed(line[x]), green += qGreen(line[x]), blue += qBlue(line[x]);
            std::array<double, 3> &sum = sums[row + cell];
            sum[0] += red, sum[1] += green, sum[2] += blue;
            counts[row + cell] += end - start;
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

// The taps of one new pixel along one direction: the old pixels from `first` on, each with its weight.
struct Taps
{
    int first = 0;
    QList<float> weights;
};

constexpr double Lobes = 3;

// The Lanczos kernel of three lobes: the ideal low-pass filter's sinc, windowed by its own central lobe
// stretched over three.
double lanczos(double x)
{
    if (x == 0) return 1;
    if (std::abs(x) >= Lobes) return 0;
    const double angle = M_PI * x;
    return Lobes * std::sin(angle) * std::sin(angle / Lobes) / (angle * angle);
}

// The weights for resampling `from` pixels to `to` along one direction. Reducing, the kernel is stretched by
// the reduction, so that it passes what the new size can hold and stops what would alias; enlarging, it
// interpolates. Taps beyond the picture's edge are left out and the rest weighed up to a sum of one.
QList<Taps> lanczosTaps(int from, int to)
{
    const double step = double(from) / to, stretch = std::max(step, 1.0), reach = Lobes * stretch;
    QList<Taps> taps(to);
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * step; // in the old pixels, whose own centres lie at j + 0.5
        const int first = std::max(int(std::floor(centre - 0.5 - reach)), 0);
        const int last = std::min(int(std::ceil(centre - 0.5 + reach)), from - 1);
        std::vector<double> weights;
        double total = 0;
        for (int j = first; j <= last; ++j)
            total += weights.emplace_back(lanczos((j + 0.5 - centre) / stretch));
        Taps &tap = taps[i];
        tap.first = first;
        for (const double weight : weights)
            tap.weights.append(float(weight / total));
    }
    return taps;
}

// The rows of a picture, each asked for once and from the top down; null where the picture has no more.
using RowSource = std::function<const uchar *(int y)>;

// The four values of a 32-bit pixel as one vector, which the compiler keeps in one register and works on in
// one instruction; a grey pixel is one float.
using FourValues = float __attribute__((vector_size(16)));
template <int Values> using Pixel = std::conditional_t<Values == 4, FourValues, float>;

// The sum of each tap's weight times value(k), its value, in two sums of alternate taps that need not wait
// for each other.
template <typename Sum, typename Value> Sum weighted(const QList<float> &weights, Value value)
{
    Sum sum{}, other{};
    qsizetype k = 0;
    for (; k + 2 <= weights.size(); k += 2) {
        sum += weights[k] * value(k);
        other += weights[k + 1] * value(k + 1);
    }
    if (k < weights.size()) sum += weights[k] * value(k);
    return sum + other;
}

// The bytes as floats; sixteen at a time where the processor has SSE2.
void toFloats(const uchar *bytes, float *values, qsizetype count)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= count; i += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        const __m128i low = _mm_unpacklo_epi8(sixteen, zero), high = _mm_unpackhi_epi8(sixteen, zero);
        _mm_storeu_ps(values + i, _mm_cvtepi32_ps(_mm_unpacklo_epi16(low, zero)));
        _mm_storeu_ps(values + i + 4, _mm_cvtepi32_ps(_mm_unpackhi_epi16(low, zero)));
        _mm_storeu_ps(values + i + 8, _mm_cvtepi32_ps(_mm_unpacklo_epi16(high, zero)));
        _mm_storeu_ps(values + i + 12, _mm_cvtepi32_ps(_mm_unpackhi_epi16(high, zero)));
    }
#endif
    for (; i < count; ++i)
        values[i] = bytes[i];
}

// The picture of `from` pixels that rowOf gives resampled to the size of `scaled` with those weights, across
// each row first, then down, one row of the result at a time, holding only the rows of the picture that row
// needs. Values is 1 for 8-bit grey, 4 for 32-bit pixels; Premultiplied keeps each colour within its pixel's
// alpha, where the kernel's negative lobes could push it past, else the pixels come out opaque. False where
// a row is missing.
template <int Values, bool Premultiplied = false>
bool lanczosScale(QSize from, const RowSource &rowOf, QImage &scaled)
{
    using Sum = Pixel<Values>;
    const int width = scaled.width();
    const QList<Taps> across = lanczosTaps(from.width(), width);
    const QList<Taps> down = lanczosTaps(from.height(), scaled.height());
    qsizetype held = 0;
    for (const Taps &tap : down)
        held = std::max(held, tap.weights.size());
    // Rows resampled across, each kept in slot (row % held) while the rows of the result need it.
    std::vector<Sum> rows(held * width), line(from.width());
    std::vector<int> rowInSlot(held, -1);
    const auto acrossRow = [&](int y) -> const Sum * {
        Sum *row = rows.data() + (y % held) * width;
        if (rowInSlot[y % held] == y) return row;
        const uchar *pixels = rowOf(y);
        if (!pixels) return nullptr;
        rowInSlot[y % held] = y;
        toFloats(pixels, reinterpret_cast<float *>(line.data()), qsizetype(from.width()) * Values);
        for (int x = 0; x < width; ++x) {
            const Sum *pixel = line.data() + across[x].first;
            row[x] = weighted<Sum>(across[x].weights, [pixel](qsizetype k) { return pixel[k]; });
        }
        return row;
    };
    std::vector<const Sum *> tapRows(held);
    for (int y = 0; y < scaled.height(); ++y) {
        const Taps &tap = down[y];
        for (qsizetype k = 0; k < tap.weights.size(); ++k)
            if (!(tapRows[k] = acrossRow(tap.first + int(k)))) return false;
        uchar *out = scaled.scanLine(y);
        const auto toByte = [](float value) { return uchar(std::clamp(value, 0.f, 255.f) + 0.5f); };
        for (int x = 0; x < width; ++x) {
            const Sum sum = weighted<Sum>(tap.weights, [&tapRows, x](qsizetype k) { return tapRows[k][x]; });
            if constexpr (Values == 1) {
                out[x] = toByte(sum);
            } else {
                uchar *pixel = out + 4 * x;
                pixel[3] = Premultiplied ? toByte(sum[3]) : 0xFF;
                for (int c = 0; c < 3; ++c)
                    pixel[c] = Premultiplied ? std::min(toByte(sum[c]), pixel[3]) : toByte(sum[c]);
            }
        }
    }
    return true;
}

// What resampling a picture of `from` pixels to `to` holds beside the two: the rows resampled across that
// one row of the result needs, and one row of the picture, as floats of four values a pixel.
qint64 resamplingBytes(QSize from, QSize to)
{
    const double stretch = std::max(double(from.height()) / to.height(), 1.0);
    const qint64 rows = std::min(qint64(from.height()), qint64(2 * Lobes * stretch) + 2);
    return (rows * to.width() + from.width()) * 4 * qint64(sizeof(float));
}

// The picture of `from` pixels in `format` (8-bit grey, RGB32 or premultiplied ARGB32) that rowOf gives,
// resampled to `size`; a null image where a row is missing.
QImage resampledRows(QSize from, QImage::Format format, const RowSource &rowOf, QSize size)
{
    QImage scaled(size, format);
    bool whole = false;
    if (format == QImage::Format_Grayscale8)
        whole = lanczosScale<1>(from, rowOf, scaled);
    else if (format == QImage::Format_ARGB32_Premultiplied)
        whole = lanczosScale<4, true>(from, rowOf, scaled);
    else
        whole = lanczosScale<4>(from, rowOf, scaled);
    return whole ? scaled : QImage();
}

} // namespace

QImage resampled(const QImage &image, QSize size)
{
    if (size.isEmpty() || image.isNull()) return {};
    const QImage::Format format = image.format() == QImage::Format_Grayscale8 ? QImage::Format_Grayscale8
                                  : image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32;
    const QImage picture = image.convertToFormat(format);
    QImage scaled = resampledRows(
        picture.size(), format, [&picture](int y) { return picture.constScanLine(y); }, size);
    scaled.setColorSpace(image.colorSpace());
    scaled.setDotsPerMeterX(image.dotsPerMeterX());
    scaled.setDotsPerMeterY(image.dotsPerMeterY());
    return scaled;
}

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
    return resampled(image, size);
}

QSize decodingSize(QSize source, QSize target)
{
    // The largest reduction that divides the source exactly and keeps twice the target in both directions.
    for (const int divisor : {8, 4, 2})
        if (source.width() % divisor == 0 && source.height() % divisor == 0 &&
            source.width() / divisor >= 2 * target.width() &&
            source.height() / divisor >= 2 * target.height())
            return source / divisor;
    return source;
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
    // Beside the decode: the scale's rows, the scaled picture, its new file, that file decoded back and both
    // pictures in the form the check compares.
    const qint64 scaledBytes = qint64(size.width()) * size.height() * 4;
    const PictureBudget::Reservation reservation(PictureBudget::decodeCost(frame, true, source, reduced) +
                                                     resamplingBytes(reduced, size) + 4 * scaledBytes +
                                                     original.size(),
                                                 budget);
    if (!reservation.granted()) return refused(Outcome::TooLarge);
    QImage scaled;
    if (PictureFile::JpegRows rows(original, reduced); rows.isOpen()) {
        // Scaled as it is decoded, a few rows at a time: a camera photo is never held whole.
        int read = 0;
        const uchar *row = nullptr;
        const auto rowOf = [&](int y) {
            while (read <= y) {
                row = rows.nextRow();
                if (!row) break;
                ++read;
            }
            return row;
        };
        scaled = resampledRows(reduced, rows.isGrey() ? QImage::Format_Grayscale8 : QImage::Format_RGB32,
                               rowOf, size);
        if (scaled.isNull()) return refused(Outcome::NotAPicture);
        if (rows.sawMissingData()) return refused(Outcome::Incomplete);
    } else {
        // The decoded picture goes before the new file is made and decoded back.
        const PictureFile::MissingDataWatch watch;
        const QImage picture = reader.reader.read();
        if (picture.isNull()) return refused(Outcome::NotAPicture);
        if (watch.sawMissingData()) return refused(Outcome::Incomplete);
        scaled = resampled(picture, size);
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

    // The file's turn among its writers, held until the new content has its name (see writeXpTag).
    const RegularFile::Reader reader(target, RegularFile::Check::AtOpen, nullptr, nullptr,
                                     RegularFile::Use::Turn);
    if (reader.busy()) return Outcome::NotSaved;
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
    case WriteFailure::Ownership:
        return Outcome::Ownership;
    case WriteFailure::Vanished:
        return Outcome::NotFound;
    case WriteFailure::DiskFull:
        return Outcome::DiskFull;
    default:
        return Outcome::NotSaved;
    }
}

} // namespace ImageScale
