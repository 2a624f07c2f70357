// Tests of the thumbnail drawing, the reduced decoding, the loader's order and the viewer's listing.
#include "common/testfiles.h"
#include "main/main_helpers.h"
#include "tools/thumbnails.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;

class TestThumbnails : public QObject
{
    Q_OBJECT
private slots:
    void drawsThePictureFittedAndFramed_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("small: own size, centred") << QSize(100, 80) << QRect(14, 24, 100, 80);
        QTest::newRow("odd margins: rounded down") << QSize(101, 81) << QRect(13, 23, 101, 81);
        QTest::newRow("126: unscaled") << QSize(126, 126) << QRect(1, 1, 126, 126);
        QTest::newRow("127: reduced to 126") << QSize(127, 127) << QRect(1, 1, 126, 126);
        QTest::newRow("wide: by its width, halves to even") << QSize(252, 125) << QRect(1, 33, 126, 62);
        QTest::newRow("tall: by its height") << QSize(100, 300) << QRect(43, 1, 42, 126);
        QTest::newRow("square: by its height") << QSize(200, 200) << QRect(1, 1, 126, 126);
    }
    void drawsThePictureFittedAndFramed()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, drawn);
        QImage source(picture, QImage::Format_RGB32);
        source.fill(Qt::red);
        const QRgb face = Thumbnails::buttonFace(), red = qRgb(255, 0, 0), black = qRgb(0, 0, 0);
        const QImage box = Thumbnails::drawThumbnail(source, picture, face);
        QCOMPARE(box.size(), QSize(128, 128));
        QCOMPARE(Thumbnails::pictureRect(picture), drawn);
        QCOMPARE(box.pixel(drawn.topLeft()), red);
        QCOMPARE(box.pixel(drawn.bottomRight()), red);
        // The frame lies just outside the picture on all four sides; outside it the box keeps its colour.
        const QRect frame = drawn.adjusted(-1, -1, 1, 1);
        for (const QPoint &p : {frame.topLeft(), frame.bottomRight(), QPoint(drawn.center().x(), frame.top()),
                                QPoint(frame.right(), drawn.center().y())})
            QCOMPARE(box.pixel(p), black);
        if (frame.left() >= 1) QCOMPARE(box.pixel(frame.left() - 1, drawn.center().y()), face);
    }

    void decodesReducedToAtLeastTwiceTheDrawing_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("12 MP: an eighth") << QSize(4000, 3000) << QSize(500, 375);
        QTest::newRow("odd size: rounded down") << QSize(4001, 3001) << QSize(500, 375);
        QTest::newRow("600 x 400: a half") << QSize(600, 400) << QSize(300, 200);
        QTest::newRow("too small to halve: its own") << QSize(300, 200) << QSize();
        QTest::newRow("a quarter just short: a half") << QSize(1000, 300) << QSize(500, 150);
    }
    void decodesReducedToAtLeastTwiceTheDrawing()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, decoded);
        QCOMPARE(Thumbnails::decodeSize(picture, Thumbnails::pictureRect(picture).size()), decoded);
    }

    void loaderKeepsListOrderAndSkipsWhatDoesNotLoad()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo.jpg");
        QVERIFY(makeFifo(fifo));
        // A JPEG header that claims a 60000 x 60000 picture, with no picture data behind it.
        const QByteArray huge(
            "\xFF\xD8\xFF\xC0\x00\x11\x08\xEA\x60\xEA\x60\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01"
            "\xFF\xD9",
            23);
        const QByteArray whole = TestFiles::contentOf(writePicture(dir.filePath("whole.jpg"), 800, 600));
        writeText(dir.filePath("truncated.jpg"), whole.left(whole.size() / 3));
        const QStringList paths = {writePicture(dir.filePath("a.jpg"), 1600, 1200, Qt::blue),
                                   fifo,
                                   writeText(dir.filePath("empty.jpg"), {}),
                                   writeText(dir.filePath("text.jpg")),
                                   writeText(dir.filePath("huge.jpg"), huge),
                                   dir.filePath("missing.jpg"),
                                   writePicture(dir.filePath("b.jpg"), 90, 60, Qt::green)};
        Thumbnails::Loader loader(paths, qRgb(192, 192, 192));
        const auto first = loader.take(0);
        QVERIFY(first);
        QCOMPARE(first->drawnSize, QSize(126, 94));
        QVERIFY(QColor(first->image.pixel(64, 64)).blue() > 200);
        for (int i = 1; i <= 5; ++i)
            QVERIFY2(!loader.take(i), qPrintable(paths[i]));
        const auto last = loader.take(6);
        QVERIFY(last);
        QCOMPARE(last->drawnSize, QSize(90, 60));
        // A truncated picture shows what it holds, as the picture loader does.
        QVERIFY(Thumbnails::makeThumbnail(dir.filePath("truncated.jpg"), 0));
    }

    void viewerListsJpegNamesOfTheFolderAlone()
    {
        QTemporaryDir dir;
        for (const char *name : {"b.JPG", "a.jpg", "c.jfif", "d.jpeg", "E.Jpe", ".hidden.jpg", "f.png"})
            writeText(dir.filePath(name));
        QDir(dir.path()).mkdir("folder.jpg");
        QVERIFY(makeFifo(dir.filePath("fifo.jpg")));
        QCOMPARE(Thumbnails::viewerNames(dir.path()), QStringList({"a.jpg", "b.JPG", "d.jpeg", "E.Jpe"}));
        QCOMPARE(Thumbnails::viewerNames(dir.filePath("gone")), QStringList());
    }
};

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
