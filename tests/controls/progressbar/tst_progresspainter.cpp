// Pixel tests of the progress bar's styles and percentage text, drawn on a surface without a widget.
#include "common/pixels.h"
#include "controls/common/textengine.h"
#include "controls/progressbar/progressmath.h"
#include "controls/progressbar/progresspainter.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QTest>

using ProgressMath::blendColors;
using ProgressMath::lightenColor;

namespace {

// The colours the probes expect; darkText is the colour of the percentage text.
constexpr quint32 green = 0x00FF00, white = 0xFFFFFF, black = 0, silver = 0xC0C0C0, darkText = 0x000040;

// Pixels the painter leaves untouched keep the fill colour 0x00123456, which none of the probes
// expect.
GdiSurface paintBar(int width, int height, const ProgressLook &look)
{
    GdiSurface surface(width, height, 0x00123456);
    // Cells of 6 x 13 whose boxes cover columns 0 to 4 and rows 1 to 9 of the cell.
    surface.setTextEngine(std::make_shared<FixedTextEngine>(6, 13, 10));
    ProgressPainter::paint(surface, width, height, look);
    return surface;
}

// Red grows with x and green with y, so all nine pixels differ and a probe can tell which tile
// pixel landed where.
QImage tile()
{
    QImage tile(3, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            tile.setPixel(x, y, qRgb(40 * x, 40 * y, 200));
    return tile;
}

// Every look paints green; fields not set here keep the ProgressLook defaults.
ProgressLook look(int style, int percentage, int orientation = 0, bool showText = false)
{
    ProgressLook l;
    l.percentage = percentage;
    l.color = green;
    l.style = style;
    l.orientation = orientation;
    l.showText = showText;
    return l;
}

} // namespace

// Registering the type lets a ProgressLook travel through a QTest data column.
Q_DECLARE_METATYPE(ProgressLook)

class TestProgressPainter : public QObject
{
    Q_OBJECT
private slots:
    // Each row starts from the default system colours, so colours set elsewhere cannot shift the
    // expected edge pixels.
    void init() { SysColors::reset(); }

    void stylesPaintWhereExpected_data()
    {
        // The edge colours are read from the table, so the expectations follow whatever defaults
        // reset leaves there.
        const quint32 shadow = SysColors::get(SysColors::ButtonShadow);
        const quint32 light = SysColors::get(SysColors::ButtonHighlight);
        const quint32 dark = SysColors::get(SysColors::DarkShadow3D);
        QTest::addColumn<QSize>("size");
        const QSize bar(200, 17), tall(200, 20), percentBar(101, 17);
        QTest::addColumn<ProgressLook>("look");
        QTest::addColumn<Probes>("probes");
        const auto L = [](int amount) { return lightenColor(green, amount); };
        // The expected colour comes from the surface's own gradient helper, so this row checks
        // where the gradient lies, not its arithmetic.
        const quint32 glassThirdRow = GdiSurface::gradientColor(L(150), blendColors(green, black, 180), 7, 1);
        const quint32 strongEnd = lightenColor(blendColors(green, black, 100), 10);
        const quint32 strongFrame = blendColors(green, black, 200);
        const quint32 flatFrame = L(100), flatFill = L(180);
        // At 50 % of 200 the fill covers columns up to 99, so column 100 shows the white track.
        QTest::newRow("flat half") << bar << look(3, 50)
                                   << Probes{{0, 0, flatFrame}, {99, 15, flatFill}, {100, 1, white}};
        // A percentage near the lowest qint32 must leave the inside of the bar white rather than
        // wrap into a fill.
        QTest::newRow("flat negative") << bar << look(3, -2147483600) << Probes{{1, 1, white}};
        QTest::newRow("etched empty keeps column 2")
            << bar << look(4, 0) << Probes{{2, 2, L(140)}, {0, 0, shadow}, {1, 1, light}};
        QTest::newRow("gradient bar divides by 101")
            << percentBar << look(5, 100) << Probes{{100, 2, L(25)}, {3, 3, L(250)}};
        QTest::newRow("strong on black")
            << bar << look(6, 100) << Probes{{0, 0, strongFrame}, {197, 8, strongEnd}, {198, 8, black}};
        QTest::newRow("hatched divides by 101")
            << percentBar << look(7, 100) << Probes{{99, 5, L(140)}, {100, 5, dark}};
        QTest::newRow("glass tracks and fill")
            << bar << look(9, 100)
            << Probes{{196, 3, 0x00F6F6F6}, {196, 12, silver}, {100, 3, glassThirdRow}};
        // Green at 9 and 97 with white at 10 and 98 checks the gaps between chunks and that the
        // last chunk at 49 ends at column 97.
        QTest::newRow("chunks up to 49")
            << tall << look(0, 49) << Probes{{9, 9, green}, {10, 9, white}, {97, 9, green}, {98, 9, white}};
        QTest::newRow("band at 98 pulled back")
            << tall << look(1, 98) << Probes{{194, 9, green}, {195, 9, white}};
        // The lit band spans columns 80 to 113, 34 pixels, with the L(220) and L(120) tints at its
        // two ends and white outside.
        QTest::newRow("marquee at 50")
            << tall << look(2, 50)
            << Probes{{79, 9, white}, {80, 9, L(220)}, {113, 9, L(120)}, {114, 9, white}};
        // 60 / 101 x 101 gives 60 where a division by 100 would give 61; the pattern lies on the surface's
        // grid.
        ProgressLook tiled = look(8, 60);
        tiled.image = tile();
        // Column 61 mod 3 is 1 and row 5 mod 3 is 2, so tile pixel (1, 2) there shows the pattern
        // is aligned to the surface origin.
        QTest::newRow("picture tiles")
            << percentBar << tiled << Probes{{61, 5, Bgr::fromQRgb(tile().pixel(1, 2))}, {62, 5, white}};
        // A pattern number beyond 16 bits ends the redraw before the text.
        ProgressLook hatched = look(7, 100, 0, true);
        hatched.brushStyle = 40000;
        // Column 38 lies inside the full fill, yet it stays white.
        QTest::newRow("hatch beyond 16 bits") << percentBar << hatched << Probes{{38, 5, white}};
        // Text cells of 6 x 13: "45 %" is 24 wide and starts at (88, 2) in a 200 x 17 bar, its boxes on rows
        // 3 to 11.
        QTest::newRow("text centred") << bar << look(3, 45, 0, true)
                                      << Probes{{88, 3, darkText}, {110, 11, darkText}, {87, 3, flatFill}};
        // At 50 the fill ends at column 100, between the "0" (94 to 98) and the "%" (106 to 110).
        QTest::newRow("glass overdraws the text")
            << bar << look(9, 50, 0, true) << Probes{{94, 5, white}, {106, 5, darkText}};
    }
    void stylesPaintWhereExpected()
    {
        QFETCH(QSize, size);
        QFETCH(ProgressLook, look);
        QFETCH(Probes, probes);
        // Each probe is checked on a freshly painted surface, so no row sees pixels left by
        // another.
        comparePixels(paintBar(size.width(), size.height(), look), probes);
    }
};

QTEST_MAIN(TestProgressPainter)
#include "tst_progresspainter.moc"
