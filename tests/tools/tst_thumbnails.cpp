// Tests of the thumbnail drawing and of the loader's order over files that do not load.
#include "common/testfiles.h"
#include "core/picturebudget.h"
#include "main/main_helpers.h"
#include "tools/thumbnails.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;

class TestThumbnails : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
private slots:
    void drawsThePictureFittedAndFramed_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("boxSize");
        QTest::addColumn<QRect>("drawn");
        QTest::newRow("small: own size, centred") << QSize(100, 80) << 128 << QRect(14, 24, 100, 80);
        QTest::newRow("odd margins: rounded down") << QSize(101, 81) << 128 << QRect(13, 23, 101, 81);
        QTest::newRow("127: reduced to 126") << QSize(127, 127) << 128 << QRect(1, 1, 126, 126);
        QTest::newRow("wide: by its width, halves to even")
            << QSize(252, 125) << 128 << QRect(1, 33, 126, 62);
        QTest::newRow("tall: by its height") << QSize(100, 300) << 128 << QRect(43, 1, 42, 126);
        QTest::newRow("tall, in a box half as large again")
            << QSize(100, 300) << 192 << QRect(64, 1, 63, 190);
    }
    void drawsThePictureFittedAndFramed()
    {
        QFETCH(QSize, picture);
        QFETCH(int, boxSize);
        QFETCH(QRect, drawn);
        QImage source(picture, QImage::Format_RGB32);
        source.fill(Qt::red);
        const QRgb face = Thumbnails::buttonFace(&app_), red = qRgb(255, 0, 0), black = qRgb(0, 0, 0);
        const QImage box = Thumbnails::drawThumbnail(source, picture, face, boxSize);
        QCOMPARE(box.size(), QSize(boxSize, boxSize));
        QCOMPARE(Thumbnails::pictureRect(picture, boxSize), drawn);
        QCOMPARE(box.pixel(drawn.topLeft()), red);
        QCOMPARE(box.pixel(drawn.bottomRight()), red);
        // The frame lies just outside the picture; outside it the box keeps its colour.
        QCOMPARE(box.pixel(drawn.bottomRight() + QPoint(1, 1)), black);
        if (drawn.left() >= 2) QCOMPARE(box.pixel(drawn.left() - 2, drawn.top()), face);
    }

    void loaderKeepsListOrderAndSkipsWhatDoesNotLoad()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("fifo.jpg");
        QVERIFY(makeFifo(fifo));
        // A JPEG header that claims a 60000 x 60000 picture, with no picture data behind it.
        const QByteArray huge = QByteArray::fromHex("ffd8ffc0001108ea60ea6003012200021101031101ffd9");
        const QStringList paths = {writePicture(dir.filePath("a.jpg"), 1600, 1200, Qt::blue),
                                   fifo,
                                   writeText(dir.filePath("text.jpg")),
                                   writeText(dir.filePath("huge.jpg"), huge),
                                   dir.filePath("missing.jpg"),
                                   writePicture(dir.filePath("b.jpg"), 90, 60, Qt::green)};
        const QByteArray whole = TestFiles::contentOf(writePicture(dir.filePath("whole.jpg"), 800, 600));
        writeText(dir.filePath("truncated.jpg"), whole.left(whole.size() / 3));
        Thumbnails::Loader loader(paths, app_.pictureBudget, qRgb(192, 192, 192));
        const auto first = loader.take(0);
        QVERIFY(first);
        QCOMPARE(first->drawnSize, QSize(126, 94));
        QVERIFY(QColor(first->image.pixel(64, 64)).blue() > 200);
        for (int i = 1; i <= 4; ++i)
            QVERIFY2(!loader.take(i), qPrintable(paths[i]));
        QCOMPARE(loader.take(5)->drawnSize, QSize(90, 60));
        // A truncated picture shows what it holds, as the picture loader does.
        QVERIFY(Thumbnails::makeThumbnail(dir.filePath("truncated.jpg"), app_.pictureBudget, 0));
    }

    // A loader over files unchanged since the cache took them decodes none of them: with the decode budget
    // held elsewhere, every thumbnail still comes. A file written since is made anew.
    void cacheServesUnchangedFilesWithoutDecoding()
    {
        QTemporaryDir dir;
        const QStringList paths = {writePicture(dir.filePath("a.jpg"), 400, 300, Qt::blue),
                                   writePicture(dir.filePath("b.jpg"), 90, 60, Qt::green)};
        // The thumbnails that came, in order, until a decode waits for the budget held elsewhere, if any;
        // then that budget is given back, so that the decode can end.
        using Held = std::optional<PictureBudget::Reservation>;
        const auto load = [this, &paths](Thumbnails::Cache &cache, Held &&elsewhere = {}) {
            Thumbnails::Loader loader(paths, app_.pictureBudget, 0, false, {}, &cache);
            QList<std::optional<Thumbnails::Thumbnail>> made;
            for (int i = 0; i < paths.size(); ++i) {
                std::optional<std::optional<Thumbnails::Thumbnail>> taken;
                const bool ready = QTest::qWaitFor([&] {
                    return (taken = loader.tryTake(i)).has_value() || app_.pictureBudget.waiting() > 0;
                });
                if (!ready || !taken) break;
                made.append(*taken);
            }
            elsewhere.reset();
            return made;
        };
        Thumbnails::Cache cache;
        const QList<std::optional<Thumbnails::Thumbnail>> first = load(cache);
        QCOMPARE(first.size(), 2);
        const QList<std::optional<Thumbnails::Thumbnail>> again =
            load(cache, Held(std::in_place, PictureBudget::Bytes, app_.pictureBudget));
        QCOMPARE(again.size(), 2);
        QCOMPARE(again[0]->image, first[0]->image);
        writePicture(paths[1], 60, 90, Qt::red);
        const QList<std::optional<Thumbnails::Thumbnail>> changed = load(cache);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[1]->drawnSize, QSize(60, 90));
    }

    // Rebuilds over more files than the cache holds: it keeps no more bytes than it is given, and the second
    // decodes only what did not fit, since a rebuild does not drop what it has used itself to make room.
    void cacheKeepsWhatFitsOverRebuildsLargerThanIt()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 0; i < 5; ++i)
            paths.append(writePicture(dir.filePath(QString::number(i) + ".jpg"), 40, 30, Qt::blue));
        const auto rebuild = [this, &paths](Thumbnails::Cache &cache) {
            int decodes = 0;
            const quint64 mark = cache.beginRebuild();
            for (const QString &path : paths)
                cache.thumbnail(path, 0, Thumbnails::BoxSize, mark, [&] {
                    ++decodes;
                    return Thumbnails::makeThumbnail(path, app_.pictureBudget, 0);
                });
            return decodes;
        };
        Thumbnails::Cache one;
        rebuild(one);
        const qint64 each = one.heldBytes() / paths.size();
        QCOMPARE(each, Thumbnails::BoxSize * Thumbnails::BoxSize * 3);
        Thumbnails::Cache three(each * 3);
        QCOMPARE(rebuild(three), 5);
        QCOMPARE(rebuild(three), 2);
        QCOMPARE(rebuild(three), 2);
        QCOMPARE(three.heldBytes(), each * 3);
    }
};

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
