// Tests of the tag store: outcomes of reading, byte-exact values, and writes that change nothing but the one
// tag, checked against Exiv2 as an independent reader, over files made here and over the fuzzer's corpus.
#include "core/atomicfile.h"
#include "core/imagefile.h"
#include "core/tiffdata.h"
#include "exiv2_helpers.h"
#include "file_helpers.h"
#include "fixtures.h"
#include "tiff_helpers.h"

#include "common/testfiles.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace ImageFile;
using namespace TestTiff;
using TestFiles::contentOf;

namespace {

TagRead present(const QString &text)
{
    return {TagStatus::Present, text};
}

// The camera-like file with all five XP tags or none; the tags of type BYTE, as Windows writes them, or of
// another type.
QByteArray richJpeg(bool littleEndian, bool withTags, quint16 type = Byte)
{
    QList<Field> tags{xpField(XPTitle, "Old title"), xpField(XPComment, "Old comment with more words"),
                      xpField(XPAuthor, "A"), xpField(XPKeywords, "one;two"), xpField(XPSubject, "Su")};
    for (Field &tag : tags)
        tag.type = type;
    return cameraJpeg(littleEndian, withTags ? tags : QList<Field>());
}

// The bytes of a tag's IFD0 entry and of its out-of-line value, found by hand.
QList<std::pair<qint64, qint64>> entryAndValue(const QByteArray &tiff, int tag)
{
    const bool le = tiff.startsWith("II");
    const auto u = [&](qint64 p, int width) {
        quint32 v = 0;
        for (int i = 0; i < width; ++i)
            v |= quint32(uchar(tiff[p + i])) << 8 * (le ? i : width - 1 - i);
        return v;
    };
    QList<std::pair<qint64, qint64>> ranges;
    for (qint64 i = 0, ifd = u(4, 4); i < u(ifd, 2); ++i)
        if (const qint64 pos = ifd + 2 + 12 * i; u(pos, 2) == quint32(tag))
            ranges = {{pos, pos + 12},
                      {u(pos + 8, 4), u(pos + 8, 4) + (u(pos + 4, 4) > 4 ? u(pos + 4, 4) : 0)}};
    return ranges;
}

// Writes value at pos, little-endian, in width bytes.
void put(QByteArray &bytes, qint64 pos, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[pos + i] = char(value >> 8 * i);
}

// A JPEG whose EXIF segment holds this little-endian TIFF data.
QByteArray withExif(const QByteArray &tiff)
{
    const QByteArray plain = plainJpeg();
    return plain.left(2) + segment(0xE1, QByteArray("Exif\0\0", 6) + tiff) + plain.mid(2);
}

// An IFD of these entries (tag, type, count, value or offset) and the next IFD's offset, little-endian.
QByteArray ifd(const QList<std::array<quint32, 4>> &entries, quint32 next = 0)
{
    QByteArray bytes(2 + 12 * entries.size() + 4, '\0');
    put(bytes, 0, quint32(entries.size()), 2);
    put(bytes, 2 + 12 * entries.size(), next, 4);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qint64 at = 2 + 12 * i;
        put(bytes, at, entries[i][0], 2), put(bytes, at + 2, entries[i][1], 2);
        put(bytes, at + 4, entries[i][2], 4), put(bytes, at + 8, entries[i][3], 4);
    }
    return bytes;
}

// A JPEG with an IFD0 of these entries and the next IFD's offset, then data.
QByteArray withTiff(const QList<std::array<quint32, 4>> &entries, const QByteArray &data = {},
                    quint32 next = 0)
{
    return withExif(QByteArray("II*\0\x08\0\0\0", 8) + ifd(entries, next) + data);
}

// A JPEG whose IFD0 holds a value that runs pastBy bytes past the end of the TIFF data, its bytes within it
// ending in zeros, as a camera's own data may.
QByteArray valuePastTheEnd(quint32 pastBy)
{
    const QByteArray data = QByteArray("maker data") + QByteArray(16, '\0');
    return withTiff(
        {{270, Ascii, 4, 0x0064644F}, {0xC4A5, Undefined, quint32(data.size()) + pastBy, 8 + 2 + 2 * 12 + 4}},
        data);
}

