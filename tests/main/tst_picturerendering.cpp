// Tests of the picture loader: fitting into boxes, and pictures too large to decode.
#include "main/picturerendering.h"
#include "main_helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPictureRendering : public QObject
{
    Q_OBJECT

private slots:
    void fitKeepsAspectAndCentres()
    {
        // 66.67 rounds to 67; the top margin 16.5 rounds to the even 16.
        QCOMPARE(PictureRendering::placeInBox(QSize(3, 2), QSize(100, 100), true), QRect(0, 16, 100, 67));
    }

    void picturesAreDecodedForTheirBox_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("decoded");
        QTest::addColumn<QSize>("served");
        QTest::addColumn<bool>("servesLarger");
        QTest::addColumn<QByteArray>("format");
        // Reduced while decoding by a half, a quarter or an eighth, never below twice the fitted size.
        QTest::newRow("a quarter") << QSize(1600, 1200) << QSize(200, 200) << QSize(400, 300)
                                   << QSize(180, 120) << false << QByteArray("JPEG");
        QTest::newRow("size not divisible") << QSize(1601, 1200) << QSize(100, 100) << QSize(1601, 1200)
                                            << QSize(100, 100) << true << QByteArray("JPEG");
        // The formats a photo collection holds besides JPEG load whole.
        QTest::newRow("TIFF") << QSize(8, 6) << QSize(4, 3) << QSize(8, 6) << QSize(4, 3) << true
                              << QByteArray("TIFF");
    }
    void picturesAreDecodedForTheirBox()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QSize, decoded);
        QFETCH(QSize, served);
        QFETCH(bool, servesLarger);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString path =
            Fixtures::writePicture(dir.path() + "/photo." + format.toLower(), picture.width(),
                                   picture.height(), Qt::red, format.constData());
        int width = -1, height = -1;
        const std::optional<Picture> loaded =
            PictureRendering::loadPicture(path, width, height, 0xFFFFFF, false, box);
        QVERIFY(loaded);
        QCOMPARE(loaded->image.size(), decoded);
        QCOMPARE(QSize(width, height), picture);
        QCOMPARE(loaded->ownSize, picture);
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
        QCOMPARE(PictureFile::readSize(path).value_or(QSize()).width(), 30000);
        int width = -1, height = -1;
        QVERIFY(!PictureRendering::loadPicture(path, width, height, 0xFFFFFF, false));
        QVERIFY(!PictureRendering::loadPicture(path, width, height, 0xFFFFFF, false, QSize(100, 100)));
    }
};

QTEST_MAIN(TestPictureRendering)
#include "tst_picturerendering.moc"
