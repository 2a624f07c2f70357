// Test fixtures: a small TIFF builder for EXIF data and JPEG files assembled from QImage and extra segments.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace TestTiff {

enum Type : quint16 { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7 };

// One IFD entry: numbers (SHORT, LONG, RATIONAL) are encoded in the TIFF's byte order, bytes stored as given.
struct Field
{
    quint16 tag = 0;
    quint16 type = Byte;
    QByteArray bytes;
    QList<quint32> numbers;
};
// An XP tag as Windows stores it.
Field xpField(quint16 tag, const QString &text);

// IFD0, then the Exif IFD with the maker note, then IFD1 with the thumbnail; empty parts are left out.
struct Spec
{
    bool littleEndian = true;
    QList<Field> ifd0;
    QList<Field> exif;
    QByteArray makerNote;
    QList<Field> ifd1;
    QByteArray thumbnail;
};
QByteArray build(const Spec &spec);

QByteArray plainJpeg(int width = 16, int height = 12); // JFIF from QImage at quality 90, without EXIF
QByteArray segment(uchar marker, const QByteArray &payload);
QByteArray exifSegment(const QByteArray &tiff);
// The JPEG with the segments inserted after SOI and APP0.
QByteArray withSegments(const QByteArray &jpeg, const QList<QByteArray> &segments);
// A camera-like JPEG: IFD0 with ordinary tags and the given XP tags, an Exif IFD with the pixel size and a
// maker note, IFD1 with a thumbnail, then a comment.
QByteArray cameraJpeg(bool littleEndian, const QList<Field> &xpTags);

// The header segments up to the first scan, by a walk of our own; where the first EXIF segment lies (marker
// to end) and where the picture data begin.
struct Segment
{
    int code = 0;
    qint64 start = 0, end = 0;
    QByteArray payload;
};
QList<Segment> headerSegments(const QByteArray &jpeg);
struct SegmentPos
{
    qint64 start = -1;
    qint64 size = 0;
    qint64 tiffStart() const { return start + 10; }
};
SegmentPos findExif(const QByteArray &jpeg);
qint64 findScan(const QByteArray &jpeg);

// UTF-16LE code units and a NUL, from QString's own storage.
QByteArray utf16le(const QString &text);

} // namespace TestTiff
