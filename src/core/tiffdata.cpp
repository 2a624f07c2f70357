// TiffData: the TIFF header, IFDs and values, read only where they lie within the data.
#include "core/tiffdata.h"

#include <cstring>
#include <iterator>

namespace TiffData {

qint64 typeSize(quint16 type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
        return 1; // BYTE, ASCII, SBYTE, UNDEFINED
    case 3:
    case 8:
        return 2; // SHORT, SSHORT
    case 4:
    case 9:
    case 11:
    case 13:
        return 4; // LONG, SLONG, FLOAT, IFD
    case 5:
    case 10:
    case 12:
        return 8; // RATIONAL, SRATIONAL, DOUBLE
    default:
        return 0;
    }
}

// Gives the byte length of count values of the type, 0 for type 0 or any type above 13; for
// example, 3 RATIONALs give 8 × 3 = 24, and a 32-bit count times 8 cannot overflow the 64-bit
// result.
qint64 valueLength(quint16 type, quint32 count)
{
    // BYTE, ASCII, SHORT, LONG, RATIONAL, SBYTE, UNDEFINED, SSHORT, SLONG, SRATIONAL, FLOAT, DOUBLE, IFD
    static constexpr qint64 Widths[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < std::size(Widths) ? Widths[type] * count : 0;
}

// The reader is valid only when the data are at least HeaderSize long and begin with one of the
// two TIFF byte-order marks, which also fix how every later value is read.
Reader::Reader(QByteArrayView data, qint64 *valuesRead) : m_data(data), m_valuesRead(valuesRead)
{
    if (size() < HeaderSize) return;
    if (std::memcmp(m_data.data(), "II*\0", 4) == 0)
        m_littleEndian = true;
    else if (std::memcmp(m_data.data(), "MM\0*", 4) == 0)
        m_littleEndian = false;
    else
        return;
    m_valid = true;
}

// Reads without a bounds check, so callers must first check with fits(); each read is counted in
// valuesRead where one was given.
quint16 Reader::uncheckedU16(qint64 offset) const
{
    if (m_valuesRead) ++*m_valuesRead;
    const uchar *p = at(offset);
    return m_littleEndian ? quint16(p[0] | p[1] << 8) : quint16(p[0] << 8 | p[1]);
}

quint32 Reader::uncheckedU32(qint64 offset) const
{
    if (m_valuesRead) ++*m_valuesRead;
    const uchar *p = at(offset);
    return m_littleEndian ? quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24
                          : quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

std::optional<quint16> Reader::u16(qint64 offset) const
{
    return fits(offset, 2) ? std::optional(uncheckedU16(offset)) : std::nullopt;
}

std::optional<quint32> Reader::u32(qint64 offset) const
{
    return fits(offset, 4) ? std::optional(uncheckedU32(offset)) : std::nullopt;
}

// Refuses a directory whose count or entries run past the data; with onlyTag, only that tag's
// entries are kept, though every tag is still read.
std::optional<Ifd> Reader::readIfd(qint64 offset, std::optional<quint16> onlyTag) const
{
    if (!fits(offset, 2)) return std::nullopt;
    const qint64 count = uncheckedU16(offset);
    // The count is at most 65535, so this sum cannot overflow.
    const qint64 nextPos = offset + 2 + count * EntrySize;
    if (!fits(offset + 2, count * EntrySize)) return std::nullopt;
    Ifd ifd;
    ifd.offset = offset;
    if (!onlyTag) ifd.entries.reserve(count);
    for (qint64 pos = offset + 2; pos < nextPos; pos += EntrySize) {
        const quint16 tag = uncheckedU16(pos);
        if (!onlyTag || tag == *onlyTag)
            ifd.entries.append(
                {pos, tag, uncheckedU16(pos + 2), uncheckedU32(pos + 4), uncheckedU32(pos + 8)});
    }
    // A next-directory offset that runs past the data reads as 0, and end then stops at the
    // entries.
    const bool hasNext = fits(nextPos, 4);
    ifd.next = hasNext ? uncheckedU32(nextPos) : 0;
    ifd.end = hasNext ? nextPos + 4 : nextPos;
    return ifd;
}

// The region is cut at the data's end; nothing for an unknown type, an inline value or an offset
// past the data.
std::optional<Region> Reader::outOfLineValue(const Entry &entry) const
{
    if (!entry.knownType() || entry.isInline() || entry.offset >= size()) return std::nullopt;
    return Region{entry.offset, std::min(size(), qint64(entry.offset) + entry.byteSize())};
}

// Values of up to four bytes lie in the entry itself: two SHORTs fit there, so element 1 is read
// at pos + 10.
std::optional<quint32> Reader::element(const Entry &entry, quint32 i) const
{
    const qint64 width = entry.type == TypeShort ? 2 : (entry.type == TypeLong || entry.type == 13) ? 4 : 0;
    if (width == 0 || i >= entry.count) return std::nullopt;
    const qint64 pos = (entry.count * width <= 4 ? entry.pos + 8 : qint64(entry.offset)) + i * width;
    if (!fits(pos, width)) return std::nullopt;
    return width == 2 ? uncheckedU16(pos) : uncheckedU32(pos);
}

// Writes the low width bytes of value in the given byte order; for example, 0x0102 at width 2,
// big-endian, becomes 01 02.
void store(uchar *p, int width, quint32 value, bool littleEndian)
{
    for (int i = 0; i < width; ++i)
        p[i] = uchar(value >> (littleEndian ? 8 * i : 8 * (width - 1 - i)));
}

} // namespace TiffData
