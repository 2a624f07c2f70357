// Test fixtures: a small TIFF builder for EXIF data and JPEG files assembled from QImage and extra segments.
#include "tiff_helpers.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageWriter>

#include <algorithm>

namespace TestTiff {

// Each UTF-16 unit is written low byte first, and two zero bytes end the text; characters outside
// the BMP come out as their two surrogate units.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar ch : text)
        bytes.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
    return bytes + QByteArray(2, '\0');
}

Field xpField(quint16 tag, const QString &text)
{
    return {tag, Byte, utf16le(text)};
}

namespace {

struct Writer
{
    bool littleEndian;
    QByteArray data;

    // Overwrites width bytes at pos, which must already exist, with v in the writer's byte order.
    // For v 0x0102 and width 2, little-endian gives 02 01 and big-endian 01 02.
    void put(qint64 pos, quint32 v, int width)
    {
        for (int i = 0; i < width; ++i)
            data[pos + i] = char(v >> 8 * (littleEndian ? i : width - 1 - i));
    }
    // Pads to an even size first so each block starts on a word boundary, then returns where the
    // bytes landed: at size 9, four bytes go to offset 10.
    qint64 append(const QByteArray &bytes)
    {
        if (data.size() % 2) data.append('\0');
        data.append(bytes);
        return data.size() - bytes.size();
    }
    // Writes an IFD and its values; returns the position of each tag's entry.
    QHash<quint16, qint64> writeIfd(QList<Field> fields)
    {
        std::stable_sort(fields.begin(), fields.end(),
                         [](const Field &a, const Field &b) { return a.tag < b.tag; });
        // Reserves a count, 12 bytes per entry and a zero next-IFD offset, which build patches
        // when another IFD follows.
        const qint64 at = append(QByteArray(2 + 12 * fields.size() + 4, '\0'));
        put(at, fields.size(), 2);
        QHash<quint16, qint64> entries;
        for (int i = 0; i < fields.size(); ++i) {
            const Field &f = fields[i];
            const int width = f.type == Short ? 2 : 4;
            Writer value{littleEndian, f.bytes};
            for (quint32 n : f.numbers)
                value.put(value.append(QByteArray(width, '\0')), n, width);
            // The entry's count is in values, not bytes: a Rational is two 4-byte numbers, so {72,
            // 1} gives count 1.
            const int unit = f.type == Short ? 2 : f.type == Long ? 4 : f.type == Rational ? 8 : 1;
            const qint64 pos = at + 2 + 12 * i;
            put(pos, f.tag, 2);
            put(pos + 2, f.type, 2);
            put(pos + 4, quint32(value.data.size() / unit), 4);
            // Values of up to four bytes sit in the entry itself. Longer ones, such as the 15-byte
            // ASCII text in cameraJpeg, are appended and their offset is stored.
            if (value.data.size() <= 4)
                data.replace(pos + 8, value.data.size(), value.data);
            else
                put(pos + 8, quint32(append(value.data)), 4);
            entries[f.tag] = pos;
        }
        return entries;
    }
};

} // namespace

QByteArray build(const Spec &spec)
{
    // The header is the byte-order mark, then 42, then the first IFD's offset, 8, which points
    // just past the 8-byte header.
    Writer w{spec.littleEndian, QByteArray(spec.littleEndian ? "II*\0" : "MM\0*", 4) + QByteArray(4, '\0')};
    w.put(4, 8, 4);
    QList<Field> ifd0 = spec.ifd0;
    const bool hasExif = !spec.exif.isEmpty() || !spec.makerNote.isEmpty();
    // The Exif pointer starts as 0 and is patched below once the Exif IFD's position is known.
    if (hasExif) ifd0.append({34665, Long, {}, {0}});
    const auto ifd0Entries = w.writeIfd(ifd0);
    // IFD0's next-IFD field follows its count and entries: with four entries that is 8 + 2 + 48 =
    // 58.
    const qint64 ifd0Next = 8 + 2 + 12 * ifd0.size();
    if (hasExif) {
        QList<Field> exif = spec.exif;
        if (!spec.makerNote.isEmpty()) exif.append({37500, Undefined, spec.makerNote});
        // The position is taken before writeIfd and rounded up to even, because append pads there,
        // so it names where the Exif IFD will start.
        w.put(ifd0Entries[34665] + 8, quint32(w.data.size() + w.data.size() % 2), 4);
        w.writeIfd(exif);
    }
    if (!spec.ifd1.isEmpty() || !spec.thumbnail.isEmpty()) {
        QList<Field> ifd1 = spec.ifd1;
        ifd1.append({513, Long, {}, {0}});
        ifd1.append({514, Long, {}, {quint32(spec.thumbnail.size())}});
        w.put(ifd0Next, quint32(w.data.size() + w.data.size() % 2), 4);
        const auto entries = w.writeIfd(ifd1);
        w.put(entries[513] + 8, quint32(w.append(spec.thumbnail)), 4);
    }
    return w.data;
}

