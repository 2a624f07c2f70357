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

#include <cmath>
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

QByteArray picturesFixture(const QString &name)
{
    return contentOf(GLOSSMARK_SOURCE_DIR "/tests/platform/pictures/" + name);
}

// An ICC profile segment whose header names the colour space the profile describes.
QByteArray iccSegment(const QByteArray &colourSpace)
{
    QByteArray profile(128, '\0');
    profile.replace(16, 4, colourSpace);
    profile.replace(36, 4, "acsp");
    return segment(0xE2, QByteArray("ICC_PROFILE\0\1\1", 14) + profile);
}

// A Multi-Picture index, little-endian, of two pictures: the first of firstSize bytes, the second of
// secondSize bytes at secondOffset from the index.
QByteArray mpfSegment(quint32 firstSize, quint32 secondSize, quint32 secondOffset)
{
    QByteArray entries;
    for (const quint32 value : {0x030000u, firstSize, 0u, 0u, 0x010001u, secondSize, secondOffset, 0u})
        for (int i = 0; i < 4; ++i)
            entries.append(char(value >> 8 * i));
    const Spec index{true,
                     {{0xB000, Undefined, "0100"}, {0xB001, Long, {}, {2}}, {0xB002, Undefined, entries}}};
    return segment(0xE2, QByteArray("MPF\0", 4) + build(index));
}

// The header segments of a JPEG, each as its marker code and payload.
QList<QPair<int, QByteArray>> headerSegments(const QByteArray &jpeg)
{
    QList<QPair<int, QByteArray>> segments;
    const qint64 scan = findScan(jpeg);
    for (qint64 pos = 2; pos < scan;) {
        const qint64 end = pos + 2 + (uchar(jpeg[pos + 2]) << 8 | uchar(jpeg[pos + 3]));
        segments.append({uchar(jpeg[pos + 1]), jpeg.mid(pos + 4, end - pos - 4)});
        pos = end;
    }
    return segments;
}

