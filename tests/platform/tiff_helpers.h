// Test fixtures: a small TIFF builder for EXIF data and JPEG files assembled from QImage and extra segments.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace TestTiff {

enum Type : quint16 { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7 };

// One IFD entry. Numbers are encoded in the TIFF's byte order; bytes are stored as given. count and offset
// override what the builder would write, to make broken entries.
struct Field
{
    quint16 tag = 0;
    quint16 type = Byte;
    QByteArray bytes;
    QList<quint32> numbers;
    std::optional<quint32> count;
    std::optional<quint32> offset;
};
Field bytesField(quint16 tag, quint16 type, const QByteArray &bytes);
Field numbersField(quint16 tag, quint16 type, const QList<quint32> &numbers);
Field textField(quint16 tag, const QString &text); // an XP tag as Windows stores it: UTF-16LE and a NUL

struct Spec
{
    bool littleEndian = true;
    QList<Field> ifd0;
    QList<Field> exif;    // the Exif IFD, linked from IFD0 when it has fields or there is a maker note
    QByteArray makerNote; // in the Exif IFD; see MakerNote below
    QList<Field> ifd1;    // linked as IFD0's next IFD when it has fields or there is a thumbnail
    QByteArray thumbnail; // JPEG thumbnail of IFD1
};

// The maker note a Spec gets from makerNote(): it holds, at InnerPointerAt, the offset (from the start of the
// TIFF data, as real maker notes do) of its own bytes at InnerAt, so a move of the maker note would break it.
constexpr int InnerPointerAt = 8;
constexpr int InnerAt = 16;
QByteArray makerNote(const QByteArray &inner);

struct Built
{
    QByteArray tiff;
    qint64 ifd0 = 0;
    qint64 makerNote = -1; // offset of the maker note's bytes
};
Built build(const Spec &spec);

// JPEG files.
QByteArray plainJpeg(int width = 16, int height = 12); // JFIF from QImage, without EXIF
QByteArray segment(uchar marker, const QByteArray &payload);
QByteArray exifSegment(const QByteArray &tiff);
QByteArray xmpSegment(const QString &packet);
// The JPEG with the segments inserted after SOI and APP0.
QByteArray withSegments(const QByteArray &jpeg, const QList<QByteArray> &segments);

// Where the first EXIF APP1 segment lies (marker to end), found by a walk of our own.
struct SegmentPos
{
    qint64 start = -1;
    qint64 size = 0;
    qint64 tiffStart() const { return start + 10; }
};
SegmentPos findExif(const QByteArray &jpeg);
// The offset of the compressed picture data (just past the SOS marker).
qint64 findScan(const QByteArray &jpeg);

// UTF-16LE code units and a NUL, built from QString's own storage.
QByteArray utf16le(const QString &text);

} // namespace TestTiff
