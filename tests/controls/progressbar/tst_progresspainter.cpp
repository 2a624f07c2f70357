// Pixel tests of the progress bar's styles and percentage text, drawn on a surface without a widget.
#include "controls/common/bgr.h"
#include "controls/common/textengine.h"
#include "controls/progressbar/progressmath.h"
#include "controls/progressbar/progresspainter.h"
#include "platform/syscolors.h"

#include <QTest>

using ProgressMath::blendColors;
using ProgressMath::lightenColor;

namespace {

constexpr quint32 green = 0x0000FF00;
constexpr quint32 white = 0x00FFFFFF;
constexpr quint32 black = 0x00000000;
constexpr quint32 silver = 0x00C0C0C0;
constexpr quint32 frameLine = 0x00EFEFEF;
constexpr quint32 darkText = 0x00000040;

struct Probe
{
    int x;
    int y;
    quint32 color;
};

GdiSurface paintBar(int width, int height, const ProgressLook &look)
{
    GdiSurface surface(width, height, 0x00123456);
    // Cells of 6 x 13 whose boxes cover columns 0 to 4 and rows 1 to 9 of the cell.
    surface.setTextEngine(std::make_shared<FixedTextEngine>(6, 13, 10));
    ProgressPainter::paint(surface, width, height, look);
    return surface;
}

ProgressLook look(int style, int percentage, int orientation = 0, bool showText = false)
{
    ProgressLook l;
    l.style = style;
    l.percentage = percentage;
    l.color = green;
    l.orientation = orientation;
    l.showText = showText;
    return l;
}

} // namespace

Q_DECLARE_METATYPE(ProgressLook)
Q_DECLARE_METATYPE(QList<Probe>)

class TestProgressPainter : public QObject
{
    Q_OBJECT
private slots:
    void init() { SysColors::reset(); }