// Peak signal-to-noise ratio of b against a, in dB, over the three colour channels.
double psnr(const QImage &a, const QImage &b)
{
    double squares = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += d * d;
        }
    return 10 * std::log10(255.0 * 255.0 * 3 * a.width() * a.height() / std::max(squares, 1.0));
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

    void scaledJpegDecodesReducedWhereTheTargetAllows_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::newRow("a half") << QSize(640, 480) << QSize(320, 240);
        QTest::newRow("a quarter") << QSize(640, 480) << QSize(160, 120);
        QTest::newRow("a sixteenth") << QSize(640, 480) << QSize(40, 30);
        QTest::newRow("between, then smoothed") << QSize(640, 480) << QSize(100, 75);
        QTest::newRow("a size not divided evenly") << QSize(642, 482) << QSize(100, 75);
        QTest::newRow("enlarged") << QSize(64, 48) << QSize(100, 75);
    }
    void scaledJpegDecodesReducedWhereTheTargetAllows()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        // Stripes a few pixels wide, which a reduction that went too far would blur away.
        QImage stripes(source, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                stripes.setPixel(
                    x, y, qRgb(x % 24 < 12 ? 200 : 60, y % 18 < 9 ? 180 : 40, x * 255 / source.width()));
        const QByteArray original = encoded(stripes);
        const QImage reference =
            ImageScale::decode(original).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage scaled =
            ImageScale::scaledJpeg(original, target.width(), target.height(), false).picture;
        QCOMPARE(scaled.size(), target);
        QVERIFY2(psnr(reference, scaled) > 33, qPrintable(QString::number(psnr(reference, scaled))));
    }

    void samePictureAllowsOnlyJpegLoss_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("same");
        QTest::newRow("encoded at quality 90") << "encoded" << true;
        QTest::newRow("a tiny picture encoded") << "tiny" << true;
        QTest::newRow("red and blue swapped") << "swapped" << false;
        QTest::newRow("lower part grey") << "grey part" << false;
        QTest::newRow("colours shifted") << "shifted" << false;
        QTest::newRow("one pixel narrower") << "narrower" << false;
    }
    void samePictureAllowsOnlyJpegLoss()
    {
        QFETCH(QString, change);
        QFETCH(bool, same);
        const QImage expected = photo(change == "tiny" ? QSize(3, 2) : QSize(200, 120));
        QImage decoded = ImageScale::decode(encoded(expected));
        if (change == "swapped") decoded = decoded.rgbSwapped();
        // What a decoder leaves where a file ends early, and a colour transform gone wrong.
        for (int y = 0; y < decoded.height(); ++y)
            for (int x = 0; x < decoded.width(); ++x) {
                const QRgb p = decoded.pixel(x, y);
                if (change == "grey part" && y >= 80) decoded.setPixel(x, y, qRgb(128, 128, 128));
                if (change == "shifted") decoded.setPixel(x, y, qRgb(qRed(p), qGreen(p) / 2, qBlue(p)));
            }
        if (change == "narrower") decoded = decoded.copy(0, 0, decoded.width() - 1, decoded.height());
        QCOMPARE(ImageScale::showsSamePicture(decoded, expected), same);
    }

    void resizeKeepsTheColours_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("profile"); // the colour space of an ICC profile added, or none
        QTest::newRow("RGB without colour transform") << "rgb-adobe.jpg" << QByteArray();
        QTest::newRow("RGB with an RGB profile") << "rgb-adobe.jpg" << QByteArray("RGB ");
        QTest::newRow("CMYK with a CMYK profile") << "cmyk.jpg" << QByteArray("CMYK");
        QTest::newRow("YCCK") << "ycck.jpg" << QByteArray();
        QTest::newRow("greyscale with a grey profile") << "grey" << QByteArray("GRAY");
    }
    void resizeKeepsTheColours()
    {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, profile);
        QByteArray original = fixture == "grey"
                                  ? encoded(photo({48, 32}).convertToFormat(QImage::Format_Grayscale8))
                                  : picturesFixture(fixture);
        if (!profile.isEmpty()) original = withSegments(original, {iccSegment(profile)});
        QTemporaryDir dir;
        const QString path = writeFixture(dir.filePath("photo.jpg"), original);
        QCOMPARE(ImageScale::resizeFile(path, 24, 16), ImageScale::Outcome::Resized);

        const QByteArray result = contentOf(path);
        const QImage expected =
            ImageScale::decode(original).scaled(24, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double fidelity = psnr(expected, ImageScale::decode(result)); // under 10 dB in wrong colours
        QVERIFY2(fidelity > 30, qPrintable(QString::number(fidelity)));
        // What stays in the header describes the data written: YCbCr, or grey from a grey picture.
        int profiles = 0;
        for (const auto &[code, payload] : headerSegments(result)) {
            if (code == 0xEE && payload.startsWith("Adobe")) QCOMPARE(int(payload[11]), 1);
            if (code == 0xE2 && payload.startsWith("ICC_PROFILE")) {
                QCOMPARE(payload.mid(14 + 16, 4), profile);
                ++profiles;
            }
        }
        QCOMPARE(profiles, profile == "RGB " || profile == "GRAY" ? 1 : 0);
    }

    void resizeCarriesTheTrailer_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<QByteArray>("trailer");
        QTest::addColumn<bool>("indexed"); // by a Multi-Picture index in the header
        QTest::newRow("none") << false << QByteArray() << false;
        QTest::newRow("camera trailer") << false << QByteArray(67, '\x5A') << false;
        QTest::newRow("progressive, with a trailer")
            << true << QByteArray("\xFF\x00vendor\xFF\xD9", 10) << false;
        QTest::newRow("a second picture, indexed") << false << plainJpeg(8, 6) << true;
    }
    void resizeCarriesTheTrailer()
    {
        QFETCH(bool, progressive);
        QFETCH(QByteArray, trailer);
        QFETCH(bool, indexed);
        QByteArray picture = encoded(photo({80, 60}), progressive);
        if (indexed) {
            const qint64 index = withSegments(picture, {mpfSegment(0, 0, 0)}).indexOf("MPF") + 4;
            const qint64 size = picture.size() + mpfSegment(0, 0, 0).size();
            picture = withSegments(picture, {mpfSegment(size, trailer.size(), size - index)});
        }
        QTemporaryDir dir;
        const QString path = writeFixture(dir.filePath("photo.jpg"), picture + trailer);
        QCOMPARE(ImageScale::resizeFile(path, 40, 30), ImageScale::Outcome::Resized);
        const QByteArray result = contentOf(path);
        const qint64 first = result.size() - trailer.size();
        QVERIFY(result.endsWith(QByteArray("\xFF\xD9", 2) + trailer));
        QCOMPARE(ImageScale::decode(result.first(first)).size(), QSize(40, 30));
        if (indexed) {
            const qint64 index = result.indexOf("MPF") + 4;
            const QByteArray expected = mpfSegment(first, trailer.size(), first - index).mid(8);
            QCOMPARE(result.mid(index, expected.size()), expected);
        }
    }
};

QTEST_MAIN(TestImageScale)
#include "tst_imagescale.moc"
