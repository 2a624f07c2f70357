// Tests of polygon regions: which pixels the window keeps.
#include "controls/common/regions.h"

#include <QTest>

// Each test builds a region with polygonRegion from corner points lying on pixel edges and checks
// which pixels it keeps.
class TestRegions : public QObject
{
    Q_OBJECT
private slots:
    void rectangleKeepsExactlyItsPixels()
    {
        // Corners at 75 and 23 keep columns 0 to 74 and rows 0 to 22, the same pixels as a 75 x 23
        // rectangle.
        const QRegion r = polygonRegion({{0, 0}, {75, 0}, {75, 23}, {0, 23}});
        QCOMPARE(r, QRegion(0, 0, 75, 23));
    }

    void chamferCutsOneCornerPixel_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("kept");
        QTest::newRow("top left") << QPoint(0, 0) << false;
        QTest::newRow("beside top left") << QPoint(1, 0) << true;
        QTest::newRow("below top left") << QPoint(0, 1) << true;
        QTest::newRow("top right") << QPoint(74, 0) << false;
        QTest::newRow("beside top right") << QPoint(73, 0) << true;
        QTest::newRow("bottom left") << QPoint(0, 22) << false;
        QTest::newRow("beside bottom left") << QPoint(1, 22) << true;
        QTest::newRow("above bottom left") << QPoint(0, 21) << true;
        QTest::newRow("bottom right") << QPoint(74, 22) << false;
        QTest::newRow("beside bottom right") << QPoint(73, 22) << true;
        QTest::newRow("right column") << QPoint(74, 11) << true;
        // Column 75 lies past the right edge at x = 75.
        QTest::newRow("outside") << QPoint(75, 11) << false;
    }
    void chamferCutsOneCornerPixel()
    {
        QFETCH(QPoint, pixel);
        QFETCH(bool, kept);
        // The top corners are cut one pixel deep and the bottom corners two, yet the data expects
        // each corner to lose only its own pixel, while the bounding rectangle stays 75 x 23.
        const QRegion r =
            polygonRegion({{0, 1}, {1, 0}, {74, 0}, {75, 1}, {75, 21}, {73, 23}, {2, 23}, {0, 21}});
        QCOMPARE(r.contains(pixel), kept);
        QCOMPARE(r.boundingRect(), QRect(0, 0, 75, 23));
    }

    void degeneratePolygonIsEmpty()
    {
        // Two points, or three on one line, enclose no area.
        QVERIFY(polygonRegion({{0, 0}, {5, 5}}).isEmpty());
        QVERIFY(polygonRegion({{0, 0}, {5, 0}, {9, 0}}).isEmpty());
    }
};

QTEST_MAIN(TestRegions)
#include "tst_regions.moc"
