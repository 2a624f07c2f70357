// Tests of the scale recipe and of rewriting a JPEG at a new size: pixels, metadata kept, files kept safe.
#include "platform/imagescale.h"

#include "exiv2_helpers.h"
#include "fixtures.h"
#include "tiff_helpers.h"

#include "common/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

using namespace TestTiff;
using TestFiles::contentOf;

const QString Title = "Harbour at dawn";
constexpr quint16 PixelX = 0xA002, PixelY = 0xA003;

QByteArray taggedJpeg(QSize size, bool little = true, Type type = Long)
{
    return cameraJpeg(little, {xpField(40091, Title)}, size, type);
}

QByteArray encoded(const QImage &image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A picture with smooth areas, edges and fine colour detail, which chroma subsampling blurs.
QImage photo(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           (x + y) % 2 ? qRgb(230, 20, 40) : qRgb(x * 255 / size.width(), 160, y % 256));
    return image;
}

} // namespace

class TestImageScale : public QObject
{
    Q_OBJECT
private slots:
    void scaledSizeFollowsTheRule_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("preserve"); // -1 unset, 0 false, 1 true
        QTest::addColumn<QSize>("expected");
        QTest::newRow("exact box without aspect")
            << QSize(400, 400) << QSize(200, 100) << 0 << QSize(200, 100);
        QTest::newRow("unset keeps aspect, width binds")
            << QSize(1600, 400) << QSize(800, 600) << -1 << QSize(800, 200);
        QTest::newRow("height binds, enlarged") << QSize(30, 40) << QSize(800, 600) << 1 << QSize(450, 600);
        QTest::newRow("half rounds to even") << QSize(1000, 333) << QSize(500, 500) << 1 << QSize(500, 166);
        QTest::newRow("thin line keeps one pixel")
            << QSize(10000, 1) << QSize(100, 100) << 1 << QSize(100, 1);
        QTest::newRow("empty box") << QSize(400, 300) << QSize(0, 300) << 0 << QSize();
    }
    void scaledSizeFollowsTheRule()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, box);
        QFETCH(int, preserve);
        QFETCH(QSize, expected);
        const std::optional<bool> p = preserve < 0 ? std::nullopt : std::optional<bool>(preserve == 1);
        QCOMPARE(ImageScale::scaledSize(source, box.width(), box.height(), p), expected);
    }

    void scaledJpegKeepsMetadataAndSetsPixelSize_data()
    {
        QTest::addColumn<bool>("little");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fillBytes");
        QTest::newRow("II LONG") << true << int(Long) << false;
        QTest::newRow("II SHORT") << true << int(Short) << false;
        QTest::newRow("MM LONG") << false << int(Long) << false;
        QTest::newRow("MM SHORT") << false << int(Short) << false;
        QTest::newRow("behind fill bytes") << true << int(Long) << true;
    }
    void scaledJpegKeepsMetadataAndSetsPixelSize()
    {
        QFETCH(bool, little);
        QFETCH(int, type);
        QFETCH(bool, fillBytes);
        QByteArray original = taggedJpeg({400, 300}, little, Type(type));
        if (fillBytes) original.insert(original.indexOf("\xFF\xE1"), "\xFF\xFF", 2);
        const QByteArray scaled = ImageScale::scaledJpeg(original, 200, 100, false).content;
        QCOMPARE(ImageScale::decode(scaled).size(), QSize(200, 100));

        // Exiv2 hands the values over little-endian whatever the file's byte order.
        Exiv2Oracle::Dump expected = Exiv2Oracle::dump(original);
        for (Exiv2Oracle::Datum &d : expected.exif)
            if (d.tag == PixelX || d.tag == PixelY)
                d.raw = QByteArray(d.tag == PixelX ? "\xC8\0\0\0" : "\x64\0\0\0", type == Short ? 2 : 4);
        QCOMPARE(Exiv2Oracle::dump(scaled), expected);
        // The segments behind the Exif one follow it as they were, before the picture's own tables.
        const qint64 from = findExif(original).start + findExif(original).size;
        const QByteArray others = original.mid(from, original.indexOf("\xFF\xDB", from) - from);
        QCOMPARE(scaled.mid(findExif(scaled).start + findExif(scaled).size, others.size()), others);
    }

    void resizeFileRewritesOrLeavesAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ImageScale::Outcome>("outcome");
        QTest::newRow("through a symlink") << "symlink" << ImageScale::Outcome::Resized;
        QTest::newRow("read-only") << "readonly" << ImageScale::Outcome::ReadOnly;
        QTest::newRow("a PNG is no JPEG") << "png" << ImageScale::Outcome::NotAPicture;
        QTest::newRow("missing") << "missing" << ImageScale::Outcome::NotFound;
        QTest::newRow("fifo") << "fifo" << ImageScale::Outcome::NotFound;
        QTest::newRow("too large to read back") << "huge size" << ImageScale::Outcome::InvalidSize;
        QTest::newRow("cut off in the scan") << "cut in scan" << ImageScale::Outcome::Incomplete;
        QTest::newRow("end marker missing") << "no end" << ImageScale::Outcome::Incomplete;
        QTest::newRow("progressive, cut off between scans")
            << "cut between scans" << ImageScale::Outcome::Incomplete;
    }
    void resizeFileRewritesOrLeavesAlone()
    {
        QFETCH(QString, kind);
        QFETCH(ImageScale::Outcome, outcome);
        QTemporaryDir dir;
        QByteArray content = kind == "png"
                                 ? contentOf(GLOSSMARK_SOURCE_DIR "/tests/platform/corpus/absent-picture.png")
                                 : taggedJpeg({80, 60});
        if (kind == "cut in scan") content.chop((content.size() - findScan(content)) / 2);
        if (kind == "no end") content.chop(2);
        if (kind == "cut between scans") {
            content = encoded(photo({80, 60}), true);
            content.truncate(content.indexOf("\xFF\xDA", findScan(content) + 2));
        }
        const QString target = writeFixture(dir.filePath("photo.jpg"), content);
        QFile::setPermissions(target, kind == "readonly"
                                          ? QFile::ReadOwner
                                          : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const QFile::Permissions permissions = QFile::permissions(target);
        QString path = target;
        if (kind == "symlink") QVERIFY(QFile::link(target, path = dir.filePath("link.jpg")));
        if (kind == "missing") path = dir.filePath("gone.jpg");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path = dir.filePath("pipe")).constData(), 0600), 0);
        const QStringList entries =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        const QSize size = kind == "huge size" ? QSize(17000, 17000) : QSize(40, 30); // x 4 bytes: over 1 GiB
        QCOMPARE(ImageScale::resizeFile(path, size.width(), size.height()), outcome);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries);
        QCOMPARE(QFile::permissions(target), permissions);
        if (outcome != ImageScale::Outcome::Resized) {
            QCOMPARE(contentOf(target), content);
            return;
        }
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(ImageScale::decode(contentOf(target)).size(), QSize(40, 30));
        QCOMPARE(Exiv2Oracle::ifd0Value(Exiv2Oracle::dump(contentOf(target)), 40091), utf16le(Title));
    }

    void resizeCarriesTheTrailer_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<QByteArray>("trailer");
        QTest::newRow("none") << false << QByteArray();
        QTest::newRow("camera trailer") << false << QByteArray(67, '\x5A');
        QTest::newRow("progressive, with a trailer") << true << QByteArray("\xFF\x00vendor\xFF\xD9", 10);
        QTest::newRow("a second picture") << false << plainJpeg(8, 6);
    }
    void resizeCarriesTheTrailer()
    {
        QFETCH(bool, progressive);
        QFETCH(QByteArray, trailer);
        QTemporaryDir dir;
        const QString path =
            writeFixture(dir.filePath("photo.jpg"), encoded(photo({80, 60}), progressive) + trailer);
        QCOMPARE(ImageScale::resizeFile(path, 40, 30), ImageScale::Outcome::Resized);
        const QByteArray result = contentOf(path);
        QVERIFY(result.endsWith(QByteArray("\xFF\xD9", 2) + trailer));
        QCOMPARE(ImageScale::decode(result.chopped(trailer.size())).size(), QSize(40, 30));
    }
};

QTEST_MAIN(TestImageScale)
#include "tst_imagescale.moc"
