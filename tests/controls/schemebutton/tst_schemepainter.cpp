// Pixel tests of the colour-scheme button's looks for button types 3 and 4, their captions and pictures.
#include "controls/common/textengine.h"
#include "controls/schemebutton/schemepainter.h"

#include <QTest>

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

using Pixels = QList<std::tuple<int, int, quint32>>; // x, y, colour

void comparePixels(const GdiSurface &s, const Pixels &expected)
{
    for (const auto &[x, y, colour] : expected)
        QVERIFY2(s.pixel(x, y) == colour, qPrintable(QString("(%1, %2) is %3, expected %4")
                                                         .arg(x)
                                                         .arg(y)
                                                         .arg(s.pixel(x, y), 6, 16, QChar('0'))
                                                         .arg(colour, 6, 16, QChar('0'))));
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

// The caption "OK": its box at rest, its box moved for the pressed look, and a column that neither covers.
constexpr int CaptionX = 15, CaptionY = 8, PressedX = 19, PressedY = 14;
// The focus rectangle's first corner of types 1 to 6, 7 to 13 and 14, inverted from the face or gradient.
const Pixels FocusedAt4{{4, 4, 0x3F3F3F}}, FocusedAt3{{3, 3, 0x3F3F3F}};
const Pixels NoFocusAt4{{4, 4, 0xC0C0C0}}, NoFocusAt3{{3, 3, 0xC0C0C0}};

} // namespace

Q_DECLARE_METATYPE(Look)

class TestSchemePainter : public QObject
{
    Q_OBJECT
    // Types 1, 2 and 5 to 14 in fixed greys: face C0C0C0, light DFDFDF, highlight FFFFFF, shadow 808080,
    // dark shadow and text 000000, selection 800000, light selection D1ADAD. Column 10 and rows 10 and 1 lie
    // clear of the caption.
    static void addOtherTypeRows()
    {
        const quint32 F = 0xC0C0C0, L = 0xDFDFDF, HL = 0xFFFFFF, SH = 0x808080, DK = 0x000000;
        const Pixels atRest{{CaptionX, CaptionY, DK}}, pressed{{PressedX, PressedY, DK}, {14, 5, F}};
        // Engraved: highlight one pixel right and down under the shadow-coloured caption.
        const Pixels engraved{{PressedX, PressedY, HL}, {CaptionX, CaptionY, SH}};
        const Pixels flat{{PressedX, PressedY, F}, {CaptionX, CaptionY, SH}};
        const auto row = [](const char *name, const Look &l, int state, const Pixels &p) {
            QTest::newRow(name) << l << state << p;
        };

        // Two rings one pixel inside the dark outline.
        row("1 normal", lookFor(1, Focused), 0,
            atRest + FocusedAt4 + Pixels{{0, 10, DK}, {1, 10, HL}, {2, 10, HL}, {38, 10, SH}, {37, 10, SH}});
        row("1 pressed", lookFor(1, Focused), 2,
            pressed + FocusedAt4 + Pixels{{0, 10, DK}, {1, 10, SH}, {2, 10, SH}, {38, 10, HL}, {10, 18, HL}});
        row("1 disabled", lookFor(1, Focused | Off), 0,
            engraved + NoFocusAt4 + Pixels{{0, 10, DK}, {1, 10, HL}, {38, 10, SH}});

        // Over the parent's pixels; before any copy, the face.
        QImage parent(40, 20, QImage::Format_RGB32);
        parent.fill(qRgb(0, 255, 0));
        const auto seeThrough = [&parent](int input) {
            Look l = lookFor(11, input);
            l.background = parent;
            return l;
        };
        const quint32 G = 0x00FF00;
        row("11 normal", seeThrough(Focused), 0, atRest + Pixels{{0, 0, G}, {10, 10, G}, {3, 3, 0xFF00FF}});
        row("11 pressed", seeThrough(Plain), 2, Pixels{{PressedX, PressedY, DK}, {0, 0, G}, {14, 5, G}});
        row("11 disabled", seeThrough(Off), 0,
            Pixels{{PressedX, PressedY, HL}, {CaptionX, CaptionY, SH}, {39, 19, G}});
        row("11 before a copy", lookFor(11, Plain), 0, atRest + Pixels{{0, 0, F}, {10, 10, F}});

        // An ellipse with a two-pixel outline; the corners keep the face.
        row("13 normal", lookFor(13, Focused), 0, atRest + NoFocusAt3 + Pixels{{0, 10, F}, {10, 10, F}});
        row("13 hovered", lookFor(13, Hovered), 0,
            atRest + Pixels{{0, 10, SH}, {1, 10, SH}, {2, 10, F}, {20, 0, SH}, {20, 1, SH}, {0, 0, F}});
        row("13 pressed", lookFor(13, Plain), 2,
            pressed.mid(0, 1) +
                Pixels{{0, 10, DK}, {1, 10, DK}, {2, 10, 0xA0A0A0}, {10, 10, 0xA0A0A0}, {0, 0, F}});
        row("13 disabled", lookFor(13, Hovered | Off), 0, engraved + Pixels{{0, 10, F}, {10, 10, F}});
    }

private slots:
    void initTestCase() { setTextEngineOverride(std::make_shared<FixedTextEngine>()); }
    void cleanupTestCase() { setTextEngineOverride(nullptr); }

