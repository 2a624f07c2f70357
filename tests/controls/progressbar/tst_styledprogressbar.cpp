// Tests of the progress bar: its value and the arithmetic of its percentage and colours, the pixels of its
// styles and percentage text, drawn on a surface without a widget, its property bag and what screen readers
// see.
#include "common/pixels.h"
#include "controls/common/propertybag.h"
#include "controls/common/textengine.h"
#include "controls/progressbar/progressmath.h"
#include "controls/progressbar/progresspainter.h"
#include "controls/progressbar/styledprogressbar.h"
#include "platform/appcontext.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using ProgressMath::blendColors;
using ProgressMath::lightenColor;
using ProgressMath::ValueError;

namespace {

constexpr quint32 green = 0x00FF00, white = 0xFFFFFF, black = 0, silver = 0xC0C0C0, darkText = 0x000040;

GdiSurface paintBar(int width, int height, const ProgressLook &look)
{
    GdiSurface surface(width, height, 0x00123456);
    // Cells of 6 x 13 whose boxes cover columns 0 to 4 and rows 1 to 9 of the cell.
    surface.setTextEngine(std::make_shared<FixedTextEngine>(6, 13, 10));
    ProgressPainter::paint(surface, width, height, look);
    return surface;
}

QImage tile()
{
    QImage tile(3, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            tile.setPixel(x, y, qRgb(40 * x, 40 * y, 200));
    return tile;
}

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

Q_DECLARE_METATYPE(ProgressLook)

class TestStyledProgressBar : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the system colours the test sets
private slots:
    void init() { SysColors::reset(app_); }

    // Each value becomes a percentage half to even, and comes back from the percentage the redraw lowered to
    // 100.
    void valuesBecomePercentagesHalfToEven()
    {
        const struct
        {
            int value, max, min, percentage, back;
        } rows[] = {
            {1, 8, 0, 12, 1},       // tie down
            {3, 8, 0, 38, 3},       // tie up
            {15, 10, 0, 150, 10},   // above max
            {50, 100, 10, 60, 6},   // min adds, then divides
            {70, 100, -10, 60, 60}, // a negative min does not divide
        };
        for (const auto &[value, max, min, percentage, back] : rows) {
            QCOMPARE(ProgressMath::percentageForValue(value, max, min), std::optional(percentage));
            QCOMPARE(*ProgressMath::valueForPercentage(ProgressMath::clampedPercentage(percentage), max, min),
                     back);
        }
    }

    void mixesColours()
    {
        // (255 - 150) * 0x80 / 255 = 52.7, truncated before 150 is added.
        QCOMPARE(ProgressMath::lightenColor(0x00000080, 150), 0x009696CAu);
        // 200 / 255 of 0xFF is 200.0; 100 / 255 of 0x80 is 50.196.
        QCOMPARE(ProgressMath::blendColors(&app_, 0x008000FF, 0, 200), 0x006400C8u);
        SysColors::set(app_, SysColors::ButtonFace, 0x00102030);
        QCOMPARE(ProgressMath::blendColors(&app_, 0x8000000F, 0x00FFFFFF, 255), 0x00102030u);
    }

    void stylesPaintWhereExpected_data()
    {
        const quint32 shadow = SysColors::get(&app_, SysColors::ButtonShadow);
        const quint32 light = SysColors::get(&app_, SysColors::ButtonHighlight);
        const quint32 dark = SysColors::get(&app_, SysColors::DarkShadow3D);
        QTest::addColumn<QSize>("size");
        const QSize bar(200, 17), tall(200, 20), percentBar(101, 17);
        QTest::addColumn<ProgressLook>("look");
        QTest::addColumn<Probes>("probes");
        const auto L = [](int amount) { return lightenColor(green, amount); };
        const quint32 glassThirdRow =
            GdiSurface::gradientColor(L(150), blendColors(&app_, green, black, 180), 7, 1);
        const quint32 strongEnd = lightenColor(blendColors(&app_, green, black, 100), 10);
        const quint32 strongFrame = blendColors(&app_, green, black, 200);
        const quint32 flatFrame = L(100), flatFill = L(180);
        QTest::newRow("flat half") << bar << look(3, 50)
                                   << Probes{{0, 0, flatFrame}, {99, 15, flatFill}, {100, 1, white}};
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
        QTest::newRow("chunks up to 49")
            << tall << look(0, 49) << Probes{{9, 9, green},  {10, 9, white}, {11, 9, white},
                                             {12, 9, green}, {97, 9, green}, {98, 9, white}};
        QTest::newRow("band at 98 pulled back")
            << tall << look(1, 98) << Probes{{194, 9, green}, {195, 9, white}};
        QTest::newRow("marquee at 50")
            << tall << look(2, 50)
            << Probes{{79, 9, white}, {80, 9, L(220)}, {113, 9, L(120)}, {114, 9, white}};
        // 60 / 101 x 101 gives 60 where a division by 100 would give 61; the pattern lies on the surface's
        // grid.
        ProgressLook tiled = look(8, 60);
        tiled.image = tile();
        QTest::newRow("picture tiles")
            << percentBar << tiled << Probes{{61, 5, Bgr::fromQRgb(tile().pixel(1, 2))}, {62, 5, white}};
        // A pattern number beyond 16 bits ends the redraw before the text.
        ProgressLook hatched = look(7, 100, 0, true);
        hatched.brushStyle = 40000;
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
        comparePixels(paintBar(size.width(), size.height(), look), probes);
    }

    // A value the arithmetic refuses changes nothing, and its error comes back to the caller.
    void aRefusedValueChangesNothing()
    {
        StyledProgressBar bar;
        bar.resize(200, 17);
        bar.setMax(10);
        QCOMPARE(bar.setValue(5), ValueError::None);
        const QImage before = bar.backBuffer().surface().image();
        const struct
        {
            qint32 max, min, value;
            ValueError error;
        } rows[] = {
            {0, 0, 3, ValueError::DivisionByZero},    // over Max 0
            {0, 0, 0, ValueError::Overflow},          // 0 over Max 0
            {1, 0, 21474837, ValueError::Overflow},   // times 100 leaves 32 bits
            {1, 0, -21474837, ValueError::Overflow},  // below, too
            {1, 2147483600, 1, ValueError::Overflow}, // the percentage leaves 32 bits
        };
        for (const auto &[max, min, value, error] : rows) {
            // Max and Min take effect with the next value.
            bar.setMax(max);
            bar.setMin(min);
            QCOMPARE(bar.setValue(value), error);
            QCOMPARE(bar.percentage(), 50);
            QCOMPARE(bar.backBuffer().surface().image(), before);
        }
    }

    // The setters of what a designer stores report it; Value and Color, set as the bar runs, do not.
    void settersReportWhatADesignerStores()
    {
        StyledProgressBar bar;
        QSignalSpy reports(&bar, &StyledProgressBar::propertyChanged);
        bar.setValue(20);
        bar.setColor(0xFF00);
        bar.setMax(50);
        bar.setMin(0);
        bar.setScrolling(3);
        bar.setOrientation(1);
        bar.setShowText(true);
        bar.setBrushStyle(2);
        bar.setImage(QImage());
        QStringList names;
        for (const QList<QVariant> &report : reports)
            names << report.first().toString();
        QCOMPARE(names, QString("Max Min Scrolling Orientation ShowText BrushStyle Image").split(' '));
    }

    void propertyBagRoundTrip()
    {
        SysColors::set(app_, SysColors::Highlight, 0x00332211);
        StyledProgressBar bar;
        app_.adopt(&bar);
        bar.readProperties(PropertyBag());
        QCOMPARE(std::pair(bar.color(), bar.brushStyle()), std::pair(0x00332211u, 4));

        // Reading a bag and writing it again gives the same bag: defaults are left out, the order kept.
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(Qt::red);
        const PropertyBag everyProperty{{"Font", QFont("DejaVu Serif", 13)},
                                        {"BrushStyle", 2},
                                        {"Color", 0x00123456u},
                                        {"Image", tile},
                                        {"Orientation", 1},
                                        {"Scrolling", 9},
                                        {"ShowText", true},
                                        {"Value", 45}};
        const PropertyBag host{
            {"Font", QFont("MS Sans Serif", 8)}, {"BrushStyle", 0}, {"Color", 0xFFFFFFu}, {"Scrolling", 3}};
        for (const PropertyBag &bag : {everyProperty, host}) {
            StyledProgressBar loaded;
            loaded.readProperties(bag);
            PropertyBag again;
            loaded.writeProperties(again);
            QCOMPARE(again.keys(), bag.keys());
            for (const QString &key : bag.keys())
                QVERIFY2(again.readProperty(key) == bag.readProperty(key), qPrintable(key));
            QCOMPARE(loaded.percentage(), bag.readProperty("Value", 0).toInt());
        }

        // The bag keeps the percentage, which comes back as a value: with Max 200 the bar halves at each
        // load.
        bar.setMax(200);
        bar.setValue(100);
        PropertyBag bag;
        bar.writeProperties(bag);
        StyledProgressBar loaded;
        loaded.readProperties(bag);
        QCOMPARE(loaded.percentage(), 25);
    }

    void screenReadersSeeAProgressBarWithItsValue()
    {
        StyledProgressBar bar;
        bar.setMax(8);
        bar.setValue(3);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&bar);
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("38 %"));
    }
};

QTEST_MAIN(TestStyledProgressBar)
#include "tst_styledprogressbar.moc"