    void stylesPaintWhereExpected_data()
    {
        const quint32 shadow = SysColors::get(SysColors::ButtonShadow);
        const quint32 light = SysColors::get(SysColors::ButtonHighlight);
        const quint32 dark = SysColors::get(SysColors::DarkShadow3D);
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ProgressLook>("look");
        QTest::addColumn<QList<Probe>>("probes");
        const auto L = [](int amount) { return lightenColor(green, amount); };
        const quint32 glassRow3 = GdiSurface::gradientColor(L(150), blendColors(green, black, 180), 7, 1);
        const quint32 strongEnd = lightenColor(blendColors(green, black, 100), 10);
        const quint32 strongFrame = blendColors(green, black, 200);
        const quint32 frame3 = L(100), fill3 = L(180), pale = L(150);
        QTest::newRow("flat half") << QSize(200, 17) << look(3, 50)
                                   << QList<Probe>{{0, 0, frame3},  {1, 1, fill3},   {99, 15, fill3},
                                                   {88, 3, fill3},  {100, 1, white}, {1, 16, frame3},
                                                   {199, 8, frame3}};
        QTest::newRow("flat full covers the right frame")
            << QSize(200, 17) << look(3, 100)
            << QList<Probe>{{199, 8, fill3}, {199, 0, frame3}, {199, 16, frame3}};
        QTest::newRow("flat negative")
            << QSize(200, 17) << look(3, -2147483600) << QList<Probe>{{1, 1, white}, {0, 8, frame3}};
        QTest::newRow("etched empty keeps column 2")
            << QSize(200, 17) << look(4, 0) << QList<Probe>{{2, 2, L(140)}, {2, 13, L(140)}, {2, 14, white},
                                                            {3, 8, white},  {0, 0, shadow},  {1, 1, light}};
        QTest::newRow("etched full ends on the inner edge")
            << QSize(200, 17) << look(4, 100) << QList<Probe>{{198, 8, L(200)}};
        QTest::newRow("gradient bar divides by 101")
            << QSize(101, 17) << look(5, 100)
            << QList<Probe>{
                   {100, 2, L(25)}, {100, 15, L(10)}, {3, 3, L(250)}, {99, 14, green}, {2, 14, L(100)}};
        QTest::newRow("gradient bar empty draws leftwards")
            << QSize(101, 17) << look(5, 0) << QList<Probe>{{0, 8, L(25)}, {1, 3, L(250)}};
        QTest::newRow("strong on black")
            << QSize(200, 17) << look(6, 100)
            << QList<Probe>{{0, 0, strongFrame}, {2, 8, black}, {197, 8, strongEnd}, {198, 8, black}};
        QTest::newRow("hatched divides by 101")
            << QSize(101, 17) << look(7, 100)
            << QList<Probe>{{99, 5, L(140)}, {99, 8, green}, {100, 5, dark}};
        QTest::newRow("glass tracks and fill")
            << QSize(200, 17) << look(9, 100)
            << QList<Probe>{{196, 3, 0x00F6F6F6}, {196, 12, silver}, {195, 14, green}, {100, 3, glassRow3}};
        QTest::newRow("glass frame") << QSize(200, 17) << look(9, 0)
                                     << QList<Probe>{{0, 0, white},        {1, 1, 0x00777777},
                                                     {2, 2, 0x00BEBEBE},   {100, 0, 0x00686868},
                                                     {100, 1, 0x00BEBEBE}, {100, 15, frameLine},
                                                     {2, 8, frameLine},    {198, 1, 0x00686868},
                                                     {197, 16, 0x007D7E7F}};
        QTest::newRow("chunks up to 49")
            << QSize(200, 20) << look(0, 49)
            << QList<Probe>{{4, 9, green},  {9, 9, green},  {10, 9, white}, {11, 9, white},  {12, 9, green},
                            {97, 9, green}, {98, 9, white}, {99, 9, white}, {100, 9, white}, {53, 3, pale}};
        QTest::newRow("chunks at 0 show one")
            << QSize(200, 20) << look(0, 0) << QList<Probe>{{9, 9, green}, {10, 9, white}, {12, 9, white}};
        QTest::newRow("band at 98 pulled back")
            << QSize(200, 20) << look(1, 98)
            << QList<Probe>{{194, 9, green}, {195, 9, white}, {10, 9, green}};
        QTest::newRow("band at 100") << QSize(200, 20) << look(1, 100) << QList<Probe>{{197, 9, green}};
        QList<Probe> blank;
        for (int x = 3; x <= 197; ++x)
            blank.append({x, 9, white});
        QTest::newRow("marquee at 0 hides behind the frame") << QSize(200, 20) << look(2, 0) << blank;
        QTest::newRow("marquee at 100 lies beyond the bar") << QSize(200, 20) << look(2, 100) << blank;
        QTest::newRow("marquee at 50")
            << QSize(200, 20) << look(2, 50)
            << QList<Probe>{{79, 9, white},  {80, 9, L(220)},  {89, 17, L(200)}, {90, 9, white},
                            {92, 9, L(180)}, {113, 9, L(120)}, {114, 9, white}};
        QTest::newRow("vertical chunks")
            << QSize(30, 100) << look(0, 50, 1)
            << QList<Probe>{{15, 51, white}, {15, 52, green}, {15, 57, green}, {15, 58, white},
                            {4, 59, white},  {15, 89, green}, {15, 91, white}, {4, 55, pale},
                            {22, 55, green}, {26, 55, pale}};
        QTest::newRow("vertical band full")
            << QSize(30, 100) << look(1, 100, 1) << QList<Probe>{{15, 3, green}, {4, 96, pale}};
        QTest::newRow("vertical marquee") << QSize(30, 100) << look(2, 50, 1)
                                          << QList<Probe>{{15, 49, white}, {3, 50, L(220)},  {15, 59, L(200)},
                                                          {15, 60, white}, {15, 62, L(180)}, {15, 84, white}};
        // Text cells of 6 x 13: "45 %" is 24 wide and starts at (88, 2) in a 200 x 17 bar, its boxes on rows
        // 3 to 11; "Gathering Required Information" is 180 wide.
        QTest::newRow("text centred")
            << QSize(200, 17) << look(3, 45, 0, true)
            << QList<Probe>{{88, 3, darkText}, {110, 11, darkText}, {87, 3, fill3},
                            {88, 2, fill3},    {111, 11, white},    {110, 12, white}};
        QTest::newRow("text stays horizontal")
            << QSize(200, 17) << look(1, 45, 1, true) << QList<Probe>{{88, 3, darkText}, {110, 11, darkText}};
        QTest::newRow("marquee text")
            << QSize(200, 17) << look(2, 45, 0, true)
            << QList<Probe>{{9, 3, white}, {10, 3, darkText}, {188, 11, darkText}, {189, 11, white}};
        // At 50 the fill ends at column 100, between the "0" (94 to 98) and the "%" (106 to 110).
        QTest::newRow("glass overdraws the text")
            << QSize(200, 17) << look(9, 50, 0, true) << QList<Probe>{{94, 5, white}, {106, 5, darkText}};
        QTest::newRow("glass past the text")
            << QSize(200, 17) << look(9, 60, 0, true) << QList<Probe>{{94, 5, white}, {106, 5, white}};
        QTest::newRow("strong overdraws the text")
            << QSize(200, 17) << look(6, 50, 0, true) << QList<Probe>{{94, 5, L(80)}, {106, 5, silver}};
        QTest::newRow("flat has no overdraw")
            << QSize(200, 17) << look(3, 50, 0, true) << QList<Probe>{{94, 5, darkText}, {106, 5, darkText}};
    }
    void stylesPaintWhereExpected()
    {
        QFETCH(QSize, size);
        QFETCH(ProgressLook, look);
        QFETCH(QList<Probe>, probes);
        const GdiSurface surface = paintBar(size.width(), size.height(), look);
        for (const Probe &probe : probes) {
            if (surface.pixel(probe.x, probe.y) != probe.color)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                     .arg(probe.x)
                                     .arg(probe.y)
                                     .arg(surface.pixel(probe.x, probe.y), 6, 16)
                                     .arg(probe.color, 6, 16)));
        }
    }

    void onlyChunkStylesFollowTheOrientation()
    {
        for (int style = 3; style <= 9; ++style)
            QCOMPARE(paintBar(60, 40, look(style, 70, 1)).image(), paintBar(60, 40, look(style, 70)).image());
        QVERIFY(paintBar(60, 40, look(1, 70, 1)).image() != paintBar(60, 40, look(1, 70)).image());
        QCOMPARE(paintBar(200, 20, look(12, 40)).image(), paintBar(200, 20, look(1, 40)).image());
    }

    void pictureTilesOnTheSurfaceGrid()
    {
        QImage tile(3, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                tile.setPixel(x, y, qRgb(40 * x, 40 * y, 200));
        ProgressLook l = look(8, 60);
        l.image = tile;
        // 60 / 101 x 101 gives 60 where a division by 100 would give 61; the pattern takes it as its width.
        const GdiSurface surface = paintBar(101, 17, l);
        QCOMPARE(surface.pixel(61, 5), Bgr::fromQRgb(tile.pixel(61 % 3, 5 % 3)));
        QCOMPARE(surface.pixel(62, 5), white);
        QCOMPARE(surface.pixel(40, 15), white);
        l.image = QImage();
        QCOMPARE(paintBar(101, 17, l).pixel(61, 5), white);
    }

    void hatchFillsWithTheColourOnItsLightenedBackground()
    {
        ProgressLook l = look(7, 100, 0, true);
        l.brushStyle = 1;
        const GdiSurface vertical = paintBar(101, 17, l);
        for (int y = 2; y < 15; ++y)
            QVERIFY(vertical.pixel(16, y) == green && vertical.pixel(17, y) == lightenColor(green, 140));
        l.brushStyle = 6;
        QCOMPARE(paintBar(101, 17, l).pixel(17, 5), white);
        // A pattern number beyond 16 bits ends the redraw before the text.
        l.brushStyle = 40000;
        QVERIFY(paintBar(101, 17, l).pixel(38, 5) != darkText);
        l.brushStyle = 1;
        QCOMPARE(paintBar(101, 17, l).pixel(38, 5), darkText);
    }
};

QTEST_MAIN(TestProgressPainter)
#include "tst_progresspainter.moc"