    void drawsTheLooks_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<int>("state");
        QTest::addColumn<Pixels>("pixels");

        const Pixels frame3{
            {0, 5, 0x733C00}, {W - 1, 5, 0x733C00}, {1, 1, 0x7B4D10}, {W - 2, H - 2, 0x7B4D10}};
        // Gradient rows shift the base by round(-1.25 * row); blue moves in proportion to itself.
        Pixels normal3 = frame3;
        normal3 += {{10, 10, 0xE1E4E4}, {15, 8, 0x000000}};
        Pixels plain = normal3;
        plain += {{10, H - 2, 0xB4C0C0}, {W - 2, 10, 0xC3CCCC}, {10, 1, 0xFFFFFF}, {10, 2, 0xFCFAFA}};
        QTest::newRow("3 normal") << lookFor(3) << 0 << plain;

        Pixels hovered = normal3;
        hovered += {{1, 10, 0x31B2FF}, {2, H - 2, 0x0096E7}, {10, 1, 0xCEF3FF}, {10, 2, 0x8CDBFF}};
        Look hover = lookFor(3);
        hover.hovered = true;
        hover.focused = true;
        QTest::newRow("3 hovered wins over focused") << hover << 0 << hovered;

        Pixels focusedPixels = normal3;
        focusedPixels += {{1, 10, 0xE7AE8C}, {2, H - 2, 0xEF826B}, {10, 1, 0xFFE7CE}, {10, 2, 0xF7D7BD}};
        Look focused = lookFor(3);
        focused.displayAsDefault = true;
        QTest::newRow("3 default") << focused << 0 << focusedPixels;
        focused.displayAsDefault = false;
        focused.focused = true;
        QTest::newRow("3 focused") << focused << 0 << focusedPixels;

        // Pressed: the gradient reversed from SP(base, -32) = C8D0D0, the caption one pixel right and down.
        Pixels pressed3 = frame3;
        pressed3 += {{10, 10, 0xBCC4C4},
                     {10, H - 2, 0xD8E0E0},
                     {10, 1, 0xA7B0B0},
                     {19, 14, 0x000000},
                     {14, 5, 0xB5BDBD}};
        QTest::newRow("3 pressed") << lookFor(3) << 2 << pressed3;

        Look disabled = lookFor(3);
        disabled.enabled = false;
        QTest::newRow("3 disabled, also when pressed")
            << disabled << 2
            << Pixels{{10, 10, 0xD2D8D8}, {15, 8, 0x6E8888}, {0, 5, 0x879C9C}, {1, 1, 0x96A8A8}};

        const Pixels raised4{{0, 5, 0x000000},      {10, 10, 0xDFDFDF},    {2, 10, 0xFFFFFF},
                             {W - 3, 10, 0xC0C0C0}, {W - 2, 10, 0x808080}, {W - 2, H - 2, 0x000000}};
        QTest::newRow("4 normal") << lookFor(4) << 0 << raised4 + Pixels{{15, 8, 0x000000}};

        // Pressed: the face S(shadow, -16) = 707070 in rings of 404040 and 606060, the caption in the light
        // colour.
        QTest::newRow("4 pressed") << lookFor(4) << 2
                                   << Pixels{{10, 10, 0x707070},   {16, 7, 0xDFDFDF}, {0, 5, 0x000000},
                                             {1, 10, 0x404040},    {2, 10, 0x606060}, {W - 3, 10, 0x808080},
                                             {W - 2, 10, 0x707070}};

        // Disabled: an engraved caption, highlight one pixel right and down under the shadow-coloured text.
        Look disabled4 = lookFor(4);
        disabled4.enabled = false;
        QTest::newRow("4 disabled") << disabled4 << 0
                                    << raised4 +
                                           Pixels{{19, 14, 0xFFFFFF}, {14, 5, 0x808080}, {15, 8, 0x808080}};

