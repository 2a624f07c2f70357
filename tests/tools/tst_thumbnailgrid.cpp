// Tests of the thumbnail grid's layout: rows of as many columns as fit, on a canvas of whole rows.
#include "tools/thumbnailgrid.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>

class TestThumbnailGrid : public QObject
{
    Q_OBJECT
private slots:
    // Thumbnails in a viewport four cells wide beside the scroll bar, 400 pixels high: rows of four on a
    // canvas of whole rows, and a scroll range that reaches the last row however tall the canvas is.
    void fillsRowsOfAsManyColumnsAsFit_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("five: one full row and one begun") << 5;
        QTest::newRow("1500: a canvas more than 32767 pixels taller than the viewport") << 1500;
    }
    void fillsRowsOfAsManyColumnsAsFit()
    {
        QFETCH(int, count);
        ThumbnailGrid grid;
        QImage picture(128, 128, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        for (int i = 0; i < count; ++i)
            grid.setThumbnail(i, picture, QString::number(i));
        const QSize cell = ThumbnailGrid::cellSize();
        grid.resize(4 * cell.width() + grid.scrollBar()->sizeHint().width(), 400);
        grid.layOut();
        QCOMPARE(cell, QSize(80, 96));
        const int rows = (count + 3) / 4;
        QCOMPARE(grid.canvas()->size(), QSize(4 * cell.width(), rows * cell.height()));
        QCOMPARE(grid.button(3)->pos(), QPoint(3 * cell.width(), 0));
        QCOMPARE(grid.button(4)->pos(), QPoint(0, cell.height()));
        // The button shows the middle of its thumbnail, clipped to the cell.
        QCOMPARE(grid.button(4)->picture().size(), cell);

        QCOMPARE(grid.scrollBar()->maximum(), qMax(0, rows * cell.height() - 400));
        grid.scrollBar()->setValue(grid.scrollBar()->maximum());
        const QRect last(grid.button(count - 1)->mapTo(&grid, QPoint()), cell);
        QVERIFY(grid.rect().contains(last));
    }
};

QTEST_MAIN(TestThumbnailGrid)
#include "tst_thumbnailgrid.moc"
