// libFuzzer target: any bytes through the tag reader and writer; a write must read back, touch no other tag
// and change no byte outside the structures it edits.
#include "core/imagefile.h"
#include "core/jpegsegments.h"
#include "core/tiffdata.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace TiffData;

struct Segment
{
    qint64 start = -1;
    qint64 size = 0;
};

// The first EXIF APP1 segment before the picture data.
Segment exifOf(QByteArrayView file)
{
    JpegSegments::ByteSource source(file);
    JpegSegments::Walker walker(source);
    if (!walker.startsWithSoi()) return {};
    while (walker.next()) {
        const JpegSegments::Marker &marker = walker.marker();
        if (JpegSegments::hasNoLength(marker.code)) continue;
        if (!walker.skipPayload() || marker.code == JpegSegments::Sos) break;
        if (marker.code == JpegSegments::App1 && marker.end - marker.pos >= JpegSegments::ExifTiffStart &&
            file.sliced(marker.pos + 4, JpegSegments::ExifSignature.size()) == JpegSegments::ExifSignature)
            return {marker.pos, marker.end - marker.pos};
    }
    return {};
}

// The TIFF bytes an edit may change: the header's IFD0 offset, IFD0 itself, the XP values it points to, and
// the tail of the data that holds nothing but those and zeros (where earlier edits left their copies).
std::vector<bool> editable(QByteArrayView tiff)
{
    std::vector<bool> mask(tiff.size());
    const auto allow = [&](qint64 from, qint64 to) {
        for (qint64 i = std::max<qint64>(from, 0); i < std::min<qint64>(to, tiff.size()); ++i)
            mask[i] = true;
    };
    const Reader reader(tiff);
    if (!reader.isValid()) return mask;
    allow(4, 8);
    std::vector<bool> owned(tiff.size());
    if (const auto ifd0 = reader.readIfd(reader.ifd0Offset())) {
        allow(ifd0->offset, ifd0->end);
        for (const Entry &entry : ifd0->entries)
            if (std::find(std::begin(ImageFile::XpTags), std::end(ImageFile::XpTags), entry.tag) !=
                std::end(ImageFile::XpTags))
                if (const auto value = reader.outOfLineValue(entry)) allow(value->start, value->end);
    }
    qint64 tail = tiff.size();
    while (tail > 0 && (mask[tail - 1] || tiff[tail - 1] == 0))
        --tail;
    allow(tail, tiff.size());
    return mask;
}

// Whether after is before with only the EXIF segment changed (or one inserted), and within the segment only
// editable bytes.
bool changesOnlyEditedStructures(QByteArrayView before, QByteArrayView after)
{
    const Segment was = exifOf(before), is = exifOf(after);
    if (is.start < 0) return false;
    const qint64 oldEnd = was.start < 0 ? is.start : was.start + was.size;
    if (after.first(is.start) != before.first(is.start) ||
        after.sliced(is.start + is.size) != before.sliced(oldEnd))
        return false;
    if (was.start < 0) return true;
    if (was.start != is.start) return false;
    const QByteArrayView oldTiff = before.sliced(was.start + 10, was.size - 10);
    const QByteArrayView newTiff = after.sliced(is.start + 10, is.size - 10);
    const std::vector<bool> mask = editable(oldTiff);
    for (qint64 i = 0; i < oldTiff.size(); ++i)
        if (!mask[i] && (i >= newTiff.size() || oldTiff[i] != newTiff[i])) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace ImageFile;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int tag : XpTags)
        readXpTagFromBytes(bytes, tag);
    // The input's last byte picks the tag and the length of the text, so the fuzzer can steer both.
    const uint8_t pick = size ? data[size - 1] : 0;
    const int tag = XpTags[pick % 5];
    const QString text((pick / 5) * 7, QChar(u'a' + pick % 26));
    const std::optional<QByteArray> written = withXpTag(bytes, tag, text);
    if (written && !changesOnlyTag(bytes, *written, tag, text)) std::abort();
    if (written && !changesOnlyEditedStructures(bytes, *written)) std::abort();
    return 0;
}
