// Tests of the colour-scheme button's arithmetic: its window regions, access keys and caption and picture
// layout, and the colours each scheme derives.
#include "controls/schemebutton/schemecolors.h"
#include "controls/schemebutton/schemelayout.h"
#include "platform/syscolors.h"

#include <QTest>

using namespace SchemeColors;
using namespace SchemeLayout;

// Both types are registered so they can serve as data columns.
Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(Palette)

namespace {

// A caption measure of fixed width and height, as a one-line caption measures.
MeasureText fixedText(int width, int height)
{
    // The caption's text is ignored: the box keeps its top-left corner and takes the fixed size.
    return [width, height](const GdiRect &box) {
        return GdiRect{box.left, box.top, box.left + width, box.top + height};
    };
}

} // namespace

class TestSchemeArithmetic : public QObject
{
    Q_OBJECT
private slots:
    // Each row starts from the default system colours before the test sets its own.
    void init() { SysColors::reset(); }

    void shiftsChannelsAndClamps()
    {
        // -31 halved is -15.5, truncated toward zero to -15; 0x80 - 15 = 0x71 in every channel.
        QCOMPARE(shiftColor(0x808080, -31, false, true), 0x717171u); // soft: half, truncated toward zero
        // 0x90 - 64 would be 0x50; the expected 0x60 shows this channel does not take a plain
        // subtraction.
        QCOMPARE(shiftColor(0x900000, -64, true, false), 0x600000u); // blue moves in proportion to itself
        // 0x10 + 0x20 = 0x30 and 0x80 + 0x20 = 0xA0, but 0xF0 + 0x20 = 0x110 clamps to 0xFF
        // without touching its neighbours.
        QCOMPARE(shiftColor(0x10F080, 32, false, false), 0x30FFA0u); // channels clamp apart
    }

    // Palettes in the order face, light, highlight, shadow, dark shadow, text, hover text, hover face, mask,
    // base, selection, light selection.
    void schemesDeriveTheirColours_data()
    {
        QTest::addColumn<Inputs>("in");
        QTest::addColumn<Palette>("expected");
        QTest::newRow("fixed greys ignore the system")
            << Inputs{.scheme = FixedGreys}
            << Palette{0xC0C0C0, 0xDFDFDF, 0xFFFFFF, 0x808080, 0x000000, 0x000000,
                       0x000000, 0xC0C0C0, 0xC0C0C0, 0xF0F0F0, 0x800000, 0xD1ADAD};
        // The hover text names the system's highlight colour.
        const Inputs custom{.scheme = Custom,
                            .backColor = 0xC0C0C0,
                            .backOver = 0x00FFFF,
                            .foreColor = 0x0000FF,
                            .foreOver = 0x8000000D};
        // Face and hover face are taken straight from backColor and backOver, and text from
        // foreColor; hover text is the Highlight colour the test function sets.
        QTest::newRow("custom derives from the face")
            << custom << Palette{0xC0C0C0, 0xDFDFDF, 0xEFEFEF, 0x808080, 0x000000, 0x0000FF,
                                 0x600000, 0x00FFFF, 0xC0C0C0, 0xF0F0F0, 0x404040, 0xC0C0C0};
        // System colours do not soften; only the base shift does.
        const Palette system{0x102030, 0x020202, 0x030303, 0x010101, 0x040404, 0x405060,
                             0x405060, 0x102030, 0x405060, 0x283848, 0x600000, 0xCDB0B0};
        // Face and text come from ButtonFace and ButtonText as set in the test, and the base is
        // the face plus 0x18 per channel: 0x10, 0x20, 0x30 become 0x28, 0x38, 0x48.
        QTest::newRow("system") << Inputs{.scheme = System, .softBevel = true, .maskColor = 0x80000012}
                                << system;
        // A scheme number outside the known ones falls back to the system palette.
        QTest::newRow("unknown scheme 7 is the system's")
            << Inputs{.scheme = 7, .softBevel = true, .maskColor = 0x80000012} << system;
    }
    void schemesDeriveTheirColours()
    {
        QFETCH(Inputs, in);
        QFETCH(Palette, expected);
        // Each system colour gets its own value, so every slot of the palette shows which entry it
        // came from.
        SysColors::set(SysColors::ButtonFace, 0x102030);
        SysColors::set(SysColors::ButtonText, 0x405060);
        SysColors::set(SysColors::Highlight, 0x600000);
        SysColors::set(SysColors::ButtonShadow, 0x010101);
        SysColors::set(SysColors::Light3D, 0x020202);
        SysColors::set(SysColors::ButtonHighlight, 0x030303);
        SysColors::set(SysColors::DarkShadow3D, 0x040404);
        QVERIFY(compute(in) == expected);
        // A face taken from the system's table is read there at each call.
        SysColors::set(SysColors::ButtonFace, 0x000000);
        // The booleans agree both ways: rows whose face came from ButtonFace must now read 0, and
        // rows with a fixed face must not change.
        QCOMPARE(compute(in).face == 0x000000, expected.face == 0x102030);
    }

