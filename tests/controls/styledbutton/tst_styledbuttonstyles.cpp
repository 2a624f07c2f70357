// Pixel tests of styles 7, 8 and 9 on a 75 x 23 surface: each state's defining pixels with the button's own
// colours BackColor (236, 233, 216) and HighlightColor (49, 106, 197).
#include "controls/styledbutton/styledbuttonpainter.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QTest>

using Bgr::rgb;

namespace {

// W and H fix every surface in this file at 75 x 23, so the data rows' coordinates assume that
// size: x 74 is the last column and y 22 the last row.
constexpr int W = 75;
constexpr int H = 23;

// One expected sample: a point on the surface and the exact colour value that surface.pixel must
// return there.
struct Pixel
{
    int x, y;
    quint32 colour;
};

using Painter = void (*)(GdiSurface &, StyledButtonFace &, int);

// The surface starts as rgb(1, 2, 3), so a sample of that colour means the painter left the cell
// undrawn, as "7 pressed" checks at (0, 0); custom defaults to true, so only
// systemColoursAtTheMomentOfDrawing paints without the button's own colours.
GdiSurface paint(Painter painter, int state, bool focused, bool custom = true)
{
    GdiSurface surface(W, H, rgb(1, 2, 3));
    StyledButtonFace face;
    face.useCustomColors = custom;
    face.backColor = rgb(236, 233, 216);
    face.highlightColor = rgb(49, 106, 197);
    face.hasFocus = focused;
    // The state goes to the painter as an argument, not through the face.
    painter(surface, face, state);
    return surface;
}

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the sample list and the painter pointer
// through the data table.
Q_DECLARE_METATYPE(QList<Pixel>)
Q_DECLARE_METATYPE(Painter)

class TestStyledButtonStyles : public QObject
{
    Q_OBJECT
private slots:
    // init runs before every test function and every data row, so the system face is 240 grey
    // again after systemColoursAtTheMomentOfDrawing sets it to 200; without it the results would
    // depend on test order.
    void init() { SysColors::set(SysColors::ButtonFace, rgb(240, 240, 240)); }

