// Tests of the styled push button's classic and themed faces, icon and caption placement and window regions,
// on a surface without a widget.
#include "platform/bgr.h"
#include "controls/common/textengine.h"
#include "controls/styledbutton/styledbuttonpainter.h"
#include "controls/styledbutton/styledbuttonprimitives.h"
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

    // Faces of the classic styles, and where a 16-pixel icon lies (align -1: no icon).
    void classicFacesAndIcons_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<int>("iconAlign");
        QTest::addColumn<QList<QPoint>>("at");
        QTest::addColumn<quint32>("expected");
        const quint32 shadow = rgb(172, 168, 153);
        const quint32 red = rgb(255, 0, 0);
        QTest::newRow("style 0, default button outlined")
            << 0 << 1 << false << true << -1 << QList<QPoint>{{74, 22}} << 0u;
        QTest::newRow("style 0, focus without ShowFocus: no outline")
            << 0 << 1 << true << true << -1 << QList<QPoint>{{74, 22}}
            << SysColors::get(SysColors::DarkShadow3D);
        QTest::newRow("style 1, pressed sunken")
            << 1 << 3 << false << false << -1 << QList<QPoint>{{0, 0}} << shadow;
        QTest::newRow("style 3, shadow outline")
            << 3 << 1 << false << false << -1 << QList<QPoint>{{0, 0}} << shadow;
        QTest::newRow("style 3, hot face, halves to even")
            << 3 << 2 << false << false << -1 << QList<QPoint>{{30, 10}} << rgb(204, 200, 184);
        QTest::newRow("style 4, normal, blends truncate")
            << 4 << 1 << false << false << -1 << QList<QPoint>{{74, 22}} << rgb(238, 235, 220);
        QTest::newRow("style 4, hot fill")
            << 4 << 2 << false << false << -1 << QList<QPoint>{{30, 10}} << rgb(191, 208, 237);
        QTest::newRow("icon centred")
            << 5 << 1 << false << false << 0 << QList<QPoint>{{30, 4}, {45, 19}} << red;
        QTest::newRow("icon centred, pressed")
            << 5 << 3 << false << false << 0 << QList<QPoint>{{31, 5}, {46, 20}} << rgb(255, 0, 0);
        QTest::newRow("icon left, style margin 3")
            << 5 << 1 << false << false << 1 << QList<QPoint>{{3, 4}, {18, 19}} << red;
        QTest::newRow("icon raised on a hot style 4")
            << 4 << 2 << false << false << 0 << QList<QPoint>{{28, 2}, {43, 17}} << red;
    }
    void classicFacesAndIcons()
    {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(bool, focused);
        QFETCH(bool, isDefault);
        QFETCH(int, iconAlign);
        QFETCH(QList<QPoint>, at);
        QFETCH(quint32, expected);
        GdiSurface s(75, 23);
        StyledButtonFace face = shownFace(style);
        face.state = state;
        face.hasFocus = focused;
        face.displayAsDefault = isDefault;
        if (iconAlign >= 0) face.icon = solidIcon(qRgb(255, 0, 0));
        face.iconAlign = iconAlign;
        StyledButtonPainter::refresh(s, face);
        for (const QPoint &p : at)
            QCOMPARE(s.pixel(p.x(), p.y()), expected);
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
        QCOMPARE(s.pixel(0, 0), rgb(236, 233, 216)); // this pass draws no face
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
        QCOMPARE(s.pixel(30, 12), rgb(0x80, 0x80, 0x80));
        QCOMPARE(s.pixel(45, 12), rgb(0x94, 0x94, 0x94));
    }

    void captionLayout_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<GdiRect>("rect");
        QTest::addColumn<unsigned>("format");
        QTest::newRow("centre") << 0 << GdiRect{14, 4, 58, 18} << 0x15u;
        QTest::newRow("left") << 1 << GdiRect{3, 4, 47, 18} << 0x14u;
        QTest::newRow("right") << 2 << GdiRect{24, 4, 68, 18} << 0x16u;
        QTest::newRow("top") << 3 << GdiRect{14, 2, 58, 14} << 0x11u;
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
