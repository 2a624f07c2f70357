// Tests of the tag store: outcomes of reading, byte-exact values, and writes that change nothing but the one
// tag, checked against Exiv2 as an independent reader.
#include "exiv2_helpers.h"
#include "fixtures.h"
#include "platform/imagefile.h"
#include "tiff_helpers.h"

#include "common/testfiles.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace ImageFile;
using namespace TestTiff;
using TestFiles::contentOf;

namespace {

TagRead present(const QString &text)
{
    return {TagStatus::Present, text};
}

// The camera-like file with all five XP tags or none.
QByteArray richJpeg(bool littleEndian, bool withTags)
{
    const QList<Field> tags{xpField(XPTitle, "Old title"), xpField(XPComment, "Old comment with more words"),
                            xpField(XPAuthor, "A"), xpField(XPKeywords, "one;two"), xpField(XPSubject, "Su")};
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

// after is before with text written into tag: the other tags and all Exiv2 reads are as they were, and so is
// every byte outside the segment and, in the old TIFF data, outside the header's IFD0 offset, the tag's entry
// and its old value.
void verifyOnlyTagChanged(const QByteArray &before, const QByteArray &after, int tag, const QString &text)
{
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

} // namespace

class TestImageFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString fileWith(const QByteArray &bytes) { return writeFixture(m_dir.filePath("picture.jpg"), bytes); }

private slots:
    // Each tag at least once, with values kept in the entry, fitting the old value's place or not, into files
    // of either byte order, with the tag, without it, and without EXIF; stored exactly as Windows stores
    // them.
    void roundTripsEveryTag_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("file"); // richJpeg II, richJpeg MM, the same without tags, plain
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        const std::pair<QString, QByteArray> texts[] = {
            {"A", "41000000"},
            {QString(), "0000"},
            {QStringView(u"日本 café").toString(), "e5652c672000630061006600e9000000"},
            {QStringView(u"🎉").toString(), "3cd889df0000"},
            {QString(3000, QChar(u'ß')), QByteArray("df00").repeated(3000) + "0000"},
            {QStringView(u"\uFEFFa").toString(), "fffe61000000"},
            {QStringView(u"\uFFFEa").toString(), "feff61000000"},
            {"a\r\nb", "61000d000a0062000000"}};
        for (int i = 0; i < 8; ++i)
            QTest::addRow("%d into file %d: %s", XpTags[i % 5], i % 4, texts[i].second.left(12).constData())
                << XpTags[i % 5] << i % 4 << texts[i].first << QByteArray::fromHex(texts[i].second);
    }
    void roundTripsEveryTag()
    {
        QFETCH(int, tag);
        QFETCH(int, file);
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        const QByteArray original = file == 3 ? plainJpeg() : richJpeg(file == 0, file < 2);
        const QString path = fileWith(original);
        QVERIFY(writeXpTag(path, tag, text));
        QCOMPARE(readXpTag(path, tag), present(text));
        const QByteArray written = contentOf(path);
        QCOMPARE(Exiv2Oracle::ifd0Value(Exiv2Oracle::dump(written), tag), std::optional(stored));
        verifyOnlyTagChanged(original, written, tag, text);
    }

