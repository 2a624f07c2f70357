// Tests of the scale recipe and of rewriting a JPEG at a new size: pixels, metadata kept, files kept safe.
#include "platform/imagescale.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

namespace {

// Little TIFF writer for fixtures: integers in either byte order.
struct TiffWriter
{
    bool little = true;
    QByteArray bytes;

    void put(quint32 value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.append(char(value >> (little ? 8 * i : 8 * (size - 1 - i))));
    }
    void entry(quint16 tag, quint16 type, quint32 count, quint32 value, int valueSize = 4)
    {
        put(tag, 2);
        put(type, 2);
        put(count, 4);
        put(value, valueSize);
        if (valueSize < 4) put(0, 4 - valueSize);
    }
};

QByteArray segment(uchar marker, const QByteArray &payload)
{
    QByteArray s;
    s.append(char(0xFF)).append(char(marker));
    s.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    return s + payload;
}

const QByteArray Title = QByteArray("T\0i\0t\0l\0e\0\0\0", 12);
const QByteArray Comment = "camera comment";
const QByteArray Photoshop = QByteArray("Photoshop 3.0\0"
                                        "8BIM\x04\x04\0\0\0\0\0\0",
                                        26);

// Exif with XPTitle in IFD0 and the two pixel-size fields (of the given type) in the Exif IFD.
QByteArray exifSegment(bool little, quint16 type, QSize size)
{
    TiffWriter t{little, {}};
    t.bytes += little ? "II" : "MM";
    t.put(42, 2);
    t.put(8, 4);
    // IFD0 at 8: two entries, next-IFD 0, then the title bytes at 38.
    t.put(2, 2);
    t.entry(0x8769, 4, 1, 50);
    t.entry(0x9C9B, 1, quint32(Title.size()), 38);
    t.put(0, 4);
    t.bytes += Title;
    // Exif IFD at 50.
    const int valueSize = type == 3 ? 2 : 4;
    t.put(3, 2);
    t.entry(0x9000, 7, 4, 0, 0);
    t.bytes.replace(t.bytes.size() - 4, 4, "0230");
    t.entry(0xA002, type, 1, quint32(size.width()), valueSize);
    t.entry(0xA003, type, 1, quint32(size.height()), valueSize);
    t.put(0, 4);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + t.bytes;
    return segment(0xE1, payload);
}

QByteArray plainJpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return bytes;
}

// A camera-like JPEG: JFIF, Exif, a Photoshop block and a comment before the picture data.
QByteArray taggedJpeg(QSize size, bool little = true, quint16 type = 4)
{
    const QByteArray plain = plainJpeg(size);
    const qsizetype afterJfif = 4 + ((uchar(plain[4]) << 8) | uchar(plain[5]));
    return plain.left(afterJfif) + exifSegment(little, type, size) + segment(0xED, Photoshop) +
           segment(0xFE, Comment) + plain.mid(afterJfif);
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QSize pictureSize(const QByteArray &bytes)
{
    return ImageScale::decode(bytes).size();
}

// Every Exif value as Exiv2 reads it, raw bytes by key.
QMap<QString, QByteArray> exifValues(const Exiv2::ExifData &exif)
{
    QMap<QString, QByteArray> values;
    for (const auto &datum : exif) {
        QByteArray raw(int(datum.size()), '\0');
        datum.copy(reinterpret_cast<Exiv2::byte *>(raw.data()), Exiv2::littleEndian);
        values.insert(QString::fromStdString(datum.key()), raw);
    }
    return values;
}

struct Oracle
{
    QMap<QString, QByteArray> exif;
    QString comment;
    long pixelX = -1, pixelY = -1;
};

Oracle readWithExiv2(const QString &path)
{
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    image->readMetadata();
    Oracle o;
    o.exif = exifValues(image->exifData());
    o.comment = QString::fromStdString(image->comment());
    const auto x = image->exifData().findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension"));
    const auto y = image->exifData().findKey(Exiv2::ExifKey("Exif.Photo.PixelYDimension"));
    if (x != image->exifData().end()) o.pixelX = x->toLong();
    if (y != image->exifData().end()) o.pixelY = y->toLong();
    return o;
}

} // namespace

