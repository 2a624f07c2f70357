// Tests of the tag store: outcomes of reading, byte-exact values, and writes that change nothing but the one
// tag, checked against Exiv2 as an independent reader.
#include "exiv2_helpers.h"
#include "platform/imagefile.h"
#include "tiff_helpers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using namespace ImageFile;
using namespace TestTiff;

namespace {

const TagRead NotLoaded{TagStatus::NotLoaded, {}};
const TagRead Absent{TagStatus::Absent, {}};
TagRead present(const QString &text)
{
    return {TagStatus::Present, text};
}

// A camera-like file: IFD0 with ordinary tags and maybe all five XP tags, an Exif IFD with a maker note, IFD1
// with a thumbnail, then XMP and a comment segment.
QByteArray richJpeg(bool littleEndian, bool withTags)
{
    Spec spec{littleEndian,
              {{270, Ascii, QByteArray("A test picture", 15), {}, {}, {}},
               {274, Short, {}, {1}, {}, {}},
               {282, Rational, {}, {72, 1}, {}, {}}},
              {{33434, Rational, {}, {1, 125}, {}, {}},
               {37510, Undefined, QByteArray("ASCII\0\0\0hello", 13), {}, {}, {}},
               {40961, Short, {}, {1}, {}, {}}},
              QByteArray("GLOSSNT\0", 8) + QByteArray(8, '\0') + "inner maker data",
              {{259, Short, {}, {6}, {}, {}}},
              plainJpeg(8, 6)};
    if (withTags)
        spec.ifd0 += {xpField(XPTitle, "Old title"), xpField(XPComment, "Old comment with more words"),
                      xpField(XPAuthor, "A"), xpField(XPKeywords, "one;two"), xpField(XPSubject, "Su")};
    const QByteArray xmp = "http://ns.adobe.com/xap/1.0/\0<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" dc:format=\"image/jpeg\"/>"
                           "</rdf:RDF></x:xmpmeta>";
    return withSegments(plainJpeg(),
                        {exifSegment(build(spec)), segment(0xE1, xmp), segment(0xFE, "a comment")});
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

// after is before with text written into tag: the other tags and all Exiv2 reads are as they were, and so is
// every byte outside the segment and, in the old TIFF data, outside the header's IFD0 offset, the tag's entry
// and its old value.
void verifyOnlyTagChanged(const QByteArray &before, const QByteArray &after, int tag, const QString &text)
{
    QVERIFY(changesOnlyTag(before, after, tag, text));
    const Exiv2Oracle::Dump dumpAfter = Exiv2Oracle::dump(after);
    QCOMPARE(Exiv2Oracle::xpRead(dumpAfter, tag), present(text));
    QVERIFY(Exiv2Oracle::without(Exiv2Oracle::dump(before), tag) == Exiv2Oracle::without(dumpAfter, tag));

    const SegmentPos was = findExif(before);
    const SegmentPos is = findExif(after);
    QCOMPARE(after.left(is.start), before.left(is.start));
    QCOMPARE(after.mid(is.start + is.size), before.mid(was.start >= 0 ? was.start + was.size : is.start));
    if (was.start < 0) {
        QCOMPARE(is.start, 20); // behind SOI and APP0
        return;
    }
    QCOMPARE(is.start, was.start);
    const QByteArray oldTiff = before.mid(was.tiffStart(), was.size - 10);
    const QByteArray newTiff = after.mid(is.tiffStart(), is.size - 10);
    QList<std::pair<qint64, qint64>> allowed = entryAndValue(oldTiff, tag) << std::pair<qint64, qint64>(4, 8);
    for (qint64 i = 0; i < std::min(oldTiff.size(), newTiff.size()); ++i)
        if (oldTiff[i] != newTiff[i] && std::none_of(allowed.cbegin(), allowed.cend(),
                                                     [i](auto r) { return i >= r.first && i < r.second; }))
            QFAIL(qPrintable(QString("TIFF byte %1 changed").arg(i)));
}

QByteArray pngBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestImageFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString fileWith(const QByteArray &bytes, const QString &name = "picture.jpg")
    {
        QFile file(m_dir.filePath(name));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write a fixture");
        return file.fileName();
    }
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // The seed corpus holds the broken files; these are the cases where the text read matters.
    void readsTheRightEntry_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TagRead>("expected");
        const QByteArray plain = plainJpeg();
        const QByteArray tagged = jpegWithIfd0({xpField(XPTitle, "Tagged")});
        const QByteArray exif = tagged.mid(findExif(tagged).start, findExif(tagged).size);
        QTest::newRow("fill bytes before a marker")
            << withSegments(plain, {"\xFF\xFF" + exif}) << present("Tagged");
        QTest::newRow("exif behind a large APP2")
            << withSegments(plain, {segment(0xE2, QByteArray(30000, 'i')), exif}) << present("Tagged");
        QTest::newRow("only the first exif segment counts")
            << withSegments(plain, {exifSegment(build({})), exif}) << Absent;
        QTest::newRow("the last of two entries")
            << jpegWithIfd0({xpField(XPTitle, "First"), xpField(XPTitle, "Second")}) << present("Second");
        QTest::newRow("ASCII is not a tag value")
            << jpegWithIfd0({{XPTitle, Ascii, "Text", {}, {}, {}}}) << Absent;
        QTest::newRow("only in IFD1")
            << withSegments(
                   plain, {exifSegment(build({true, {}, {}, {}, {xpField(XPTitle, "T")}, plainJpeg(4, 4)}))})
            << Absent;
        QTest::newRow("png") << pngBytes() << Absent;
    }
    void readsTheRightEntry()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TagRead, expected);
        QCOMPARE(readXpTagFromBytes(bytes, XPTitle), expected);
        QCOMPARE(readXpTag(fileWith(bytes), XPTitle), expected);
    }

    void opensOnlyRegularFiles()
    {
        const QString fifo = m_dir.filePath("fifo.jpg");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(readXpTag(fifo, XPTitle), NotLoaded); // would block if it were opened
        QVERIFY(!writeXpTag(fifo, XPTitle, "x"));
        QCOMPARE(readXpTag(m_dir.path(), XPTitle), NotLoaded);
        QCOMPARE(readXpTag(m_dir.filePath("missing.jpg"), XPTitle), NotLoaded);
        QVERIFY(!writeXpTag(m_dir.filePath("missing.jpg"), XPTitle, "x"));
        QVERIFY(!QFile::exists(m_dir.filePath("missing.jpg")));
    }

    void roundTripsEveryTag_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        const std::pair<QString, QByteArray> texts[] = {
            {QString(), "0000"},
            {"A", "41000000"}, // four bytes: inline in the entry
            {QStringView(u"café").toString(), "630061006600e9000000"},
            {QStringView(u"日本").toString(), "e5652c670000"},
            {QStringView(u"🎉").toString(), "3cd889df0000"},
            {QStringView(u"\uFEFFa").toString(), "fffe61000000"},
            {QStringView(u"\uFFFEa").toString(), "feff61000000"},
            {"a\r\nb", "61000d000a0062000000"},
            {QString(3000, QChar(u'ß')), QByteArray("df00").repeated(3000) + "0000"}};
        for (int tag : XpTags)
            for (const auto &[text, stored] : texts)
                QTest::addRow("%d %s", tag, stored.left(12).constData())
                    << tag << text << QByteArray::fromHex(stored);
    }
    void roundTripsEveryTag()
    {
        QFETCH(int, tag);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        for (const QByteArray &original : {richJpeg(true, true), richJpeg(false, true), plainJpeg()}) {
            const QString path = fileWith(original);
            QVERIFY(writeXpTag(path, tag, text));
            QCOMPARE(readXpTag(path, tag), present(text));
            const QByteArray written = contentOf(path);
            QCOMPARE(Exiv2Oracle::ifd0Value(Exiv2Oracle::dump(written), tag), std::optional(stored));
            verifyOnlyTagChanged(original, written, tag, text);
        }
    }

    void writingTheOldValueBackRestoresTheFile()
    {
        const QByteArray original = richJpeg(true, true);
        for (int tag : XpTags) {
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
    }

    // Any sequence of writes keeps the segment within the original data, one IFD0 and the five values.
    void repeatedWritesStayBounded()
    {
        QRandomGenerator random(20240506);
        const QByteArray original = richJpeg(true, false);
        const qint64 maxText = 300;
        const qint64 bound = findExif(original).size + 2 + 12 * (5 + 5) + 4 + 5 * (2 * maxText + 3);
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
        Exiv2Oracle::Dump dump = Exiv2Oracle::dump(file);
        for (int tag : XpTags) {
            QCOMPARE(Exiv2Oracle::xpRead(dump, tag), present(expected[tag]));
            dump = Exiv2Oracle::without(dump, tag);
        }
        QVERIFY(dump == Exiv2Oracle::dump(original));
        QCOMPARE(file.mid(findScan(file)), original.mid(findScan(original)));
    }

    void refusesASegmentOver64KiB()
    {
        // Without EXIF the new segment holds 34 bytes besides the value: 65501 bytes of value fit at most.
        const QByteArray plain = plainJpeg();
        QVERIFY(withXpTag(plain, XPTitle, QString(32749, QChar('x'))));
        QVERIFY(!withXpTag(plain, XPTitle, QString(32750, QChar('x'))));

        const QByteArray nearlyFull =
            withSegments(plain, {exifSegment(build({true, {}, {}, QByteArray(64000, 'm'), {}, {}}))});
        const QString path = fileWith(nearlyFull);
        QVERIFY(!writeXpTag(path, XPTitle, QString(1000, QChar('x'))));
        QCOMPARE(contentOf(path), nearlyFull);
        QVERIFY(writeXpTag(path, XPTitle, "short"));
    }

    void failedWritesLeaveTheFileAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readOnly");
        const QByteArray tagged = jpegWithIfd0({xpField(XPTitle, "Tagged")});
        QTest::newRow("read-only") << richJpeg(true, true) << true;
        QTest::newRow("not a picture") << QByteArray("words") << false;
        QTest::newRow("png") << pngBytes() << false;
        QTest::newRow("cut before SOS") << tagged.left(findScan(tagged)) << false;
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

    // Odd files from a seeded generator: both readers agree on every tag, before and after a write.
    void agreesWithExiv2OnOddFiles()
    {
        QRandomGenerator random(7);
        for (int round = 0; round < 300; ++round) {
            const QByteArray file = oddFile(random);
            const Exiv2Oracle::Dump dump = Exiv2Oracle::dump(file);
            const int tag = XpTags[random.bounded(5)];
            const std::optional<QByteArray> written =
                withXpTag(file, tag, QString(random.bounded(40), QChar(0x100 + round)));
            QVERIFY(dump.ok && written);
            const Exiv2Oracle::Dump after = Exiv2Oracle::dump(*written);
            const QString where = QString("round %1, writing %2").arg(round).arg(tag);
            for (int t : XpTags) {
                QVERIFY2(readXpTagFromBytes(file, t) == Exiv2Oracle::xpRead(dump, t), qPrintable(where));
                QVERIFY2(readXpTagFromBytes(*written, t) == Exiv2Oracle::xpRead(after, t), qPrintable(where));
            }
            QVERIFY2(Exiv2Oracle::without(dump, tag) == Exiv2Oracle::without(after, tag), qPrintable(where));
        }
    }

private:
    static QByteArray oddFile(QRandomGenerator &random)
    {
        Spec spec{bool(random.bounded(2)), {{270, Ascii, QByteArray("Odd", 4), {}, {}, {}}}, {}, {}, {}, {}};
        for (int tag : XpTags) {
            if (random.bounded(2)) continue;
            Field field = xpField(tag, QString(random.bounded(12), QChar(u'a' + random.bounded(26))));
            switch (random.bounded(6)) {
            case 0:
                field.bytes.append('x');
                break; // odd byte count
            case 1:
                field.bytes.chop(2);
                break; // no NUL
            case 2:
                field.bytes.insert(2, QByteArray(2, '\0'));
                break;
            case 3:
                field.type = Undefined;
                break;
            case 4:
                field.offset = 0xFFFFFF00;
                break; // outside the data
            }
            if (field.bytes.isEmpty()) field.bytes = "?";
            spec.ifd0.append(field);
        }
        if (random.bounded(2)) spec.exif = {{40961, Short, {}, {1}, {}, {}}};
        if (random.bounded(2)) spec.makerNote = QByteArray(random.bounded(16, 200), 'n');
        if (random.bounded(2)) spec.thumbnail = plainJpeg(4, 4);
        QList<QByteArray> segments{exifSegment(build(spec)), segment(0xFE, "comment")};
        if (random.bounded(2)) segments.prepend(segment(0xE2, QByteArray(random.bounded(10, 5000), 'c')));
        return withSegments(plainJpeg(), segments);
    }
};

QTEST_MAIN(TestImageFile)
#include "tst_imagefile.moc"
