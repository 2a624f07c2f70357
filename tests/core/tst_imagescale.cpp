// Tests of the scale recipe, the half-to-even rounding it rests on, and of rewriting a JPEG at a new size:
// colours, what follows the picture, files kept safe.
#include "core/imagescale.h"
#include "core/numeric.h"

#include "fixtures.h"
#include "tiff_helpers.h"

#include "common/testfiles.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using namespace TestTiff;
using TestFiles::contentOf;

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

// A grey picture of `size` holding waves of 50 levels about mid-grey: along x at `across` cycles a pixel,
// each new pixel's centre at `step` pixels of the picture from the last, and along y at `down` cycles a
// pixel.
QImage waves(QSize size, double across, double step = 1, double down = 0)
{
    QImage picture(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.scanLine(y)[x] =
                uchar(std::lround(128 + 50 * std::cos(2 * M_PI * across * ((x + 0.5) * step - 0.5)) +
                                  50 * std::sin(2 * M_PI * down * y)));
    return picture;
}

} // namespace

class TestImageScale : public QObject
{
    Q_OBJECT
    PictureBudget::Budget budget_{PictureBudget::Bytes}; // the program's, as its application object holds it
private slots:
    // Conversions round first, and check the range after.
    void roundsHalfToEven()
    {
        QCOMPARE(ImageScale::scaledSize({1000, 333}, 500, 500, true), QSize(500, 166));
        // 66.7 on one axis and the other: rounded, not cut.
        QCOMPARE(ImageScale::scaledSize({300, 200}, 100, 100, true), QSize(100, 67));
        QCOMPARE(ImageScale::scaledSize({200, 300}, 100, 100, true), QSize(67, 100));
        QCOMPARE(ImageScale::scaledSize({1000, 1}, 100, 100, true), QSize(100, 1)); // 0.1 keeps a row
        QCOMPARE(Numeric::roundHalfEven(-2.5), -2.0);
        // 0.1f * 25 is exactly 2.5 in single precision, but 2.5000000372529 in double.
        QCOMPARE(Numeric::roundHalfEven(0.1f * 25.0f), 2.0f);
        QCOMPARE(Numeric::roundHalfEven(double(0.1f) * 25.0), 3.0);
        QCOMPARE(Numeric::toInt16(-32768.5), std::optional<int16_t>(-32768));
        QCOMPARE(Numeric::toInt16(32767.5), std::optional<int16_t>());
        QCOMPARE(Numeric::toInt32(std::nan("")), std::optional<int32_t>());
    }

    // A CMYK picture with Adobe's colour transform comes out in its colours, written as YCbCr and said so in
    // APP14; what followed the picture follows it still.
    void resizeKeepsColoursAndTrailer()
    {
        const QByteArray original = contentOf(GLOSSMARK_SOURCE_DIR "/tests/core/pictures/cmyk.jpg");
        const QByteArray trailer("\xFF\x00vendor\xFF\xD9", 10);
        const ImageScale::ScaledJpeg scaled =
            ImageScale::scaledJpeg(original + trailer, budget_, 24, 16, false);
        QCOMPARE(scaled.outcome, ImageScale::Outcome::Resized);
        const QImage expected =
            ImageScale::decode(original).scaled(24, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Wrong colours fall under 10 dB.
        const double fidelity = psnr(expected, scaled.picture),
                     written = psnr(expected, ImageScale::decode(scaled.content));
        QVERIFY2(fidelity > 33 && written > 15, qPrintable(QString("%1 %2 dB").arg(fidelity).arg(written)));
        for (const Segment &s : headerSegments(scaled.content))
            if (s.code == 0xEE && s.payload.startsWith("Adobe")) QCOMPARE(int(s.payload[11]), 1);
        QVERIFY(scaled.content.endsWith(QByteArray("\xFF\xD9", 2) + trailer));
    }

    // Scaled down, a wave that the new size can show keeps its strength and place, and one too fine for it is
    // gone rather than folded into a coarser one: along x at 0.6 of the finest the new size shows (a cycle in
    // two of its pixels), along y at 1.5 times it. The decode is reduced only to twice the new size.
    void scaleKeepsWhatTheNewSizeShows_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("1600 x 1200: whole, a half is short of twice")
            << QSize(1600, 1200) << QSize(4000, 3000);
        QTest::newRow("1000 x 750: a half") << QSize(1000, 750) << QSize(2000, 1500);
        QTest::newRow("500 x 375: a quarter") << QSize(500, 375) << QSize(1000, 750);
        QTest::newRow("500 x 376: a half, a quarter one row short") << QSize(500, 376) << QSize(2000, 1500);
    }
    void scaleKeepsWhatTheNewSizeShows()
    {
        QFETCH(QSize, size);
        QTEST(ImageScale::decodingSize({4000, 3000}, size), "decoded");
        const double step = 4000.0 / size.width(), shown = 0.6 * 0.5 / step,
                     tooFine = 1.5 * 0.5 * size.height() / 3000;
        QByteArray photo;
        QBuffer buffer(&photo);
        buffer.open(QIODevice::WriteOnly);
        waves({4000, 3000}, shown, 1, tooFine).save(&buffer, "JPEG", 100);
        const ImageScale::ScaledJpeg scaled =
            ImageScale::scaledJpeg(photo, budget_, size.width(), size.height(), false);
        QCOMPARE(scaled.outcome, ImageScale::Outcome::Resized);
        const double fidelity = psnr(waves(size, shown, step), scaled.picture);
        QVERIFY2(fidelity >= 40, qPrintable(QString("%1 dB").arg(fidelity)));
    }

    // A file that ends inside its picture is left as it is, with or without an end marker put after the cut:
    // what is missing would come out grey.
    void refusesATruncatedFile()
    {
        QTemporaryDir dir;
        for (const bool endMarkerAppended : {false, true}) {
            QByteArray content = plainJpeg(320, 240);
            content.chop((content.size() - findScan(content)) * 2 / 5);
            if (endMarkerAppended) content.append("\xFF\xD9");
            const QString path = writeFixture(dir.filePath("photo.jpg"), content);
            QCOMPARE(ImageScale::resizeFile(path, budget_, 40, 30), ImageScale::Outcome::Incomplete);
            QCOMPARE(contentOf(path), content);
        }
    }
};

QTEST_MAIN(TestImageScale)
#include "tst_imagescale.moc"