// A JPEG whose TIFF data end in a value of this type that ends in zero bytes, or in an XPTitle value "ab"
// behind it.
QByteArray lastValueOf(quint16 type, bool xpBehind)
{
    const QHash<quint16, std::pair<QByteArray, quint32>> values{
        {Rational, {QByteArray("\x48\0\0\0\x01\0\0\0", 8), 1}},
        {SRational, {QByteArray("\xFF\xFF\xFF\xFF\x03\0\0\0", 8), 1}},
        {Long, {QByteArray("\x07\0\0\0\0\0\0\0", 8), 2}},
        {Ascii, {QByteArray("Maker\0\0\0", 8), 8}},
        {Undefined, {QByteArray("data\0\0\0\0", 8), 8}}};
    const auto &[value, count] = values[type];
    const quint32 dataAt = 8 + 2 + (xpBehind ? 2 : 1) * 12 + 4;
    if (!xpBehind) return withTiff({{0xC000, type, count, dataAt}}, value);
    return withTiff({{0xC000, type, count, dataAt}, {XPTitle, Byte, 6, dataAt + 8}},
                    value + xpField(XPTitle, "ab").bytes);
}

// A JPEG whose IFD0 holds Make, "MakerCorp Camera 12", and an XPComment value that starts 4 bytes into it, or
// holds it from its 8th byte on.
QByteArray overlappingMake(bool makeInside)
{
    const QByteArray make("MakerCorp Camera 12", 20);
    const quint32 dataAt = 8 + 2 + 2 * 12 + 4;
    if (!makeInside)
        return withTiff({{271, Ascii, 20, dataAt}, {XPComment, Byte, 20, dataAt + 4}},
                        make + QByteArray(4, '\0'));
    return withTiff({{271, Ascii, 20, dataAt + 8}, {XPComment, Byte, 40, dataAt}},
                    xpField(XPComment, "xyz").bytes + make + QByteArray(12, '\0'));
}

// A JPEG whose TIFF data end in IFD1's thumbnail, its last three bytes zeros, or which runs pastBy bytes past
// their end.
QByteArray thumbnailAtTheEnd(quint32 pastBy)
{
    const quint32 ifd1At = 8 + 2 + 12 + 4, thumbnailAt = ifd1At + 2 + 2 * 12 + 4;
    const QByteArray thumbnail("\xFF\xD8 thumbnail \xFF\xD9\0\0\0", 17);
    return withTiff({{270, Ascii, 4, 0x0064644F}},
                    ifd({{513, Long, 1, thumbnailAt}, {514, Long, 1, quint32(thumbnail.size()) + pastBy}}) +
                        thumbnail,
                    ifd1At);
}

// after is before with text written into tag: the other tags and all Exiv2 reads are as they were, and so is
// every byte outside the segment and, in the old TIFF data, outside the header's IFD0 offset, the tag's entry
// and its old value.
void verifyOnlyTagChanged(const QByteArray &before, const QByteArray &after, int tag, const QString &text)
{
    const Exiv2Oracle::Dump dumpAfter = Exiv2Oracle::dump(after);
    QCOMPARE(Exiv2Oracle::xpRead(dumpAfter, tag), present(text));
    QVERIFY(Exiv2Oracle::without(Exiv2Oracle::dump(before), tag) == Exiv2Oracle::without(dumpAfter, tag));
    for (const Exiv2Oracle::Datum &datum : dumpAfter.exif) // the widths the write's check reads values by
        QCOMPARE(TiffData::valueLength(quint16(datum.type), 1), Exiv2Oracle::typeSize(datum.type));

    const Segment was = findExif(before);
    const Segment is = findExif(after);
    QCOMPARE(after.left(is.start), before.left(is.start));
    QCOMPARE(after.mid(is.end), before.mid(was.start >= 0 ? was.end : is.start));
    if (was.start < 0) {
        QCOMPARE(is.start, 20); // behind SOI and APP0
        return;
    }
    QCOMPARE(is.start, was.start);
    const QByteArray oldTiff = before.mid(was.tiffStart(), was.size() - 10);
    const QByteArray newTiff = after.mid(is.tiffStart(), is.size() - 10);
    QList<std::pair<qint64, qint64>> allowed = entryAndValue(oldTiff, tag) << std::pair<qint64, qint64>(4, 8);
    for (qint64 i = 0; i < std::min(oldTiff.size(), newTiff.size()); ++i)
        if (oldTiff[i] != newTiff[i] && std::none_of(allowed.cbegin(), allowed.cend(),
                                                     [i](auto r) { return i >= r.first && i < r.second; }))
            QFAIL(qPrintable(QString("TIFF byte %1 changed").arg(i)));
}

