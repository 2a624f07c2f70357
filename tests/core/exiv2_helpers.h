// Exiv2 as an independent reader of the files the tag store writes.
#pragma once

#include "core/imagefile.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace Exiv2Oracle {

struct Datum
{
    int tag = 0;
    QString group; // "Image" for IFD0
    int type = 0;
    QByteArray raw; // the value's bytes as stored
    bool operator==(const Datum &) const = default;
};

struct Dump
{
    bool ok = false;
    QList<Datum> exif;
    bool operator==(const Dump &) const = default;
};

// The tag number of an Exiv2 key ("Exif.Image.XPTitle").
int tagOf(const char *key);
// The bytes one value of a TIFF type takes, by Exiv2's table; 0 for a type it does not know.
qint64 typeSize(int type);
// Everything Exiv2 reads from a file's bytes.
Dump dump(const QByteArray &file);
// The dump without the IFD0 entries of one tag.
Dump without(Dump dump, int tag);
// The raw bytes of an IFD0 tag of type BYTE or UNDEFINED, the last one where it stands twice.
std::optional<QByteArray> ifd0Value(const Dump &dump, int tag);
// The Exif IFD's PixelXDimension and PixelYDimension; -1 for one that is missing.
QSize pixelDimensions(const Dump &dump);
// That value as text, decoded here: absent when there is none or Exiv2 kept it without bytes (as it does with
// a value outside the data, which the tag store skips).
ImageFile::TagRead xpRead(const Dump &dump, int tag);

} // namespace Exiv2Oracle
