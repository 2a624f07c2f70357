// ImageFile: a narrow EXIF editor. It walks the JPEG markers to the EXIF segment and edits IFD0 in place,
// moving nothing that other data may point to, so maker notes, thumbnails and every offset stay valid.
#include "core/imagefile.h"

#include "core/atomicfile.h"
#include "core/jpegsegments.h"
#include "core/regularfile.h"
#include "core/tiffdata.h"
#include "core/workerthreads.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QImageReader>
#include <QList>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ImageFile {
namespace {

using namespace TiffData;
using JpegSegments::ExifSignature;
using JpegSegments::ExifTiffStart;

constexpr qint64 MaxSegmentLength = 0xFFFF;              // the length field counts itself
constexpr qint64 MaxTiffSize = MaxSegmentLength - 2 - 6; // behind the length and "Exif\0\0"

bool isXpTag(int tag)
{
    return tagIndex(tag) >= 0;
}

// ---------------------------------------------------------------------------------------------------------------
// JPEG markers

struct JpegLayout
{
    bool isJpeg = false;     // starts with SOI
    bool wellFormed = false; // an intact marker sequence from SOI to SOS
    qint64 exifStart = -1;   // marker of the first EXIF APP1 segment
    qint64 exifSize = 0;     // marker, length field and payload
    qint64 insertAt = 2;     // where a new EXIF segment goes: after SOI and the APP0 segments that follow it
    qint64 headerEnd = 0;    // past the SOS segment, where the compressed picture data begin
};

// Source: a walker's source with exifFound(offset, n) besides.
template <typename Source> JpegLayout walkMarkers(Source &source)
{
    JpegLayout layout;
    JpegSegments::Walker walker(source);
    if (!walker.startsWithSoi()) return layout;
    layout.isJpeg = true;
    bool inLeadingApp0 = true;
    while (walker.next()) {
        const JpegSegments::Marker &marker = walker.marker();
        if (JpegSegments::hasNoLength(marker.code)) {
            inLeadingApp0 = false;
            continue;
        }
        if (marker.code == 0x00 || marker.code == JpegSegments::Soi || marker.code == JpegSegments::Eoi ||
            !walker.skipPayload())
            return layout;
        if (marker.code == JpegSegments::Sos) {
            // A source that does not ask the file's length takes the segment's end on trust.
            if (!source.bytes(marker.pos, marker.end - marker.pos)) return layout;
            layout.wellFormed = true;
            layout.headerEnd = marker.end;
            return layout;
        }
        if (marker.code == JpegSegments::App0 && inLeadingApp0)
            layout.insertAt = marker.end;
        else
            inLeadingApp0 = false;
        if (marker.code == JpegSegments::App1 && layout.exifStart < 0 &&
            marker.end - marker.pos >= ExifTiffStart) {
            const uchar *signature = source.bytes(marker.pos + 4, ExifSignature.size());
            if (signature && QByteArrayView(signature, ExifSignature.size()) == ExifSignature) {
                layout.exifStart = marker.pos;
                layout.exifSize = marker.end - marker.pos;
                source.exifFound(layout.exifStart, layout.exifSize);
            }
        }
    }
    return layout;
}

QByteArrayView tiffOfSegment(QByteArrayView segment)
{
    return segment.sliced(ExifTiffStart);
}

class MemorySource : public JpegSegments::ByteSource
{
public:
    using ByteSource::ByteSource;
    void exifFound(qint64, qint64) {}
    QByteArrayView exif(const JpegLayout &layout) const
    {
        return data().sliced(layout.exifStart, layout.exifSize);
    }
    QByteArrayView header() const { return data().first(std::min<qint64>(size(), HeaderProbeSize)); }
    static constexpr qint64 HeaderProbeSize = 4096;
};

// Reads the leading segments through a window that is refilled with one pread when a wanted range lies
// outside it. Each read takes a little more than asked for, so the small segments behind the one asked for
// come along. A read that comes short has met the end of the file; the file's length is asked only where
// the walk goes past what was read. A source for one tag's read (tagOnly) reads of the EXIF segment only
// what that read looks at, and asks the length never: a segment that runs past the end of the file is
// found by the read behind it, which then fails.
class FileSource
{
public:
    // A camera file's leading segments up to its picture data often fit in the first read.
    static constexpr qint64 ReadAhead = 8192;

