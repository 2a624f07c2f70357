// Tests of the progress bar: its value and the arithmetic of its percentage and colours, the gallery of its
// styles, orientations and percentage text, drawn on a surface without a widget, the bars the gallery leaves
// out, its property bag and what screen readers see.
#include "common/pixels.h"
#include "controls/common/propertybag.h"
#include "controls/common/textengine.h"
#include "controls/progressbar/progressmath.h"
#include "controls/progressbar/progresspainter.h"
#include "controls/progressbar/styledprogressbar.h"
#include "platform/appcontext.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using ProgressMath::ValueError;

namespace {

constexpr quint32 green = 0x00FF00, white = 0xFFFFFF;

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

// Every style (rows), horizontal in 121 x 20 and vertical in 31 x 62, each at 0, 50 and 100 % without and
// with the text (columns); style 7 hatches a diagonal cross, style 8 tiles tile(). The sizes put halves where
// the fills, the glass's middle and the text's place round to the even neighbour.
QImage gallery(AppContext &app)
{
    const QSize sizes[] = {{121, 20}, {31, 62}};
    const int gap = 6, rowHeight = sizes[1].height() + gap;
    QImage gallery(gap + 6 * (sizes[0].width() + sizes[1].width() + 2 * gap), gap + 10 * rowHeight,
                   QImage::Format_RGB32);
    gallery.fill(qRgb(128, 128, 128));
    QPainter painter(&gallery);
    for (int style = 0; style <= 9; ++style) {
        int x = gap;
        for (int orientation : {0, 1})
            for (int percentage : {0, 50, 100})
                for (bool showText : {false, true}) {
                    ProgressLook l = look(style, percentage, orientation, showText);
                    l.app = &app;
                    l.brushStyle = 5;
                    l.image = tile();
                    const QSize size = sizes[orientation];
                    painter.drawImage(x, gap + style * rowHeight,
                                      paintBar(size.width(), size.height(), l).image());
                    x += size.width() + gap;
                }
    }
    return gallery;
}

} // namespace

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

    // The gallery matches the reviewed picture, drawn with fixed metrics in the edge colours set here.
    void galleryOfEveryStyleOrientationAndPercentage()
    {
        SysColors::set(app_, SysColors::ButtonShadow, 0x99A8AC);
        SysColors::set(app_, SysColors::ButtonHighlight, white);
        SysColors::set(app_, SysColors::Light3D, 0xE2EFF1);
        SysColors::set(app_, SysColors::DarkShadow3D, 0x646F71);
        compareWithReference(gallery(app_), "controls/progressbar/progress-styles.png");
    }

    // What the gallery does not draw: a negative percentage leaves the bar empty; at 98 the band, full
    // already, is pulled back 4 pixels from the frame (at 100 the frame hides where it ends); at 27 of 52
    // pixels its edge falls on 16.5, rounds to even and snaps to 15; a pattern number beyond 16 bits ends
    // the redraw before the fill and the text.
    void barsTheGalleryLeavesOut()
    {
        comparePixels(paintBar(200, 17, look(3, -2147483600)), {{1, 1, white}});
        comparePixels(paintBar(200, 20, look(1, 98)), {{194, 9, green}, {195, 9, white}});
        comparePixels(paintBar(52, 20, look(1, 27)), {{14, 9, green}, {15, 9, white}});
        ProgressLook hatched = look(7, 100, 0, true);
        hatched.brushStyle = 40000;
        comparePixels(paintBar(101, 17, hatched), {{38, 5, white}});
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
        // The value as set, not the whole percent in units of a larger Max (360 for 331 of 6000).
        bar.setMax(6000);
        bar.setValue(331);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), 331);
    }
};

QTEST_MAIN(TestStyledProgressBar)
#include "tst_styledprogressbar.moc"
