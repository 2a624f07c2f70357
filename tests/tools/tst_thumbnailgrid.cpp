// Tests of the thumbnail grid's layout: rows of as many columns as fit, on a canvas of whole rows.
#include "tools/thumbnailgrid.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>

class TestThumbnailGrid : public QObject
{
    Q_OBJECT
private slots:
    // Five thumbnails in a viewport four cells wide beside the scroll bar.
    void fillsRowsOfAsManyColumnsAsFit()
    {
        ThumbnailGrid grid;
        QImage picture(128, 128, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        for (int i = 0; i < 5; ++i)
            grid.setThumbnail(i, picture, QString::number(i));
        const QSize cell = ThumbnailGrid::cellSize();
        grid.resize(4 * cell.width() + grid.scrollBar()->sizeHint().width(), 400);
        grid.layOut();
        QCOMPARE(cell, QSize(80, 96));
        QCOMPARE(grid.canvas()->size(), QSize(4 * cell.width(), 2 * cell.height()));
        QCOMPARE(grid.button(3)->pos(), QPoint(3 * cell.width(), 0));
        QCOMPARE(grid.button(4)->pos(), QPoint(0, cell.height()));
        // The button shows the middle of its thumbnail, clipped to the cell.
        QCOMPARE(grid.button(4)->picture().size(), cell);
    }
};

QTEST_MAIN(TestThumbnailGrid)
#include "tst_thumbnailgrid.moc"