    // Any sequence of writes keeps the segment within the original data, one IFD0 and the five values, and
    // the rest as it was, also where some of the other structures cannot be followed.
    void repeatedWritesStayBounded_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::newRow("camera file") << richJpeg(true, false);
        QTest::newRow("camera file with the tags") << richJpeg(false, true);
        const Field described{270, Ascii, QByteArray("Odd", 4)};
        QTest::newRow("an entry of a type TIFF does not define") << withSegments(
            plainJpeg(), {exifSegment(build({true, {described}, {{0x9999, 99, "unknown data"}}}))});
        QTest::newRow("an IFD pointer that cannot be followed") << withSegments(
            plainJpeg(), {exifSegment(build({true, {described, {34853, Long, {}, {0x00FFFF00}}}}))});
    }
    void repeatedWritesStayBounded()
    {
        QFETCH(QByteArray, original);
        QRandomGenerator random(20240506);
        const qint64 maxText = 300;
        const qint64 bound = findExif(original).size + 2 + 12 * (5 + 5) + 4 + 5 * (2 * maxText + 3);
        QMap<int, QString> expected;
        QByteArray file = original;
        for (int step = 0; step < 400; ++step) {
            const int tag = XpTags[random.bounded(5)];
            const QString text(random.bounded(maxText + 1), QChar(u'a' + step % 26));
            const std::optional<QByteArray> written = withXpTag(file, tag, text);
            QVERIFY(written);
            file = *written;
            expected[tag] = text;
            QVERIFY2(findExif(file).size <= bound, qPrintable(QString("step %1").arg(step)));
        }
        Exiv2Oracle::Dump dump = Exiv2Oracle::dump(file), was = Exiv2Oracle::dump(original);
        for (int tag : XpTags) {
            QCOMPARE(Exiv2Oracle::xpRead(dump, tag), present(expected[tag]));
            dump = Exiv2Oracle::without(dump, tag), was = Exiv2Oracle::without(was, tag);
        }
        QVERIFY(dump == was);
        QCOMPARE(file.mid(findScan(file)), original.mid(findScan(original)));
    }

    // 256 IFDs, each naming the same 22,000 strips, tiles and thumbnails: the walk stays within what 64 KiB
    // can hold.
    void boundsTheCostOfACraftedSegment()
    {
        const int ifds = 256, ifdSize = 2 + 6 * 12 + 4;
        const qint64 arrayAt = 8 + ifdSize * ifds, elements = (65000 - arrayAt) / 2;
        QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8) + QByteArray(arrayAt - 8 + 2 * elements, '\0');
        const auto put = [&](qint64 pos, quint32 value, int width) {
            for (int i = 0; i < width; ++i)
                tiff[pos + i] = char(value >> 8 * i);
        };
        for (int i = 0; i < ifds; ++i) {
            const qint64 at = 8 + ifdSize * i;
            put(at, 6, 2);
            // Offsets and sizes of each kind of block, all read from the one array.
            const int tags[] = {273, 279, 324, 325, 513, 514};
            for (int t = 0; t < 6; ++t) {
                const qint64 entry = at + 2 + 12 * t;
                put(entry, tags[t], 2), put(entry + 2, Short, 2);
                put(entry + 4, elements, 4), put(entry + 8, arrayAt, 4);
            }
            put(at + ifdSize - 4, i + 1 < ifds ? at + ifdSize : 0, 4);
        }
        for (qint64 j = 0; j < elements; ++j)
            put(arrayAt + 2 * j, 2 * j, 2);
        const QByteArray file = withSegments(plainJpeg(), {exifSegment(tiff)});
        QElapsedTimer timer;
        timer.start();
        const std::optional<QByteArray> written = withXpTag(file, XPTitle, "crafted");
        QVERIFY2(timer.elapsed() < 100, qPrintable(QString("%1 ms").arg(timer.elapsed())));
        QVERIFY(written);
        QCOMPARE(readXpTagFromBytes(*written, XPTitle), present("crafted"));
    }

    // Without EXIF the new segment holds 34 bytes besides the value: 65501 bytes of value fit at most.
    void refusesASegmentOver64KiB()
    {
        QVERIFY(withXpTag(plainJpeg(), XPTitle, QString(32749, QChar('x'))));
        QVERIFY(!withXpTag(plainJpeg(), XPTitle, QString(32750, QChar('x'))));
    }

    // Each way a write fails says why and leaves the folder as it was; what is no regular file is not even
    // opened to read (a FIFO would block).
    void saysWhyAWriteFails_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<TagStatus>("read");
        QTest::addColumn<TagWriteFailure>("failure");
        const std::tuple<const char *, TagStatus, TagWriteFailure> rows[] = {
            {"read-only", TagStatus::Present, TagWriteFailure::ReadOnly},
            {"not a JPEG", TagStatus::NotLoaded, TagWriteFailure::NotJpeg},
            {"fifo", TagStatus::NotLoaded, TagWriteFailure::NotJpeg},
            {"no room", TagStatus::Absent, TagWriteFailure::NoRoom},
            {"disk full", TagStatus::Present, TagWriteFailure::WriteError}};
        for (const auto &[kind, read, failure] : rows)
            QTest::newRow(kind) << kind << read << failure;
    }
    void saysWhyAWriteFails()
    {
        QFETCH(QString, kind);
        QFETCH(TagStatus, read);
        QFETCH(TagWriteFailure, failure);
        const QByteArray original =
            kind == "not a JPEG" ? QByteArray("just text")
            : kind == "no room"
                ? withSegments(plainJpeg(), {exifSegment(build({true, {}, {}, QByteArray(65000, 'm')}))})
                : richJpeg(true, true);
        TargetFile target(kind, original);
        const QStringList entries = target.entries();
        QCOMPARE(readXpTag(target.path, XPTitle).status, read);
        const TagWriteResult result = writeXpTag(target.path, XPTitle, QString(300, QChar('x')));
        target.full.reset();
        QCOMPARE(result.failure, failure);
        QCOMPARE(contentOf(target.file), original);
        QCOMPARE(target.entries(), entries);
    }
};

QTEST_MAIN(TestImageFile)
#include "tst_imagefile.moc"