    explicit FileSource(const RegularFile::Reader &file, qint64 readAhead = ReadAhead,
                        std::optional<int> tagOnly = std::nullopt)
        : m_file(file), m_readAhead(readAhead), m_tagOnly(tagOnly)
    {
    }
    // Whether the file holds at least end bytes; always, for a source for one tag.
    bool reaches(qint64 end)
    {
        if (end <= m_start + m_window.size() || m_tagOnly) return true;
        if (!m_length) m_length = m_file.size();
        return end <= *m_length;
    }
    const uchar *bytes(qint64 offset, qint64 n)
    {
        if (holds(offset, n))
            return reinterpret_cast<const uchar *>(m_window.constData()) + (offset - m_start);
        return refill(offset, n);
    }
    void exifFound(qint64 offset, qint64 n)
    {
        if (m_tagOnly) {
            m_exifBuffer = tagParts(offset, n);
            m_exif = m_exifBuffer;
        } else if (bytes(offset, n)) {
            m_exifBuffer = m_window; // shared, not copied
            m_exif = QByteArrayView(m_exifBuffer).sliced(offset - m_start, n);
        }
    }
    QByteArrayView exif(const JpegLayout &) const { return m_exif; }
    // The file's first n bytes, from the window where it holds them.
    std::optional<QByteArray> leading(qint64 n)
    {
        if (holds(0, n)) return m_window.first(n);
        QByteArray bytes(n, Qt::Uninitialized);
        if (m_file.readAt(0, bytes.data(), n) != n) return std::nullopt;
        return bytes;
    }
    // The n bytes at offset where a read brought them already, else nothing.
    QByteArrayView held(qint64 offset, qint64 n) const
    {
        return holds(offset, n) ? QByteArrayView(m_window).sliced(offset - m_start, n) : QByteArrayView();
    }
    // The file's first ReadAhead bytes, or all of a shorter file.
    QByteArrayView header()
    {
        if (!bytes(0, 1)) return {};
        return QByteArrayView(m_window).first(std::min<qint64>(m_window.size(), ReadAhead));
    }

private:
    // The n bytes of the EXIF segment at offset as far as a read of the tag looks at them (the TIFF header,
    // IFD0 and the tag's values), zeros elsewhere.
    QByteArray tagParts(qint64 offset, qint64 n)
    {
        QByteArray segment(n, '\0');
        const auto copy = [&](qint64 from, qint64 length) {
            from += ExifTiffStart;
            length = std::min(length, n - from);
            const uchar *read = from >= 0 && length > 0 ? bytes(offset + from, length) : nullptr;
            if (read) std::memcpy(segment.data() + from, read, length);
        };
        copy(0, HeaderSize);
        const TiffData::Reader tiff(tiffOfSegment(segment));
        if (!tiff.isValid() || *m_tagOnly < 0 || *m_tagOnly > 0xFFFF) return segment;
        const qint64 ifd0 = tiff.ifd0Offset();
        copy(ifd0, 2);
        copy(ifd0 + 2, tiff.u16(ifd0).value_or(0) * EntrySize);
        if (const std::optional<Ifd> entries = tiff.readIfd(ifd0, quint16(*m_tagOnly)))
            for (const Entry &entry : entries->entries)
                copy(entry.valueStart(), entry.byteSize());
        return segment;
    }
    // Whether the window holds the n bytes at offset.
    bool holds(qint64 offset, qint64 n) const
    {
        return offset >= m_start && n >= 0 && offset + n <= m_start + m_window.size();
    }
    // Reads the window anew at offset: at least n bytes, else nothing.
    const uchar *refill(qint64 offset, qint64 n)
    {
        if (offset < 0 || n < 0 || (m_length && offset > *m_length - n)) return nullptr;
        const qint64 wanted = m_length ? std::min(*m_length - offset, n + m_readAhead) : n + m_readAhead;
        // A fresh buffer, not a resize: the EXIF segment may still share the old one.
        m_window = QByteArray(wanted, Qt::Uninitialized);
        const qint64 got = m_file.readAt(offset, m_window.data(), wanted, n);
        if (got >= 0 && got < wanted) m_length = offset + got;
        if (got < n) {
            m_window.clear();
            return nullptr;
        }
        m_window.truncate(got);
        m_start = offset;
        return reinterpret_cast<const uchar *>(m_window.constData());
    }

    const RegularFile::Reader &m_file;
    const qint64 m_readAhead;
    const std::optional<int> m_tagOnly;
    std::optional<qint64> m_length; // where known
    QByteArray m_window;
    qint64 m_start = 0;
    QByteArray m_exifBuffer;
    QByteArrayView m_exif;
};

// Whether the bytes start like a picture of a format other than JPEG that Qt can read.
bool isOtherPicture(QByteArrayView header)
{
    if (header.isEmpty()) return false;
    QByteArray copy = header.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).canRead();
}

// ---------------------------------------------------------------------------------------------------------------
// TIFF structure

TagRead readTagFromTiff(QByteArrayView tiffData, int tag)
{
    const TiffData::Reader tiff(tiffData);
    if (!tiff.isValid() || tag < 0 || tag > 0xFFFF) return {TagStatus::Absent, {}};
    const std::optional<Ifd> ifd0 = tiff.readIfd(tiff.ifd0Offset(), quint16(tag));
    if (!ifd0) return {TagStatus::Absent, {}};
    TagRead result{TagStatus::Absent, {}};
    for (const Entry &entry : ifd0->entries) {
        if (entry.type != TypeByte && entry.type != TypeUndefined) continue;
        if (tiff.fits(entry.valueStart(), entry.byteSize()))
            result = {
                TagStatus::Present,
                decodeXpValue(reinterpret_cast<const char *>(tiff.at(entry.valueStart())), entry.byteSize())};
    }
    return result;
}

template <typename Source> TagRead readTag(Source &source, int tag)
{
    const JpegLayout layout = walkMarkers(source);
    if (!layout.isJpeg)
        return {isOtherPicture(source.header()) ? TagStatus::Absent : TagStatus::NotLoaded, {}};
    if (!layout.wellFormed) return {TagStatus::NotLoaded, {}};
    if (layout.exifStart < 0) return {TagStatus::Absent, {}};
    return readTagFromTiff(tiffOfSegment(source.exif(layout)), tag);
}

// ---------------------------------------------------------------------------------------------------------------
// What the rest of the TIFF data holds, as far as the standard structures tell

// Tags whose values are offsets of further IFDs: Exif, GPS, Interoperability, SubIFDs.
constexpr quint16 PointerTags[] = {34665, 34853, 40965, 330};
// Offset and byte-count tags of data blocks: strips, tiles, the JPEG thumbnail.
constexpr std::pair<quint16, quint16> BlockTags[] = {{273, 279}, {324, 325}, {513, 514}};
constexpr int MaxIfds = 256;

bool isPointerTag(quint16 tag)
{
    return std::find(std::begin(PointerTags), std::end(PointerTags), tag) != std::end(PointerTags);
}

// Regions merged as they are added, so that however often a crafted file names the same bytes the set stays
// no larger than the bytes it covers.
class RegionSet
{
public:
    void add(Region region)
    {
        if (region.start >= region.end) return;
        auto it = m_regions.upper_bound(region.start);
        if (it != m_regions.begin() && std::prev(it)->second >= region.start) {
            --it;
            region.start = it->first;
        }
        while (it != m_regions.end() && it->first <= region.end) {
            region.end = std::max(region.end, it->second);
            it = m_regions.erase(it);
        }
        m_regions.emplace(region.start, region.end);
    }
    bool overlaps(const Region &region) const
    {
        auto it = m_regions.upper_bound(region.start);
        if (it != m_regions.begin() && std::prev(it)->second > region.start) return true;
        return it != m_regions.end() && it->first < region.end;
    }
    qint64 end() const { return m_regions.empty() ? 0 : m_regions.rbegin()->second; }
    template <typename Test> bool all(Test test) const
    {
        return std::all_of(m_regions.cbegin(), m_regions.cend(), [&](const auto &region) {
            return test(Region{region.first, region.second});
        });
    }

private:
    std::map<qint64, qint64> m_regions; // start to end
};

