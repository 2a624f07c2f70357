// Tests of the colour-scheme button's drawing: the colours each scheme derives, its window regions, access
// keys and caption and picture layout, and its looks for every button type, their captions and pictures.
#include "common/pixels.h"
#include "controls/common/textengine.h"
#include "controls/schemebutton/schemelayout.h"
#include "controls/schemebutton/schemepainter.h"
#include "platform/appcontext.h"
#include "platform/syscolors.h"

#include <QPainter>
#include <QTest>
#include <array>
#include <functional>

using namespace SchemeColors;
using namespace SchemeLayout;
using namespace SchemePainter;

Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(Palette)

namespace {

// A caption measure of fixed width and height, as a one-line caption measures.
MeasureText fixedText(int width, int height)
{
    return [width, height](const GdiRect &box) {
        return GdiRect{box.left, box.top, box.left + width, box.top + height};
    };
}

constexpr int W = 40, H = 20;
constexpr quint32 Red = 0x0000FF, White = 0xFFFFFF;

// Fixed greys make every colour below follow from the face C0C0C0 alone; the base of types 3 and 4 is then
// F0F0F0. The fixed text engine draws each character as a box, so "OK" lies at x 14-18 and 20-24, y 5-13.
Look lookFor(int type, const QImage &picture = {})
{
    Look l;
    l.width = W;
    l.height = H;
    l.buttonType = type;
    l.colorScheme = SchemeColors::FixedGreys;
    l.caption = QStringLiteral("OK");
    l.pictureNormal = picture;
    l.pictureWidth = picture.width();
    l.pictureHeight = picture.height();
    l.colors = SchemeColors::compute({.scheme = l.colorScheme, .buttonType = type, .maskColor = White});
    return l;
}

// Lays out the caption and picture as the button does before drawing; returns what the screen shows.
GdiSurface draw(AppContext &app, Look l, int state)
{
    l.app = &app;
    l.layout = SchemeLayout::calcTextRect(l.layoutInputs(), {}, captionMeasure(l.app, l.font, l.caption));
    l.innerRect = SchemeLayout::innerRect(l.buttonType, l.width, l.height);
    GdiSurface s(l.width, l.height, 0x123456);
    const QImage shown = paint(s, l, state);
    if (l.ratio == 1) return s;
    GdiSurface screen(shown.width(), shown.height());
    screen.drawImage({0, 0, screen.width(), screen.height()}, shown);
    return screen;
}

// A size x size picture: its first redColumns columns red, the rest white (the mask colour).
QImage halfRed(int size = 8, int redColumns = 4)
{
    QImage p(size, size, QImage::Format_RGB32);
    p.fill(Qt::white);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < redColumns; ++x)
            p.setPixel(x, y, qRgb(255, 0, 0));
    return p;
}

// A look of the fixed greys by what the input shows.
enum Input { Plain = 0, Hovered = 1, Focused = 2, Default = 4, Off = 8 };
Look lookFor(int type, int input)
{
    Look l = lookFor(type);
    l.hovered = input & Hovered;
    l.focused = input & (Focused | Default);
    l.displayAsDefault = input & Default;
    l.enabled = !(input & Off);
    return l;
}

// Row 10 at x 0, 1, 2, 10, 37, 38 and 39: the left edges, the face and the right edges.
Probes across(const std::array<quint32, 7> &colours)
{
    static const int xs[] = {0, 1, 2, 10, 37, 38, 39};
    Probes p;
    for (int i = 0; i < 7; ++i)
        p.append({xs[i], 10, colours[i]});
    return p;
}

// The system's face, text, highlight, shadow, light, button highlight and dark shadow.
void setSystemColours(AppContext &app, const std::array<quint32, 7> &colours)
{
    static const SysColors::Index roles[] = {
        SysColors::ButtonFace, SysColors::ButtonText,      SysColors::Highlight,   SysColors::ButtonShadow,
        SysColors::Light3D,    SysColors::ButtonHighlight, SysColors::DarkShadow3D};
    for (int i = 0; i < 7; ++i)
        SysColors::set(app, roles[i], colours[i]);
}

