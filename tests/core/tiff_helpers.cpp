// Test fixtures: JPEG files from QImage with EXIF data of a small TIFF builder, and a walk of their segments.
#include "tiff_helpers.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageWriter>

#include <algorithm>

namespace TestTiff {

// The text becomes UTF-16LE, low byte first, and two zero bytes end it: "Hi" gives 48 00 69 00 00
// 00, a BYTE field with count 6.
Field xpField(quint16 tag, const QString &text)
{
    QByteArray bytes;
    for (const QChar ch : text)
        bytes.append(char(ch.unicode() & 0xFF)).append(char(ch.unicode() >> 8));
    return {tag, Byte, bytes + QByteArray(2, '\0'), {}};
}

namespace {

struct Writer
{
    // The byte order of every number that put writes.
    bool littleEndian;
    // The TIFF bytes so far; every offset written into it counts from its first byte.
    QByteArray data;

    // Writes the low width bytes of v over bytes already in data: put(0, 0x0102, 2) gives 02 01
    // little-endian and 01 02 big-endian.
    void put(qint64 pos, quint32 v, int width)
    {
        for (int i = 0; i < width; ++i)
            data[pos + i] = char(v >> 8 * (littleEndian ? i : width - 1 - i));
    }
    qint64 append(const QByteArray &bytes)
    {
        // Pads to an even offset first, so every value starts on a word boundary; the position
        // returned is where bytes start, after any padding.
        if (data.size() % 2) data.append('\0');
        data.append(bytes);
        return data.size() - bytes.size();
    }
    // Writes an IFD and its values; returns the position of each tag's entry.
    QHash<quint16, qint64> writeIfd(QList<Field> fields)
    {
        // Entries go in ascending tag order; the sort is stable, so a tag given twice keeps the
        // order given.
        std::stable_sort(fields.begin(), fields.end(),
                         [](const Field &a, const Field &b) { return a.tag < b.tag; });
        // Room for the count, 12 bytes per entry and the 4-byte next-IFD offset, which stays zero
        // unless patched later.
        const qint64 at = append(QByteArray(2 + 12 * fields.size() + 4, '\0'));
        put(at, fields.size(), 2);
        QHash<quint16, qint64> entries;
        for (int i = 0; i < fields.size(); ++i) {
            const Field &f = fields[i];
            const int width = f.type == Short ? 2 : 4;
            // A second Writer in the same byte order gathers the value: the given bytes first,
            // then each number at the width of its type, a RATIONAL taking two LONG-sized numbers.
            Writer value{littleEndian, f.bytes};
            for (quint32 n : f.numbers)
                value.put(value.append(QByteArray(width, '\0')), n, width);
            // The count is bytes over the size of one value: RATIONAL {72, 1} is 8 bytes and so
            // count 1, SHORT {1} is 2 bytes and count 1; ASCII, BYTE and UNDEFINED count single
            // bytes.
            const int unit = f.type == Short ? 2 : f.type == Long ? 4 : f.type == Rational ? 8 : 1;
            const qint64 pos = at + 2 + 12 * i;
            put(pos, f.tag, 2);
            put(pos + 2, f.type, 2);
            put(pos + 4, quint32(value.data.size() / unit), 4);
            // Values of up to 4 bytes sit in the entry's value field itself; larger ones are
            // appended, and the field gets their offset.
            if (value.data.size() <= 4)
                data.replace(pos + 8, value.data.size(), value.data);
            else
                put(pos + 8, quint32(append(value.data)), 4);
            // For a tag given twice, the position kept is that of the later entry.
            entries[f.tag] = pos;
        }
        return entries;
    }
};

qint64 segmentEnd(const QByteArray &jpeg, qint64 pos)
{
    // The big-endian length field counts itself and the payload but not the 2-byte marker, so
    // length 0x0010 at pos 2 ends at 20.
    return pos + 2 + (qint64(uchar(jpeg[pos + 2])) << 8 | uchar(jpeg[pos + 3]));
}

} // namespace

QByteArray segment(uchar marker, const QByteArray &payload)
{
    // The length counts its own two bytes and the payload.
    const qint64 length = payload.size() + 2;
    return QByteArray("\xFF", 1).append(char(marker)).append(char(length >> 8)).append(char(length)) +
           payload;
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

QByteArray cameraJpeg(bool littleEndian, const QList<Field> &xpTags, const QByteArray &picture)
{
    const QSize size = QImage::fromData(picture).size();
    Writer w{littleEndian, QByteArray(littleEndian ? "II*\0" : "MM\0*", 4) + QByteArray(4, '\0')};
    // IFD0 starts right after the 8-byte header.
    w.put(4, 8, 4);
    const QList<Field> ifd0 = QList<Field>{{270, Ascii, QByteArray("A test picture", 15), {}},
                                           {274, Short, {}, {1}},
                                           {282, Rational, {}, {72, 1}},
                                           {34665, Long, {}, {0}}} +
                              xpTags;
    // The value field (entry + 8) of tag 34665 gets the offset of the Exif IFD, written next: the
    // data size rounded up to even, where append places it.
    const qint64 exifPointer = w.writeIfd(ifd0)[34665] + 8;
    w.put(exifPointer, quint32(w.data.size() + w.data.size() % 2), 4);
    w.writeIfd({{33434, Rational, {}, {1, 125}},
                {0xA002, Long, {}, {quint32(size.width())}},
                {0xA003, Long, {}, {quint32(size.height())}},
                {37500, Undefined, QByteArray("GLOSSNT\0inner maker data", 24), {}}});
    const QByteArray thumbnail = plainJpeg(8, 6);
    // IFD0's next-IFD offset lies after its count and entries, at 8 + 2 + 12 * n, and is set to
    // where IFD1 begins, chaining IFD1 behind IFD0.
    w.put(8 + 2 + 12 * ifd0.size(), quint32(w.data.size() + w.data.size() % 2), 4);
    const auto ifd1 = w.writeIfd(
        {{259, Short, {}, {6}}, {513, Long, {}, {0}}, {514, Long, {}, {quint32(thumbnail.size())}}});
    // The offset of tag 513 is patched once the thumbnail is appended, counted from the TIFF
    // header after "Exif\0\0".
    w.put(ifd1[513] + 8, quint32(w.append(thumbnail)), 4);

    qint64 at = 2; // behind SOI and APP0
    // Skips every APP0 after SOI, so the EXIF segment follows the JFIF header; the comment segment
    // comes right after it.
    while (uchar(picture[at + 1]) == 0xE0)
        at = segmentEnd(picture, at);
    return picture.left(at) + segment(0xE1, QByteArray("Exif\0\0", 6) + w.data) + segment(0xFE, "a comment") +
           picture.mid(at);
}

QList<Segment> headerSegments(const QByteArray &jpeg)
{
    QList<Segment> segments;
    // The walk stops at SOS (0xDA) or where fewer than 4 bytes remain for a marker and its length;
    // the payload leaves out both.
    for (qint64 pos = 2; pos + 4 <= jpeg.size() && uchar(jpeg[pos + 1]) != 0xDA;) {
        const qint64 end = segmentEnd(jpeg, pos);
        segments.append({uchar(jpeg[pos + 1]), pos, end, jpeg.mid(pos + 4, end - pos - 4)});
        pos = end;
    }
    return segments;
}

Segment findExif(const QByteArray &jpeg)
{
    for (const Segment &s : headerSegments(jpeg))
        if (s.code == 0xE1 && s.payload.startsWith(QByteArray("Exif\0\0", 6))) return s;
    return {};
}

qint64 findScan(const QByteArray &jpeg)
{
    const QList<Segment> segments = headerSegments(jpeg);
    // The scan starts where the last header segment ends, on the SOS marker, or at 2, just after
    // SOI, when there is no segment.
    return segments.isEmpty() ? 2 : segments.last().end;
}

} // namespace TestTiff