// What the walk found. Data it could not follow (an entry of a type TIFF does not define, a value or block
// that runs past the end, an IFD that cannot be read) starts at some offset the walk knows, and the space of
// our own behind it can still be taken back; where even that is unknown (a block list that cannot be read),
// or the file names more structures than its bytes can hold (which ends the walk), the walk bounds nothing:
// then only what a write of ours appended behind everything the walk found is taken back.
class Structure
{
public:
    explicit Structure(qint64 size) : m_size(size), m_entriesLeft(size / EntrySize), m_elementsLeft(size / 2)
    {
    }

    RegionSet regions; // what other data occupies: IFDs, their values, data blocks
    QSet<qint64> visited;
    QList<Region> values; // the out-of-line values, as their entries declare them (past the end, too)

    void unknownAt(qint64 offset)
    {
        if (offset >= 0 && offset < m_size) m_unknownEnd = std::max(m_unknownEnd, offset + 1);
    }
    void unknownExtent() { m_extentUnknown = true; }
    // Each IFD, entry and array element looked at takes some of what the bytes can hold.
    bool spend(qint64 entries, qint64 elements)
    {
        m_entriesLeft -= entries;
        m_elementsLeft -= elements;
        m_exhausted = m_exhausted || m_entriesLeft < 0 || m_elementsLeft < 0 || visited.size() > MaxIfds;
        return !m_exhausted;
    }
    bool exhausted() const { return m_exhausted; }
    bool bounded() const { return !m_exhausted && !m_extentUnknown; }
    // Where what the walk found ends; when the walk is bounded, nothing but IFD0 and the XP values lies
    // beyond it.
    qint64 knownEnd() const { return std::max({HeaderSize, regions.end(), m_unknownEnd}); }

private:
    qint64 m_size;
    qint64 m_entriesLeft;
    qint64 m_elementsLeft;
    qint64 m_unknownEnd = 0;
    bool m_extentUnknown = false;
    bool m_exhausted = false;
};

// An out-of-line value that lies wholly within the data.
std::optional<Region> wholeValue(const TiffData::Reader &tiff, const Entry &entry)
{
    const std::optional<Region> region = tiff.outOfLineValue(entry);
    return region && region->size() == entry.byteSize() ? region : std::nullopt;
}

void walkIfd(const TiffData::Reader &tiff, qint64 offset, bool isIfd0, Structure &structure)
{
    if (offset == 0 || structure.exhausted() || structure.visited.contains(offset)) return;
    structure.visited.insert(offset);
    const std::optional<Ifd> ifd = tiff.readIfd(offset);
    if (!structure.spend(ifd ? ifd->entries.size() : 0, 0)) return;
    if (!ifd) return structure.unknownAt(offset);
    if (!isIfd0) structure.regions.add({ifd->offset, ifd->end});
    for (const Entry &entry : ifd->entries) {
        if (!entry.knownType()) {
            structure.unknownAt(entry.offset);
            continue;
        }
        if (isIfd0 && isXpTag(entry.tag)) continue;
        // Where a value's bytes end is told once our own are known (see ownPart). One that runs past the
        // end of the data is data the walk cannot follow.
        if (const auto value = wholeValue(tiff, entry)) {
            structure.values.append(*value);
        } else if (!entry.isInline()) {
            structure.unknownAt(entry.offset);
            if (entry.offset < tiff.size())
                structure.values.append({entry.offset, entry.offset + entry.byteSize()});
        }
        if (isPointerTag(entry.tag)) {
            for (quint32 i = 0; i < entry.count && structure.spend(0, 1); ++i)
                if (const auto sub = tiff.element(entry, i)) walkIfd(tiff, *sub, false, structure);
        }
    }
    for (const auto &[offsetTag, sizeTag] : BlockTags) {
        const Entry *offsets = ifd->find(offsetTag);
        const Entry *sizes = ifd->find(sizeTag);
        if (!offsets || !sizes) continue;
        for (quint32 i = 0; i < offsets->count && i < sizes->count && structure.spend(0, 1); ++i) {
            const auto start = tiff.element(*offsets, i);
            const auto size = tiff.element(*sizes, i);
            if (!start || !size) {
                structure.unknownExtent();
                break;
            }
            if (tiff.fits(*start, *size)) {
                structure.regions.add({*start, qint64(*start) + *size});
            } else {
                structure.unknownAt(*start);
                if (*start < tiff.size()) structure.values.append({*start, qint64(*start) + *size});
            }
        }
    }
    if (!structure.exhausted()) walkIfd(tiff, ifd->next, false, structure);
}

// ---------------------------------------------------------------------------------------------------------------
// Editing IFD0

class TiffEditor
{
public:
    TiffEditor(QByteArray data, bool littleEndian) : m_data(std::move(data)), m_littleEndian(littleEndian) {}
    QByteArray &data() { return m_data; }
    qint64 size() const { return m_data.size(); }

    void put16(qint64 pos, quint16 v) { store(at(pos), 2, v, m_littleEndian); }
    void put32(qint64 pos, quint32 v) { store(at(pos), 4, v, m_littleEndian); }
    // An entry of type BYTE; a value of up to four bytes stands in the entry itself, as TIFF requires.
    void putByteEntry(qint64 pos, quint16 tag, const QByteArray &value, quint32 valueOffset)
    {
        put16(pos, quint16(tag));
        put16(pos + 2, TypeByte);
        put32(pos + 4, quint32(value.size()));
        if (value.size() <= 4) {
            std::memset(m_data.data() + pos + 8, 0, 4);
            std::memcpy(m_data.data() + pos + 8, value.constData(), value.size());
        } else {
            put32(pos + 8, valueOffset);
        }
    }
    void fill(const Region &region, char byte)
    {
        std::memset(m_data.data() + region.start, byte, region.size());
    }
    void place(qint64 pos, const QByteArray &bytes)
    {
        if (pos + bytes.size() > size()) m_data.resize(pos + bytes.size());
        std::memcpy(m_data.data() + pos, bytes.constData(), bytes.size());
    }
    // Appends at an even offset, where TIFF wants values to start.
    qint64 append(const QByteArray &bytes)
    {
        if (size() % 2) m_data.append('\0');
        const qint64 pos = size();
        m_data.append(bytes);
        return pos;
    }

private:
    uchar *at(qint64 pos) { return reinterpret_cast<uchar *>(m_data.data()) + pos; }

