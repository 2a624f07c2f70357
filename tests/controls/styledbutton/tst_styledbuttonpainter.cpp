// Tests of the styled push button's themed face, icon and caption placement and window regions, on a surface
// without a widget.
#include "common/pixels.h"
#include "controls/common/textengine.h"
#include "controls/styledbutton/styledbuttonpainter.h"
#include "controls/styledbutton/styledbuttonprimitives.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"
#include "platform/visualstyles.h"

#include <QTest>

using Bgr::rgb;
using namespace StyledButtonPrimitives;

namespace {

StyledButtonFace shownFace(int style)
{
    StyledButtonFace face;
    face.shown = true;
    face.style = style;
    face.caption = "";
    return face;
}

QImage solidIcon(QRgb colour)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(colour);
    return icon;
}

} // namespace

class TestStyledButtonPainter : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        SysColors::set(SysColors::ButtonFace, rgb(236, 233, 216));
        SysColors::set(SysColors::ButtonShadow, rgb(172, 168, 153));
        SysColors::set(SysColors::Window, rgb(255, 255, 255));
        SysColors::set(SysColors::Highlight, rgb(49, 106, 197));
        SysColors::set(SysColors::ButtonText, rgb(0, 0, 0));
        SysColors::set(SysColors::GrayText, rgb(172, 168, 153));
        VisualStyles::setAvailable(true);
    }

    // Where a 16-pixel icon lies: its first and last pixel.
    void iconPlacement_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("iconAlign");
        QTest::addColumn<QPoint>("first");
        QTest::newRow("centred") << 5 << 1 << 0 << QPoint(30, 4);
        QTest::newRow("raised on a hot style 4") << 4 << 2 << 0 << QPoint(28, 2);
    }
    void iconPlacement()
    {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(int, iconAlign);
        QFETCH(QPoint, first);
        GdiSurface s(75, 23);
        StyledButtonFace face = shownFace(style);
        face.state = state;
        face.icon = solidIcon(qRgb(255, 0, 0));
        face.iconAlign = iconAlign;
        StyledButtonPainter::refresh(s, face);
        comparePixels(
            s, {{first.x(), first.y(), rgb(255, 0, 0)}, {first.x() + 15, first.y() + 15, rgb(255, 0, 0)}});
    }

    void themedStyleFallsBackWithoutVisualStyles()
    {
        GdiSurface s(75, 23);
        StyledButtonFace face = shownFace(6);
        face.nonThemeStyle = 3;
        face.roundedBordersByTheme = true;
        QVERIFY(StyledButtonPainter::refresh(s, face).has_value());
        QCOMPARE(face.style, 6);
        face.roundedBordersByTheme = false;
        QVERIFY(!StyledButtonPainter::refresh(s, face).has_value());

        VisualStyles::setAvailable(false);
        QVERIFY(!StyledButtonPainter::refresh(s, face).has_value());
        QCOMPARE(face.style, 3);
        StyledButtonPainter::refresh(s, face);
        QCOMPARE(s.pixel(0, 0), rgb(172, 168, 153));
    }

    // A disabled button greys its icon: through the mask colour by the surface's rule, else keeping the pure
    // greys and weighing red by 0.33.
    void disabledIconIsGreyedAroundTheMaskColour()
    {
        GdiSurface s(75, 23);
        StyledButtonFace face = shownFace(4);
        QImage icon = solidIcon(qRgb(255, 0, 255));
        icon.setPixel(8, 8, qRgb(0, 0, 255));
        icon.setPixel(0, 8, qRgb(0x80, 0x80, 0x80));
        icon.setPixel(15, 8, qRgb(0x90, 0x90, 0x90));
        face.icon = icon;
        face.iconAlign = 0;
        face.useMaskColor = true;
        face.maskColor = rgb(255, 0, 255);
        face.enabled = false;
        StyledButtonPainter::refresh(s, face);
        QCOMPARE(s.pixel(30, 4), rgb(238, 235, 220));
        QCOMPARE(s.pixel(38, 12), rgb(28, 28, 28));
        face.useMaskColor = false;
        StyledButtonPainter::refresh(s, face);
        QCOMPARE(s.pixel(30, 4), rgb(112, 112, 112));
        QCOMPARE(s.pixel(45, 12), rgb(0x94, 0x94, 0x94));
    }

    void captionLayout_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<GdiRect>("rect");
        QTest::addColumn<unsigned>("format");
        QTest::newRow("centre") << 0 << GdiRect{14, 4, 58, 18} << 0x15u;
        QTest::newRow("bottom") << 4 << GdiRect{14, 8, 58, 22} << 0x19u;
        QTest::newRow("other keeps the format") << 9 << GdiRect{4, 4, 71, 19} << 0x42u;
    }
    void captionLayout()
    {
        QFETCH(int, align);
        QFETCH(GdiRect, rect);
        QFETCH(unsigned, format);
        // Ten cells of 4 x 13: the caption measures 40 x 13, so R = 44 and B = 17.
        GdiSurface s(75, 23);
        s.setTextEngine(std::make_shared<FixedTextEngine>(4, 13, 10));
        StyledButtonFace face;
        face.caption = "&Abcdefghij";
        face.captionAlign = align;
        face.styleMargin = 3;
        face.captionFormat = 0x42;
        StyledButtonPainter::layoutCaption(s, face, 75, 23);
        QCOMPARE(face.captionRect, rect);
        QCOMPARE(face.captionFormat, format);
    }

    void windowRegions_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<QPoint>>("cut");
        QTest::addColumn<QList<QPoint>>("kept");
        QTest::newRow("style 8 wide chamfer")
            << 8 << QList<QPoint>{{1, 0}, {0, 1}, {74, 2}, {0, 20}, {40, 23}}
            << QList<QPoint>{{2, 0}, {1, 1}, {74, 3}};
        QTest::newRow("style 10 round") << 10 << QList<QPoint>{{0, 0}, {1, 1}, {75, 23}, {0, 23}}
                                        << QList<QPoint>{{9, 0}, {0, 9}, {75, 11}, {40, 23}, {37, 11}};
    }
    void windowRegions()
    {
        QFETCH(int, style);
        QFETCH(QList<QPoint>, cut);
        QFETCH(QList<QPoint>, kept);
        const QRegion region = StyledButtonPainter::windowRegion(style, 75, 23);
        for (const QPoint &p : cut)
            QVERIFY2(!region.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        for (const QPoint &p : kept)
            QVERIFY2(region.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    }
};

QTEST_MAIN(TestStyledButtonPainter)
#include "tst_styledbuttonpainter.moc"
