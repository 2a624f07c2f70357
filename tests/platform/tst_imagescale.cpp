// Tests of the scale recipe and of rewriting a JPEG at a new size: pixels, metadata kept, files kept safe.
#include "platform/imagescale.h"

#include "exiv2_helpers.h"
#include "fixtures.h"
#include "tiff_helpers.h"

#include "common/testfiles.h"

#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

using namespace TestTiff;
using TestFiles::contentOf;

const QString Title = "Harbour at dawn";
constexpr quint16 PixelX = 0xA002, PixelY = 0xA003;

QByteArray taggedJpeg(QSize size, bool little = true, Type type = Long)
{
    return cameraJpeg(little, {xpField(40091, Title)}, size, type);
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

// Stripes a few pixels wide, which a reduction while decoding that went too far would blur away.
QByteArray stripes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 24 < 12 ? 200 : 60, y % 18 < 9 ? 180 : 40, x * 255 / size.width()));
    return encodedJpeg(image);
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

    void resizeFileRewritesOrLeavesAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ImageScale::Outcome>("outcome");
        using enum ImageScale::Outcome;
        const std::pair<const char *, ImageScale::Outcome> rows[] = {{"symlink", Resized},
                                                                     {"read-only", ReadOnly},
                                                                     {"a PNG", NotAPicture},
                                                                     {"missing", NotFound},
                                                                     {"too large to read back", InvalidSize},
                                                                     {"cut in scan", Incomplete},
                                                                     {"cut between scans", Incomplete}};
        for (const auto &[kind, outcome] : rows)
            QTest::newRow(kind) << kind << outcome;
    }
    void resizeFileRewritesOrLeavesAlone()
    {
        QFETCH(QString, kind);
        QFETCH(ImageScale::Outcome, outcome);
        QByteArray content = kind == "a PNG"
                                 ? contentOf(GLOSSMARK_SOURCE_DIR "/tests/platform/corpus/absent-picture.png")
                                 : taggedJpeg({80, 60});
        if (kind == "cut in scan") content.chop((content.size() - findScan(content)) / 2);
        if (kind == "cut between scans") {
            content = encodedJpeg(photo({80, 60}), true);
            content.truncate(content.indexOf("\xFF\xDA", findScan(content) + 2));
        }
        TargetFile target(kind, content);
        const QStringList entries = target.entries();
        const QFile::Permissions permissions = QFile::permissions(target.file);

        const QSize size =
            kind.startsWith("too large") ? QSize(17000, 17000) : QSize(40, 30); // x 4: over 1 GiB
        QCOMPARE(ImageScale::resizeFile(target.path, size.width(), size.height()), outcome);
        QCOMPARE(target.entries(), entries);
        QCOMPARE(QFile::permissions(target.file), permissions);
        if (outcome != ImageScale::Outcome::Resized) {
            QCOMPARE(contentOf(target.file), content);
            return;
        }
        QVERIFY(QFileInfo(target.path).isSymLink());
        QCOMPARE(ImageScale::decode(contentOf(target.file)).size(), QSize(40, 30));
        QCOMPARE(Exiv2Oracle::ifd0Value(Exiv2Oracle::dump(contentOf(target.file)), 40091), utf16le(Title));
    }

    // The check a resize's result must pass: JPEG's own loss passes, a part lost or a colour shifted fails.
    void samePictureAllowsOnlyJpegLoss_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("same");
        QTest::newRow("encoded at quality 90") << "encoded" << true;
        QTest::newRow("lower part grey") << "grey part" << false;
        QTest::newRow("green halved") << "shifted" << false;
    }
    void samePictureAllowsOnlyJpegLoss()
    {
        QFETCH(QString, change);
        QFETCH(bool, same);
        const QImage expected = photo({200, 120});
        QImage decoded = ImageScale::decode(encodedJpeg(expected));
        for (int y = 0; y < decoded.height(); ++y)
            for (int x = 0; x < decoded.width(); ++x) {
                const QRgb p = decoded.pixel(x, y);
                if (change == "grey part" && y >= 80) decoded.setPixel(x, y, qRgb(128, 128, 128));
                if (change == "shifted") decoded.setPixel(x, y, qRgb(qRed(p), qGreen(p) / 2, qBlue(p)));
            }
        QCOMPARE(ImageScale::showsSamePicture(decoded, expected), same);
    }

    // Every resize keeps the picture in its colours (through each colour transform), decoded reduced only as
    // far as the new size allows, the metadata with the new pixel size, and what follows the picture.
    void resizeKeepsThePicture_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("profile"); // the colour space of an ICC profile added, or none
        QTest::addColumn<QByteArray>("trailer");
        const auto row = [](const char *name, const QByteArray &original, QSize size,
                            const QByteArray &profile = {}, const QByteArray &trailer = {}) {
            QTest::newRow(name) << original << size << profile << trailer;
        };
        const QByteArray rgb = picturesFixture("rgb-adobe.jpg");
        row("RGB without colour transform", rgb, {24, 16});
        row("RGB with an RGB profile", rgb, {24, 16}, "RGB ");
        row("CMYK with a CMYK profile", picturesFixture("cmyk.jpg"), {24, 16}, "CMYK");
        row("YCCK", picturesFixture("ycck.jpg"), {24, 16});
        row("greyscale with a grey profile",
            encodedJpeg(photo({48, 32}).convertToFormat(QImage::Format_Grayscale8)), {24, 16}, "GRAY");
        row("decoded at a half", stripes({640, 480}), {320, 240});
        row("between, then smoothed", stripes({640, 480}), {100, 75});
        row("a size not divided evenly", stripes({642, 482}), {100, 75});
        row("enlarged", stripes({64, 48}), {100, 75});
        row("Exif II LONG", taggedJpeg({400, 300}), {200, 100});
        row("Exif MM SHORT", taggedJpeg({400, 300}, false, Short), {200, 100});
        QByteArray filled = taggedJpeg({400, 300});
        row("Exif behind fill bytes", filled.insert(filled.indexOf("\xFF\xE1"), "\xFF\xFF", 2), {200, 100});
        const QByteArray picture = encodedJpeg(photo({80, 60}));
        row("progressive, with a trailer", encodedJpeg(photo({80, 60}), true), {40, 30}, {},
            QByteArray("\xFF\x00vendor\xFF\xD9", 10));
        const qint64 index = withSegments(picture, {mpfSegment(0, 0, 0)}).indexOf("MPF") + 4;
        const qint64 first = picture.size() + mpfSegment(0, 0, 0).size();
        row("a second picture, indexed",
            withSegments(picture, {mpfSegment(first, plainJpeg(8, 6).size(), first - index)}), {40, 30}, {},
            plainJpeg(8, 6));
    }
    void resizeKeepsThePicture()
    {
        QFETCH(QByteArray, original);
        QFETCH(QSize, size);
        QFETCH(QByteArray, profile);
        QFETCH(QByteArray, trailer);
        if (!profile.isEmpty()) original = withSegments(original, {iccSegment(profile)});
        const ImageScale::ScaledJpeg scaled =
            ImageScale::scaledJpeg(original + trailer, size.width(), size.height(), false);
        QCOMPARE(scaled.outcome, ImageScale::Outcome::Resized);
        const QByteArray result = scaled.content;
        const QImage expected =
            ImageScale::decode(original).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Wrong colours fall under 10 dB; the stripes' sharp edges lose more to encoding than a photo's.
        const double fidelity = psnr(expected, scaled.picture),
                     written = psnr(expected, ImageScale::decode(result));
        QVERIFY2(fidelity > 33 && written > 15, qPrintable(QString("%1 %2 dB").arg(fidelity).arg(written)));

        // What stays in the header describes the data written: YCbCr, or grey from a grey picture.
        int profiles = 0;
        for (const Segment &s : headerSegments(result)) {
            if (s.code == 0xEE && s.payload.startsWith("Adobe")) QCOMPARE(int(s.payload[11]), 1);
            if (s.code == 0xE2 && s.payload.startsWith("ICC_PROFILE")) {
                QCOMPARE(s.payload.mid(14 + 16, 4), profile);
                ++profiles;
            }
        }
        QCOMPARE(profiles, profile == "RGB " || profile == "GRAY" ? 1 : 0);
        // The metadata but for the new pixel size (Exiv2 hands values over little-endian whatever the file's
        // byte order), and the segments behind the Exif one as they were, before the picture's own tables.
        if (const SegmentPos was = findExif(original), is = findExif(result); was.start >= 0) {
            Exiv2Oracle::Dump metadata = Exiv2Oracle::dump(original);
            for (Exiv2Oracle::Datum &d : metadata.exif)
                if (d.tag == PixelX || d.tag == PixelY) {
                    const quint32 pixels =
                        qToLittleEndian(quint32(d.tag == PixelX ? size.width() : size.height()));
                    d.raw = QByteArray(reinterpret_cast<const char *>(&pixels), d.raw.size());
                }
            QCOMPARE(Exiv2Oracle::dump(result), metadata);
            const qint64 from = was.start + was.size;
            const QByteArray others = original.mid(from, original.indexOf("\xFF\xDB", from) - from);
            QCOMPARE(result.mid(is.start + is.size, others.size()), others);
        }
        // What followed the picture, and a Multi-Picture index of it pointing at its new place.
        QVERIFY(result.endsWith(QByteArray("\xFF\xD9", 2) + trailer));
        if (const qint64 index = result.indexOf("MPF") + 4; index > 4) {
            const qint64 first = result.size() - trailer.size();
            const QByteArray expected = mpfSegment(first, trailer.size(), first - index).mid(8);
            QCOMPARE(result.mid(index, expected.size()), expected);
        }
    }
};

QTEST_MAIN(TestImageScale)
#include "tst_imagescale.moc"