    QByteArray m_data;
    bool m_littleEndian;
};

// Where the space of our own at the end of the TIFF data begins: from there on every byte is zero or belongs
// to IFD0 or an XP value (which the rewrite lays out again), and nothing else lies there.
qint64 reclaimableFrom(QByteArrayView data, qint64 floor, const QList<Region> &owned)
{
    const qint64 size = data.size();
    if (floor >= size) return size;
    std::vector<bool> covered(size - floor);
    for (qint64 i = floor; i < size; ++i)
        covered[i - floor] = data[i] == 0;
    for (const Region &region : owned)
        if (region.start >= floor)
            std::fill(covered.begin() + (region.start - floor), covered.begin() + (region.end - floor), true);
    qint64 start = size;
    while (start > floor && covered[start - 1 - floor])
        --start;
    for (bool moved = true; moved;) { // never cut through a region
        moved = false;
        for (const Region &region : owned)
            if (region.start < start && start < region.end) {
                start = region.end;
                moved = true;
            }
    }
    return start;
}

// Where the space of our own begins when the walk bounds nothing: at IFD0, where IFD0 and the XP values
// (with zeros between them) fill the data from there to its end, as a write of ours leaves them, where
// neither IFD0's other entries nor its next-IFD pointer point there, and where a walk that went to its end
// found nothing there; else nowhere.
qint64 appendedByUs(const TiffData::Reader &tiff, const Ifd &ifd0, const Structure &structure,
                    const QList<Region> &owned)
{
    const qint64 from = ifd0.offset, none = tiff.size();
    const auto pointsHere = [&](std::optional<quint32> offset) {
        return offset && *offset >= from && *offset < none;
    };
    if ((!structure.exhausted() && from < structure.knownEnd()) || pointsHere(ifd0.next)) return none;
    const auto isOffsetTag = [](quint16 tag) {
        return isPointerTag(tag) || std::any_of(std::begin(BlockTags), std::end(BlockTags),
                                                [tag](const auto &block) { return block.first == tag; });
    };
    for (const Entry &entry : ifd0.entries) {
        if (isXpTag(entry.tag) || !entry.knownType()) continue;
        if (!entry.isInline() ? pointsHere(entry.offset)
                              : isOffsetTag(entry.tag) && pointsHere(tiff.element(entry, 0)))
            return none;
    }
    const QByteArrayView data(tiff.at(0), tiff.size());
    return reclaimableFrom(data, from, owned) == from ? from : none;
}

// The bytes of a value (or data block) that are its own, as far as they lie within the data: all of them
// where it lies wholly within; where it runs past the end (or did, before writes of ours appended behind it),
// those up to IFD0 or an XP value that starts within it, and none where it starts within one. Such a value
// would else take in what a write laid out behind all else, and grow with every write.
std::optional<Region> ownPart(const Region &value, const QList<Region> &owned, qint64 size)
{
    if (value.end <= size) return value;
    qint64 end = size;
    for (const Region &region : owned) {
        if (region.start <= value.start && value.start < region.end) return std::nullopt;
        if (region.start > value.start) end = std::min(end, region.start);
    }
    return value.start < end ? std::optional(Region{value.start, end}) : std::nullopt;
}

void keepValues(Structure &structure, const QList<Region> &owned, qint64 size)
{
    for (const Region &value : std::as_const(structure.values))
        if (const auto own = ownPart(value, owned, size)) structure.regions.add(*own);
}

// ---------------------------------------------------------------------------------------------------------------
// The check of an edit: the new TIFF data hold all the old ones held, but the tag

// Gathers what an edit leaves where it is: every IFD but IFD0, and the values and data blocks of every IFD,
// IFD0's XP values aside, each where it lies within the data (see ownPart); within what the data can hold.
// The offsets of further IFDs and blocks are taken only from a list that lies wholly within the data: one
// that runs past the end is read from whatever follows, and an earlier write of ours may have put that there.
void gatherKept(const TiffData::Reader &tiff, qint64 offset, bool isIfd0, const QList<Region> &owned,
                Structure &walk, RegionSet &kept)
{
    if (offset == 0 || walk.exhausted() || walk.visited.contains(offset)) return;
    walk.visited.insert(offset);
    const std::optional<Ifd> ifd = tiff.readIfd(offset);
    if (!ifd || !walk.spend(ifd->entries.size(), 0)) return;
    if (!isIfd0) kept.add({ifd->offset, ifd->end});
    const auto keep = [&](qint64 start, qint64 length) {
        if (start >= tiff.size()) return;
        if (const auto own = ownPart({start, start + length}, owned, tiff.size())) kept.add(*own);
    };
    const auto whole = [&](const Entry *entry) {
        const qint64 length = entry ? valueLength(entry->type, entry->count) : 0;
        return entry && (length <= 4 || tiff.fits(entry->offset, length));
    };
    for (const Entry &entry : ifd->entries) {
        if (isIfd0 && isXpTag(entry.tag)) continue;
        if (const qint64 length = valueLength(entry.type, entry.count); length > 4)
            keep(entry.offset, length);
        if (isPointerTag(entry.tag) && whole(&entry))
            for (quint32 i = 0; i < entry.count && walk.spend(0, 1); ++i)
                if (const auto sub = tiff.element(entry, i)) gatherKept(tiff, *sub, false, owned, walk, kept);
    }
    for (const auto &[offsetTag, sizeTag] : BlockTags) {
        const Entry *offsets = ifd->find(offsetTag);
        const Entry *sizes = ifd->find(sizeTag);
        if (!whole(offsets) || !whole(sizes)) continue;
        for (quint32 i = 0; i < offsets->count && i < sizes->count && walk.spend(0, 1); ++i)
            if (const auto start = tiff.element(*offsets, i), size = tiff.element(*sizes, i); start && size)
                keep(*start, *size);
    }
    gatherKept(tiff, ifd->next, false, owned, walk, kept);
}