class TestImageScale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Exiv2::LogMsg::setHandler([](int, const char *message) { qWarning("exiv2: %s", message); });
    }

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
        QTest::newRow("height binds") << QSize(300, 400) << QSize(800, 600) << 1 << QSize(450, 600);
        QTest::newRow("small picture is enlarged")
            << QSize(100, 50) << QSize(800, 600) << -1 << QSize(800, 400);
        QTest::newRow("half rounds to even") << QSize(1000, 333) << QSize(500, 500) << 1 << QSize(500, 166);
        QTest::newRow("thin line keeps one pixel")
            << QSize(10000, 1) << QSize(100, 100) << 1 << QSize(100, 1);
        QTest::newRow("empty box") << QSize(400, 300) << QSize(0, 300) << 0 << QSize();
        QTest::newRow("empty source") << QSize(0, 0) << QSize(10, 10) << 1 << QSize();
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
        QTest::newRow("II LONG") << true << 4;
        QTest::newRow("II SHORT") << true << 3;
        QTest::newRow("MM LONG") << false << 4;
        QTest::newRow("MM SHORT") << false << 3;
    }
    void scaledJpegKeepsMetadataAndSetsPixelSize()
    {
        QFETCH(bool, little);
        QFETCH(int, type);
        QTemporaryDir dir;
        const QByteArray original = taggedJpeg({400, 300}, little, quint16(type));
        const QString before = writeFile(dir.filePath("before.jpg"), original);
        const QByteArray scaled = ImageScale::scaledJpeg(original, 200, 100, false);
        const QString after = writeFile(dir.filePath("after.jpg"), scaled);
        QCOMPARE(pictureSize(scaled), QSize(200, 100));

        const Oracle was = readWithExiv2(before), is = readWithExiv2(after);
        QCOMPARE(was.pixelX, 400);
        QCOMPARE(is.pixelX, 200);
        QCOMPARE(is.pixelY, 100);
        QCOMPARE(is.exif.value("Exif.Image.XPTitle"), Title);
        QCOMPARE(is.comment, QString(Comment));
        QMap<QString, QByteArray> others = is.exif, wereOthers = was.exif;
        for (const char *key : {"Exif.Photo.PixelXDimension", "Exif.Photo.PixelYDimension"}) {
            others.remove(key);
            wereOthers.remove(key);
        }
        QCOMPARE(others, wereOthers);
        QVERIFY(scaled.contains(segment(0xED, Photoshop)));
        // The metadata segments come before the picture's own tables.
        QVERIFY(scaled.indexOf(segment(0xFE, Comment)) < scaled.indexOf("\xFF\xDB"));
    }

    void scaledJpegOfAPlainFileStaysJfif()
    {
        const QByteArray scaled = ImageScale::scaledJpeg(plainJpeg({64, 48}), 32, 32);
        QCOMPARE(pictureSize(scaled), QSize(32, 24));
        QCOMPARE(scaled.mid(6, 5), QByteArray("JFIF\0", 5));
    }

    void scaledJpegRefusesWhatIsNotAJpeg_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray jpeg = taggedJpeg({40, 30});
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture at all");
        QTest::newRow("png") << [] {
            QByteArray png;
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            QImage(8, 8, QImage::Format_RGB32).save(&b, "png");
            return png;
        }();
        QTest::newRow("cut inside the metadata") << jpeg.left(40);
        QTest::newRow("segment length past the end") << jpeg.left(2) + QByteArray("\xFF\xE1\xFF\xF0", 4);
    }
    void scaledJpegRefusesWhatIsNotAJpeg()
    {
        QFETCH(QByteArray, data);
        QVERIFY(ImageScale::scaledJpeg(data, 20, 20).isEmpty());
    }

    void resizeFileReplacesTheFileInPlace()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir.filePath("photo.jpg"), taggedJpeg({400, 400}));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const QFile::Permissions permissions = QFile::permissions(path);
        QCOMPARE(ImageScale::resizeFile(path, 200, 100), ImageScale::Outcome::Resized);
        QCOMPARE(pictureSize(readFile(path)), QSize(200, 100));
        QCOMPARE(readWithExiv2(path).exif.value("Exif.Image.XPTitle"), Title);
        QCOMPARE(QFile::permissions(path), permissions);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"photo.jpg"});
    }

    void resizeFileWritesThroughASymlink()
    {
        QTemporaryDir dir;
        const QString target = writeFile(dir.filePath("target.jpg"), taggedJpeg({80, 60}));
        const QString link = dir.filePath("link.jpg");
        QVERIFY(QFile::link(target, link));
        QCOMPARE(ImageScale::resizeFile(link, 40, 30), ImageScale::Outcome::Resized);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(pictureSize(readFile(target)), QSize(40, 30));
    }

    void resizeFileLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<ImageScale::Outcome>("outcome");
        QTest::newRow("read-only") << "readonly" << 20 << ImageScale::Outcome::ReadOnly;
        QTest::newRow("not a picture") << "text" << 20 << ImageScale::Outcome::NotAPicture;
        QTest::newRow("zero width") << "jpeg" << 0 << ImageScale::Outcome::InvalidSize;
        QTest::newRow("folder not writable") << "lockeddir" << 20 << ImageScale::Outcome::NotSaved;
    }
    void resizeFileLeavesTheFileAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(ImageScale::Outcome, outcome);
        QTemporaryDir dir;
        const QByteArray content = kind == "text" ? QByteArray("hello") : taggedJpeg({40, 30});
        const QString path = writeFile(dir.filePath("photo.jpg"), content);
        if (kind == "readonly") QFile::setPermissions(path, QFile::ReadOwner);
        if (kind == "lockeddir") QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        if (kind == "lockeddir" && QFileInfo(dir.path()).isWritable() && ::geteuid() == 0)
            QSKIP("root writes into any folder");
        QCOMPARE(ImageScale::resizeFile(path, width, 10), outcome);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(readFile(path), content);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"photo.jpg"});
    }

    void resizeFileNeverCreatesOrOpensWhatIsNotAFile()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("gone.jpg");
        QCOMPARE(ImageScale::resizeFile(missing, 10, 10), ImageScale::Outcome::NotFound);
        QVERIFY(!QFile::exists(missing));
        const QString fifo = dir.filePath("pipe.jpg");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(ImageScale::resizeFile(fifo, 10, 10), ImageScale::Outcome::NotFound);
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QCOMPARE(ImageScale::resizeFile(dir.path(), 10, 10), ImageScale::Outcome::NotFound);
    }
};

QTEST_MAIN(TestImageScale)
#include "tst_imagescale.moc"