// How many of the file's bytes share their blocks with another file; 0 where the file system cannot tell.
qint64 sharedBytes(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    constexpr quint32 MaxExtents = 64;
    std::vector<char> buffer(sizeof(fiemap) + MaxExtents * sizeof(fiemap_extent));
    auto *map = reinterpret_cast<fiemap *>(buffer.data());
    map->fm_length = FIEMAP_MAX_OFFSET;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = MaxExtents;
    qint64 shared = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_FIEMAP, map) == 0)
        for (quint32 i = 0; i < map->fm_mapped_extents; ++i)
            if (map->fm_extents[i].fe_flags & FIEMAP_EXTENT_SHARED)
                shared += qint64(map->fm_extents[i].fe_length);
    if (fd >= 0) ::close(fd);
    return shared;
}

// Writes text into the tag of each file, by single saves or as a batch run does; how many were written.
int writeEach(const QStringList &files, int tag, const QString &text, bool asBatch)
{
    int written = 0;
    if (!asBatch) {
        for (const QString &file : files)
            written += bool(writeXpTag(file, tag, text));
        return written;
    }
    WriteBatch batch;
    TagWrites writes(batch);
    for (qsizetype begun = 0, finished = 0; finished < files.size(); ++finished) {
        while (begun < files.size() && writes.begin(files[begun], tag, text))
            ++begun;
        written += bool(writes.finishOldest());
    }
    return written;
}

// The steps of the writes made while a test watches them (on the pool's threads too).
QMutex stepsGuard;
QList<std::pair<WriteStep, QByteArray>> stepsSeen;

} // namespace

class TestImageFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString fileWith(const QByteArray &bytes) { return writeFixture(m_dir.filePath("picture.jpg"), bytes); }

