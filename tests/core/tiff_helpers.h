// Test fixtures: JPEG files from QImage with EXIF data of a small TIFF builder, and a walk of their segments.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace TestTiff {

enum Type : quint16 { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, Undefined = 7, SRational = 10 };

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

// A marker segment: the marker, the length and the payload.
QByteArray segment(uchar marker, const QByteArray &payload);
QByteArray plainJpeg(int width = 16, int height = 12); // JFIF from QImage at quality 90, without EXIF
// A camera-like JPEG of the given picture (by default plainJpeg()): IFD0 with ordinary tags and the given XP
// tags, an Exif IFD with the pixel size and a maker note, IFD1 with a thumbnail, then a comment.
QByteArray cameraJpeg(bool littleEndian, const QList<Field> &xpTags, const QByteArray &picture = plainJpeg());

// The header segments up to the first scan, by a walk of our own; where the first EXIF segment lies (marker
// to end) and where the picture data begin.
struct Segment
{
    int code = 0;
    qint64 start = -1, end = -1;
    QByteArray payload;
    qint64 size() const { return end - start; }
    qint64 tiffStart() const { return start + 10; }
};
QList<Segment> headerSegments(const QByteArray &jpeg);
Segment findExif(const QByteArray &jpeg);
qint64 findScan(const QByteArray &jpeg);

} // namespace TestTiff
