// Tests of the tag store: what reads as not loaded, absent or present, byte-exact values, and writes that
// change nothing but the one tag, checked against Exiv2 as an independent reader.
#include "exiv2_helpers.h"
#include "platform/imagefile.h"
#include "tiff_helpers.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using namespace ImageFile;
using namespace TestTiff;

Q_DECLARE_METATYPE(ImageFile::TagStatus)

namespace {

QByteArray imageBytes(const char *format)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A camera-like file: IFD0 with ordinary tags and (optionally) all five XP tags, an Exif IFD with a maker
// note that points into itself, IFD1 with a thumbnail, then XMP and a comment segment.
QByteArray richJpeg(bool littleEndian, bool withTags)
{
    Spec spec;
    spec.littleEndian = littleEndian;
    spec.ifd0 = {bytesField(270, Ascii, QByteArray("A test picture", 15)), numbersField(274, Short, {1}),
                 numbersField(282, Rational, {72, 1}),
                 bytesField(305, Ascii, QByteArray("Glossmark tests", 16))};
    if (withTags)
        spec.ifd0 += {textField(XPTitle, "Old title"), textField(XPComment, "Old comment with more words"),
                      textField(XPAuthor, "A"), textField(XPKeywords, "one;two"), textField(XPSubject, "Su")};
    spec.exif = {numbersField(33434, Rational, {1, 125}),
                 bytesField(36867, Ascii, QByteArray("2024:05:06 07:08:09", 20)),
                 bytesField(37510, Undefined, QByteArray("ASCII\0\0\0hello", 13)),
                 numbersField(40961, Short, {1})};
    spec.makerNote = makerNote("inner maker data");
    spec.ifd1 = {numbersField(259, Short, {6})};
    spec.thumbnail = plainJpeg(8, 6);
    const QString xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                        "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" dc:format=\"image/jpeg\"/>"
                        "</rdf:RDF></x:xmpmeta>";
    return withSegments(plainJpeg(),
                        {exifSegment(build(spec).tiff), xmpSegment(xmp), segment(0xFE, "a comment segment")});
}

QByteArray jpegWithIfd0(const QList<Field> &ifd0, bool littleEndian = true)
{
    Spec spec;
    spec.littleEndian = littleEndian;
    spec.ifd0 = ifd0;
    return withSegments(plainJpeg(), {exifSegment(build(spec).tiff)});
}

// The TIFF data of a JPEG with its IFD0 patched by hand: count (of entries) and the header's IFD0 offset.
QByteArray patchedTiff(QByteArray jpeg, qint64 tiffOffset, quint32 value)
{
    qToLittleEndian(value, jpeg.data() + findExif(jpeg).tiffStart() + tiffOffset);
    return jpeg;
}

TagRead present(const QString &text)
{
    return {TagStatus::Present, text};
}

// What an independent reader sees: Exiv2's bytes of the IFD0 entry, decoded here.
TagRead exiv2Read(const Exiv2Oracle::Dump &dump, int tag)
{
    const std::optional<QByteArray> raw = Exiv2Oracle::ifd0Value(dump, tag);
    // Exiv2 keeps an entry whose value lies outside the data, with no bytes; our reader skips it.
    if (!raw || raw->isEmpty()) return {TagStatus::Absent, {}};
    QString text;
    for (qsizetype i = 0; i + 1 < raw->size(); i += 2) {
        const char16_t unit = qFromLittleEndian<quint16>(raw->constData() + i);
        if (unit == 0) break;
        text.append(QChar(unit));
    }
    return present(text);
}

struct Ifd0Entry
{
    qint64 pos = -1;
    qint64 valueStart = -1;
    qint64 valueSize = 0;
};

// The tag's entry in the IFD0 that the TIFF header names, read by hand.
Ifd0Entry ifd0Entry(const QByteArray &tiff, int tag)
{
    const bool le = tiff.startsWith("II");
    const auto u16 = [&](qint64 p) {
        return le ? qFromLittleEndian<quint16>(tiff.constData() + p)
                  : qFromBigEndian<quint16>(tiff.constData() + p);
    };
    const auto u32 = [&](qint64 p) {
        return le ? qFromLittleEndian<quint32>(tiff.constData() + p)
                  : qFromBigEndian<quint32>(tiff.constData() + p);
    };
    const qint64 ifd = u32(4);
    Ifd0Entry found;
    for (int i = 0; i < u16(ifd); ++i) {
        const qint64 pos = ifd + 2 + 12 * i;
        if (u16(pos) == tag) found = {pos, u32(pos + 4) > 4 ? qint64(u32(pos + 8)) : pos + 8, u32(pos + 4)};
    }
    return found;
}

} // namespace

class TestImageFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString fileWith(const QByteArray &bytes, const QString &name = "picture.jpg")
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture %s", qPrintable(path));
        return path;
    }
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A write of text into tag turned before into after: the rest of the file, the other tags and every byte
    // of the old TIFF data except the header's IFD0 offset, the tag's entry and its old value are as they
    // were.
    static void verifyOnlyTagChanged(const QByteArray &before, const QByteArray &after, int tag,
                                     const QString &text)
    {
        QCOMPARE(readXpTagFromBytes(after, tag), present(text));
        const Exiv2Oracle::Dump dumpBefore = Exiv2Oracle::dump(before);
        const Exiv2Oracle::Dump dumpAfter = Exiv2Oracle::dump(after);
        QVERIFY(dumpAfter.ok);
        QCOMPARE(Exiv2Oracle::ifd0Value(dumpAfter, tag), std::optional<QByteArray>(utf16le(text)));
        QVERIFY(Exiv2Oracle::without(dumpBefore, tag) == Exiv2Oracle::without(dumpAfter, tag));
        for (int other : XpTags)
            if (other != tag) QCOMPARE(readXpTagFromBytes(after, other), readXpTagFromBytes(before, other));

        const SegmentPos was = findExif(before);
        const SegmentPos is = findExif(after);
        QVERIFY(is.start >= 0);
        const qint64 restBefore = was.start >= 0 ? was.start + was.size : is.start;
        QCOMPARE(after.left(is.start), before.left(is.start));
        QCOMPARE(after.mid(is.start + is.size), before.mid(restBefore));
        if (was.start < 0) return;
        QCOMPARE(is.start, was.start);
        const QByteArray oldTiff = before.mid(was.tiffStart(), was.size - 10);
        const QByteArray newTiff = after.mid(is.tiffStart(), is.size - 10);
        const Ifd0Entry entry = ifd0Entry(oldTiff, tag);
        for (qint64 i = 0; i < std::min(oldTiff.size(), newTiff.size()); ++i) {
            const bool allowed = (i >= 4 && i < 8) || (i >= entry.pos && i < entry.pos + 12) ||
                                 (i >= entry.valueStart && i < entry.valueStart + entry.valueSize);
            if (!allowed && oldTiff[i] != newTiff[i])
                QFAIL(qPrintable(QString("TIFF byte %1 changed").arg(i)));
        }
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readsOutcomes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TagRead>("expected");
        const TagRead notLoaded{TagStatus::NotLoaded, {}};
        const TagRead absent{TagStatus::Absent, {}};
        const QByteArray plain = plainJpeg();
        const QByteArray tagged = jpegWithIfd0({textField(XPTitle, "Tagged")});
        const qint64 scan = findScan(tagged);

        QTest::newRow("empty") << QByteArray() << notLoaded;
        QTest::newRow("text") << QByteArray("just some words\n") << notLoaded;
        QTest::newRow("png") << imageBytes("PNG") << absent;
        QTest::newRow("bmp") << imageBytes("BMP") << absent;
        QTest::newRow("jpeg without exif") << plain << absent;
        QTest::newRow("cut in SOI") << tagged.left(1) << notLoaded;
        QTest::newRow("cut in a marker") << tagged.left(3) << notLoaded;
        QTest::newRow("cut in the exif segment") << tagged.left(findExif(tagged).start + 20) << notLoaded;
        QTest::newRow("cut before SOS") << tagged.left(scan) << notLoaded;
        QTest::newRow("cut in the picture data") << tagged.left(scan + 40) << present("Tagged");
        QTest::newRow("garbage before SOS") << withSegments(tagged, {QByteArray("\x12\x34", 2)}) << notLoaded;
        const QByteArray exif = tagged.mid(findExif(tagged).start, findExif(tagged).size);
        QTest::newRow("fill bytes before a marker")
            << withSegments(plain, {QByteArray("\xFF\xFF", 2) + exif}) << present("Tagged");
        QTest::newRow("exif behind a large APP2")
            << withSegments(plain, {segment(0xE2, QByteArray(30000, 'i')), exif}) << present("Tagged");
        QTest::newRow("only the first exif segment counts")
            << withSegments(plain, {exifSegment(build({}).tiff), exif}) << absent;
        QTest::newRow("big-endian") << jpegWithIfd0({textField(XPTitle, "Motorola")}, false)
                                    << present("Motorola");
        QTest::newRow("bad byte-order mark")
            << withSegments(plain, {exifSegment("XX*\0\x08\0\0\0")}) << absent;
        QTest::newRow("IFD0 outside the data") << patchedTiff(tagged, 4, 0xFFF0) << absent;
        QTest::newRow("IFD0 count too large") << patchedTiff(tagged, 8, 0xFFFF) << absent;
        Field farValue = textField(XPTitle, "Far away");
        farValue.offset = 0xFFFFFF00;
        QTest::newRow("value outside the data") << jpegWithIfd0({farValue}) << absent;
        Field hugeCount = textField(XPTitle, "Huge");
        hugeCount.count = 0xFFFFFFF0;
        QTest::newRow("huge count") << jpegWithIfd0({hugeCount}) << absent;
        QTest::newRow("ASCII is not a tag value")
            << jpegWithIfd0({bytesField(XPTitle, Ascii, "Text\0")}) << absent;
        QTest::newRow("UNDEFINED is")
            << jpegWithIfd0({bytesField(XPTitle, Undefined, utf16le("Undef"))}) << present("Undef");
        QTest::newRow("odd byte count")
            << jpegWithIfd0({bytesField(XPTitle, Byte, QByteArray("A\0b\0x", 5))}) << present("Ab");
        QTest::newRow("no NUL") << jpegWithIfd0({bytesField(XPTitle, Byte, QByteArray("A\0b\0c\0", 6))})
                                << present("Abc");
        QTest::newRow("ends at the first NUL")
            << jpegWithIfd0({bytesField(XPTitle, Byte, QByteArray("A\0\0\0c\0\0\0", 8))}) << present("A");
        QTest::newRow("inline value") << jpegWithIfd0({textField(XPTitle, "Z")}) << present("Z");
        QTest::newRow("leading byte-order marks are text")
            << jpegWithIfd0({textField(XPTitle, QStringView(u"\uFEFF\uFFFEx").toString())})
            << present(QStringView(u"\uFEFF\uFFFEx").toString());
        QTest::newRow("the last of two entries")
            << jpegWithIfd0({textField(XPTitle, "First"), textField(XPTitle, "Second")}) << present("Second");
        Spec inIfd1;
        inIfd1.ifd1 = {textField(XPTitle, "Thumbnail title")};
        inIfd1.thumbnail = plainJpeg(4, 4);
        QTest::newRow("only in IFD1") << withSegments(plain, {exifSegment(build(inIfd1).tiff)}) << absent;
    }
    void readsOutcomes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TagRead, expected);
        QCOMPARE(readXpTagFromBytes(bytes, XPTitle), expected);
        QCOMPARE(readXpTag(fileWith(bytes), XPTitle), expected);
    }

    void readsOnlyRegularFiles()
    {
        const QString tagged = fileWith(jpegWithIfd0({textField(XPTitle, "Linked")}), "target.jpg");
        const QString link = m_dir.filePath("link.jpg");
        QVERIFY(QFile::link(tagged, link));
        QCOMPARE(readXpTag(link, XPTitle), present("Linked"));

        const QString fifo = m_dir.filePath("fifo.jpg");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(readXpTag(fifo, XPTitle).status, TagStatus::NotLoaded); // would block if it were opened
        QVERIFY(!writeXpTag(fifo, XPTitle, "x"));
        QCOMPARE(readXpTag(m_dir.path(), XPTitle).status, TagStatus::NotLoaded);
        QCOMPARE(readXpTag(m_dir.filePath("missing.jpg"), XPTitle).status, TagStatus::NotLoaded);
        QVERIFY(readExifSegment(fifo).isEmpty());
    }

    void storesExactBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("empty") << QString() << QByteArray::fromHex("0000");
        QTest::newRow("one letter, inline") << QString("A") << QByteArray::fromHex("41000000");
        QTest::newRow("accents") << QStringView(u"café").toString()
                                 << QByteArray::fromHex("630061006600e9000000");
        QTest::newRow("CJK") << QStringView(u"日本").toString() << QByteArray::fromHex("e5652c670000");
        QTest::newRow("emoji") << QStringView(u"🎉").toString() << QByteArray::fromHex("3cd889df0000");
        QTest::newRow("leading FEFF")
            << QStringView(u"\uFEFFa").toString() << QByteArray::fromHex("fffe61000000");
        QTest::newRow("leading FFFE")
            << QStringView(u"\uFFFEa").toString() << QByteArray::fromHex("feff61000000");
        QTest::newRow("CR LF") << QString("a\r\nb") << QByteArray::fromHex("61000d000a0062000000");
    }
    void storesExactBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        for (const QByteArray &original : {plainJpeg(), richJpeg(true, true), richJpeg(false, false)}) {
            const std::optional<QByteArray> written = withXpTag(original, XPKeywords, text);
            QVERIFY(written);
            QCOMPARE(Exiv2Oracle::ifd0Value(Exiv2Oracle::dump(*written), XPKeywords), std::optional(stored));
            QCOMPARE(readXpTagFromBytes(*written, XPKeywords), present(text));
        }
    }

    void roundTripsEveryTag_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("text");
        const QString texts[] = {QString(), QString("Mo"),
                                 QStringView(u"Grüße aus Köln, 東京 and 🌍🎉").toString(),
                                 QString("first line\r\nsecond line"), QString(3000, QChar(u'ß'))};
        for (int tag : XpTags)
            for (int i = 0; i < 5; ++i)
                QTest::addRow("%d/%d", tag, i) << tag << texts[i];
    }
    void roundTripsEveryTag()
    {
        QFETCH(int, tag);
        QFETCH(QString, text);
        for (bool littleEndian : {true, false}) {
            const QByteArray original = richJpeg(littleEndian, true);
            const QString path = fileWith(original);
            QVERIFY(writeXpTag(path, tag, text));
            QCOMPARE(readXpTag(path, tag), present(text));
            verifyOnlyTagChanged(original, contentOf(path), tag, text);
        }
        const QByteArray plain = plainJpeg();
        const QString path = fileWith(plain);
        QVERIFY(writeXpTag(path, tag, text));
        QCOMPARE(readXpTag(path, tag), present(text));
        verifyOnlyTagChanged(plain, contentOf(path), tag, text);
    }

    void newExifGoesAfterApp0()
    {
        const QByteArray plain = plainJpeg();
        const std::optional<QByteArray> written = withXpTag(plain, XPTitle, "New");
        QVERIFY(written);
        QCOMPARE(findExif(*written).start, 2 + 2 + (uchar(plain[4]) << 8 | uchar(plain[5])));
        QCOMPARE(QImage::fromData(*written).size(), QSize(16, 12));
    }

    void writingTheOldValueBackRestoresTheFile_data()
    {
        QTest::addColumn<int>("tag");
        for (int tag : XpTags)
            QTest::addRow("%d", tag) << tag;
    }
    void writingTheOldValueBackRestoresTheFile()
    {
        QFETCH(int, tag);
        const QByteArray original = richJpeg(true, true);
        const QString path = fileWith(original);
        const QString old = readXpTag(path, tag).text;
        QVERIFY(writeXpTag(path, tag, "A much longer text than any of the old values"));
        QVERIFY(writeXpTag(path, tag, old));
        const QByteArray restored = contentOf(path);
        QVERIFY(Exiv2Oracle::dump(restored) == Exiv2Oracle::dump(original));
        QCOMPARE(restored.mid(findScan(restored)), original.mid(findScan(original)));
        for (int other : XpTags)
            QCOMPARE(readXpTagFromBytes(restored, other), readXpTagFromBytes(original, other));
    }

    // Any sequence of writes keeps the segment within the original data, one IFD0 and the five values.
    void repeatedWritesStayBounded()
    {
        QRandomGenerator random(20240506);
        const QByteArray original = richJpeg(true, false);
        const qint64 maxText = 300;
        const qint64 bound = findExif(original).size + 2 + 12 * (5 + 5) + 4 + 5 * (2 * maxText + 2 + 1);
        QMap<int, QString> expected;
        QByteArray file = original;
        for (int step = 0; step < 600; ++step) {
            const int tag = XpTags[random.bounded(5)];
            const QString text(random.bounded(maxText + 1), QChar(u'a' + step % 26));
            const std::optional<QByteArray> written = withXpTag(file, tag, text);
            QVERIFY(written);
            file = *written;
            expected[tag] = text;
            QVERIFY2(findExif(file).size <= bound, qPrintable(QString("step %1").arg(step)));
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QCOMPARE(readXpTagFromBytes(file, it.key()), present(it.value()));
        }
        const Exiv2Oracle::Dump dump = Exiv2Oracle::dump(file);
        Exiv2Oracle::Dump withoutTags = dump;
        for (int tag : XpTags) {
            QCOMPARE(exiv2Read(dump, tag), present(expected[tag]));
            withoutTags = Exiv2Oracle::without(withoutTags, tag);
        }
        QVERIFY(withoutTags == Exiv2Oracle::dump(original));
        QCOMPARE(file.mid(findScan(file)), original.mid(findScan(original)));
    }

    void refusesASegmentOver64KiB()
    {
        // Without EXIF the new segment holds 34 bytes besides the value: 65501 bytes of value fit at most.
        const QByteArray plain = plainJpeg();
        QVERIFY(withXpTag(plain, XPTitle, QString(32749, QChar('x'))));
        QVERIFY(!withXpTag(plain, XPTitle, QString(32750, QChar('x'))));

        Spec big;
        big.makerNote = makerNote(QByteArray(64000, 'm'));
        const QByteArray nearlyFull = withSegments(plain, {exifSegment(build(big).tiff)});
        const QString path = fileWith(nearlyFull);
        QVERIFY(!writeXpTag(path, XPTitle, QString(1000, QChar('x'))));
        QCOMPARE(contentOf(path), nearlyFull);
        QVERIFY(writeXpTag(path, XPTitle, "short"));
    }

    void failedWritesLeaveTheFileAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readOnly");
        const QByteArray tagged = jpegWithIfd0({textField(XPTitle, "Tagged")});
        QTest::newRow("read-only") << richJpeg(true, true) << true;
        QTest::newRow("not a picture") << QByteArray("words") << false;
        QTest::newRow("png") << imageBytes("PNG") << false;
        QTest::newRow("cut before SOS") << tagged.left(findScan(tagged)) << false;
        QTest::newRow("corrupt IFD0") << patchedTiff(tagged, 8, 0xFFFF) << false;
        QTest::newRow("bad byte order")
            << withSegments(plainJpeg(), {exifSegment("XX*\0\x08\0\0\0")}) << false;
    }
    void failedWritesLeaveTheFileAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readOnly);
        const QString path = fileWith(bytes);
        if (readOnly) QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
        QVERIFY(!writeXpTag(path, XPTitle, "Never stored"));
        QCOMPARE(contentOf(path), bytes);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter("picture").size(), 1);
    }

    void aVanishedFileIsNotRecreated()
    {
        const QString path = m_dir.filePath("vanished.jpg");
        QVERIFY(!writeXpTag(path, XPTitle, "x"));
        QVERIFY(!QFile::exists(path));
    }

    void writesThroughASymlink()
    {
        const QString target = fileWith(richJpeg(true, true), "real.jpg");
        const QString link = m_dir.filePath("alias.jpg");
        QVERIFY(QFile::link(target, link));
        QVERIFY(writeXpTag(link, XPSubject, "Through the link"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readXpTag(target, XPSubject), present("Through the link"));
    }

    // Odd files from a seeded generator: both readers agree on every tag, before and after a write.
    void agreesWithExiv2OnOddFiles()
    {
        QRandomGenerator random(7);
        for (int round = 0; round < 300; ++round) {
            const QByteArray file = oddFile(random);
            const Exiv2Oracle::Dump dump = Exiv2Oracle::dump(file);
            QVERIFY(dump.ok);
            for (int tag : XpTags)
                QVERIFY2(readXpTagFromBytes(file, tag) == exiv2Read(dump, tag),
                         qPrintable(QString("round %1, tag %2").arg(round).arg(tag)));
            const int tag = XpTags[random.bounded(5)];
            const QString text(random.bounded(40), QChar(u'Ā' + round));
            const std::optional<QByteArray> written = withXpTag(file, tag, text);
            QVERIFY(written);
            const Exiv2Oracle::Dump after = Exiv2Oracle::dump(*written);
            for (int t : XpTags)
                QVERIFY2(readXpTagFromBytes(*written, t) == exiv2Read(after, t),
                         qPrintable(QString("round %1 after writing %2, tag %3").arg(round).arg(tag).arg(t)));
            QVERIFY2(Exiv2Oracle::without(dump, tag) == Exiv2Oracle::without(after, tag),
                     qPrintable(QString("round %1").arg(round)));
        }
    }

private:
    static QByteArray oddValue(QRandomGenerator &random, int tag, Field &field)
    {
        const QString text(random.bounded(12), QChar(u'a' + random.bounded(26)));
        QByteArray bytes = utf16le(text);
        switch (random.bounded(6)) {
        case 0:
            bytes.append('x');
            break; // odd byte count
        case 1:
            bytes.chop(2);
            break; // no NUL
        case 2:
            bytes.insert(2, QByteArray(2, '\0'));
            break;
        case 3:
            field.type = Undefined;
            break;
        case 4:
            field.offset = 0xFFFFFF00;
            break; // outside the data
        default:
            break;
        }
        Q_UNUSED(tag);
        return bytes;
    }
    static QByteArray oddFile(QRandomGenerator &random)
    {
        Spec spec;
        spec.littleEndian = random.bounded(2);
        spec.ifd0 = {bytesField(270, Ascii, QByteArray("Odd", 4)), numbersField(274, Short, {1})};
        for (int tag : XpTags) {
            if (random.bounded(2)) continue;
            Field field = bytesField(quint16(tag), Byte, {});
            field.bytes = oddValue(random, tag, field);
            if (field.bytes.isEmpty()) field.bytes = "?";
            spec.ifd0.append(field);
        }
        if (random.bounded(2)) spec.exif = {numbersField(40961, Short, {1})};
        if (random.bounded(2)) spec.makerNote = makerNote(QByteArray(random.bounded(1, 200), 'n'));
        if (random.bounded(2)) {
            spec.ifd1 = {numbersField(259, Short, {6})};
            spec.thumbnail = plainJpeg(4, 4);
        }
        QList<QByteArray> segments{exifSegment(build(spec).tiff)};
        if (random.bounded(2)) segments.prepend(segment(0xE2, QByteArray(random.bounded(10, 5000), 'c')));
        if (random.bounded(2)) segments.append(segment(0xFE, "comment"));
        return withSegments(plainJpeg(), segments);
    }
};

QTEST_MAIN(TestImageFile)
#include "tst_imagefile.moc"
