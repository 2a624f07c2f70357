// Tests of the picture loader: fitting into boxes, and pictures too large to decode.
#include "main/picturerendering.h"
#include "main/sharedstate.h"
#include "main_helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPictureRendering : public QObject
{
    Q_OBJECT

private slots:
    void fitKeepsAspectAndCentres_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("wide into square") << QSize(400, 200) << QSize(100, 100) << QRect(0, 25, 100, 50);
        QTest::newRow("tall into square") << QSize(200, 400) << QSize(100, 100) << QRect(25, 0, 50, 100);
        // 66.67 rounds to 67; the top margin 16.5 rounds to the even 16.
        QTest::newRow("3x2 ties to even") << QSize(3, 2) << QSize(100, 100) << QRect(0, 16, 100, 67);
        QTest::newRow("small wide enlarged") << QSize(4, 1) << QSize(100, 60) << QRect(0, 18, 100, 25);
    }
    void fitKeepsAspectAndCentres()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, box);
        QFETCH(QRect, drawn);
        QCOMPARE(PictureRendering::placeInBox(image, box, true), drawn);
    }

    // Reducing averages what each preview pixel covers: a one-pixel checkerboard comes out an even grey, not
    // the stripes and blotches of a bare bilinear draw.
    void reductionAveragesFineDetail()
    {
        QImage board(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x)
                board.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
        Picture source;
        source.image = board;
        const std::optional<Picture> shown =
            PictureRendering::scaledPicture(source, 100, 100, 0xFFFFFF, true);
        QVERIFY(shown);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                QVERIFY2(qAbs(qGray(shown->image.pixel(x, y)) - 128) < 30,
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
    }

    // The loader decodes the formats a photo collection holds besides JPEG.
    void otherFormatsLoad_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("TIFF") << QByteArray("TIFF");
        QTest::newRow("WebP") << QByteArray("WEBP");
    }
    void otherFormatsLoad()
    {
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString path = Fixtures::writePicture(dir.path() + "/picture." + format.toLower(), 8, 6,
                                                    Qt::blue, format.constData());
        int width = -1, height = -1;
        QVERIFY(PictureRendering::loadPicture(path, width, height, 0xFFFFFF, false));
        QCOMPARE(QSize(width, height), QSize(8, 6));
    }

    void picturesAreDecodedForTheirBox_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("decoded");
        QTest::addColumn<QSize>("served");
        QTest::addColumn<bool>("servesLarger");
        // Reduced while decoding by a half, a quarter or an eighth, never below twice the fitted size.
        QTest::newRow("a quarter") << QSize(1600, 1200) << QSize(200, 200) << QSize(400, 300)
                                   << QSize(180, 120) << false;
        QTest::newRow("an eighth") << QSize(4000, 3000) << QSize(240, 180) << QSize(500, 375)
                                   << QSize(200, 150) << false;
        QTest::newRow("box too large to reduce")
            << QSize(800, 600) << QSize(500, 500) << QSize(800, 600) << QSize(2000, 2000) << true;
        QTest::newRow("size not divisible")
            << QSize(1601, 1200) << QSize(100, 100) << QSize(1601, 1200) << QSize(100, 100) << true;
        QTest::newRow("no box") << QSize(1600, 1200) << QSize() << QSize(1600, 1200) << QSize(100, 100)
                                << true;
    }
    void picturesAreDecodedForTheirBox()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QSize, decoded);
        QFETCH(QSize, served);
        QFETCH(bool, servesLarger);
        QTemporaryDir dir;
        const QString path =
            Fixtures::writePicture(dir.path() + "/photo.jpg", picture.width(), picture.height());
        int width = -1, height = -1;
        const std::optional<Picture> loaded =
            PictureRendering::loadPicture(path, width, height, 0xFFFFFF, false, box);
        QVERIFY(loaded);
        QCOMPARE(loaded->image.size(), decoded);
        QCOMPARE(QSize(width, height), picture);
        QCOMPARE(SharedState::pictureSize, picture);
        QVERIFY(PictureRendering::servesBox(*loaded, served));
        QCOMPARE(PictureRendering::servesBox(*loaded, served * 2), servesLarger);
    }

    void hugePicturesHaveASizeButAreNotDecoded()
    {
        // A JPEG whose frame header announces 30000 x 30000 pixels (3.6 GB decoded) over a few bytes of data.
        QTemporaryDir dir;
        const QString path = Fixtures::writePicture(dir.path() + "/bomb.jpg", 8, 8);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qsizetype frame = file.readAll().indexOf(QByteArray::fromHex("FFC0"));
        QVERIFY(frame > 0);
        file.seek(frame + 5);
        file.write(QByteArray::fromHex("75307530"));
        file.close();
        QVERIFY(PictureRendering::readPictureSize(path));
        QCOMPARE(SharedState::pictureSize.width(), 30000);
        int width = -1, height = -1;
        QVERIFY(!PictureRendering::loadPicture(path, width, height, 0xFFFFFF, false));
        QVERIFY(!PictureRendering::loadPicture(path, width, height, 0xFFFFFF, false, QSize(100, 100)));
    }
};

QTEST_MAIN(TestPictureRendering)
#include "tst_picturerendering.moc"