// Whether the new IFD0 holds the old one's entries but the tag's, in their order and with the same next-IFD
// offset: each entry as it was, but an XP tag's value, which may have moved, the same bytes elsewhere.
bool keepsIfd0(const TiffData::Reader &was, const Ifd &old, const TiffData::Reader &is, const Ifd &now,
               int tag)
{
    const auto others = [tag](const Ifd &ifd) {
        QList<Entry> entries;
        std::copy_if(ifd.entries.cbegin(), ifd.entries.cend(), std::back_inserter(entries),
                     [tag](const Entry &entry) { return entry.tag != tag; });
        return entries;
    };
    const QList<Entry> before = others(old), after = others(now);
    if (before.size() != after.size() || old.next != now.next) return false;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const Entry &a = before[i], &b = after[i];
        if (std::memcmp(was.at(a.pos), is.at(b.pos), EntrySize) == 0) continue;
        const qint64 length = valueLength(a.type, a.count);
        if (!isXpTag(a.tag) || a.tag != b.tag || a.type != b.type || a.count != b.count || length <= 4 ||
            !was.fits(a.offset, length) || !is.fits(b.offset, length) ||
            std::memcmp(was.at(a.offset), is.at(b.offset), length) != 0)
            return false;
    }
    return true;
}

// Whether the new TIFF data read as the old ones but for the tag's IFD0 entries and where IFD0 lies: IFD0's
// other entries and next-IFD offset, and every byte of the other IFDs, of every value and of every data block
// where it was (but the header's IFD0 offset, which a crafted value may take in).
bool keepsAllButTag(QByteArrayView oldTiff, QByteArrayView newTiff, int tag)
{
    const TiffData::Reader was(oldTiff), is(newTiff);
    if (!was.isValid() || !is.isValid() || was.littleEndian() != is.littleEndian()) return false;
    const std::optional<Ifd> old = was.readIfd(was.ifd0Offset()), now = is.readIfd(is.ifd0Offset());
    if (!old || !now || !keepsIfd0(was, *old, is, *now, tag)) return false;
    // An edit lays out IFD0 and its XP values anew, and points the header at IFD0.
    QList<Region> owned{{0, HeaderSize}, {old->offset, old->end}};
    for (const Entry &entry : old->entries)
        if (const qint64 length = valueLength(entry.type, entry.count);
            isXpTag(entry.tag) && length > 4 && was.fits(entry.offset, length))
            owned.append({entry.offset, entry.offset + length});
    Structure walk(was.size());
    RegionSet kept;
    gatherKept(was, old->offset, true, owned, walk, kept);
    const auto same = [&](qint64 start, qint64 end) {
        return start >= end || std::memcmp(was.at(start), is.at(start), end - start) == 0;
    };
    constexpr qint64 Ifd0Pointer = 4;
    return kept.all([&](const Region &region) {
        return is.fits(region.start, region.size()) &&
               same(region.start, std::min(region.end, Ifd0Pointer)) &&
               same(std::max(region.start, HeaderSize), region.end);
    });
}

std::optional<QByteArray> minimalTiff(int tag, const QByteArray &value)
{
    TiffEditor tiff(QByteArray("II*\0", 4) + QByteArray(4 + 2 + EntrySize + 4, '\0'), true);
    tiff.put32(4, HeaderSize);
    tiff.put16(HeaderSize, 1);
    const qint64 valueOffset = tiff.size();
    tiff.putByteEntry(HeaderSize + 2, quint16(tag), value, quint32(valueOffset));
    if (value.size() > 4) tiff.append(value);
    return tiff.data();
}

