// Tests of the styled push button's colour arithmetic, redraw, classic and themed faces, icon and caption
// placement and window regions, on a surface without a widget.
#include "controls/common/bgr.h"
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

    void colourArithmetic_data()
    {
        QTest::addColumn<quint32>("result");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("blend black by 32") << blendTowardWhite(0, 32) << rgb(32, 32, 32);
        QTest::newRow("blend truncates") << blendTowardWhite(rgb(200, 100, 0), 128) << rgb(227, 177, 128);
        QTest::newRow("blend to white") << blendTowardWhite(rgb(1, 2, 3), 255) << rgb(255, 255, 255);
        QTest::newRow("shift clamps up") << shiftColor(rgb(250, 5, 128), 10) << rgb(255, 15, 138);
        QTest::newRow("shift clamps down") << shiftColor(rgb(250, 5, 128), -10) << rgb(240, 0, 118);
        QTest::newRow("shift far down") << shiftColor(rgb(10, 20, 250), -128) << rgb(0, 0, 122);
        QTest::newRow("average rounds half to even")
            << averageColors(rgb(1, 2, 3), rgb(2, 3, 4)) << rgb(2, 2, 4);
    }
    void colourArithmetic()
    {
        QFETCH(quint32, result);
        QFETCH(quint32, expected);
        QCOMPARE(result, expected);
    }

    void greyIconKeepsThePureGreys_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("pure grey kept") << qRgb(0x80, 0x80, 0x80) << qRgb(0x80, 0x80, 0x80);
        QTest::newRow("other grey weighed 1.03") << qRgb(0x90, 0x90, 0x90) << qRgb(0x94, 0x94, 0x94);
        QTest::newRow("white kept") << qRgb(255, 255, 255) << qRgb(255, 255, 255);
        QTest::newRow("colour") << qRgb(100, 50, 200) << qRgb(84, 84, 84);
    }
    void greyIconKeepsThePureGreys()
    {
        QFETCH(QRgb, pixel);
        QFETCH(QRgb, expected);
        GdiSurface s(20, 20);
        QVERIFY(paintIconGrayscale(s, solidIcon(pixel), 2, 2, 0, 0));
        QCOMPARE(s.pixel(2, 2), Bgr::fromQRgb(expected));
        QCOMPARE(s.pixel(18, 18), 0xFFFFFFu);
        QVERIFY(!paintIconGrayscale(s, QImage(), 0, 0, 0, 0));
    }

    void refreshSettlesTheState_data()
    {
        QTest::addColumn<int>("buttonType");
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("settled");
        QTest::newRow("push button keeps its state") << 0 << true << true << 2;
        QTest::newRow("toggle switched on draws pressed") << 1 << true << true << 3;
        QTest::newRow("toggle switched off keeps its state") << 1 << false << true << 2;
        QTest::newRow("disabled toggle draws disabled") << 1 << true << false << 4;
    }
    void refreshSettlesTheState()
    {
        QFETCH(int, buttonType);
        QFETCH(bool, value);
        QFETCH(bool, enabled);
        QFETCH(int, settled);
        GdiSurface s(75, 23);
        StyledButtonFace face = shownFace(5);
        face.state = 2;
        face.buttonType = buttonType;
        face.value = value;
        face.enabled = enabled;
        StyledButtonPainter::refresh(s, face);
        QCOMPARE(face.state, settled);
    }

    void classicStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<quint32>("expected");
        const quint32 face = rgb(236, 233, 216);
        const quint32 shadow = rgb(172, 168, 153);
        QTest::newRow("style 0, default button outlined") << 0 << 1 << false << true << QPoint(74, 22) << 0u;
        QTest::newRow("style 0, focus without ShowFocus: no outline")
            << 0 << 1 << true << true << QPoint(74, 22) << SysColors::get(SysColors::DarkShadow3D);
        QTest::newRow("style 1, pressed sunken") << 1 << 3 << false << false << QPoint(0, 0) << shadow;
        QTest::newRow("style 3, shadow outline") << 3 << 1 << false << false << QPoint(0, 0) << shadow;
        QTest::newRow("style 3, face corner") << 3 << 1 << false << false << QPoint(74, 0) << face;
        QTest::newRow("style 3, hot face")
            << 3 << 2 << false << false << QPoint(30, 10) << averageColors(shadow, face);
        QTest::newRow("style 4, normal")
            << 4 << 1 << false << false << QPoint(74, 22) << blendTowardWhite(face, 32);
        QTest::newRow("style 4, hot frame")
            << 4 << 2 << false << false << QPoint(74, 22) << rgb(49, 106, 197);
        QTest::newRow("style 4, hot fill")
            << 4 << 2 << false << false << QPoint(30, 10) << blendTowardWhite(rgb(49, 106, 197), 176);
    }
    void classicStyles()
    {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(bool, focused);
        QFETCH(bool, isDefault);
        QFETCH(QPoint, at);
        QFETCH(quint32, expected);
        GdiSurface s(75, 23);
        StyledButtonFace face = shownFace(style);
        face.state = state;
        face.hasFocus = focused;
        face.displayAsDefault = isDefault;
        StyledButtonPainter::refresh(s, face);
        QCOMPARE(s.pixel(at.x(), at.y()), expected);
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

    void iconPlacement_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("state");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("centred") << 5 << 0 << 1 << QPoint(30, 4);
        QTest::newRow("centred, pressed") << 5 << 0 << 3 << QPoint(31, 5);
        QTest::newRow("left, style margin 3") << 5 << 1 << 1 << QPoint(3, 4);
        QTest::newRow("style 4 hot raises it") << 4 << 0 << 2 << QPoint(28, 2);
    }
    void iconPlacement()
    {
        QFETCH(int, style);
        QFETCH(int, align);
        QFETCH(int, state);
        QFETCH(QPoint, topLeft);
        GdiSurface s(75, 23);
        StyledButtonFace face = shownFace(style);
        face.icon = solidIcon(qRgb(255, 0, 0));
        face.iconAlign = align;
        face.state = state;
        StyledButtonPainter::refresh(s, face);
        QCOMPARE(s.pixel(topLeft.x(), topLeft.y()), rgb(255, 0, 0));
        QCOMPARE(s.pixel(topLeft.x() + 15, topLeft.y() + 15), rgb(255, 0, 0));
        QVERIFY(s.pixel(topLeft.x() - 1, topLeft.y() + 8) != rgb(255, 0, 0));
        QVERIFY(s.pixel(topLeft.x() + 8, topLeft.y() + 16) != rgb(255, 0, 0) || style == 4);
    }

    void maskColourMakesIconPixelsTransparent()
    {
        GdiSurface s(75, 23);
        StyledButtonFace face = shownFace(4);
        QImage icon = solidIcon(qRgb(255, 0, 255));
        icon.setPixel(8, 8, qRgb(0, 0, 255));
        face.icon = icon;
        face.iconAlign = 0;
        face.useMaskColor = true;
        face.maskColor = rgb(255, 0, 255);
        face.enabled = false;
        StyledButtonPainter::refresh(s, face);
        const quint32 backdrop = blendTowardWhite(rgb(236, 233, 216), 32);
        QCOMPARE(s.pixel(30, 4), backdrop);
        QCOMPARE(s.pixel(38, 12), rgb(28, 28, 28)); // greyed while disabled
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
        QTest::newRow("style 5 chamfer") << 5 << QList<QPoint>{{0, 0}, {74, 0}, {0, 22}, {74, 22}}
                                         << QList<QPoint>{{1, 0}, {0, 1}, {73, 22}, {74, 21}, {74, 1}};
        QTest::newRow("style 8 wide chamfer")
            << 8 << QList<QPoint>{{1, 0}, {0, 1}, {72, 0}, {74, 2}, {2, 22}, {0, 20}, {73, 22}}
            << QList<QPoint>{{2, 0}, {1, 1}, {71, 0}, {3, 22}, {0, 19}, {74, 3}, {72, 22}};
        QTest::newRow("style 0 rectangle")
            << 0 << QList<QPoint>{{75, 0}, {0, 23}} << QList<QPoint>{{0, 0}, {74, 0}, {0, 22}, {74, 22}};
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