private slots:
    // One value of each kind, into files of either byte order with the tag (of type UNDEFINED too, as other
    // programs write it), into a new IFD0 entry and into a file without EXIF, and beside values it must leave
    // as they are; stored exactly as Windows stores them, under Windows' tag numbers.
    void roundTripsEveryTag_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("ASCII") << int(XPTitle) << richJpeg(true, true) << "A"
                               << QByteArray::fromHex("41000000");
        QTest::newRow("code units whose low byte is 0")
            << int(XPTitle) << richJpeg(true, true) << QStringView(u"\u4E00\u3000\u0100").toString()
            << QByteArray::fromHex("004e003000010000");
        QTest::newRow("over a value of type UNDEFINED")
            << int(XPAuthor) << richJpeg(true, true, Undefined) << "B" << QByteArray::fromHex("42000000");
        QTest::newRow("non-BMP, big-endian")
            << int(XPComment) << richJpeg(false, true) << QStringView(u"🎉").toString()
            << QByteArray::fromHex("3cd889df0000");
        QTest::newRow("CR LF, a new IFD0 entry") << int(XPKeywords) << richJpeg(false, false) << "a\r\nb"
                                                 << QByteArray::fromHex("61000d000a0062000000");
        QTest::newRow("no EXIF yet") << int(XPSubject) << plainJpeg() << QString("Su")
                                     << QByteArray::fromHex("530075000000");
        QTest::newRow("behind a value that runs past the end, its last bytes zeros")
            << int(XPTitle) << valuePastTheEnd(0x10000) << QString("T") << QByteArray::fromHex("54000000");
        // Values that the new one must not be written over, in part or whole.
        const QString longer = "a longer text";
        const QByteArray ab = QByteArray::fromHex("610062000000"), t = QByteArray::fromHex("74000000");
        QTest::newRow("over a value that starts in Make's")
            << int(XPComment) << overlappingMake(false) << "ab" << ab;
        QTest::newRow("over a value that holds Make's")
            << int(XPComment) << overlappingMake(true) << "ab" << ab;
        QTest::newRow("behind a thumbnail that ends in zeros")
            << int(XPTitle) << thumbnailAtTheEnd(0) << "t" << t;
        QTest::newRow("behind a thumbnail that runs past the end")
            << int(XPTitle) << thumbnailAtTheEnd(5) << "t" << t;
        for (const quint16 type : {Rational, SRational, Long, Ascii, Undefined}) {
            QTest::addRow("a new entry behind a value of type %d", type)
                << int(XPComment) << lastValueOf(type, false) << "t" << t;
            QTest::addRow("growing behind a value of type %d", type)
                << int(XPTitle) << lastValueOf(type, true) << longer << xpField(XPTitle, longer).bytes;
        }
    }
    void roundTripsEveryTag()
    {
        QFETCH(int, tag);
        QFETCH(QByteArray, original);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        const QString path = fileWith(original);
        QCOMPARE(readXpTag(path, tag), Exiv2Oracle::xpRead(Exiv2Oracle::dump(original), tag));
        QVERIFY(writeXpTag(path, tag, text));
        QCOMPARE(readXpTag(path, tag), present(text));
        const QByteArray written = contentOf(path);
        // Asked by Exiv2's names, so that a tag number of ours that is not Windows' reads as no such tag.
        const QHash<int, const char *> keys{{XPTitle, "Exif.Image.XPTitle"},
                                            {XPComment, "Exif.Image.XPComment"},
                                            {XPAuthor, "Exif.Image.XPAuthor"},
                                            {XPKeywords, "Exif.Image.XPKeywords"},
                                            {XPSubject, "Exif.Image.XPSubject"}};
        QCOMPARE(Exiv2Oracle::ifd0Value(Exiv2Oracle::dump(written), Exiv2Oracle::tagOf(keys[tag])),
                 std::optional(stored));
        verifyOnlyTagChanged(original, written, tag, text);
    }

    // The write's own check refuses new content that changes anything but the tag: one byte changed after the
    // write, in another IFD0 entry or value, an XP value, a value of the Exif IFD or the thumbnail, is seen.
    void refusesAnyOtherChange_data()
    {
        QTest::addColumn<qint64>("at"); // in the written TIFF data; -1: nothing changed
        const QByteArray written = *withXpTag(richJpeg(true, true), XPTitle, QString(40, QChar(u'n')));
        const QByteArray tiff = written.mid(findExif(written).tiffStart());
        QTest::newRow("nothing else") << qint64(-1);
        QTest::newRow("IFD0's Orientation") << entryAndValue(tiff, 274)[0].first + 8;
        QTest::newRow("XResolution's denominator") << entryAndValue(tiff, 282)[1].first + 4;
        QTest::newRow("XPKeywords") << entryAndValue(tiff, XPKeywords)[1].first;
        QTest::newRow("the maker note in the Exif IFD") << tiff.indexOf("GLOSSNT");
        QTest::newRow("the thumbnail") << tiff.indexOf("\xFF\xD8\xFF") + 20;
    }
    void refusesAnyOtherChange()
    {
        QFETCH(qint64, at);
        const QByteArray original = richJpeg(true, true);
        const QString text(40, QChar(u'n'));
        QByteArray written = *withXpTag(original, XPTitle, text);
        if (at >= 0) written[findExif(written).tiffStart() + at] ^= 1;
        QCOMPARE(changesOnlyTag(original, written, XPTitle, text), at < 0);
    }

    // Any sequence of writes keeps the segment within the original data, one IFD0 and the five values, and
    // the rest as it was, also where some of the other structures cannot be followed or bound nothing.
    // Written into a file with a short and a long text in turn (on XFS, or in the test's folder padded as a
    // file system that shares blocks of 4 KiB would want), IFD0 stays where the first write put it and the
    // file within a block of its size after the first long text.
    void repeatedWritesStayBounded_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QString>("fileSystem"); // "" for the test's own folder
        QTest::newRow("camera file with the tags") << richJpeg(false, true) << "";
        const quint32 dataAt = 8 + 2 + 2 * 12 + 4;
        QTest::newRow("an entry of a type TIFF does not define")
            << withTiff({{270, Ascii, 4, 0x0064644F}, {0x9999, 99, 12, dataAt}}, "unknown data") << "";
        QTest::newRow("an IFD pointer that cannot be followed")
            << withTiff({{270, Ascii, 4, 0x0064644F}, {34853, Long, 1, 0x00FFFF00}}) << "";
        // IFD1 starts 6 bytes into IFD0's first entry: read from there, one entry (the first's value and the
        // second's tag, type and count) names 0x40100 sub-IFDs, more than the walk can follow.
        QTest::newRow("an IFD1 pointer into IFD0's entries")
            << withTiff({{305, Ascii, 0x00010005, 330 | Long << 16}, {256, Long, 1, 16}}, {}, 8 + 2 + 6)
            << "";
        QTest::newRow("strip and thumbnail offsets past the end") << withTiff({{273, Long, 2, 0x00FFFF00},
                                                                               {279, Long, 2, 0x00FFFF10},
                                                                               {513, Long, 1, 0x00FFFFF0},
                                                                               {514, Long, 1, 100}})
                                                                  << "";
        // IFD0 with an Exif IFD, and IFD1 garbage: entries of impossible types, one into the TIFF header, and
        // a value from the header on that runs far past the end.
        const quint32 exifAt = 8 + 2 + 2 * 12 + 4, ifd1At = exifAt + 2 + 12 + 4;
        const QByteArray brokenIfd1 =
            withTiff({{270, Ascii, 4, 0x0064644F}, {34665, Long, 1, exifAt}},
                     ifd({{36864, Undefined, 4, 0x30333230}}) +
                         ifd({{16, 296, 131081, 1}, {13260, 13260, 869020620, ifd1At}, {1, Byte, 131072, 2}},
                             0x47B4D766) +
                         QByteArray(300, 'Z'),
                     ifd1At);
        QTest::newRow("a value that runs a little past the end") << valuePastTheEnd(100) << "";
        QTest::newRow("a broken IFD1") << brokenIfd1 << "";
        QTest::newRow("a broken IFD1 on XFS") << brokenIfd1 << "xfs";
        const QByteArray corpusFile = contentOf(GLOSSMARK_SOURCE_DIR "/../shared/corpus/broken-ifd1.jpg");
        QTest::newRow("the corpus's broken IFD1") << corpusFile << "";
        QTest::newRow("the corpus's broken IFD1 on XFS") << corpusFile << "xfs";
    }
    void repeatedWritesStayBounded()
    {
        QFETCH(QByteArray, original);
        QFETCH(QString, fileSystem);
        if (original == "missing") QSKIP("no ../shared/corpus/broken-ifd1.jpg beside the source folder");
        std::optional<ScratchFileSystem> disk;
        if (!fileSystem.isEmpty()) {
            disk.emplace(fileSystem, QStringList{"-m", "reflink=1"});
            if (!disk->why().isEmpty()) QSKIP(qPrintable(disk->why()));
        }
        const QString path = writeFixture((disk ? disk->path() : m_dir.path()) + "/alternated.jpg", original);
        const std::optional<qint64> cloneBlock = disk ? std::nullopt : std::optional<qint64>(4096);
        const QString texts[] = {"short", QString(300, QChar(u'L'))};
        qint64 settled = 0, ifd0 = 0;
        QByteArray alternated;
        for (int step = 0; step < 300; ++step) {
            const QString at = QString("step %1").arg(step);
            QVERIFY2(writeXpTag(path, XPComment, texts[step % 2], cloneBlock), qPrintable(at));
            alternated = contentOf(path);
            const Segment exif = findExif(alternated);
            const quint32 ifd0Now =
                TiffData::Reader(alternated.mid(exif.tiffStart(), exif.size() - 10)).ifd0Offset();
            if (step == 0) ifd0 = ifd0Now;
            if (step == 1) settled = alternated.size();
            QVERIFY2(ifd0Now == ifd0, qPrintable(at + QString(": IFD0 moved to %1").arg(ifd0Now)));
            QVERIFY2(step < 1 || alternated.size() <= settled + 4096,
                     qPrintable(at + QString(": %1 bytes, %2 before").arg(alternated.size()).arg(settled)));
        }
        QCOMPARE(readXpTagFromBytes(alternated, XPComment), present(texts[1]));
        QCOMPARE(alternated.mid(findScan(alternated)), original.mid(findScan(original)));

        QRandomGenerator random(20240506);
        const qint64 maxText = 300;
        const qint64 bound = findExif(original).size() + 2 + 12 * (5 + 5) + 4 + 5 * (2 * maxText + 3);
        QMap<int, QString> expected;
        QByteArray file = original;
        // What Exiv2 reads after the first write, which may move IFD0 to a new entry's copy: then a garbage
        // entry that reads the TIFF header reads its new IFD0 offset.
        Exiv2Oracle::Dump was;
        for (int step = 0; step < 400; ++step) {
            const int tag = XpTags[random.bounded(5)];
            const QString text(random.bounded(maxText + 1), QChar(u'a' + step % 26));
            const std::optional<QByteArray> written = withXpTag(file, tag, text);
            QVERIFY(written);
            file = *written;
            expected[tag] = text;
            if (step == 0) was = Exiv2Oracle::dump(file);
            QVERIFY2(findExif(file).size() <= bound, qPrintable(QString("step %1").arg(step)));
        }
        Exiv2Oracle::Dump dump = Exiv2Oracle::dump(file);
        for (int tag : XpTags) {
            QCOMPARE(Exiv2Oracle::xpRead(dump, tag), present(expected[tag]));
            dump = Exiv2Oracle::without(dump, tag), was = Exiv2Oracle::without(was, tag);
        }
        QVERIFY(dump == was);
        QCOMPARE(file.mid(findScan(file)), original.mid(findScan(original)));
    }

    // 256 IFDs, each naming the same 22,000 strips, tiles and thumbnails: the walk stays within what 64 KiB
    // can hold, counted in values read.
    void boundsTheCostOfACraftedSegment()
    {
        const int ifds = 256, ifdSize = 2 + 6 * 12 + 4;
        const quint32 arrayAt = 8 + ifdSize * ifds, elements = (65000 - arrayAt) / 2;
        // Offsets and sizes of each kind of block, all read from the one array.
        QList<std::array<quint32, 4>> blocks;
        for (const quint32 tag : {273, 279, 324, 325, 513, 514})
            blocks << std::array<quint32, 4>{tag, Short, elements, arrayAt};
        QByteArray tiff("II*\0\x08\0\0\0", 8), array(2 * elements, '\0');
        for (int i = 0; i < ifds; ++i)
            tiff += ifd(blocks, i + 1 < ifds ? 8 + ifdSize * (i + 1) : 0);
        for (quint32 j = 0; j < elements; ++j)
            put(array, 2 * j, 2 * j, 2);
        tiff += array;
        // Followed naively the file names 256 * 3 * 22,000 blocks; the walk reads about one value a byte.
        qint64 read = 0;
        const std::optional<QByteArray> written =
            withXpTag(withExif(tiff), XPTitle, "crafted", nullptr, &read);
        QVERIFY2(read > ifds && read < 2 * tiff.size(), qPrintable(QString("%1 values read").arg(read)));
        QVERIFY(written);
        QCOMPARE(readXpTagFromBytes(*written, XPTitle), present("crafted"));
    }

    // The picture data (here 256 KiB of trailer after the picture) are carried over as they are: copied
    // where the file system cannot share blocks, shared where it can, the header then padded within the EXIF
    // segment to the data's place in a block, by less than a block, and the padding taken back by the next
    // write. The original stays behind a hard link, so that what is shared shows.
    void carriesThePictureDataOver_data()
    {
        QTest::addColumn<QString>("fileSystem"); // "" for the test's own folder
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("shares");
        QTest::newRow("copied in the test's folder") << "" << QStringList() << false;
        QTest::newRow("shared on XFS") << "xfs" << QStringList{"-m", "reflink=1"} << true;
        QTest::newRow("shared on Btrfs") << "btrfs" << QStringList() << true;
        // Last, on the loop device the rows before used: a write of its own asks the file system again.
        QTest::newRow("copied on XFS made without sharing")
            << "xfs" << QStringList{"-m", "reflink=0"} << false;
    }
    void carriesThePictureDataOver()
    {
        QFETCH(QString, fileSystem);
        QFETCH(QStringList, options);
        QFETCH(bool, shares);
        std::optional<ScratchFileSystem> disk;
        if (!fileSystem.isEmpty()) {
            disk.emplace(fileSystem, options);
            if (!disk->why().isEmpty()) QSKIP(qPrintable(disk->why()));
        }
        const QString folder = disk ? disk->path() : m_dir.path();
        QByteArray original = richJpeg(true, true);
        QRandomGenerator random(7);
        for (int i = 0; i < 64 * 1024; ++i)
            original.append(QByteArray::number(random.generate(), 36).left(4).leftJustified(4, 'z'));
        const QString path = writeFixture(folder + "/photo.jpg", original);
        QCOMPARE(
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(folder + "/kept.jpg").constData()),
            0);
        QByteArray expected = original;
        for (const QString &text : {QString("a title"), QString(300, QChar(u'L')), QString("short again")}) {
            QVERIFY(writeXpTag(path, XPTitle, text));
            expected = *withXpTag(expected, XPTitle, text);
            const QByteArray written = contentOf(path);
            QCOMPARE(readXpTagFromBytes(written, XPTitle), present(text));
            QCOMPARE(written.mid(findScan(written)), original.mid(findScan(original)));
            QVERIFY(written.size() >= expected.size() && written.size() < expected.size() + 4096);
            const qint64 data = original.size() - findScan(original);
            if (shares)
                QVERIFY2(sharedBytes(path) >= data - 2 * 4096,
                         qPrintable(QString::number(sharedBytes(path))));
            else
                QCOMPARE(sharedBytes(path), 0);
        }
        QCOMPARE(contentOf(folder + "/kept.jpg"), original);
    }

    // Two writers of the same files in two processes, released at once, each writing its own tag: two saves,
    // or two batch runs that take the files in opposite orders. They take turns, on every file system there
    // is: in each round both write every file, and every file keeps both tags.
    void writersOfOneFileTakeTurns_data()
    {
        QTest::addColumn<QString>("fileSystem"); // "" for the test's own folder
        QTest::addColumn<bool>("asBatch");
        for (const char *fileSystem : {"", "ext4", "xfs", "btrfs"})
            for (const bool asBatch : {false, true})
                QTest::addRow("%s %s%s", asBatch ? "two batch runs" : "two saves",
                              *fileSystem ? "on " : "in the test's folder", fileSystem)
                    << QString(fileSystem) << asBatch;
    }
    void writersOfOneFileTakeTurns()
    {
        QFETCH(QString, fileSystem);
        QFETCH(bool, asBatch);
        std::optional<ScratchFileSystem> disk;
        if (!fileSystem.isEmpty()) {
            disk.emplace(fileSystem, QStringList());
            if (!disk->why().isEmpty()) QSKIP(qPrintable(disk->why()));
        }
        QStringList files;
        for (int i = 0; i < (asBatch ? 4 : 1); ++i)
            files << QString("%1/%2.jpg").arg(disk ? disk->path() : m_dir.path()).arg(i);
        const QByteArray original = plainJpeg();
        for (int round = 0; round < 100; ++round) {
            for (const QString &file : files)
                writeFixture(file, original);
            int release[2];
            QCOMPARE(::pipe(release), 0);
            std::array<pid_t, 2> writers;
            for (int i = 0; i < 2; ++i)
                if ((writers[i] = ::fork()) == 0) {
                    char none;
                    ::close(release[1]);
                    [[maybe_unused]] const ssize_t released = ::read(release[0], &none, 1);
                    QStringList order = files;
                    if (i == 1) std::reverse(order.begin(), order.end());
                    ::_exit(writeEach(order, i == 0 ? XPComment : XPTitle, i == 0 ? "comment" : "title",
                                      asBatch));
                }
            ::close(release[0]);
            ::close(release[1]);
            for (const pid_t writer : writers) {
                int status = 0;
                QCOMPARE(::waitpid(writer, &status, 0), writer);
                QCOMPARE(WIFEXITED(status) ? WEXITSTATUS(status) : -1, files.size());
            }
            for (const QString &file : files) {
                QCOMPARE(readXpTag(file, XPComment), present("comment"));
                QCOMPARE(readXpTag(file, XPTitle), present("title"));
            }
        }
    }

    // Each file takes its name only after its own data are synced, and its folder is synced after that: a
    // save syncs it at once, a batch once its last file is renamed.
    void syncsBeforeAndAfterTheRename()
    {
        QStringList files;
        for (int i = 0; i < 3; ++i)
            files << writeFixture(m_dir.filePath(QString("synced%1.jpg").arg(i)), plainJpeg());
        writeStepSeen = [](WriteStep step, const QByteArray &name) {
            const QMutexLocker locked(&stepsGuard);
            stepsSeen.append({step, name});
        };
        const auto stopWatching = qScopeGuard([] { writeStepSeen = nullptr; });
        for (const bool asBatch : {false, true}) {
            stepsSeen.clear();
            QCOMPARE(writeEach(files, XPTitle, asBatch ? "batch" : "save", asBatch), files.size());
            int renamed = 0;
            for (qsizetype i = 0; i < stepsSeen.size(); ++i) {
                const auto &[step, temporary] = stepsSeen[i];
                if (step != WriteStep::Renamed) continue;
                ++renamed;
                const QByteArray folder = temporary.left(temporary.lastIndexOf('/') + 1);
                const qsizetype synced = stepsSeen.indexOf(std::pair(WriteStep::DataSynced, temporary));
                QVERIFY(synced >= 0 && synced < i);
                QVERIFY(stepsSeen.indexOf(std::pair(WriteStep::FolderSynced, folder), i) > i);
            }
            QCOMPARE(renamed, files.size());
        }
    }

    // Without EXIF the new segment holds 34 bytes besides the value: 65501 bytes of value fit at most.
    void refusesASegmentOver64KiB()
    {
        for (const int length : {32749, 32750, 32751}) {
            const bool fits = length == 32749;
            TagWriteFailure why = TagWriteFailure::None;
            QCOMPARE(bool(withXpTag(plainJpeg(), XPTitle, QString(length, QChar('x')), &why)), fits);
            QCOMPARE(int(why), int(fits ? TagWriteFailure::None : TagWriteFailure::NoRoom));
        }
    }

    // A name a folder listing gave as a file is read without asking what it is: a FIFO or a folder that took
    // the name since neither blocks the read nor reads as a picture.
    void readsAListedNameThatNoLongerNamesAFile()
    {
        const QString fifo = m_dir.filePath("pipe.jpg");
        QVERIFY(Fixtures::makeFifo(fifo));
        for (const QString &path : {fifo, m_dir.path()})
            QCOMPARE(readXpTag(path, XPTitle, RegularFile::Check::Listed).status, TagStatus::NotLoaded);
    }

    // The seed corpus of odd files (the fuzzer's starting point) through the reader and the writer. A file's
    // name says how it reads: "notloaded-", "absent-" or "present-"; what is present reads as Exiv2 reads it,
    // and a write changes nothing else Exiv2 reads.
    void replaysTheCorpus_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(GLOSSMARK_SOURCE_DIR "/tests/core/corpus");
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY(names.size() >= 20);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }
    void replaysTheCorpus()
    {
        QFETCH(QString, path);
        const QByteArray bytes = TestFiles::contentOf(path);
        const QString name = QFileInfo(path).fileName();
        const TagStatus expected = name.startsWith("notloaded-") ? TagStatus::NotLoaded
                                   : name.startsWith("absent-")  ? TagStatus::Absent
                                                                 : TagStatus::Present;
        QCOMPARE(readXpTagFromBytes(bytes, XPTitle).status, expected);
        const QString text(400, QChar(u'é'));
        const Exiv2Oracle::Dump original = Exiv2Oracle::dump(bytes);
        for (int tag : XpTags) {
            QCOMPARE(readXpTag(path, tag), readXpTagFromBytes(bytes, tag));
            QCOMPARE(readXpTag(path, tag, RegularFile::Check::Listed), readXpTagFromBytes(bytes, tag));
            if (expected == TagStatus::Present)
                QCOMPARE(readXpTagFromBytes(bytes, tag), Exiv2Oracle::xpRead(original, tag));
            const std::optional<QByteArray> written = withXpTag(bytes, tag, text);
            QCOMPARE(withXpTag(bytes, tag, text), written); // the same every time
            if (expected == TagStatus::NotLoaded || !name.endsWith(".jpg")) QVERIFY(!written);
            if (!written) continue;
            const Exiv2Oracle::Dump dump = Exiv2Oracle::dump(*written);
            if (!dump.ok) continue;
            QCOMPARE(Exiv2Oracle::xpRead(dump, tag), (TagRead{TagStatus::Present, text}));
            // All else Exiv2 read is still there (a loop of IFDs may now lead it to the old IFD0 as well).
            for (const Exiv2Oracle::Datum &datum : Exiv2Oracle::without(original, tag).exif)
                QVERIFY(Exiv2Oracle::without(dump, tag).exif.contains(datum));
        }
    }
};

QTEST_MAIN(TestImageFile)
#include "tst_imagefile.moc"