std::optional<QByteArray> editTiff(const QByteArray &original, int tag, const QByteArray &value,
                                   qint64 *valuesRead)
{
    const TiffData::Reader tiff(original, valuesRead);
    if (!tiff.isValid() || tiff.ifd0Offset() < HeaderSize) return std::nullopt;
    const std::optional<Ifd> ifd0 = tiff.readIfd(tiff.ifd0Offset());
    if (!ifd0) return std::nullopt;
    Structure structure(tiff.size());
    walkIfd(tiff, ifd0->offset, true, structure);

    qsizetype target = -1;
    QList<Region> owned{{ifd0->offset, ifd0->end}};
    for (qsizetype i = 0; i < ifd0->entries.size(); ++i) {
        const Entry &entry = ifd0->entries[i];
        if (entry.tag == tag) target = i;
        if (!isXpTag(entry.tag)) continue;
        if (const auto region = wholeValue(tiff, entry)) owned.append(*region);
    }
    keepValues(structure, owned, tiff.size());
    // What a walk cut short found may be anything, our own space included.
    RegionSet others = structure.exhausted() ? RegionSet() : structure.regions;
    others.add({0, HeaderSize});
    others.add({ifd0->offset, ifd0->end});
    // Beyond this nothing but IFD0 and the XP values lies, as far as we can tell.
    const qint64 floor =
        structure.bounded() ? structure.knownEnd() : appendedByUs(tiff, *ifd0, structure, owned);

    TiffEditor editor(original, tiff.littleEndian());
    if (target >= 0) {
        const Entry &entry = ifd0->entries[target];
        for (const Entry &other : ifd0->entries)
            if (&other != &entry && isXpTag(other.tag))
                if (const auto region = tiff.outOfLineValue(other)) others.add(*region);
        std::optional<Region> old = wholeValue(tiff, entry);
        // Where the walk was cut short, only a value in our own space is known to be shared with nothing.
        if (old && ((structure.exhausted() && old->start < floor) || others.overlaps(*old))) old.reset();
        if (value.size() <= 4) {
            editor.putByteEntry(entry.pos, quint16(tag), value, 0);
            if (old && old->start >= floor)
                editor.fill(*old, '\0'); // so that a later rewrite can take the space back
            return editor.data();
        }
        // In the old value's place.
        if (old && value.size() <= old->size()) {
            editor.fill(*old, '\0');
            editor.place(old->start, value);
            editor.putByteEntry(entry.pos, quint16(tag), value, quint32(old->start));
            return editor.data();
        }
    } else if (ifd0->entries.size() >= 0xFFFF) {
        return std::nullopt;
    }

    // Else at the end. The space of our own there is taken back: the XP values that stood in it are laid out
    // again, the tag's last. IFD0 stays where it is, unless a new entry must go into it: then a copy of it
    // with the new entry goes first.
    const bool newEntry = target < 0;
    const qint64 reclaimFrom = newEntry ? reclaimableFrom(original, floor, owned)
                                        : reclaimableFrom(original, std::max(floor, ifd0->end), owned.mid(1));
    QList<Entry> entries = ifd0->entries;
    QList<std::optional<QByteArray>> moved(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (i != target && isXpTag(entries[i].tag))
            if (const auto region = wholeValue(tiff, entries[i]); region && region->start >= reclaimFrom)
                moved[i] = original.mid(region->start, region->size());
    editor.data().truncate(reclaimFrom);
    // A value that runs past the end of what stays, by less than the segment has room for beside what is
    // appended, gets zeros up to its end first: it then reads the same after every write, and what is
    // appended is no part of it.
    // (What is appended: the new IFD0, the values laid out again, the tag's, each with a byte to start even.)
    qint64 appended = value.size() + (newEntry ? 2 + (entries.size() + 1) * EntrySize + 4 : 0) + 7;
    for (const auto &bytes : moved)
        appended += bytes ? bytes->size() : 0;
    qint64 paddedTo = reclaimFrom;
    for (const Region &other : std::as_const(structure.values))
        if (other.start < reclaimFrom && other.end > paddedTo && other.end + appended <= MaxTiffSize)
            paddedTo = other.end;
    editor.data().append(QByteArray(paddedTo - reclaimFrom, '\0'));
    if (newEntry) {
        target = std::find_if(entries.cbegin(), entries.cend(), [&](const Entry &e) { return e.tag > tag; }) -
                 entries.cbegin();
        entries.insert(target, Entry{});
        moved.insert(target, std::nullopt);
        const qint64 ifdOffset = editor.append(QByteArray(2 + entries.size() * EntrySize + 4, '\0'));
        editor.put16(ifdOffset, quint16(entries.size()));
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const qint64 pos = ifdOffset + 2 + i * EntrySize;
            if (i != target) editor.place(pos, original.mid(entries[i].pos, EntrySize));
            entries[i].pos = pos;
        }
        editor.put32(ifdOffset + 2 + entries.size() * EntrySize, ifd0->next);
        editor.put32(4, quint32(ifdOffset));
    }
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (moved[i]) editor.put32(entries[i].pos + 8, quint32(editor.append(*moved[i])));
    const qint64 valueOffset = value.size() > 4 ? editor.append(value) : 0;
    editor.putByteEntry(entries[target].pos, quint16(tag), value, quint32(valueOffset));
    return editor.data();
}

} // namespace

QByteArray encodeXpValue(const QString &text)
{
    QByteArray bytes((text.size() + 1) * 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        bytes[2 * i] = char(unit & 0xFF);
        bytes[2 * i + 1] = char(unit >> 8);
    }
    return bytes;
}

QString decodeXpValue(const char *bytes, qsizetype size)
{
    // Built unit by unit: QString::fromUtf16 would take a leading U+FEFF or U+FFFE for a byte-order mark.
    const uchar *p = reinterpret_cast<const uchar *>(bytes);
    qsizetype length = 0;
    while (length < size / 2 && (p[2 * length] | p[2 * length + 1]) != 0)
        ++length;
    QString text(length, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < length; ++i)
        out[i] = QChar(char16_t(p[2 * i] | p[2 * i + 1] << 8));
    return text;
}

TagRead readXpTagFromBytes(const QByteArray &file, int tag)
{
    MemorySource source(file);
    return readTag(source, tag);
}

TagRead readXpTag(const QString &path, int tag, RegularFile::Check check)
{
    const RegularFile::Reader file(path, check);
    if (!file.isOpen()) return {TagStatus::NotLoaded, {}};
    FileSource source(file, FileSource::ReadAhead, tag);
    return readTag(source, tag);
}

QByteArray readExifSegment(const QString &path)
{
    const RegularFile::Reader file(path);
    if (!file.isOpen()) return {};
    FileSource source(file);
    const JpegLayout layout = walkMarkers(source);
    return layout.wellFormed ? source.exif(layout).toByteArray() : QByteArray();
}

std::optional<QByteArray> withXpTag(const QByteArray &file, int tag, const QString &text,
                                    TagWriteFailure *failure, qint64 *valuesRead)
{
    const auto fail = [&](TagWriteFailure why) {
        if (failure) *failure = why;
        return std::nullopt;
    };
    if (!isXpTag(tag)) return fail(TagWriteFailure::NotJpeg);
    MemorySource source(file);
    const JpegLayout layout = walkMarkers(source);
    if (!layout.wellFormed) return fail(TagWriteFailure::NotJpeg);
    const QByteArray value = encodeXpValue(text);
    const bool hasExif = layout.exifStart >= 0;
    const std::optional<QByteArray> tiff =
        hasExif ? editTiff(tiffOfSegment(source.exif(layout)).toByteArray(), tag, value, valuesRead)
                : minimalTiff(tag, value);
    if (!tiff) return fail(TagWriteFailure::NotJpeg);
    const qint64 length = 2 + ExifSignature.size() + tiff->size();
    if (length > MaxSegmentLength) return fail(TagWriteFailure::NoRoom);
    QByteArray segment;
    segment.reserve(2 + length);
    segment.append("\xFF\xE1", 2).append(char(length >> 8)).append(char(length & 0xFF));
    segment.append(ExifSignature).append(*tiff);
    const qint64 replaceFrom = hasExif ? layout.exifStart : layout.insertAt;
    const qint64 replaceTo = hasExif ? layout.exifStart + layout.exifSize : layout.insertAt;
    QByteArray result = file.first(replaceFrom) + segment + file.sliced(replaceTo);
    // Broken files can make values overlap the header or IFD0, or lie just past the end, where the edit would
    // change or uncover them; such a file is left as it is.
    if (!changesOnlyTag(file, result, tag, text)) return fail(TagWriteFailure::NotJpeg);
    return result;
}

