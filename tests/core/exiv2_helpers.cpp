// Exiv2 as an independent reader of the files the tag store writes.
#include "exiv2_helpers.h"

#include <QtEndian>

// Exiv2 0.27's headers still use std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

namespace Exiv2Oracle {
namespace {

// A log handler that drops every message, so Exiv2's warnings about odd or broken files stay out
// of the test output.
void silence(int, const char *) {}

Datum datumOf(const Exiv2::Exifdatum &datum)
{
    QByteArray raw(datum.size(), '\0');
    // The copy runs only when Exiv2 holds bytes for the value; where it keeps a value without
    // bytes, raw stays empty, which xpRead treats as absent. Numbers are copied little-endian
    // whatever the file's byte order, so the decoders here read them in that order.
    if (!raw.isEmpty()) datum.copy(reinterpret_cast<Exiv2::byte *>(raw.data()), Exiv2::littleEndian);
    return {datum.tag(), QString::fromStdString(datum.groupName()), int(datum.typeId()), raw};
}

} // namespace

int tagOf(const char *key)
{
    return Exiv2::ExifKey(key).tag();
}

qint64 typeSize(int type)
{
    return qint64(Exiv2::TypeInfo::typeSize(Exiv2::TypeId(type)));
}

Dump dump(const QByteArray &file)
{
    // The handler is set on each call, before any parsing starts.
    Exiv2::LogMsg::setHandler(silence);
    Dump result;
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(file.constData()),
                                               long(file.size()));
        image->readMetadata();
        for (const Exiv2::Exifdatum &datum : image->exifData())
            result.exif.append(datumOf(datum));
        // This is reached only after open and readMetadata both returned; an exception from either
        // leaves ok false.
        result.ok = true;
    } catch (const std::exception &) {
        // not a file Exiv2 reads: ok stays false
    }
    return result;
}

Dump without(Dump dump, int tag)
{
    // Only IFD0 entries, the "Image" group, of that tag are dropped; the same tag number in any
    // other group stays.
    dump.exif.removeIf([tag](const Datum &d) { return d.group == QLatin1String("Image") && d.tag == tag; });
    return dump;
}

std::optional<QByteArray> ifd0Value(const Dump &dump, int tag)
{
    std::optional<QByteArray> value;
    // Each match overwrites value, so the last of duplicate entries wins; an entry of another type
    // counts as absent.
    for (const Datum &d : dump.exif)
        if (d.group == QLatin1String("Image") && d.tag == tag &&
            (d.type == Exiv2::unsignedByte || d.type == Exiv2::undefined))
            value = d.raw;
    return value;
}

QSize pixelDimensions(const Dump &dump)
{
    int sizes[2] = {-1, -1};
    for (const Datum &d : dump.exif)
        if (d.group == QLatin1String("Photo") && (d.tag == 0xA002 || d.tag == 0xA003) &&
            (d.raw.size() == 2 || d.raw.size() == 4))
            sizes[d.tag - 0xA002] = d.raw.size() == 2 ? int(qFromLittleEndian<quint16>(d.raw.constData()))
                                                      : int(qFromLittleEndian<quint32>(d.raw.constData()));
    return {sizes[0], sizes[1]};
}

ImageFile::TagRead xpRead(const Dump &dump, int tag)
{
    const std::optional<QByteArray> raw = ifd0Value(dump, tag);
    // An empty value is reported absent, like a missing one.
    if (!raw || raw->isEmpty()) return {ImageFile::TagStatus::Absent, {}};
    QString text;
    // Decodes UTF-16LE units two bytes at a time and stops at the first zero unit or when fewer
    // than two bytes remain, so 41 00 42 00 00 00 gives "AB" and an odd trailing byte is dropped.
    for (qsizetype i = 0; i + 1 < raw->size() && qFromLittleEndian<quint16>(raw->constData() + i); i += 2)
        text.append(QChar(qFromLittleEndian<quint16>(raw->constData() + i)));
    return {ImageFile::TagStatus::Present, text};
}

} // namespace Exiv2Oracle
