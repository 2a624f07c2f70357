// Test fixtures: a small TIFF builder for EXIF data and JPEG files assembled from QImage and extra segments.
#include "tiff_helpers.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QtEndian>

#include <algorithm>

namespace TestTiff {

Field bytesField(quint16 tag, quint16 type, const QByteArray &bytes)
{
    Field field;
    field.tag = tag;
    field.type = type;
    field.bytes = bytes;
    return field;
}

Field numbersField(quint16 tag, quint16 type, const QList<quint32> &numbers)
{
    Field field;
    field.tag = tag;
    field.type = type;
    field.numbers = numbers;
    return field;
}

Field textField(quint16 tag, const QString &text)
{
    return bytesField(tag, Byte, utf16le(text));
}

QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        bytes.append(char(unit & 0xFF));
        bytes.append(char(unit >> 8));
    }
    return bytes + QByteArray(2, '\0');
}

QByteArray makerNote(const QByteArray &inner)
{
    QByteArray note("GLOSSNT\0", 8);
    note.append(QByteArray(InnerAt - note.size(), '\0'));
    return note + inner;
}

namespace {

class Writer
{
public:
    explicit Writer(bool littleEndian) : m_littleEndian(littleEndian) {}
    QByteArray data;

    void put16(qint64 pos, quint16 v)
    {
        if (m_littleEndian)
            qToLittleEndian(v, data.data() + pos);
        else
            qToBigEndian(v, data.data() + pos);
    }
    void put32(qint64 pos, quint32 v)
    {
        if (m_littleEndian)
            qToLittleEndian(v, data.data() + pos);
        else
            qToBigEndian(v, data.data() + pos);
    }
    qint64 append(const QByteArray &bytes)
    {
        if (data.size() % 2) data.append('\0');
        const qint64 pos = data.size();
        data.append(bytes);
        return pos;
    }
    QByteArray encode(const Field &field)
    {
        if (field.numbers.isEmpty()) return field.bytes;
        const int width = field.type == Short ? 2 : 4;
        Writer out(m_littleEndian);
        out.data = QByteArray(field.numbers.size() * width, '\0');
        for (int i = 0; i < field.numbers.size(); ++i)
            width == 2 ? out.put16(i * width, quint16(field.numbers[i]))
                       : out.put32(i * width, field.numbers[i]);
        return out.data;
    }

    // Writes the IFD and its values; returns the offset of the IFD and of the value of each field.
    qint64 writeIfd(QList<Field> fields, quint32 next, QHash<quint16, qint64> *valueOffsets = nullptr)
    {
        std::stable_sort(fields.begin(), fields.end(),
                         [](const Field &a, const Field &b) { return a.tag < b.tag; });
        const qint64 at = append(QByteArray(2 + 12 * fields.size() + 4, '\0'));
        put16(at, quint16(fields.size()));
        for (int i = 0; i < fields.size(); ++i) {
            const Field &field = fields[i];
            const QByteArray value = encode(field);
            const int unit = field.type == Short      ? 2
                             : field.type == Long     ? 4
                             : field.type == Rational ? 8
                                                      : 1;
            const qint64 pos = at + 2 + 12 * i;
            put16(pos, field.tag);
            put16(pos + 2, field.type);
            put32(pos + 4, field.count.value_or(quint32(value.size() / unit)));
            qint64 valueAt = pos + 8;
            if (value.size() <= 4 && !field.offset)
                data.replace(pos + 8, value.size(), value);
            else
                put32(pos + 8, field.offset.value_or(quint32(valueAt = append(value))));
            if (valueOffsets) valueOffsets->insert(field.tag, valueAt);
        }
        put32(at + 2 + 12 * fields.size(), next);
        return at;
    }

private:
    bool m_littleEndian;
};

} // namespace