QString tagCaption(int tag)
{
    const int index = tagIndex(tag);
    return index >= 0 ? QString::fromLatin1(TagTable[index].caption) : QString::number(tag);
}

bool changesOnlyTag(const QByteArray &before, const QByteArray &after, int tag, const QString &text)
{
    if (readXpTagFromBytes(after, tag) != TagRead{TagStatus::Present, text.left(text.indexOf(QChar(0)))})
        return false;
    MemorySource was(before), is(after);
    const JpegLayout oldLayout = walkMarkers(was), newLayout = walkMarkers(is);
    if (oldLayout.exifStart >= 0 &&
        (newLayout.exifStart < 0 ||
         !keepsAllButTag(tiffOfSegment(was.exif(oldLayout)), tiffOfSegment(is.exif(newLayout)), tag)))
        return false;
    return std::all_of(std::begin(XpTags), std::end(XpTags), [&](int other) {
        return other == tag || readXpTagFromBytes(after, other) == readXpTagFromBytes(before, other);
    });
}

namespace {

// The first step of a tag write: the file opened, its header (SOI to the end of the SOS segment) read and
// the new one built; only the header is read and rewritten, the picture data behind it are carried over by
// the kernel.
struct HeaderEdit
{
    std::unique_ptr<RegularFile::Reader> file;
    QByteArray header;
    QByteArray updated;
    TagWriteFailure failure = TagWriteFailure::None;
    qint64 cloneBlock = -1; // the file system's, where it was asked
    QByteArray tailEnd; // the picture data's end that the read-back compares, where the header's read had it
    QByteArray tailStart;  // the picture data's bytes before their first whole block, where the read had them
    bool writable = false; // opened for writing: this user may write it

    FileContent content() const
    {
        return {updated, file->descriptor(), header.size(), file->size() - header.size(), cloneBlock,
                tailEnd, tailStart};
    }
    // The check of the new header as read back.
    PendingWrite::Verify verifier(int tag, const QString &text) const
    {
        return [header = header, tag, text](const QByteArray &head) {
            return changesOnlyTag(header, head, tag, text);
        };
    }
};

// Zeros behind the TIFF data of the EXIF segment (where no reader looks for a tag) so that the picture data
// start at the same place within a block as in the original, as a file system that shares blocks needs;
// the next write takes them back. Nothing where the segment has no room for them.
void alignForClone(QByteArray &header, qint64 dataStart, qint64 block)
{
    const qint64 pad = ((dataStart - header.size()) % block + block) % block;
    MemorySource source(header);
    const JpegLayout layout = walkMarkers(source);
    const qint64 length = layout.exifSize - 2 + pad;
    if (pad == 0 || layout.exifStart < 0 || length > MaxSegmentLength) return;
    header.insert(layout.exifStart + layout.exifSize, QByteArray(pad, '\0'));
    header[layout.exifStart + 2] = char(length >> 8);
    header[layout.exifStart + 3] = char(length & 0xFF);
}

// The clone alignment of the open file's file system, asked once a device in a batch.
qint64 cloneAlignmentOf(const RegularFile::Reader &file, WriteBatch *batch)
{
    return batch ? batch->cloneAlignment(file.descriptor(), file.version().device)
                 : cloneAlignment(file.descriptor());
}

// withoutLinks, where given, tells whether the file was reached without any symlink (and it is then opened
// for writing where it can be: see RegularFile::Reader).
HeaderEdit editHeader(const QString &path, int tag, const QString &text,
                      std::optional<qint64> cloneBlock = std::nullopt, WriteBatch *batch = nullptr,
                      bool *withoutLinks = nullptr)
{
    HeaderEdit edit;
    const auto fail = [&](TagWriteFailure why) {
        edit.failure = why;
        return std::move(edit);
    };
    // The file's turn is held from before its header is read until its new content has its name.
    edit.file = std::make_unique<RegularFile::Reader>(path, RegularFile::Check::AtOpen, withoutLinks,
                                                      withoutLinks ? &edit.writable : nullptr,
                                                      RegularFile::Use::Turn);
    const RegularFile::Reader &file = *edit.file;
    if (!file.isOpen()) {
        if (file.tooManyOpen()) return fail(TagWriteFailure::TooManyOpen);
        if (file.busy()) return fail(TagWriteFailure::Changed);
        const QByteArray name = QFile::encodeName(path);
        struct stat st;
        if (name.isEmpty() || ::stat(name.constData(), &st) != 0) return fail(TagWriteFailure::Vanished);
        if (!S_ISREG(st.st_mode)) return fail(TagWriteFailure::NotJpeg);
        return fail(::faccessat(AT_FDCWD, name.constData(), R_OK, AT_EACCESS) != 0
                        ? TagWriteFailure::ReadOnly
                        : TagWriteFailure::WriteError);
    }
    // A small file is read whole at once: the end of its picture data, which the read-back compares, comes
    // along.
    constexpr qint64 ReadWhole = 2 * TailEndChecked;
    FileSource source = file.size() <= ReadWhole ? FileSource(file, file.size()) : FileSource(file);
    const JpegLayout layout = walkMarkers(source);
    if (!layout.wellFormed) return fail(TagWriteFailure::NotJpeg);
    std::optional<QByteArray> header = source.leading(layout.headerEnd);
    if (!header) return fail(TagWriteFailure::WriteError);
    edit.header = std::move(*header);
    const qint64 end = std::min(file.size() - edit.header.size(), TailEndChecked);
    edit.tailEnd = source.held(file.size() - end, end).toByteArray();
    TagWriteFailure failure = TagWriteFailure::None;
    std::optional<QByteArray> updated = withXpTag(edit.header, tag, text, &failure);
    if (!updated) return fail(failure);
    edit.updated = std::move(*updated);
    if (!cloneBlock) edit.cloneBlock = cloneAlignmentOf(file, batch);
    if (const qint64 block = cloneBlock ? *cloneBlock : edit.cloneBlock; block > 0) {
        alignForClone(edit.updated, edit.header.size(), block);
        // Written with the new header where the file system shares the picture data's whole blocks.
        const qint64 start = edit.header.size();
        edit.tailStart =
            source.held(start, std::min((block - start % block) % block, file.size() - start)).toByteArray();
    }
    return edit;
}

TagWriteFailure tagFailureOf(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::None:
        return TagWriteFailure::None;
    case WriteFailure::ReadOnly:
        return TagWriteFailure::ReadOnly;
    case WriteFailure::Ownership:
        return TagWriteFailure::Ownership;
    case WriteFailure::Vanished:
        return TagWriteFailure::Vanished;
    case WriteFailure::Changed:
        return TagWriteFailure::Changed;
    case WriteFailure::DiskFull:
        return TagWriteFailure::DiskFull;
    case WriteFailure::TooManyOpen:
        return TagWriteFailure::TooManyOpen;
    case WriteFailure::WriteError:
    case WriteFailure::Refused:
        break;
    }
    return TagWriteFailure::WriteError;
}

} // namespace

