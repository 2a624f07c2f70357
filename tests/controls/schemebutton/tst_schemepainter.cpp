// Pixel tests of the colour-scheme button's looks for button types 3 and 4, their captions and pictures.
#include "common/pixels.h"
#include "controls/common/textengine.h"
#include "controls/schemebutton/schemepainter.h"

#include <QDir>
#include <QPainter>
#include <QTest>
#include <array>
#include <functional>

using namespace SchemePainter;

namespace {

constexpr int W = 40, H = 20;
constexpr quint32 Red = 0x0000FF, White = 0xFFFFFF;

// Fixed greys make every colour below follow from the face C0C0C0 alone; the base of types 3 and 4 is then
// F0F0F0. The fixed text engine draws each character as a box, so "OK" lies at x 14-18 and 20-24, y 5-13.
Look lookFor(int type, const QImage &picture = {})
{
    Look l{.width = W, .height = H, .buttonType = type, .colorScheme = SchemeColors::FixedGreys};
    l.caption = QStringLiteral("OK");
    l.pictureNormal = picture;
    l.pictureWidth = picture.width();
    l.pictureHeight = picture.height();
    l.colors = SchemeColors::compute({.scheme = l.colorScheme, .buttonType = type, .maskColor = White});
    return l;
}

// Lays out the caption and picture as the button does before drawing.
GdiSurface draw(Look l, int state)
{
    l.layout = SchemeLayout::calcTextRect(l.layoutInputs(), {}, captionMeasure(l.font, l.caption));
    l.innerRect = SchemeLayout::innerRect(l.buttonType, l.width, l.height);
    GdiSurface s(l.width, l.height, 0x123456);
    paint(s, l, state);
    return s;
}

// An 8 x 8 picture: its left half red, its right half white (the mask colour).
QImage halfRed()
{
    QImage p(8, 8, QImage::Format_RGB32);
    p.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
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

// Type 11 over a green copy of its parent.
Look seeThrough(int input)
{
    Look l = lookFor(11, input);
    l.background = QImage(W, H, QImage::Format_RGB32);
    l.background.fill(qRgb(0, 255, 0));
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

// The caption "OK": a pixel of its box at rest and one of its box moved for the pressed look.
constexpr int CaptionX = 15, CaptionY = 8, PressedX = 19, PressedY = 14;
// The focus rectangle's first corner for types 1 to 6 and 7 to 13, inverted from the face, or not.
const Probes FocusAt4{{4, 4, 0x3F3F3F}}, FocusAt3{{3, 3, 0x3F3F3F}}, NoFocusAt4{{4, 4, 0xC0C0C0}},
    NoFocusAt3{{3, 3, 0xC0C0C0}};

} // namespace

Q_DECLARE_METATYPE(Look)

class TestSchemePainter : public QObject
{
    Q_OBJECT
    // Types 1, 2 and 5 to 14 in fixed greys: face C0C0C0, light DFDFDF, highlight FFFFFF, shadow 808080,
    // dark shadow and text 000000, selection 800000, light selection D1ADAD.
    static void addOtherTypeRows()
    {
        const quint32 F = 0xC0C0C0, L = 0xDFDFDF, HL = 0xFFFFFF, SH = 0x808080, DK = 0, SEL = 0x800000;
        const Probes bare = across({F, F, F, F, F, F, F});
        const auto row = [](const char *name, const Look &l, int state, const Probes &p) {
            QTest::newRow(name) << l << state << p;
        };
        // The caption at rest, moved when pressed, engraved (highlight one pixel right and down under the
        // shadow-coloured caption) when disabled, the focus rectangle at (4, 4): the same on every type
        // that draws them, so seen on type 1 alone.
        const Probes engraved{{PressedX, PressedY, HL}, {CaptionX, CaptionY, SH}};
        row("1 normal", lookFor(1, Focused), 0,
            Probes{{CaptionX, CaptionY, DK}} + FocusAt4 + across({DK, HL, HL, F, SH, SH, DK}));
        row("1 pressed", lookFor(1, Focused), 2,
            Probes{{PressedX, PressedY, DK}} + FocusAt4 + across({DK, SH, SH, F, HL, HL, DK}));
        row("1 disabled", lookFor(1, Focused | Off), 0, engraved + across({DK, HL, HL, F, SH, SH, DK}));
        // Type 2 draws its outline and focus rectangle only as the default button.
        const Probes bevel2 = across({HL, L, F, F, F, SH, DK});
        row("2 normal, focused", lookFor(2, Focused), 0, NoFocusAt4 + bevel2);
        row("2 normal, default", lookFor(2, Default), 0, FocusAt4 + across({DK, HL, L, F, SH, DK, DK}));
        row("2 pressed, default", lookFor(2, Default), 2, across({DK, SH, F, F, F, SH, DK}));
        row("2 pressed", lookFor(2, Plain), 2, across({DK, SH, F, F, F, L, HL}));
        row("2 disabled", lookFor(2, Default | Off), 0, bevel2);
        // Type 5's focus marker frames the caption; its pressed caption stays in place without effect copies;
        // disabled, it draws the caption flat in the shadow colour.
        const Probes marker{{12, 10, 0xCC9999}, {27, 10, 0xCC9999}, {20, 3, 0xCC9999}, {20, 17, 0xCC9999}};
        row("5 normal", lookFor(5, Focused), 0,
            marker + Probes{{1, 18, 0x9A9A9A}, {38, 1, 0x9A9A9A}} +
                across({0x666666, HL, 0xCCCCCC, 0xCCCCCC, 0xCCCCCC, 0x666666, HL}));
        Look fx5 = lookFor(5, Plain);
        fx5.specialEffect = 1;
        row("5 pressed, effect", fx5, 2,
            Probes{
                {CaptionX, CaptionY, DK}, {PressedX, PressedY, 0x909090}, {13, 4, 0x909090}, {10, 19, HL}} +
                across({0x666666, 0x909090, 0x909090, 0x909090, 0x909090, 0x666666, HL}));
        row("5 disabled", lookFor(5, Focused | Off), 0,
            Probes{{PressedX, PressedY, F}, {CaptionX, CaptionY, SH}} + across({SH, F, F, F, F, F, SH}));
        const quint32 A = 0xE7E7E7; // S(light, +8)
        row("6 normal", lookFor(6, Focused), 0, across({A, A, F, F, F, SH, SH}));
        row("6 pressed", lookFor(6, Plain), 2, across({SH, SH, F, F, F, A, A}));
        // One raised ring: always on 7, only while hovered on 8; 12 raises two rings while hovered. From type
        // 7 on the focus rectangle starts at (3, 3).
        const Probes raised = across({HL, F, F, F, F, F, SH}), sunk = across({SH, F, F, F, F, F, HL});
        row("7 normal", lookFor(7, Focused), 0, FocusAt3 + raised);
        row("7 pressed", lookFor(7, Plain), 2, sunk);
        row("7 disabled", lookFor(7, Focused | Off), 0, NoFocusAt3 + raised);
        row("8 normal", lookFor(8, Focused), 0, bare);
        row("8 hovered", lookFor(8, Hovered), 0, raised);
        row("8 disabled", lookFor(8, Hovered | Off), 0, bare);
        row("12 hovered", lookFor(12, Hovered), 0, across({HL, L, F, F, F, SH, DK}));
        row("12 pressed", lookFor(12, Focused), 2, across({DK, SH, F, F, F, L, HL}));
        // Selection colours while hovered; a keyboard press draws only the frame.
        const quint32 LS = 0xD1ADAD, PS = 0xBF8080; // light selection; the selection blended towards white
        row("9 normal", lookFor(9, Focused), 0, bare);
        row("9 hovered", lookFor(9, Hovered), 0, across({SEL, LS, LS, LS, LS, LS, SEL}));
        row("9 pressed, hovered", lookFor(9, Hovered), 2, across({SEL, PS, PS, PS, PS, PS, SEL}));
        row("9 pressed by key", lookFor(9, Focused), 2, across({SEL, F, F, F, F, F, SEL}));
        row("9 disabled", lookFor(9, Hovered | Off), 0, bare);
        row("10 draws the face only", lookFor(10, Focused), 0,
            Probes{{CaptionX, CaptionY, F}} + NoFocusAt3 + bare);
        // Type 11 over the parent's pixels (green), the focus inverted on them; before any copy, the face.
        const quint32 G = 0x00FF00;
        row("11 normal", seeThrough(Focused), 0, Probes{{3, 3, 0xFF00FF}} + across({G, G, G, G, G, G, G}));
        row("11 before a copy", lookFor(11, Plain), 0, bare);
        // Type 13: an ellipse with a two-pixel outline and no focus rectangle; the corners keep the face.
        const Probes corners{{0, 0, F}, {39, 19, F}};
        row("13 normal", lookFor(13, Focused), 0, NoFocusAt3 + bare);
        row("13 hovered", lookFor(13, Hovered), 0,
            corners + Probes{{20, 0, SH}, {20, 1, SH}} + across({SH, SH, F, F, F, SH, SH}));
        const quint32 P = 0xA0A0A0; // S(face, -32)
        row("13 pressed", lookFor(13, Plain), 2, corners + across({DK, DK, P, P, P, DK, DK}));
        row("13 disabled", lookFor(13, Hovered | Off), 0, bare);
        // Type 14: highlight darkening by round(-2.9 i) in double precision, so row 5 falls on -15, not -14;
        // its focus rectangle starts at (6, 6), on the row shifted by -17.
        const quint32 E = 0x4E4E4E, I = 0xB7B7B7, R = 0xE2E2E2; // S(shadow, -50), S(face, -9), row 10
        const Probes face14 = across({E, I, HL, R, R, I, E}) + Probes{{10, 5, 0xF0F0F0}, {10, 2, HL}};
        row("14 normal", lookFor(14, Focused), 0, face14 + Probes{{CaptionX, CaptionY, 0}, {6, 6, 0x111111}});
        row("14 hovered", lookFor(14, Hovered), 0, across({E, I, HL, L, L, I, E}));
        row("14 pressed", lookFor(14, Focused), 2,
            Probes{{PressedX, PressedY, E}, {CaptionX, CaptionY, HL}, {6, 6, 0x484848}, {10, 18, HL}} +
                across({0x505050, I, I, I, I, HL, 0x505050}));
        row("14 disabled", lookFor(14, Hovered | Off), 0,
            face14 + Probes{{PressedX, PressedY, HL}, {CaptionX, CaptionY, F}});
    }

private slots:
    void initTestCase() { setTextEngineOverride(std::make_shared<FixedTextEngine>()); }
    void cleanupTestCase() { setTextEngineOverride(nullptr); }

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
        const Probes frame3{
            {0, 5, 0x733C00}, {W - 1, 5, 0x733C00}, {1, 1, 0x7B4D10}, {W - 2, H - 2, 0x7B4D10}};
        const Probes normal3 = frame3 + Probes{{10, 10, 0xE1E4E4}, {15, 8, 0x000000}};
        row("3 normal", lookFor(3), 0)
            << normal3 +
                   Probes{{10, H - 2, 0xB4C0C0}, {W - 2, 10, 0xC3CCCC}, {10, 1, 0xFFFFFF}, {10, 2, 0xFCFAFA}};
        row("3 hovered wins over focused", lookFor(3, Hovered | Focused), 0)
            << normal3 +
                   Probes{{1, 10, 0x31B2FF}, {2, H - 2, 0x0096E7}, {10, 1, 0xCEF3FF}, {10, 2, 0x8CDBFF}};
        row("3 focused", lookFor(3, Focused), 0)
            << normal3 +
                   Probes{{1, 10, 0xE7AE8C}, {2, H - 2, 0xEF826B}, {10, 1, 0xFFE7CE}, {10, 2, 0xF7D7BD}};
        // Pressed: the gradient reversed from SP(base, -32) = C8D0D0, the caption one pixel right and down.
        row("3 pressed", lookFor(3), 2) << frame3 + Probes{{10, 10, 0xBCC4C4},
                                                           {10, H - 2, 0xD8E0E0},
                                                           {10, 1, 0xA7B0B0},
                                                           {19, 14, 0x000000},
                                                           {14, 5, 0xB5BDBD}};
        row("3 disabled, also when pressed", lookFor(3, Off), 2)
            << Probes{{10, 10, 0xD2D8D8}, {15, 8, 0x6E8888}, {0, 5, 0x879C9C}, {1, 1, 0x96A8A8}};

        const Probes raised4{{0, 5, 0x000000},      {10, 10, 0xDFDFDF},    {2, 10, 0xFFFFFF},
                             {W - 3, 10, 0xC0C0C0}, {W - 2, 10, 0x808080}, {W - 2, H - 2, 0x000000}};
        row("4 normal", lookFor(4), 0) << raised4 + Probes{{15, 8, 0x000000}};
        // Pressed: the face S(shadow, -16) = 707070 in rings of 404040 and 606060, the caption in the light
        // colour.
        row("4 pressed", lookFor(4), 2)
            << Probes{{10, 10, 0x707070}, {16, 7, 0xDFDFDF},     {0, 5, 0x000000},     {1, 10, 0x404040},
                      {2, 10, 0x606060},  {W - 3, 10, 0x808080}, {W - 2, 10, 0x707070}};
        // Disabled: an engraved caption, highlight one pixel right and down under the shadow-coloured text.
        row("4 disabled", lookFor(4, Off), 0)
            << raised4 + Probes{{19, 14, 0xFFFFFF}, {14, 5, 0x808080}, {15, 8, 0x808080}};

        // The gradient's product is taken in double precision: at 30 pixels rows 9 and 21 fall just below
        // 7.5 and 17.5 (single precision would give 8 and 18); at 32 pixels row 16 is a true half.
        row("3 gradient at 30 pixels", with(lookFor(3), [](Look &l) { l.height = 30; }), 0)
            << Probes{{5, 9, 0xE8E9E9}, {5, 21, 0xDBDFDF}, {5, 15, 0xE1E4E4}};
        row("3 gradient at 32 pixels", with(lookFor(3), [](Look &l) { l.height = 32; }), 0)
            << Probes{{5, 16, 0xE1E4E4}, {5, 28, 0xD5DADA}};
        row("state 1 fills the face only", lookFor(3), 1)
            << Probes{{0, 0, 0xC0C0C0}, {15, 8, 0xC0C0C0}, {W - 1, H - 1, 0xC0C0C0}};

        // With an 8-pixel picture left of "OK" the caption moves to x 18 and the picture stands at (6, 6).
        const Look pictured = lookFor(3, halfRed());
        row("masked", pictured, 0) << Probes{
            {6, 6, Red}, {9, 13, Red}, {10, 10, 0xE1E4E4}, {5, 10, 0xE1E4E4}};
        // round(round(255 * 0.3)) = 76: the red grey.
        row("greyscale", with(pictured, [](Look &l) { l.useGreyscale = true; }), 0)
            << Probes{{6, 6, 0x4C4C4C}, {10, 10, 0xE1E4E4}};
        row("pressed moves right and down", pictured, 2)
            << Probes{{6, 6, 0xB6BEBE}, {7, 7, Red}, {10, 14, Red}};
        const auto off = [](Look &l) { l.enabled = false; };
        row("3 disabled greys and moves", with(pictured, off), 0)
            << Probes{{6, 6, 0xD2D8D8}, {7, 7, 0x4C4C4C}, {11, 8, 0xD2D8D8}};
        // Embossed: highlight silhouette at +1, shadow silhouette over it; only dark pixels count.
        row("4 disabled embossed", with(lookFor(4, halfRed()), off), 0)
            << Probes{{6, 6, 0x808080}, {10, 7, 0xFFFFFF}, {7, 14, 0xFFFFFF}, {11, 7, 0xDFDFDF}};
        const auto blueOver = [](Look &l) {
            l.pictureOver = QImage(8, 8, QImage::Format_RGB32);
            l.pictureOver.fill(qRgb(0, 0, 255));
            l.hovered = true;
        };
        row("hover picture", with(pictured, blueOver), 0) << Probes{{6, 6, 0xFF0000}, {13, 6, 0xFF0000}};
        row("no normal picture, nothing",
            with(with(pictured, blueOver), [](Look &l) { l.pictureNormal = QImage(); }), 0)
            << Probes{{6, 6, 0xE6E8E8}};
        // Type 9 draws two thirds of the picture over what lies beneath.
        row("faded", lookFor(9, halfRed()), 0) << Probes{{6, 6, 0x4040EA}, {10, 10, 0xC0C0C0}};
        // Caption effects, tinted from the base, seen where no copy lies on rows 4 and 14 of the gradient.
        const std::pair<int, Probes> effects[] = {{1, {{13, 4, 0xFFFFFF}, {19, 14, 0xC8C8C8}}},
                                                  {2, {{13, 4, 0xC8C8C8}, {19, 14, 0xFFFFFF}}},
                                                  {3, {{13, 4, 0xEAEBEB}, {19, 14, 0xC8C8C8}}}};
        for (const auto &[fx, pixels] : effects)
            QTest::addRow("caption effect %d", fx)
                << with(lookFor(3), [fx](Look &l) { l.specialEffect = fx; }) << 0
                << (Probes{{15, 8, 0x000000}} + pixels);
        addOtherTypeRows();
    }
    void drawsTheLooks()
    {
        QFETCH(Look, look);
        QFETCH(int, state);
        QFETCH(Probes, pixels);
        comparePixels(draw(look, state), pixels);
    }

    // The default type-14 button's caption is bold (more ink), in the button's real font.
    void defaultType14CaptionIsBold()
    {
        setTextEngineOverride(nullptr);
        int ink[2] = {0, 0};
        for (bool isDefault : {false, true}) {
            Look l = lookFor(14, isDefault ? Default : Plain);
            l.focused = false;
            const QImage shown = draw(l, 0).image();
            for (int y = 4; y < H - 4; ++y)
                for (int x = 4; x < W - 4; ++x)
                    ink[isDefault] += shown.pixel(x, y) == qRgb(0, 0, 0);
        }
        setTextEngineOverride(std::make_shared<FixedTextEngine>());
        QVERIFY2(ink[0] > 0 && ink[1] > ink[0], qPrintable(QString("%1 and %2").arg(ink[0]).arg(ink[1])));
    }

    // Every type in every look and scheme in the real font, one picture per scheme, for a person to look at
    // (schemebutton-gallery beside the test); each pass must cover the whole button.
    void galleryOfEveryTypeLookAndScheme()
    {
        setTextEngineOverride(nullptr);
        const QDir folder(QDir::current().filePath("schemebutton-gallery"));
        QVERIFY(QDir().mkpath(folder.path()));
        QImage icon(16, 16, QImage::Format_ARGB32), parent(90, 30, QImage::Format_RGB32);
        icon.fill(Qt::transparent);
        QPainter(&icon).fillRect(2, 2, 12, 12, QColor(40, 140, 40));
        parent.fill(qRgb(250, 220, 120));
        QPainter(&parent).fillRect(parent.rect(), QBrush(QColor(120, 180, 250), Qt::BDiagPattern));
        // Normal, hovered, focused, default, pressed (state 2) and disabled.
        const int inputs[] = {Plain, Hovered, Focused, Default, Plain, Off};
        for (int scheme = 1; scheme <= 4; ++scheme) {
            SchemeColors::Inputs in{.scheme = scheme, .backColor = 0x8F5A2A, .foreColor = 0xFFFFFF};
            in.backOver = 0xB07840, in.foreOver = 0x80FFFF, in.parentBack = 0xD8E8F0,
            in.parentText = 0x202060;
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
                    const GdiSurface s = draw(l, column == 4 ? 2 : 0);
                    QCOMPARE(inked(s, 0x123456).size(), l.width * l.height);
                    out.drawImage(4 + column * 94, 4 + (type - 1) * 34, s.image());
                }
            }
            out.end();
            QVERIFY(
                sheet.scaled(sheet.size() * 2).save(folder.filePath(QString("scheme%1.png").arg(scheme))));
        }
        setTextEngineOverride(std::make_shared<FixedTextEngine>());
    }
};

QTEST_MAIN(TestSchemePainter)
#include "tst_schemepainter.moc"