// The caption "OK": a pixel of its box moved for the pressed look.
constexpr int PressedX = 19, PressedY = 14;

} // namespace

Q_DECLARE_METATYPE(Look)

class TestSchemePainter : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the system colours and text engine the test sets
private slots:
    void initTestCase() { app_.textEngine = std::make_shared<FixedTextEngine>(); }
    void cleanupTestCase() { app_.textEngine = nullptr; }
    void init() { SysColors::reset(app_); }

    void shiftsChannelsAndClamps()
    {
        QCOMPARE(shiftColor(0x808080, -31, false, true), 0x717171u); // soft: half, truncated toward zero
        QCOMPARE(shiftColor(0x900000, -64, true, false), 0x600000u); // blue moves in proportion to itself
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
        QTest::newRow("custom derives from the face")
            << custom << Palette{0xC0C0C0, 0xDFDFDF, 0xEFEFEF, 0x808080, 0x000000, 0x0000FF,
                                 0x600000, 0x00FFFF, 0xC0C0C0, 0xF0F0F0, 0x404040, 0xC0C0C0};
        // System colours do not soften; only the base shift does.
        const Palette system{0x102030, 0x020202, 0x030303, 0x010101, 0x040404, 0x405060,
                             0x405060, 0x102030, 0x405060, 0x283848, 0x600000, 0xCDB0B0};
        QTest::newRow("system") << Inputs{.scheme = System, .softBevel = true, .maskColor = 0x80000012}
                                << system;
        QTest::newRow("unknown scheme 7 is the system's")
            << Inputs{.scheme = 7, .softBevel = true, .maskColor = 0x80000012} << system;
    }
    void schemesDeriveTheirColours()
    {
        QFETCH(Inputs, in);
        in.app = &app_;
        QFETCH(Palette, expected);
        setSystemColours(app_, {0x102030, 0x405060, 0x600000, 0x010101, 0x020202, 0x030303, 0x040404});
        QVERIFY(compute(in) == expected);
        // A face taken from the system's table is read there at each call.
        SysColors::set(app_, SysColors::ButtonFace, 0x000000);
        QCOMPARE(compute(in).face == 0x000000, expected.face == 0x102030);
    }

    void cutsCornersByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<QPoint>>("missing");
        const int w = 20, h = 10;
        QTest::newRow("1") << 1 << QList<QPoint>{{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        QTest::newRow("3") << 3 << QList<QPoint>{{0, 0},     {1, 0},         {0, 1},         {w - 1, 0},
                                                 {w - 2, 0}, {w - 1, 1},     {0, h - 1},     {1, h - 1},
                                                 {0, h - 2}, {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}};
    }
    void cutsCornersByType()
    {
        QFETCH(int, type);
        QFETCH(QList<QPoint>, missing);
        const QRegion r = region(type, 20, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                QVERIFY2(r.contains(QPoint(x, y)) != missing.contains(QPoint(x, y)),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
    }

    void findsTheAccessKeyAfterLiteralAmpersands()
    {
        QCOMPARE(accessKey("Save && &Exit"), QChar('e'));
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
        QTest::newRow("bottom") << 3 << "Save" << GdiRect{35, -1, 65, 12} << QPoint(42, 14);
        QTest::newRow("left, blank caption centres the picture")
            << 0 << "   " << GdiRect{43, 9, 73, 22} << QPoint(42, 7);
    }
    void centresTheCaptionBesideThePicture()
    {
        QFETCH(int, position);
        QFETCH(QString, caption);
        QFETCH(GdiRect, captionEdges);
        LayoutInputs in{100, 30, position, 16, 16, true, caption};
        const Layout l = calcTextRect(in, {}, fixedText(30, 13));
        QCOMPARE(l.caption, captionEdges);
        QCOMPARE(l.pressedCaption, moved(captionEdges, 1, 1));
        QTEST(QPoint(l.pictureLeft, l.pictureTop), "picture");
    }

    void drawsTheLooks_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<int>("state");
        QTest::addColumn<Probes>("pixels");
        const auto row = [](const char *name, const Look &l, int state) -> QTestData & {
            return QTest::newRow(name) << l << state;
        };
        const auto with = [](Look l, const std::function<void(Look &)> &change) {
            change(l);
            return l;
        };

        // Gradient rows shift the base by round(-1.25 * row); blue moves in proportion to itself.
        row("3 normal", lookFor(3), 0)
            << Probes{{0, 5, 0x733C00}, {10, 10, 0xE1E4E4}, {10, 2, 0xFCFAFA}, {15, 8, 0}};
        row("3 hovered wins over focused", lookFor(3, Hovered | Focused), 0) << Probes{{10, 2, 0x8CDBFF}};
        // Pressed: the gradient reversed from SP(base, -32), the caption one pixel right and down.
        row("3 pressed", lookFor(3), 2) << Probes{{10, 10, 0xBCC4C4}, {19, 14, 0}, {14, 5, 0xB5BDBD}};
        row("3 disabled, also when pressed", lookFor(3, Off), 2)
            << Probes{{10, 10, 0xD2D8D8}, {15, 8, 0x6E8888}};
        // A dark system palette's light caption turns black on the light face type 4 paints.
        const Look darkSystem = [this] {
            SysColors::set(app_, SysColors::ButtonText, White);
            SysColors::set(app_, SysColors::ButtonFace, 0x353535);
            SysColors::set(app_, SysColors::Light3D, 0xDCDCDC);
            Look l = lookFor(4);
            l.colorScheme = SchemeColors::System;
            l.colors = SchemeColors::compute(
                {.app = &app_, .scheme = l.colorScheme, .buttonType = 4, .maskColor = White});
            SysColors::reset(app_);
            return l;
        }();
        row("4 normal, light caption of a dark palette", darkSystem, 0)
            << Probes{{10, 10, 0xDCDCDC}, {15, 8, 0}};
        // With an 8-pixel picture left of "OK" the picture stands at (6, 6), its mask colour left out.
        const Look pictured = lookFor(3, halfRed());
        row("masked", pictured, 0) << Probes{{6, 6, Red}, {10, 10, 0xE1E4E4}};
        // On a screen of twice the pixels the face is enlarged and the picture drawn from its sharp copy, red
        // in 7 of its 16 columns: its edge falls between device columns 18 and 19, inside an enlarged pixel.
        const auto sharp = [](Look &l) {
            l.ratio = 2;
            l.sharpPictureNormal = halfRed(16, 7);
            l.sharpPictureNormal.setDevicePixelRatio(2);
        };
        row("masked, sharp at twice the pixels", with(pictured, sharp), 0) << Probes{
            {12, 12, Red}, {18, 12, Red}, {19, 12, 0xE6E8E8}, {20, 20, 0xE1E4E4}, {21, 21, 0xE1E4E4}};
        // So is the caption: the first letter's box of 5 columns (14 to 18) is 11 device columns wide,
        // not 10.
        row("4 normal, caption sharp at twice the pixels", with(lookFor(4), [](Look &l) { l.ratio = 2; }), 0)
            << Probes{{28, 12, 0}, {38, 12, 0}, {39, 12, 0xDFDFDF}};
        // So is the disabled look's engraved caption: the shadow box as wide, its highlight copy two device
        // pixels right and down.
        row("4 disabled, caption sharp at twice the pixels",
            with(lookFor(4, Off), [](Look &l) { l.ratio = 2; }), 0)
            << Probes{{38, 12, 0x808080}, {39, 12, White}, {40, 28, White}};
        row("4 disabled embossed", with(lookFor(4, halfRed()), [](Look &l) { l.enabled = false; }), 0)
            << Probes{{6, 6, 0x808080}, {10, 7, 0xFFFFFF}, {11, 7, 0xDFDFDF}};
        // Types 9 and 14 in fixed greys: highlight FFFFFF, selection 800000.
        const quint32 HL = 0xFFFFFF, SEL = 0x800000;
        row("9 pressed while hovered blends the selection halfway to white", lookFor(9, Hovered), 2)
            << across({SEL, 0xBF8080, 0xBF8080, 0xBF8080, 0xBF8080, 0xBF8080, SEL});
        // Type 14 darkens the highlight by round(-2.9 i) in double precision: row 5 falls on -15, not -14.
        row("14 normal", lookFor(14, Focused), 0) << Probes{{10, 5, 0xF0F0F0}, {10, 2, HL}, {6, 6, 0x111111}};
        row("14 pressed", lookFor(14, Focused), 2)
            << Probes{{PressedX, PressedY, 0x4E4E4E}, {6, 6, 0x484848}};
    }
    void drawsTheLooks()
    {
        QFETCH(Look, look);
        QFETCH(int, state);
        QFETCH(Probes, pixels);
        comparePixels(draw(app_, look, state), pixels);
    }

    // The gallery of every type in every look, one picture per scheme, matches the reviewed pictures, drawn
    // with fixed metrics so that only the faces count; the same in the real font goes to the build folder
    // for a person to look at. Each pass covers the whole button.
    void galleryOfEveryTypeLookAndScheme()
    {
        setSystemColours(app_, {0xD8E9EC, 0, 0xC56A31, 0x99A8AC, 0xE2EFF1, 0xFFFFFF, 0x646F71});
        for (int scheme = 1; scheme <= 4; ++scheme) {
            const QString name = QString("scheme%1.png").arg(scheme);
            compareWithReference(gallery(scheme), "controls/schemebutton/" + name);
            app_.textEngine = nullptr;
            const QImage inAFont = gallery(scheme);
            QVERIFY(inAFont.scaled(inAFont.size() * 2)
                        .save(QStringLiteral(GLOSSMARK_BINARY_DIR "/in-a-font-") + name));
            app_.textEngine = std::make_shared<FixedTextEngine>();
        }
    }

private:
    // Every type (rows) in every look (columns: normal, hovered, focused, default, pressed, disabled) over
    // a patterned parent.
    QImage gallery(int scheme)
    {
        QImage icon(16, 16, QImage::Format_ARGB32), parent(90, 30, QImage::Format_RGB32);
        icon.fill(Qt::transparent);
        QPainter(&icon).fillRect(2, 2, 12, 12, QColor(40, 140, 40));
        parent.fill(qRgb(250, 220, 120));
        QPainter(&parent).fillRect(parent.rect(), QBrush(QColor(120, 180, 250), Qt::BDiagPattern));
        const int inputs[] = {Plain, Hovered, Focused, Default, Plain, Off};
        SchemeColors::Inputs in{.app = &app_, .scheme = scheme, .backColor = 0x8F5A2A, .foreColor = 0xFFFFFF};
        in.backOver = 0xB07840, in.foreOver = 0x80FFFF, in.parentBack = 0xD8E8F0, in.parentText = 0x202060;
        QImage sheet(6 * 94 + 4, 14 * 34 + 4, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter out(&sheet);
        for (int type = 1; type <= 14; ++type) {
            for (int column = 0; column < 6; ++column) {
                Look l = lookFor(type, inputs[column]);
                l.width = 90, l.height = 30, l.colorScheme = scheme, l.caption = QStringLiteral("&Save");
                l.pictureNormal = icon, l.pictureWidth = l.pictureHeight = 16, l.background = parent;
                in.buttonType = type;
                l.colors = SchemeColors::compute(in);
                const GdiSurface s = draw(app_, l, column == 4 ? 2 : 0);
                if (inked(s, 0x123456).size() != l.width * l.height) return {};
                out.drawImage(4 + column * 94, 4 + (type - 1) * 34, s.image());
            }
        }
        out.end();
        return sheet;
    }
};

QTEST_MAIN(TestSchemePainter)
#include "tst_schemepainter.moc"