Built build(const Spec &spec)
{
    Writer w(spec.littleEndian);
    w.data = QByteArray(spec.littleEndian ? "II*\0" : "MM\0*", 4) + QByteArray(4, '\0');
    Built built;
    // IFD0's pointers are written as placeholders first, then patched, so that IFD0 stays at offset 8.
    QList<Field> ifd0 = spec.ifd0;
    const bool hasExif = !spec.exif.isEmpty() || !spec.makerNote.isEmpty();
    const bool hasIfd1 = !spec.ifd1.isEmpty() || !spec.thumbnail.isEmpty();
    if (hasExif) ifd0.append(numbersField(34665, Long, {0}));
    built.ifd0 = w.writeIfd(ifd0, 0);
    w.put32(4, quint32(built.ifd0));
    const auto patchPointer = [&](qint64 ifd, quint16 tag, quint32 value) {
        const quint16 n = spec.littleEndian ? qFromLittleEndian<quint16>(w.data.constData() + ifd)
                                            : qFromBigEndian<quint16>(w.data.constData() + ifd);
        for (int i = 0; i < n; ++i) {
            const qint64 pos = ifd + 2 + 12 * i;
            const quint16 t = spec.littleEndian ? qFromLittleEndian<quint16>(w.data.constData() + pos)
                                                : qFromBigEndian<quint16>(w.data.constData() + pos);
            if (t == tag) w.put32(pos + 8, value);
        }
    };
    if (hasExif) {
        QList<Field> exif = spec.exif;
        if (!spec.makerNote.isEmpty()) exif.append(bytesField(37500, Undefined, spec.makerNote));
        QHash<quint16, qint64> offsets;
        const qint64 at = w.writeIfd(exif, 0, &offsets);
        patchPointer(built.ifd0, 34665, quint32(at));
        if (!spec.makerNote.isEmpty()) {
            built.makerNote = offsets.value(37500);
            w.put32(built.makerNote + InnerPointerAt, quint32(built.makerNote + InnerAt));
        }
    }
    if (hasIfd1) {
        QList<Field> ifd1 = spec.ifd1;
        ifd1.append(numbersField(513, Long, {0}));
        ifd1.append(numbersField(514, Long, {quint32(spec.thumbnail.size())}));
        const qint64 at = w.writeIfd(ifd1, 0);
        patchPointer(at, 513, quint32(w.append(spec.thumbnail)));
        w.put32(built.ifd0 + 2 + 12 * ifd0.size(), quint32(at));
    }
    built.tiff = w.data;
    return built;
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
    image.save(&buffer, "JPG", 90);
    return bytes;
}

QByteArray segment(uchar marker, const QByteArray &payload)
{
    const qint64 length = payload.size() + 2;
    QByteArray bytes;
    bytes.append(char(0xFF)).append(char(marker)).append(char(length >> 8)).append(char(length & 0xFF));
    return bytes + payload;
}

QByteArray exifSegment(const QByteArray &tiff)
{
    return segment(0xE1, QByteArray("Exif\0\0", 6) + tiff);
}

QByteArray xmpSegment(const QString &packet)
{
    return segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + packet.toUtf8());
}

namespace {
qint64 segmentEnd(const QByteArray &jpeg, qint64 pos)
{
    return pos + 2 + (qint64(uchar(jpeg[pos + 2])) << 8 | uchar(jpeg[pos + 3]));
}
} // namespace

QByteArray withSegments(const QByteArray &jpeg, const QList<QByteArray> &segments)
{
    qint64 at = 2;
    while (uchar(jpeg[at + 1]) == 0xE0)
        at = segmentEnd(jpeg, at);
    QByteArray out = jpeg.left(at);
    for (const QByteArray &s : segments)
        out += s;
    return out + jpeg.mid(at);
}

SegmentPos findExif(const QByteArray &jpeg)
{
    for (qint64 pos = 2; pos + 4 <= jpeg.size() && uchar(jpeg[pos + 1]) != 0xDA; pos = segmentEnd(jpeg, pos))
        if (uchar(jpeg[pos + 1]) == 0xE1 && jpeg.mid(pos + 4, 6) == QByteArray("Exif\0\0", 6))
            return {pos, segmentEnd(jpeg, pos) - pos};
    return {};
}

qint64 findScan(const QByteArray &jpeg)
{
    qint64 pos = 2;
    while (uchar(jpeg[pos + 1]) != 0xDA)
        pos = segmentEnd(jpeg, pos);
    return pos;
}

} // namespace TestTiff
