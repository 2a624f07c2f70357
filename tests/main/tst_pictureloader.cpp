// Tests of the picture loader: fitting into boxes, loading at the picture's own size with the shared size,
// and files that are no pictures or too large to decode.
#include "main/modpublic.h"
#include "main/module3.h"
#include "main_helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// All slots share one temporary folder, so files written by an earlier slot are still there in
// later ones.
class TestPictureLoader : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void fitKeepsAspectAndCentres_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<QRect>("drawn");
        // 400x200 scaled by a quarter gives 100x50, and the remaining 50 pixels of height split
        // into a top margin of 25.
        QTest::newRow("wide into square")
            << QSize(400, 200) << QSize(100, 100) << true << QRect(0, 25, 100, 50);
        QTest::newRow("tall into square")
            << QSize(200, 400) << QSize(100, 100) << true << QRect(25, 0, 50, 100);
        // 66.67 rounds to 67; the top margin 16.5 rounds to the even 16.
        QTest::newRow("3x2 ties to even") << QSize(3, 2) << QSize(100, 100) << true << QRect(0, 16, 100, 67);
        QTest::newRow("same proportions")
            << QSize(300, 200) << QSize(150, 100) << true << QRect(0, 0, 150, 100);
        QTest::newRow("enlarged") << QSize(10, 10) << QSize(100, 100) << true << QRect(0, 0, 100, 100);
        // 4x1 is scaled by 25 (limited by the width of 100), giving 100x25; the margin (60 - 25) /
        // 2 = 17.5 rounds to the even 18.
        QTest::newRow("small wide enlarged")
            << QSize(4, 1) << QSize(100, 60) << true << QRect(0, 18, 100, 25);
        // Without the aspect ratio kept, the picture fills the whole box whatever its proportions.
        QTest::newRow("stretched") << QSize(400, 200) << QSize(100, 100) << false << QRect(0, 0, 100, 100);
    }
    void fitKeepsAspectAndCentres()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, box);
        QFETCH(bool, keepAspect);
        QFETCH(QRect, drawn);
        QCOMPARE(Module3::DrawImageScaled(image, box, keepAspect), drawn);
    }

    void loadSetsTheSizeAndFittingDrawsOnTheBackground()
    {
        // A fully transparent 40x20 PNG; with colours given as 0x00BBGGRR, the background 0x00FF00
        // is green.
        const QString path =
            Fixtures::writePicture(dir.path() + "/clear.png", 40, 20, QColor(0, 0, 0, 0), "PNG");
        int width = -1, height = -1;
        const std::optional<Picture> loaded =
            Module3::LoadPictureGdiPlus(path, width, height, 0x00FF00, false);
        QVERIFY(loaded);
        QCOMPARE(QSize(width, height), QSize(40, 20));
        QCOMPARE(QSize(modPublic::PictureWidth, modPublic::PictureHeight), QSize(40, 20));
        QCOMPARE(loaded->image.pixelColor(5, 5),
                 QColor(Qt::green));  // transparency blended onto the background
        QVERIFY(QFile::remove(path)); // released at once

        // Colours are 0x00BBGGRR: the margins of the fit are red.
        const std::optional<Picture> fitted = Module3::ResizePictureGdiPlus(loaded, 100, 100, 0x0000FF, true);
        // 40x20 fitted into 100x100 is drawn as 100x50 starting at y = 25, so (50,10) lies in the
        // red top margin and (50,50) lies inside the green picture.
        QCOMPARE(fitted->image.size(), QSize(100, 100));
        QCOMPARE(fitted->image.pixelColor(50, 10), QColor(Qt::red));
        QCOMPARE(fitted->image.pixelColor(50, 50), QColor(Qt::green));
        // Resizing no picture gives no picture.
        QVERIFY(!Module3::ResizePictureGdiPlus(std::nullopt, 100, 100, 0xFFFFFF, true));
    }

    void failedLoadsKeepThePreviousSize()
    {
        int width = -1, height = -1;
        // This successful load sets the shared size to 64x48, which every failure below must leave
        // unchanged.
        QVERIFY(Module3::LoadPictureGdiPlus(Fixtures::writePicture(dir.path() + "/a.jpg", 64, 48), width,
                                            height, 0xFFFFFF, false));
        QVERIFY(Fixtures::makeFifo(dir.path() + "/pipe.jpg"));
        // The paths tried are a text file, an empty file, a named pipe, a missing file and a
        // folder.
        for (const QString &path :
             {Fixtures::writeText(dir.path() + "/b.jpg"), Fixtures::writeText(dir.path() + "/empty.jpg", ""),
              dir.path() + "/pipe.jpg", dir.path() + "/missing.jpg", dir.path()}) {
            // The starting values 7 and 9 show that a failed load writes neither output.
            int w = 7, h = 9;
            QVERIFY(!Module3::LoadPictureGdiPlus(path, w, h, 0xFFFFFF, false));
            QVERIFY(!Module3::ReadPictureSize(path));
            QCOMPARE(QSize(w, h), QSize(7, 9));
            QCOMPARE(QSize(modPublic::PictureWidth, modPublic::PictureHeight), QSize(64, 48));
        }
    }

    void hugePicturesHaveASizeButAreNotDecoded()
    {
        // A JPEG whose frame header announces 30000 x 30000 pixels (3.6 GB decoded) over a few bytes of data.
        const QString path = Fixtures::writePicture(dir.path() + "/bomb.jpg", 8, 8);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype frame = bytes.indexOf(QByteArray::fromHex("FFC0"));
        QVERIFY(frame > 0);
        // In a baseline JPEG frame header, the 2-byte marker, 2-byte length and 1-byte precision
        // are followed by the height and then the width, each 16-bit big-endian; 0x7530 is 30000.
        file.seek(frame + 5);
        file.write(QByteArray::fromHex("75307530"));
        file.close();
        // The size is read from the header alone, so it succeeds and updates the shared width,
        // while the full decode below is refused.
        QVERIFY(Module3::ReadPictureSize(path));
        QCOMPARE(modPublic::PictureWidth, 30000);
        int width = -1, height = -1;
        QVERIFY(!Module3::LoadPictureGdiPlus(path, width, height, 0xFFFFFF, false));
    }
};

QTEST_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
