// Tests of the drawing surface: pixel rules of lines, rectangles, edges, gradients, pictures and text.
#include "controls/common/bgr.h"
#include "controls/common/gdisurface.h"
#include "platform/syscolors.h"

#include <QTest>

namespace {

constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Ink = 0x123456;

// The points of the surface that differ from white, in row order.
QList<QPoint> inked(const GdiSurface &s)
{
    QList<QPoint> points;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != White) points.append(QPoint(x, y));
    return points;
}

QList<QPoint> rectPoints(int left, int top, int right, int bottom)
{
    QList<QPoint> points;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            points.append(QPoint(x, y));
    return points;
}

} // namespace

class TestGdiSurface : public QObject
{
    Q_OBJECT
private slots:
    void init() { SysColors::reset(); }

    void linesLeaveOutTheirEndPoint_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("expected");
        QTest::newRow("rightward") << QPoint(1, 1) << QPoint(4, 1) << QList<QPoint>{{1, 1}, {2, 1}, {3, 1}};
        QTest::newRow("leftward") << QPoint(4, 1) << QPoint(1, 1) << QList<QPoint>{{2, 1}, {3, 1}, {4, 1}};
        QTest::newRow("downward") << QPoint(2, 0) << QPoint(2, 3) << QList<QPoint>{{2, 0}, {2, 1}, {2, 2}};
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3) << QList<QPoint>{{0, 0}, {1, 1}, {2, 2}};
        QTest::newRow("shallow") << QPoint(0, 0) << QPoint(6, 2)
                                 << QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}};
        QTest::newRow("a point draws nothing") << QPoint(3, 3) << QPoint(3, 3) << QList<QPoint>{};
        QTest::newRow("clipped at the edge")
            << QPoint(-2, 0) << QPoint(2, 0) << QList<QPoint>{{0, 0}, {1, 0}};
    }
    void linesLeaveOutTheirEndPoint()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, expected);
        GdiSurface s(6, 5);
        s.drawLine(from.x(), from.y(), to.x(), to.y(), Ink);
        QCOMPARE(inked(s), expected);
        QCOMPARE(s.position(), to);
    }

    void rectanglesExcludeRightAndBottom()
    {
        GdiSurface s(6, 6);
        s.fillRect({1, 2, 4, 4}, Ink);
        QCOMPARE(inked(s), rectPoints(1, 2, 4, 4));
        s.clear(White);
        s.frameRect({0, 0, 5, 4}, Ink);
        QCOMPARE(inked(s).size(), 2 * 5 + 2 * 2);
        QCOMPARE(s.pixel(4, 3), Ink);
        QCOMPARE(s.pixel(5, 3), White);
        QCOMPARE(s.pixel(2, 2), White);
        s.clear(White);
        s.fillRect({3, 3, 3, 5}, Ink);
        s.fillRect({4, 1, 1, 5}, Ink);
        s.fillRect({1, 5, 4, 2}, Ink);
        QVERIFY(inked(s).isEmpty());
    }

    void focusRectangleInvertsEveryOtherBorderPixel()
    {
        GdiSurface s(6, 5);
        s.drawFocusRect({0, 0, 6, 5});
        QCOMPARE(s.pixel(0, 0), 0u);
        QCOMPARE(s.pixel(1, 0), White);
        QCOMPARE(s.pixel(5, 1), 0u);
        QCOMPARE(s.pixel(2, 2), White);
        s.drawFocusRect({0, 0, 6, 5});
        QVERIFY(inked(s).isEmpty());
    }

    void gradientStepsInSinglePrecisionAndRoundsHalfToEven()
    {
        const quint32 top = Bgr::rgb(250, 250, 249);
        const quint32 bottom = Bgr::rgb(240, 240, 234);
        GdiSurface s(5, 24);
        s.verticalGradient(1, 2, 4, 20, top, bottom);
        QCOMPARE(s.pixel(1, 2), top);
        QCOMPARE(s.pixel(3, 3), Bgr::rgb(250, 250, 248));
        QCOMPARE(s.pixel(1, 22), bottom);
        QCOMPARE(s.pixel(4, 10), White);
        QCOMPARE(s.pixel(1, 23), White);
        QCOMPARE(inked(s).size(), 21 * 3);
    }

    void gradientLineCounts_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("columns");
        QTest::newRow("four steps, five columns") << 4 << 5;
        QTest::newRow("no steps, one column in the start colour") << 0 << 1;
        QTest::newRow("negative steps, nothing") << -1 << 0;
    }
    void gradientLineCounts()
    {
        QFETCH(int, steps);
        QFETCH(int, columns);
        GdiSurface s(8, 4);
        s.horizontalGradient(2, 0, 3, steps, 0x000010, 0x000050);
        QCOMPARE(inked(s), rectPoints(2, 0, 2 + columns, 3));
        if (columns > 0) QCOMPARE(s.pixel(2, 0), 0x000010u);
        if (columns > 1) QCOMPARE(s.pixel(1 + columns, 2), 0x000050u);
    }

    void edgesUseTheSystemColoursAndGiveTheInside()
    {
        using namespace SysColors;
        set(Light3D, 0x000001);
        set(DarkShadow3D, 0x000002);
        set(ButtonHighlight, 0x000003);
        set(ButtonShadow, 0x000004);
        set(ButtonFace, 0x000005);
        GdiSurface s(6, 6);
        const GdiRect inside = s.drawEdge({0, 0, 6, 6}, Edge::Raised, Edge::Rect | Edge::Middle);
        QCOMPARE(inside, (GdiRect{2, 2, 4, 4}));
        QCOMPARE(s.pixel(0, 0), 0x000001u);
        QCOMPARE(s.pixel(5, 0), 0x000002u); // the right side owns the top-right corner
        QCOMPARE(s.pixel(0, 5), 0x000002u);
        QCOMPARE(s.pixel(1, 1), 0x000003u);
        QCOMPARE(s.pixel(4, 1), 0x000004u);
        QCOMPARE(s.pixel(2, 3), 0x000005u);

        s.clear(White);
        QCOMPARE(s.drawEdge({0, 0, 6, 6}, Edge::SunkenOuter, Edge::Left | Edge::Top), (GdiRect{1, 1, 6, 6}));
        QCOMPARE(s.pixel(0, 0), 0x000004u);
        QCOMPARE(s.pixel(5, 5), White);
        // A lone inner border lies on the outermost ring.
        s.drawEdge({0, 0, 6, 6}, Edge::RaisedInner, Edge::Rect);
        QCOMPARE(s.pixel(0, 0), 0x000003u);
        QCOMPARE(s.pixel(5, 5), 0x000004u);
    }

    void maskedPictureRules_data()
    {
        QTest::addColumn<quint32>("picturePixel");
        QTest::addColumn<qint64>("transparent");
        QTest::addColumn<qint64>("solid");
        QTest::addColumn<bool>("darkOnly");
        QTest::addColumn<bool>("greyscale");
        QTest::addColumn<bool>("faded");
        QTest::addColumn<quint32>("expected");
        const quint32 bg = Bgr::rgb(30, 60, 90);
        const quint32 c = Bgr::rgb(10, 20, 30);
        QTest::newRow("as it is") << c << qint64(-1) << qint64(-1) << false << false << false << c;
        QTest::newRow("transparent colour") << c << qint64(c) << qint64(-1) << false << false << false << bg;
        QTest::newRow("transparent only that colour")
            << c << qint64(c + 1) << qint64(-1) << false << false << false << c;
        QTest::newRow("solid black") << c << qint64(-1) << qint64(0) << false << false << false << 0u;
        QTest::newRow("dark only, dark pixel") << Bgr::rgb(128, 128, 128) << qint64(-1) << qint64(0x808080)
                                               << true << false << false << 0x808080u;
        QTest::newRow("dark only, light pixel")
            << Bgr::rgb(129, 128, 128) << qint64(-1) << qint64(0x808080) << true << false << false << bg;
        QTest::newRow("grey rounds the red term first")
            << Bgr::rgb(5, 1, 0) << qint64(-1) << qint64(-1) << false << true << false << Bgr::rgb(3, 3, 3);
        QTest::newRow("grey") << c << qint64(-1) << qint64(-1) << false << true << false
                              << Bgr::rgb(18, 18, 18);
        QTest::newRow("faded toward the background")
            << c << qint64(-1) << qint64(-1) << false << false << true << Bgr::rgb(16, 33, 50);
    }
    void maskedPictureRules()
    {
        QFETCH(quint32, picturePixel);
        QFETCH(qint64, transparent);
        QFETCH(qint64, solid);
        QFETCH(bool, darkOnly);
        QFETCH(bool, greyscale);
        QFETCH(bool, faded);
        QFETCH(quint32, expected);
        GdiSurface s(4, 4, Bgr::rgb(30, 60, 90));
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Bgr::toQRgb(picturePixel));
        s.drawPictureMasked(1, 1, 2, 2, picture, false, 0, {transparent, solid, darkOnly, greyscale, faded});
        QCOMPARE(s.pixel(1, 1), expected);
        QCOMPARE(s.pixel(2, 2), expected);
        QCOMPARE(s.pixel(3, 3), Bgr::rgb(30, 60, 90));
    }

    void iconsLieOnTheMaskColour()
    {
        QImage icon(2, 2, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        icon.setPixel(0, 0, qRgb(255, 0, 0));
        GdiSurface s(4, 4);
        s.drawPictureMasked(0, 0, 3, 2, icon, true, 0xC0C0C0, {0xC0C0C0});
        QCOMPARE(s.pixel(0, 0), 0x0000FFu);
        QCOMPARE(s.pixel(1, 0), White);
        QCOMPARE(s.pixel(2, 0), 0u); // outside the icon's own size the block is black
        s.drawPictureMasked(0, 0, 0, 2, icon, true, 0, {});
        QCOMPARE(s.pixel(2, 0), 0u);
    }
};

QTEST_MAIN(TestGdiSurface)
#include "tst_gdisurface.moc"
