// TiffData: reading TIFF data (the body of an Exif segment) in its own byte order, every read bounds-checked.
#pragma once

#include <QByteArrayView>
#include <QList>

#include <algorithm>
#include <optional>

namespace TiffData {

inline constexpr qint64 HeaderSize = 8;
inline constexpr qint64 EntrySize = 12;
inline constexpr quint16 TypeByte = 1, TypeShort = 3, TypeLong = 4, TypeUndefined = 7;

// The bytes one value of a type takes; 0 for a type TIFF does not define.
qint64 typeSize(quint16 type);
// The bytes count values of a type take, by a table of their own: the check of an edit reads values with it,
// so that a fault of typeSize, by which the edit places them, is not its fault as well. 0 for a type TIFF
// does not define.
qint64 valueLength(quint16 type, quint32 count);

struct Region
{
    qint64 start = 0;
    qint64 end = 0;
    bool overlaps(const Region &other) const { return start < other.end && other.start < end; }
    qint64 size() const { return end - start; }
};

struct Entry
{
    qint64 pos = 0; // of the 12-byte entry
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    quint32 offset = 0; // the value field read as an offset
    bool knownType() const { return typeSize(type) > 0; }
    qint64 byteSize() const { return qint64(count) * typeSize(type); }
    bool isInline() const { return byteSize() <= 4; }
    qint64 valueStart() const { return isInline() ? pos + 8 : qint64(offset); }
};

struct Ifd
{
    qint64 offset = 0;
    QList<Entry> entries;
    quint32 next = 0;
    qint64 end = 0; // past the next-IFD pointer, or past the entries where the pointer is cut off

    const Entry *find(quint16 tag) const
    {
        const auto it =
            std::find_if(entries.cbegin(), entries.cend(), [tag](const Entry &e) { return e.tag == tag; });
        return it == entries.cend() ? nullptr : &*it;
    }
};

class Reader
{
public:
    // The byte order comes from the header; data without a TIFF header reads as invalid. Each value read
    // is counted in valuesRead where given: the measure of what walking crafted data costs, whatever the
    // machine's speed.
    explicit Reader(QByteArrayView data, qint64 *valuesRead = nullptr);

    bool isValid() const { return m_valid; }
    bool littleEndian() const { return m_littleEndian; }
    qint64 size() const { return m_data.size(); }
    bool fits(qint64 offset, qint64 n) const { return offset >= 0 && n >= 0 && offset <= size() - n; }
    // For bytes known to fit.
    const uchar *at(qint64 offset) const { return reinterpret_cast<const uchar *>(m_data.data()) + offset; }
    std::optional<quint16> u16(qint64 offset) const;
    std::optional<quint32> u32(qint64 offset) const;
    // Only for valid data, which always has room for it.
    quint32 ifd0Offset() const { return uncheckedU32(4); }

    // An IFD whose entries lie within the data; with onlyTag, its entries of that tag alone (the others'
    // fields are not read).
    std::optional<Ifd> readIfd(qint64 offset, std::optional<quint16> onlyTag = std::nullopt) const;
    // The in-bounds part of an entry's value, empty when it is inline or lies outside the data.
    std::optional<Region> outOfLineValue(const Entry &entry) const;
    // Element i of a SHORT or LONG array.
    std::optional<quint32> element(const Entry &entry, quint32 i) const;

private:
    quint16 uncheckedU16(qint64 offset) const;
    quint32 uncheckedU32(qint64 offset) const;

    QByteArrayView m_data;
    bool m_valid = false;
    bool m_littleEndian = true;
    qint64 *m_valuesRead = nullptr;
};

// Stores the low `width` bytes (2 or 4) of value at p in the given byte order.
void store(uchar *p, int width, quint32 value, bool littleEndian);

} // namespace TiffData