    void definingPixels_data()
    {
        QTest::addColumn<Painter>("painter");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QList<Pixel>>("expected");
        // Each painter must match the Painter signature to convert to the pointer.
        const Painter seven = StyledButtonPainter::paintStyle7;
        const Painter eight = StyledButtonPainter::paintStyle8;
        const Painter nine = StyledButtonPainter::paintStyle9;
        // Style 7: the outline, cut corners and lines come from BackColor, the band from HighlightColor.
        const QList<Pixel> band = {{30, 1, rgb(70, 127, 218)},
                                   {30, 2, rgb(70, 127, 218)},
                                   {30, 20, rgb(44, 101, 192)},
                                   {30, 21, rgb(28, 85, 176)}};
        // The samples fit an outline 88 below BackColor in each channel: 236 - 88 = 148, 233 - 88
        // = 145, 216 - 88 = 128.
        QTest::newRow("7 normal") << seven << 1 << false
                                  << QList<Pixel>{{1, 2, rgb(255, 255, 245)},  {1, 20, rgb(223, 220, 203)},
                                                  {73, 2, rgb(239, 236, 219)}, {73, 20, rgb(212, 209, 192)},
                                                  {30, 0, rgb(148, 145, 128)}, {0, 10, rgb(148, 145, 128)},
                                                  {74, 0, rgb(148, 145, 128)}, {1, 1, rgb(148, 145, 128)},
                                                  {1, 0, rgb(215, 212, 195)},  {74, 21, rgb(215, 212, 195)},
                                                  {30, 1, rgb(255, 254, 237)}, {30, 21, rgb(199, 196, 179)},
                                                  {30, 20, rgb(230, 227, 210)}};
        QTest::newRow("7 normal with focus draws the band") << seven << 1 << true << band;
        // The hot row is the focus row's band plus one outline cell, joined with the list's +.
        QTest::newRow("7 hot") << seven << 2 << false << band + QList<Pixel>{{1, 0, rgb(215, 212, 195)}};
        QTest::newRow("7 pressed keeps the background, with or without focus")
            << seven << 3 << true
            << QList<Pixel>{{30, 21, rgb(244, 241, 224)},
                            {30, 1, rgb(215, 212, 195)},
                            {1, 0, rgb(215, 212, 195)},
                            {0, 0, rgb(1, 2, 3)},
                            {30, 0, rgb(131, 128, 111)}};
        // The corner cell here is 5 above BackColor, (241, 238, 221), where the normal row has
        // (215, 212, 195).
        QTest::newRow("7 disabled never draws the band")
            << seven << 4 << true << QList<Pixel>{{1, 0, rgb(241, 238, 221)}, {30, 1, rgb(255, 254, 237)}};
        // Style 8: the outline darkens with the focus, except when pressed.
        QTest::newRow("8 normal") << eight << 1 << false
                                  << QList<Pixel>{{30, 2, rgb(251, 248, 231)},  {30, 19, rgb(221, 218, 201)},
                                                  {30, 1, rgb(255, 255, 255)},  {1, 10, rgb(255, 255, 255)},
                                                  {30, 0, rgb(188, 185, 168)},  {0, 10, rgb(188, 185, 168)},
                                                  {73, 10, rgb(188, 185, 168)}, {30, 22, rgb(209, 206, 189)},
                                                  {74, 10, rgb(209, 206, 189)}, {71, 22, rgb(209, 206, 189)},
                                                  {72, 22, rgb(224, 221, 204)}, {72, 10, rgb(236, 233, 216)}};
        // With focus the top outline drops from 48 to 96 below BackColor: 236 - 96 = 140.
        QTest::newRow("8 normal with focus") << eight << 1 << true
                                             << QList<Pixel>{{30, 0, rgb(140, 137, 120)},
                                                             {30, 22, rgb(161, 158, 141)},
                                                             {72, 22, rgb(176, 173, 156)},
                                                             {30, 2, rgb(251, 248, 231)}};
        // The hot face at (72, 10) is HighlightColor itself.
        QTest::newRow("8 hot") << eight << 2 << false
                               << QList<Pixel>{{72, 10, rgb(49, 106, 197)},
                                               {30, 2, rgb(64, 121, 212)},
                                               {30, 19, rgb(34, 91, 182)},
                                               {30, 1, rgb(145, 202, 255)},
                                               {30, 0, rgb(188, 185, 168)}};
        // Focus is set, yet the top edge keeps the unfocused (188, 185, 168).
        QTest::newRow("8 pressed ignores the focus") << eight << 3 << true
                                                     << QList<Pixel>{{30, 0, rgb(188, 185, 168)},
                                                                     {30, 1, rgb(49, 106, 197)},
                                                                     {30, 20, rgb(145, 202, 255)},
                                                                     {30, 2, rgb(34, 91, 182)}};
        // Style 9: every colour a shift of the state's face.
        QTest::newRow("9 normal") << nine << 1 << true
                                  << QList<Pixel>{{30, 1, rgb(221, 218, 201)},  {30, 2, rgb(253, 250, 233)},
                                                  {30, 19, rgb(189, 186, 169)}, {0, 0, rgb(255, 255, 255)},
                                                  {0, 19, rgb(93, 90, 73)},     {2, 4, rgb(221, 218, 201)},
                                                  {2, 8, rgb(184, 181, 164)},   {2, 9, rgb(221, 218, 201)},
                                                  {2, 10, rgb(184, 181, 164)},  {2, 16, rgb(189, 186, 169)},
                                                  {74, 12, rgb(157, 154, 137)}, {74, 20, rgb(213, 210, 193)},
                                                  {6, 3, rgb(255, 255, 255)},   {73, 20, rgb(200, 197, 180)}};
        // (50, 107, 198) is HighlightColor plus 1 in each channel.
        QTest::newRow("9 hot") << nine << 2 << false << QList<Pixel>{{30, 1, rgb(50, 107, 198)}};
        // Both samples fit a face of HighlightColor: row 1 is 24 above it (49 + 24 = 73), row 21
        // is 104 below it, so 106 - 104 = 2 and 197 - 104 = 93, but 49 - 104 clamps to 0.
        QTest::newRow("9 pressed clamps at 0")
            << nine << 3 << false << QList<Pixel>{{30, 1, rgb(73, 130, 221)}, {30, 21, rgb(0, 2, 93)}};
        QTest::newRow("9 disabled") << nine << 4 << false
                                    << QList<Pixel>{{30, 1, rgb(251, 248, 231)}, {30, 2, rgb(255, 255, 255)}};
    }
    // Each sample is checked on its own with QVERIFY2, so a failing row reports the x,y of its
    // first wrong pixel and stops there.
    void definingPixels()
    {
        QFETCH(Painter, painter);
        QFETCH(int, state);
        QFETCH(bool, focused);
        QFETCH(QList<Pixel>, expected);
        const GdiSurface surface = paint(painter, state, focused);
        for (const Pixel &p : expected) {
            const QByteArray where = QByteArray::number(p.x) + "," + QByteArray::number(p.y);
            QVERIFY2(surface.pixel(p.x, p.y) == p.colour, where);
        }
    }

    // Compares whole images in states 1 to 4, so focus may not change any pixel of style 9.
    void focusChangesStyle9Nowhere()
    {
        for (int state = 1; state <= 4; ++state)
            QCOMPARE(paint(StyledButtonPainter::paintStyle9, state, true).image(),
                     paint(StyledButtonPainter::paintStyle9, state, false).image());
    }

    // Without the button's own colours the system face counts, and style 8's hot face is 15 steps lighter.
    void systemColoursAtTheMomentOfDrawing()
    {
        // The system face is 240 from init, and 240 + 15 = 255, the top of the range in each
        // channel.
        QCOMPARE(paint(StyledButtonPainter::paintStyle8, 2, false, false).pixel(72, 10), rgb(255, 255, 255));
        // The new value is set between two paints, so the second one must read it when it draws;
        // 200 - 88 = 112 matches style 7's outline offset.
        SysColors::set(SysColors::ButtonFace, rgb(200, 200, 200));
        QCOMPARE(paint(StyledButtonPainter::paintStyle7, 1, false, false).pixel(30, 0), rgb(112, 112, 112));
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the file includes its own moc output.
QTEST_MAIN(TestStyledButtonStyles)
#include "tst_styledbuttonstyles.moc"
