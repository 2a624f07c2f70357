// Pixel tests of the progress bar's styles, drawn on a surface without a widget.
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

ProgressLook look(int style, int percentage, quint32 color = green, int orientation = 0)
{
    ProgressLook l;
    l.style = style;
    l.percentage = percentage;
    l.color = color;
    l.orientation = orientation;
    return l;
}

QString hex(quint32 c)
{
    return QStringLiteral("%1").arg(c, 6, 16, QLatin1Char('0'));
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
        using namespace SysColors;
        QTest::addColumn<QSize>("size");
        QTest::addColumn<ProgressLook>("look");
        QTest::addColumn<QList<Probe>>("probes");
        const quint32 frame3 = lightenColor(green, 100);
        const quint32 fill3 = lightenColor(green, 180);
        QTest::newRow("flat half") << QSize(200, 17) << look(3, 50)
                                   << QList<Probe>{{0, 0, frame3},  {199, 8, frame3}, {100, 16, frame3},
                                                   {1, 1, fill3},   {99, 15, fill3},  {100, 1, white},
                                                   {1, 16, frame3}, {100, 8, white}};
        QTest::newRow("flat full covers the right frame")
            << QSize(200, 17) << look(3, 100)
            << QList<Probe>{{199, 8, fill3}, {199, 0, frame3}, {199, 16, frame3}, {0, 8, frame3}};
        QTest::newRow("flat empty") << QSize(200, 17) << look(3, 0)
                                    << QList<Probe>{{1, 1, white}, {0, 0, frame3}};
        QTest::newRow("flat idle white") << QSize(200, 17) << look(3, 60, white)
                                         << QList<Probe>{{0, 0, white}, {50, 8, white}, {199, 16, white}};
        QTest::newRow("flat negative is empty")
            << QSize(200, 17) << look(3, -2147483600) << QList<Probe>{{1, 1, white}, {0, 8, frame3}};

        QTest::newRow("etched empty keeps column 2") << QSize(200, 17) << look(4, 0)
                                                     << QList<Probe>{{2, 2, lightenColor(green, 140)},
                                                                     {2, 13, lightenColor(green, 140)},
                                                                     {2, 14, white},
                                                                     {3, 8, white},
                                                                     {0, 0, get(ButtonShadow)},
                                                                     {199, 16, get(ButtonHighlight)},
                                                                     {1, 1, get(ButtonHighlight)}};
        QTest::newRow("etched full ends on the inner edge")
            << QSize(200, 17) << look(4, 100)
            << QList<Probe>{{198, 8, lightenColor(green, 200)}, {2, 8, lightenColor(green, 140)}};

        const quint32 edge5 = lightenColor(green, 25);
        QTest::newRow("gradient bar divides by 101")
            << QSize(101, 17) << look(5, 100) << QList<Probe>{{100, 2, edge5},
                                                              {100, 14, edge5},
                                                              {100, 15, lightenColor(green, 10)},
                                                              {3, 3, lightenColor(green, 250)},
                                                              {99, 14, green},
                                                              {2, 2, green},
                                                              {2, 14, lightenColor(green, 100)}};
        QTest::newRow("gradient bar empty draws leftwards")
            << QSize(101, 17) << look(5, 0)
            << QList<Probe>{{0, 8, edge5}, {1, 3, lightenColor(green, 250)}, {3, 14, green}};

        QTest::newRow("strong on black")
            << QSize(200, 17) << look(6, 100)
            << QList<Probe>{{0, 0, blendColors(green, black, 200)},
                            {2, 8, black},
                            {197, 8, lightenColor(blendColors(green, black, 100), 10)},
                            {198, 8, black},
                            {197, 15, black}};

        QTest::newRow("hatched divides by 101") << QSize(101, 17) << look(7, 100)
                                                << QList<Probe>{{99, 5, lightenColor(green, 140)},
                                                                {99, 8, green},
                                                                {100, 5, get(DarkShadow3D)},
                                                                {0, 0, get(Light3D)},
                                                                {1, 1, get(DarkShadow3D)}};

        QTest::newRow("glass tracks and fill")
            << QSize(200, 17) << look(9, 100)
            << QList<Probe>{{196, 3, 0x00F6F6F6},
                            {196, 12, silver},
                            {195, 14, green},
                            {100, 14, green},
                            {100, 3,
                             GdiSurface::gradientColor(lightenColor(green, 150),
                                                       blendColors(green, black, 180), 7, 1)}};
        QTest::newRow("glass frame") << QSize(200, 17) << look(9, 0)
                                     << QList<Probe>{
                                            {0, 0, white},         {1, 1, 0x00777777},   {2, 2, 0x00BEBEBE},
                                            {199, 8, 0x00686868},  {100, 0, 0x00686868}, {100, 1, 0x00BEBEBE},
                                            {100, 2, frameLine},   {100, 15, frameLine}, {1, 8, 0x00BEBEBE},
                                            {2, 8, frameLine},     {198, 8, frameLine},  {198, 1, 0x00686868},
                                            {197, 16, 0x007D7E7F}, {0, 14, 0x007D7E7F}};

        const quint32 pale = lightenColor(green, 150);
        QTest::newRow("chunks up to 49")
            << QSize(200, 20) << look(0, 49)
            << QList<Probe>{{4, 9, green},   {9, 9, green},  {10, 9, white}, {11, 9, white},
                            {12, 9, green},  {97, 9, green}, {98, 9, white}, {99, 9, white},
                            {100, 9, white}, {53, 3, pale},  {53, 16, pale}, {3, 9, white}};
        QTest::newRow("chunks at 0 show one chunk")
            << QSize(200, 20) << look(0, 0)
            << QList<Probe>{{4, 9, green}, {9, 9, green}, {10, 9, white}, {11, 9, white}, {12, 9, white}};
        QTest::newRow("band at 98 pulled back")
            << QSize(200, 20) << look(1, 98)
            << QList<Probe>{{194, 9, green}, {195, 9, white}, {197, 9, white}, {10, 9, green}};
        QTest::newRow("band at 100") << QSize(200, 20) << look(1, 100)
                                     << QList<Probe>{{197, 9, green}, {198, 9, frameLine}};
        QList<Probe> blank;
        for (int x = 3; x <= 197; ++x)
            blank.append({x, 9, white});
        QTest::newRow("marquee at 0 hides behind the frame") << QSize(200, 20) << look(2, 0) << blank;
        QTest::newRow("marquee at 100 lies beyond the bar") << QSize(200, 20) << look(2, 100) << blank;
        QTest::newRow("marquee at 50")
            << QSize(200, 20) << look(2, 50)
            << QList<Probe>{
                   {79, 9, white},  {80, 9, lightenColor(green, 220)}, {89, 9, lightenColor(green, 200)},
                   {90, 9, white},  {92, 9, lightenColor(green, 180)}, {113, 9, lightenColor(green, 120)},
                   {114, 9, white}, {80, 3, lightenColor(green, 220)}, {80, 17, lightenColor(green, 220)}};

        QTest::newRow("vertical chunks")
            << QSize(30, 100) << look(0, 50, green, 1)
            << QList<Probe>{{15, 51, white}, {15, 52, green}, {15, 57, green}, {15, 58, white},
                            {15, 59, white}, {15, 60, green}, {15, 89, green}, {15, 90, white},
                            {15, 91, white}, {15, 92, green}, {4, 55, pale},   {8, 55, green},
                            {22, 55, green}, {26, 55, pale},  {27, 55, white}, {4, 58, white}};
        QTest::newRow("vertical band full") << QSize(30, 100) << look(1, 100, green, 1)
                                            << QList<Probe>{{15, 3, green}, {15, 96, green}, {4, 3, pale}};
        QTest::newRow("vertical marquee") << QSize(30, 100) << look(2, 50, green, 1)
                                          << QList<Probe>{{15, 49, white},
                                                          {15, 50, lightenColor(green, 220)},
                                                          {3, 50, lightenColor(green, 220)},
                                                          {2, 50, frameLine},
                                                          {15, 59, lightenColor(green, 200)},
                                                          {15, 60, white},
                                                          {15, 62, lightenColor(green, 180)},
                                                          {15, 83, lightenColor(green, 120)},
                                                          {15, 84, white}};
    }
    void stylesPaintWhereExpected()
    {
        QFETCH(QSize, size);
        QFETCH(ProgressLook, look);
        QFETCH(QList<Probe>, probes);
        const GdiSurface surface = paintBar(size.width(), size.height(), look);
        for (const Probe &probe : probes) {
            const quint32 actual = surface.pixel(probe.x, probe.y);
            if (actual != probe.color)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                     .arg(probe.x)
                                     .arg(probe.y)
                                     .arg(hex(actual), hex(probe.color))));
        }
    }

    void onlyChunkStylesFollowTheOrientation()
    {
        for (int style = 3; style <= 9; ++style) {
            const QImage horizontal = paintBar(60, 40, look(style, 70)).image();
            QCOMPARE(paintBar(60, 40, look(style, 70, green, 1)).image(), horizontal);
        }
        QVERIFY(paintBar(60, 40, look(1, 70, green, 1)).image() != paintBar(60, 40, look(1, 70)).image());
    }

    void unknownStylesDrawLikeTheBand()
    {
        QCOMPARE(paintBar(200, 20, look(12, 40)).image(), paintBar(200, 20, look(1, 40)).image());
        QCOMPARE(paintBar(200, 20, look(-1, 40)).image(), paintBar(200, 20, look(1, 40)).image());
    }

    void pictureTilesOnTheSurfaceGrid()
    {
        QImage tile(3, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                tile.setPixel(x, y, qRgb(40 * x, 40 * y, 200));
        const auto tileAt = [&tile](int x, int y) { return Bgr::fromQRgb(tile.pixel(x % 3, y % 3)); };
        ProgressLook l = look(8, 60);
        l.image = tile;
        // 60 / 101 x 101 gives 60 where a division by 100 would give 61; the pattern takes it as its width.
        const GdiSurface surface = paintBar(101, 17, l);
        QCOMPARE(surface.pixel(2, 2), tileAt(2, 2));
        QCOMPARE(surface.pixel(61, 5), tileAt(61, 5));
        QCOMPARE(surface.pixel(40, 14), tileAt(40, 14));
        QCOMPARE(surface.pixel(62, 5), white);
        QCOMPARE(surface.pixel(40, 15), white);
        QCOMPARE(surface.pixel(0, 0), SysColors::get(SysColors::ButtonShadow));
    }

    void pictureStyleWithoutPictureShowsItsEdge()
    {
        const GdiSurface surface = paintBar(101, 17, look(8, 60));
        QCOMPARE(surface.pixel(0, 0), SysColors::get(SysColors::ButtonShadow));
        QCOMPARE(surface.pixel(100, 16), SysColors::get(SysColors::ButtonHighlight));
        for (int x = 1; x < 100; ++x)
            QCOMPARE(surface.pixel(x, 8), white);
    }

    void hatchPatternsRepeatEveryEightPixels()
    {
        const auto rowOf = [](int style, int y) {
            QString row;
            for (int x = 0; x < 16; ++x)
                row += ProgressPainter::hatchCovers(style, x, y) ? u'#' : u'.';
            return row;
        };
        QCOMPARE(rowOf(0, 0), QStringLiteral("################"));
        QCOMPARE(rowOf(0, 3), QStringLiteral("................"));
        QCOMPARE(rowOf(1, 3), QStringLiteral("#.......#......."));
        QCOMPARE(rowOf(2, 3), QStringLiteral("...#.......#...."));
        QCOMPARE(rowOf(3, 3), QStringLiteral(".....#.......#.."));
        QCOMPARE(rowOf(4, 3), QStringLiteral("#.......#......."));
        QCOMPARE(rowOf(4, 8), QStringLiteral("################"));
        QCOMPARE(rowOf(5, 3), QStringLiteral("...#.#.....#.#.."));
        QCOMPARE(rowOf(6, 3), QStringLiteral("................"));
    }

    void hatchFillsWithTheColourOnItsLightenedBackground()
    {
        ProgressLook l = look(7, 100);
        l.brushStyle = 1;
        const GdiSurface surface = paintBar(101, 17, l);
        QCOMPARE(surface.pixel(8, 5), green);
        QCOMPARE(surface.pixel(9, 5), lightenColor(green, 140));
        l.brushStyle = 6;
        QCOMPARE(paintBar(101, 17, l).pixel(9, 5), white);
    }

    void hatchBeyondSixteenBitsFailsTheRedraw()
    {
        ProgressLook l = look(7, 100);
        l.brushStyle = 40000;
        l.showText = true;
        const GdiSurface surface = paintBar(101, 17, l);
        QCOMPARE(surface.pixel(9, 5), white);
        for (int x = 2; x < 99; ++x)
            QVERIFY(surface.pixel(x, 5) != darkText);
    }

    void percentTextIsCentred_data()
    {
        QTest::addColumn<ProgressLook>("look");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // "45 %" is 24 pixels wide and 13 high: its cell row starts at (88, 2) in a 200 x 17 bar.
        QTest::newRow("flat") << look(3, 45) << 88 << 110;
        QTest::newRow("vertical band") << look(1, 45, green, 1) << 88 << 110;
        // "Gathering Required Information" is 180 pixels wide.
        QTest::newRow("marquee") << look(2, 45) << 10 << 188;
    }
    void percentTextIsCentred()
    {
        QFETCH(ProgressLook, look);
        QFETCH(int, left);
        QFETCH(int, right);
        look.showText = true;
        const GdiSurface shown = paintBar(200, 17, look);
        QCOMPARE(shown.pixel(left, 3), darkText);
        QCOMPARE(shown.pixel(right, 11), darkText);
        QVERIFY(shown.pixel(left - 1, 3) != darkText);
        QVERIFY(shown.pixel(left, 2) != darkText);
        QVERIFY(shown.pixel(right + 1, 11) != darkText);
        QVERIFY(shown.pixel(right, 12) != darkText);
        look.showText = false;
        QVERIFY(paintBar(200, 17, look).pixel(left, 3) != darkText);
    }

    void fillOverdrawsTheText_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<quint32>("over");
        QTest::addColumn<quint32>("beyond");
        // "50 %" and "60 %" take columns 88 to 110; at 50 the fill ends at column 100, between the 0 and the
        // %.
        QTest::newRow("glass inside the text") << 9 << 50 << white << darkText;
        QTest::newRow("glass past the text") << 9 << 60 << white << white;
        QTest::newRow("strong inside the text") << 6 << 50 << lightenColor(green, 80) << silver;
        QTest::newRow("flat has no overdraw") << 3 << 50 << darkText << darkText;
    }
    void fillOverdrawsTheText()
    {
        QFETCH(int, style);
        QFETCH(int, percentage);
        QFETCH(quint32, over);
        QFETCH(quint32, beyond);
        ProgressLook l = look(style, percentage);
        l.showText = true;
        const GdiSurface surface = paintBar(200, 17, l);
        QCOMPARE(surface.pixel(94, 5), over);
        QCOMPARE(surface.pixel(106, 5), beyond);
        if (percentage == 60) {
            for (int x = 0; x < 200; ++x)
                QVERIFY(surface.pixel(x, 5) != darkText);
        }
    }
};

QTEST_MAIN(TestProgressPainter)
#include "tst_progresspainter.moc"
