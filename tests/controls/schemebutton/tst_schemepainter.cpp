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
    const SchemeLayout::LayoutInputs in{l.width,        l.height,        l.picturePosition,
                                        l.pictureWidth, l.pictureHeight, !l.pictureNormal.isNull(),
                                        l.caption};
    l.layout = SchemeLayout::calcTextRect(in, {}, captionMeasure(l.font, l.caption));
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

} // namespace

Q_DECLARE_METATYPE(Look)

class TestSchemePainter : public QObject
{
    Q_OBJECT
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
