// Tests of the scale recipe and of rewriting a JPEG at a new size: pixels, metadata kept, files kept safe.
#include "platform/imagescale.h"

#include "exiv2_helpers.h"
#include "tiff_helpers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace TestTiff;

const QString Title = "Harbour at dawn";
const QByteArray Comment = "camera comment";
const QByteArray Photoshop = QByteArray("Photoshop 3.0\0"
                                        "8BIM\x04\x04\0\0\0\0\0\0",
                                        26);
constexpr quint16 PixelX = 0xA002, PixelY = 0xA003;

// A camera-like JPEG: Exif with an XP tag and the pixel size, a Photoshop block and a comment.
QByteArray taggedJpeg(QSize size, bool little = true, quint16 type = Long)
{
    Spec spec;
    spec.littleEndian = little;
    spec.ifd0 = {xpField(40091, Title)};
    spec.exif = {Field{0x9000, Undefined, "0230"}, Field{PixelX, type, {}, {quint32(size.width())}},
                 Field{PixelY, type, {}, {quint32(size.height())}}};
    return withSegments(plainJpeg(size.width(), size.height()),
                        {exifSegment(build(spec)), segment(0xED, Photoshop), segment(0xFE, Comment)});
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

// The raw value of an Exif IFD field, as Exiv2 reads it, and the dump without the two pixel-size fields.
QByteArray exifValue(const Exiv2Oracle::Dump &dump, int tag)
{
    for (const Exiv2Oracle::Datum &d : dump.exif)
        if (d.group == "Photo" && d.tag == tag) return d.raw;
    return {};
}
Exiv2Oracle::Dump withoutPixelSize(Exiv2Oracle::Dump dump)
{
    dump.exif.removeIf([](const Exiv2Oracle::Datum &d) { return d.tag == PixelX || d.tag == PixelY; });
    return dump;
}

QByteArray littleEndianValue(quint32 value, quint16 type)
{
    QByteArray bytes;
    for (int i = 0; i < (type == Short ? 2 : 4); ++i)
        bytes.append(char(value >> (8 * i)));
    return bytes;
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
        QTest::newRow("II LONG") << true << int(Long);
        QTest::newRow("II SHORT") << true << int(Short);
        QTest::newRow("MM LONG") << false << int(Long);
        QTest::newRow("MM SHORT") << false << int(Short);
    }
    void scaledJpegKeepsMetadataAndSetsPixelSize()
    {
        QFETCH(bool, little);
        QFETCH(int, type);
        const QByteArray original = taggedJpeg({400, 300}, little, quint16(type));
        const QByteArray scaled = ImageScale::scaledJpeg(original, 200, 100, false);
        QCOMPARE(pictureSize(scaled), QSize(200, 100));

        const Exiv2Oracle::Dump was = Exiv2Oracle::dump(original), is = Exiv2Oracle::dump(scaled);
        QVERIFY(is.ok);
        QCOMPARE(exifValue(is, PixelX), littleEndianValue(200, quint16(type)));
        QCOMPARE(exifValue(is, PixelY), littleEndianValue(100, quint16(type)));
        QCOMPARE(Exiv2Oracle::ifd0Value(is, 40091), utf16le(Title));
        QCOMPARE(withoutPixelSize(is), withoutPixelSize(was));
        QVERIFY(scaled.contains(segment(0xED, Photoshop)));
        // The metadata segments come before the picture's own tables.
        QVERIFY(scaled.indexOf(segment(0xFE, Comment)) < scaled.indexOf("\xFF\xDB"));
    }

    void scaledJpegOfAPlainFileStaysJfif()
    {
        const QByteArray scaled = ImageScale::scaledJpeg(plainJpeg(64, 48), 32, 32);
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
        QCOMPARE(Exiv2Oracle::ifd0Value(Exiv2Oracle::dump(readFile(path)), 40091), utf16le(Title));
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
