// Tests of the thumbnail grid's layout: columns that fit, the canvas, and the scroll bar's range and steps.
#include "tools/thumbnailgrid.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>

class TestThumbnailGrid : public QObject
{
    Q_OBJECT

    // A grid of count thumbnails in a viewport columns cells wide (beside the scroll bar) and height high.
    static void fill(ThumbnailGrid &grid, int count, int columns, int height)
    {
        QImage picture(128, 128, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        for (int i = 0; i < count; ++i)
            grid.setThumbnail(i, picture, QString::number(i));
        grid.resize(columns * ThumbnailGrid::cellSize().width() + grid.scrollBar()->sizeHint().width(),
                    height);
        grid.layOut();
    }

private slots:
    void fillsRowsOfAsManyColumnsAsFit()
    {
        ThumbnailGrid grid;
        fill(grid, 5, 4, 400);
        const QSize cell = ThumbnailGrid::cellSize();
        QCOMPARE(cell, QSize(80, 96));
        QCOMPARE(grid.canvas()->size(), QSize(4 * cell.width(), 2 * cell.height()));
        QCOMPARE(grid.button(3)->pos(), QPoint(3 * cell.width(), 0));
        QCOMPARE(grid.button(4)->pos(), QPoint(0, cell.height()));
        // The button shows the middle of its thumbnail, clipped to the cell.
        QCOMPARE(grid.button(4)->picture().size(), cell);
    }

    void scrollsByRowsOnlyWhatDoesNotFit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("maximum");
        QTest::newRow("all rows fit: disabled") << 8 << false << 0;
        QTest::newRow("exactly fits") << 12 << true << 0;
        QTest::newRow("five rows in three") << 20 << true << 2 * 96;
    }
    void scrollsByRowsOnlyWhatDoesNotFit()
    {
        QFETCH(int, count);
        QFETCH(bool, enabled);
        QFETCH(int, maximum);
        ThumbnailGrid grid;
        fill(grid, count, 4, 3 * 96);
        QScrollBar *bar = grid.scrollBar();
        QCOMPARE(bar->isEnabled(), enabled);
        QCOMPARE(bar->maximum(), maximum);
        if (!enabled) return;
        QCOMPARE(bar->singleStep(), 96);
        QCOMPARE(bar->pageStep(), 3 * 96);
        bar->setValue(maximum);
        QCOMPARE(grid.canvas()->y(), -maximum);
        grid.layOut();
        QCOMPARE(grid.canvas()->y(), 0);
    }
};

QTEST_MAIN(TestThumbnailGrid)
#include "tst_thumbnailgrid.moc"