    void baseIsBlueProportionalOnlyForTheGradientType()
    {
        Inputs in{.scheme = Custom, .backColor = 0x3060C0, .backOver = 0x3060C0};
        // For type 0 each channel of 0x3060C0 gains 0x30, giving 0x6090F0.
        QCOMPARE(compute(in).base, 0x6090F0u);
        in.buttonType = 3;
        // For type 3 the 0x30 channel gains only 0x0C, while 0x60 and 0xC0 still gain 0x30, giving
        // 0x3C90F0.
        QCOMPARE(compute(in).base, 0x3C90F0u);
    }

    void cutsCornersByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<QPoint>>("missing");
        const int w = 20, h = 10;
        // Type 1 drops one pixel per corner; type 3 drops the corner pixel and its two edge
        // neighbours, three per corner.
        QTest::newRow("1") << 1 << QList<QPoint>{{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        QTest::newRow("3") << 3 << QList<QPoint>{{0, 0},     {1, 0},         {0, 1},         {w - 1, 0},
                                                 {w - 2, 0}, {w - 1, 1},     {0, h - 1},     {1, h - 1},
                                                 {0, h - 2}, {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}};
    }
    void cutsCornersByType()
    {
        QFETCH(int, type);
        QFETCH(QList<QPoint>, missing);
        // Every pixel of the 20 x 10 button is checked: it must be in the region exactly when it
        // is not in the missing list.
        const QRegion r = region(type, 20, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                QVERIFY2(r.contains(QPoint(x, y)) != missing.contains(QPoint(x, y)),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
    }

    void findsTheAccessKeyAfterLiteralAmpersands()
    {
        // "&&" is a literal ampersand and is skipped; the key follows the single "&" and comes
        // back lower-cased.
        QCOMPARE(accessKey("Save && &Exit"), QChar('e'));
        // The first two ampersands pair off as a literal one, so the third marks X.
        QCOMPARE(accessKey("&&&X"), QChar('x'));
    }

    void centresTheCaptionBesideThePicture_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<GdiRect>("captionEdges");
        QTest::addColumn<QPoint>("picture");
        // 100 x 30 button, 16 x 16 picture, caption measured 30 x 13.
        QTest::newRow("right") << 1 << "Save" << GdiRect{25, 9, 55, 22} << QPoint(59, 7);
        // Stacked, caption 13, gap 2 and picture 16 make 31, more than the 30-pixel height, so the
        // caption starts at -1; horizontally, (100 - 30) / 2 = 35 and (100 - 16) / 2 = 42.
        QTest::newRow("bottom") << 3 << "Save" << GdiRect{35, -1, 65, 12} << QPoint(42, 14);
        // A caption of spaces counts as blank, so the picture alone is centred at (100 - 16) / 2 =
        // 42.
        QTest::newRow("left, blank caption centres the picture")
            << 0 << "   " << GdiRect{43, 9, 73, 22} << QPoint(42, 7);
    }
    void centresTheCaptionBesideThePicture()
    {
        QFETCH(int, position);
        QFETCH(QString, caption);
        QFETCH(GdiRect, captionEdges);
        QFETCH(QPoint, picture);
        LayoutInputs in{100, 30, position, 16, 16, true, caption};
        const Layout l = calcTextRect(in, {}, fixedText(30, 13));
        QCOMPARE(l.caption, captionEdges);
        // The pressed caption is the same box moved one pixel right and one down.
        QCOMPARE(l.pressedCaption, moved(captionEdges, 1, 1));
        QCOMPARE(QPoint(l.pictureLeft, l.pictureTop), picture);
    }
};

QTEST_MAIN(TestSchemeArithmetic)
#include "tst_schemearithmetic.moc"