TagWriteResult writeXpTag(const QString &path, int tag, const QString &text, std::optional<qint64> cloneBlock)
{
    const HeaderEdit edit = editHeader(path, tag, text, cloneBlock);
    if (edit.failure != TagWriteFailure::None) return {edit.failure};
    return {tagFailureOf(
        replaceFileAtomically(path, edit.content(), edit.verifier(tag, text), edit.file->version()).failure)};
}

// A write begun: its failure where it could not begin, else the open original (whose picture data the
// temporary is read back against), the write, and the group it is synced with.
struct TagWrites::Slot
{
    TagWriteFailure failure = TagWriteFailure::None;
    std::unique_ptr<RegularFile::Reader> file;
    std::unique_ptr<PendingWrite> write;
    std::shared_ptr<Group> group;
};

// Writes whose syncs one task of the pool makes, one after another: handing them over together spares the
// threads a wake-up for each.
struct TagWrites::Group
{
    std::vector<PendingWrite *> writes;
    std::atomic<bool> settled = false; // waited for without a system call where it is set already
    void wait() const { settled.wait(false); }
};

// The syncs wait for the disk, not for a processor: as many at once as the disk's queue takes well, each
// thread with the descriptor of its event dispatcher, beside those of one write. With none, the syncs are
// made on the calling thread.
TagWrites::TagWrites(WriteBatch &batch) : m_batch(batch), m_window(MostInFlight)
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        m_window = int(std::clamp<rlim_t>(limit.rlim_cur / 8, 1, MostInFlight));
    const int threads = WorkerThreads::available(SyncThreads, 1, 2);
    if (threads <= 0) return;
    m_together = std::max(1, m_window / threads);
    m_pool = std::make_unique<QThreadPool>();
    WorkerThreads::start(*m_pool, threads);
}

TagWrites::~TagWrites()
{
    discard();
}

bool TagWrites::begin(const QString &path, int tag, const QString &text)
{
    if (begun() >= m_window) return false;
    auto slot = std::make_unique<Slot>();
    bool direct = false;
    HeaderEdit edit = editHeader(path, tag, text, std::nullopt, &m_batch, &direct);
    // Another writer has the file's turn: it is waited for once this run holds no turn of its own.
    if (edit.file->busy() && !m_slots.empty()) return false;
    TagWriteFailure failure = edit.failure;
    // A batch follows no link that another user made, and writes only the file that the way checked leads to.
    if (failure == TagWriteFailure::None) {
        const RegularFile::Way way = RegularFile::wayTo(path, *edit.file, direct);
        if (way == RegularFile::Way::Foreign) failure = TagWriteFailure::ForeignLink;
        if (way == RegularFile::Way::Changed) failure = TagWriteFailure::Changed;
    }
    if (failure == TagWriteFailure::None) {
        const RegularFile::Version &version = edit.file->version();
        // A second name of a file in flight (a symlink) is written once the first is renamed in.
        for (const auto &other : m_slots)
            if (other->file && other->file->version().device == version.device &&
                other->file->version().inode == version.inode)
                return false;
        WriteFailure why = WriteFailure::None;
        const OpenedFile opened{edit.file->status(), edit.writable};
        slot->write = beginReplacing(path, edit.content(), edit.verifier(tag, text), version, &why,
                                     direct ? &opened : nullptr, &m_batch);
        failure = tagFailureOf(slot->write ? slot->write->failure() : why);
    }
    // The writes in flight may be what holds the descriptors or fills the disk: this one waits for them.
    if ((failure == TagWriteFailure::TooManyOpen || failure == TagWriteFailure::DiskFull) && !m_slots.empty())
        return false;
    // Alone, a write that finds the disk full gets the single write's remedy.
    if (failure == TagWriteFailure::DiskFull) {
        slot->write.reset();
        edit.file.reset(); // and its turn, which the write takes again
        failure = writeXpTag(path, tag, text).failure;
    }
    slot->failure = failure;
    if (slot->write && failure == TagWriteFailure::None) {
        slot->file = std::move(edit.file);
        if (!m_gathering) m_gathering = std::make_shared<Group>();
        m_gathering->writes.push_back(slot->write.get());
        slot->group = m_gathering;
    } else {
        slot->write.reset();
    }
    m_slots.push_back(std::move(slot));
    if (m_gathering && int(m_gathering->writes.size()) >= m_together) handOver();
    return true;
}

void TagWrites::handOver()
{
    if (!m_gathering) return;
    const auto settle = [group = std::exchange(m_gathering, nullptr)] {
        for (PendingWrite *write : group->writes)
            write->settle();
        group->settled = true;
        group->settled.notify_all();
    };
    if (m_pool)
        m_pool->start(settle);
    else
        settle();
}

TagWriteResult TagWrites::finishOldest()
{
    if (m_slots.empty()) return {TagWriteFailure::WriteError};
    const std::unique_ptr<Slot> slot = std::move(m_slots.front());
    m_slots.pop_front();
    if (!slot->write) return {slot->failure};
    if (slot->group == m_gathering) handOver();
    slot->group->wait();
    return {tagFailureOf(slot->write->finish().failure)};
}

void TagWrites::discard()
{
    // The writes not handed over have no sync under way: they are only removed.
    const std::shared_ptr<Group> gathering = std::exchange(m_gathering, nullptr);
    for (const auto &slot : m_slots)
        if (slot->group && slot->group != gathering) slot->group->wait();
    m_slots.clear();
}

} // namespace ImageFile