QByteArray plainJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 16, y * 20, (x + y) * 8));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

// The length counts its own two bytes and the payload but not the marker, so a 9-byte payload
// gives FF, the marker, 00 0B.
QByteArray segment(uchar marker, const QByteArray &payload)
{
    const qint64 length = payload.size() + 2;
    return QByteArray("\xFF", 1).append(char(marker)).append(char(length >> 8)).append(char(length)) +
           payload;
}

QByteArray exifSegment(const QByteArray &tiff)
{
    return segment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
}

namespace {
// pos is at a segment's FF byte; the big-endian length at pos + 2, plus those two marker bytes,
// gives the end.
qint64 segmentEnd(const QByteArray &jpeg, qint64 pos)
{
    return pos + 2 + (qint64(uchar(jpeg[pos + 2])) << 8 | uchar(jpeg[pos + 3]));
}
} // namespace

QByteArray withSegments(const QByteArray &jpeg, const QList<QByteArray> &segments)
{
    // Starts after the 2-byte start marker and steps over any APP0 segments, so the added segments
    // follow them.
    qint64 at = 2;
    while (uchar(jpeg[at + 1]) == 0xE0)
        at = segmentEnd(jpeg, at);
    return jpeg.left(at) + segments.join() + jpeg.mid(at);
}

QByteArray cameraJpeg(bool littleEndian, const QList<Field> &xpTags)
{
    // IFD0 gets an ASCII, a Short and a Rational field plus any given XP tags; the Exif IFD gets
    // three fields and a maker note; IFD1 gets one Short and an 8 x 6 JPEG as its thumbnail.
    const Spec spec{littleEndian,
                    QList<Field>{{270, Ascii, QByteArray("A test picture", 15)},
                                 {274, Short, {}, {1}},
                                 {282, Rational, {}, {72, 1}}} +
                        xpTags,
                    {{33434, Rational, {}, {1, 125}}, {0xA002, Long, {}, {16}}, {0xA003, Long, {}, {12}}},
                    QByteArray("GLOSSNT\0inner maker data", 24),
                    {{259, Short, {}, {6}}},
                    plainJpeg(8, 6)};
    return withSegments(plainJpeg(), {exifSegment(build(spec)), segment(0xFE, "a comment")});
}

QList<Segment> headerSegments(const QByteArray &jpeg)
{
    QList<Segment> segments;
    for (qint64 pos = 2; pos + 4 <= jpeg.size() && uchar(jpeg[pos + 1]) != 0xDA;) {
        if (uchar(jpeg[pos + 1]) == 0xFF) { // a fill byte
            ++pos;
            continue;
        }
        const qint64 end = segmentEnd(jpeg, pos);
        segments.append({uchar(jpeg[pos + 1]), pos, end, jpeg.mid(pos + 4, end - pos - 4)});
        pos = end;
    }
    return segments;
}

SegmentPos findExif(const QByteArray &jpeg)
{
    for (const Segment &s : headerSegments(jpeg))
        if (s.code == 0xE1 && s.payload.startsWith(QByteArray("Exif\0\0", 6)))
            return {s.start, s.end - s.start};
    return {};
}

qint64 findScan(const QByteArray &jpeg)
{
    const QList<Segment> segments = headerSegments(jpeg);
    // The end of the last header segment is where the scan marker was met; with no segments that
    // is 2, just after the start marker.
    return segments.isEmpty() ? 2 : segments.last().end;
}

} // namespace TestTiff