        // The gradient's product is taken in double precision: at 30 pixels rows 9 and 21 fall just below
        // 7.5 and 17.5 (single precision would give 8 and 18); at 32 pixels row 16 is a true half.
        Look settings = lookFor(3);
        settings.height = 30;
        QTest::newRow("3 gradient at 30 pixels")
            << settings << 0 << Pixels{{5, 9, 0xE8E9E9}, {5, 21, 0xDBDFDF}, {5, 15, 0xE1E4E4}};
        settings.height = 32;
        QTest::newRow("3 gradient at 32 pixels")
            << settings << 0 << Pixels{{5, 16, 0xE1E4E4}, {5, 28, 0xD5DADA}};

        Look other = lookFor(3);
        const Pixels faceOnly{{0, 0, 0xC0C0C0}, {15, 8, 0xC0C0C0}, {W - 1, H - 1, 0xC0C0C0}};
        QTest::newRow("state 1 fills the face only") << other << 1 << faceOnly;
        // With an 8-pixel picture left of "OK" the caption moves to x 18 and the picture stands at (6, 6).
        const QImage picture = halfRed();
        QTest::newRow("masked") << lookFor(3, picture) << 0
                                << Pixels{{6, 6, Red}, {9, 13, Red}, {10, 10, 0xE1E4E4}, {5, 10, 0xE1E4E4}};
        Look grey = lookFor(3, picture);
        grey.useGreyscale = true;
        // round(round(255 * 0.3)) = 76: the red grey.
        QTest::newRow("greyscale") << grey << 0 << Pixels{{6, 6, 0x4C4C4C}, {10, 10, 0xE1E4E4}};
        QTest::newRow("pressed moves right and down")
            << lookFor(3, picture) << 2 << Pixels{{6, 6, 0xB6BEBE}, {7, 7, Red}, {10, 14, Red}};
        Look pictureOff3 = lookFor(3, picture);
        pictureOff3.enabled = false;
        QTest::newRow("3 disabled greys and moves")
            << pictureOff3 << 0 << Pixels{{6, 6, 0xD2D8D8}, {7, 7, 0x4C4C4C}, {11, 8, 0xD2D8D8}};
        Look pictureOff4 = lookFor(4, picture);
        pictureOff4.enabled = false;
        // Embossed: highlight silhouette at +1, shadow silhouette over it; only dark pixels count.
        QTest::newRow("4 disabled embossed")
            << pictureOff4 << 0
            << Pixels{{6, 6, 0x808080}, {10, 7, 0xFFFFFF}, {7, 14, 0xFFFFFF}, {11, 7, 0xDFDFDF}};
        Look over = lookFor(3, picture);
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(qRgb(0, 0, 255));
        over.pictureOver = blue;
        over.hovered = true;
        QTest::newRow("hover picture") << over << 0 << Pixels{{6, 6, 0xFF0000}, {13, 6, 0xFF0000}};
        over.pictureNormal = QImage();
        QTest::newRow("no normal picture, nothing") << over << 0 << Pixels{{6, 6, 0xE6E8E8}};
        // Type 9 draws two thirds of the picture over what lies beneath.
        QTest::newRow("faded") << lookFor(9, picture) << 0 << Pixels{{6, 6, 0x4040EA}, {10, 10, 0xC0C0C0}};
        // Caption effects, tinted from the base, seen where no copy lies on rows 4 and 14 of the gradient.
        const std::pair<int, Pixels> effects[] = {{1, {{13, 4, 0xFFFFFF}, {19, 14, 0xC8C8C8}}},
                                                  {2, {{13, 4, 0xC8C8C8}, {19, 14, 0xFFFFFF}}},
                                                  {3, {{13, 4, 0xEAEBEB}, {19, 14, 0xC8C8C8}}}};
        for (const auto &[fx, pixels] : effects) {
            Look l = lookFor(3);
            l.specialEffect = fx;
            QTest::addRow("caption effect %d", fx) << l << 0 << (Pixels{{15, 8, 0x000000}} + pixels);
        }
        addOtherTypeRows();
    }
    void drawsTheLooks()
    {
        QFETCH(Look, look);
        QFETCH(int, state);
        QFETCH(Pixels, pixels);
        comparePixels(draw(look, state), pixels);
    }
};

QTEST_MAIN(TestSchemePainter)
#include "tst_schemepainter.moc"
