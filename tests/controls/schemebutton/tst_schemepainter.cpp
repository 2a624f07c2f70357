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

        const Pixels frame3{{0, 5, 0x733C00},     {5, 0, 0x733C00}, {W - 1, 5, 0x733C00},
                            {5, H - 1, 0x733C00}, {1, 1, 0x7B4D10}, {W - 2, H - 2, 0x7B4D10}};
        // Gradient rows shift the base by round(-1.25 * row); blue moves in proportion to itself.
        Pixels normal3 = frame3;
        normal3 += {{10, 10, 0xE1E4E4}, {19, 8, 0xE4E6E6}, {15, 8, 0x000000}};
        Pixels plain = normal3;
        plain += {{10, H - 2, 0xB4C0C0}, {10, H - 3, 0xC8D0D0}, {W - 2, 10, 0xC3CCCC}, {W - 3, 10, 0xD2D8D8},
                  {10, 1, 0xFFFFFF},     {10, 2, 0xFCFAFA},     {1, 2, 0xEAEBEB},      {2, 10, 0xE4E6E6}};
        QTest::newRow("3 normal") << lookFor(3) << 0 << plain;

        Pixels hovered = normal3;
        hovered += {{1, 10, 0x31B2FF}, {W - 2, 10, 0x31B2FF}, {2, H - 2, 0x0096E7}, {10, 1, 0xCEF3FF},
                    {10, 2, 0x8CDBFF}, {2, 10, 0x6BCBFF},     {W - 3, 10, 0x6BCBFF}};
        Look hover = lookFor(3);
        hover.hovered = true;
        QTest::newRow("3 hovered") << hover << 0 << hovered;
        hover.focused = true;
        QTest::newRow("3 hovered wins over focused") << hover << 0 << hovered;

        Pixels focusedPixels = normal3;
        focusedPixels += {{1, 10, 0xE7AE8C}, {2, H - 2, 0xEF826B}, {10, 1, 0xFFE7CE},
                          {10, 2, 0xF7D7BD}, {2, 10, 0xF0D1B5},    {W - 3, 10, 0xF0D1B5}};
        Look focused = lookFor(3);
        focused.focused = true;
        QTest::newRow("3 focused") << focused << 0 << focusedPixels;
        focused.focused = false;
        focused.displayAsDefault = true;
        QTest::newRow("3 default") << focused << 0 << focusedPixels;
        focused.focused = true;
        focused.showFocusRect = false;
        QTest::newRow("3 focused without focus rectangle") << focused << 0 << plain;

        // Pressed: the gradient reversed from SP(base, -32) = C8D0D0, the caption one pixel right and down.
        Pixels pressed3 = frame3;
        pressed3 +=
            {{10, 10, 0xBCC4C4},    {10, H - 2, 0xD8E0E0}, {10, H - 3, 0xD2DADA}, {W - 2, 10, 0xCDD5D5},
             {W - 3, 10, 0xF0F0F0}, {10, 1, 0xA7B0B0},     {10, 2, 0xAFB8B8},     {1, 10, 0xA7B0B0},
             {2, 10, 0xB2BABA},     {19, 14, 0x000000},    {14, 5, 0xB5BDBD}};
        QTest::newRow("3 pressed") << lookFor(3) << 2 << pressed3;

        Look disabled = lookFor(3);
        disabled.enabled = false;
        const Pixels disabled3{
            {10, 10, 0xD2D8D8}, {15, 8, 0x6E8888}, {0, 5, 0x879C9C}, {1, 1, 0x96A8A8}, {W - 2, 1, 0x96A8A8}};
        QTest::newRow("3 disabled") << disabled << 0 << disabled3;
        QTest::newRow("3 disabled when pressed") << disabled << 2 << disabled3;

        const Pixels raised4{{0, 5, 0x000000},         {1, 1, 0x000000},      {10, 10, 0xDFDFDF},
                             {10, 2, 0xFFFFFF},        {2, 10, 0xFFFFFF},     {3, 3, 0xFFFFFF},
                             {W - 3, 10, 0xC0C0C0},    {10, H - 3, 0xC0C0C0}, {W - 4, H - 4, 0xC0C0C0},
                             {W - 2, 10, 0x808080},    {10, H - 2, 0x808080}, {W - 3, H - 3, 0x808080},
                             {W - 2, H - 2, 0x000000}, {1, 2, 0xC0C0C0}};
        Pixels normal4 = raised4;
        normal4 += {{15, 8, 0x000000}};
        QTest::newRow("4 normal") << lookFor(4) << 0 << normal4;

        // Pressed: the face S(shadow, -16) = 707070 in rings of 404040 and 606060, the caption in the light
        // colour.
        const Pixels pressed4{{10, 10, 0x707070},    {16, 7, 0xDFDFDF},        {0, 5, 0x000000},
                              {1, 10, 0x404040},     {2, 10, 0x606060},        {10, 2, 0x606060},
                              {2, 2, 0x404040},      {3, 3, 0x606060},         {1, 1, 0x000000},
                              {W - 3, 10, 0x808080}, {10, H - 3, 0x808080},    {W - 2, 10, 0x707070},
                              {10, H - 2, 0x707070}, {W - 2, H - 3, 0x606060}, {W - 3, H - 2, 0x606060},
                              {2, H - 2, 0x606060},  {W - 2, 2, 0x606060}};
        QTest::newRow("4 pressed") << lookFor(4) << 2 << pressed4;

        // Disabled: an engraved caption, highlight one pixel right and down under the shadow-coloured text.
        Look disabled4 = lookFor(4);
        disabled4.enabled = false;
        Pixels engraved = raised4;
        engraved += {{19, 14, 0xFFFFFF}, {14, 5, 0x808080}, {15, 8, 0x808080}};
        QTest::newRow("4 disabled") << disabled4 << 0 << engraved;

        Look other = lookFor(3);
        const Pixels faceOnly{{0, 0, 0xC0C0C0}, {15, 8, 0xC0C0C0}, {W - 1, H - 1, 0xC0C0C0}};
        QTest::newRow("state 1 fills the face only") << other << 1 << faceOnly;
        other.buttonType = 15;
        QTest::newRow("unknown type fills the face only") << other << 0 << faceOnly;
        // With an 8-pixel picture left of "OK" the caption moves to x 18 and the picture stands at (6, 6).
        const QImage picture = halfRed();
        QTest::newRow("masked") << lookFor(3, picture) << 0
                                << Pixels{{6, 6, Red}, {9, 13, Red}, {10, 10, 0xE1E4E4}, {5, 10, 0xE1E4E4}};
        Look unmasked = lookFor(3, picture);
        unmasked.useMaskColor = false;
        QTest::newRow("mask not used") << unmasked << 0 << Pixels{{6, 6, Red}, {10, 10, White}};
        Look grey = lookFor(3, picture);
        grey.useGreyscale = true;
        // round(round(255 * 0.3)) = 76: the red grey.
        QTest::newRow("greyscale") << grey << 0 << Pixels{{6, 6, 0x4C4C4C}, {10, 10, 0xE1E4E4}};
        grey.hovered = true;
        QTest::newRow("greyscale only when not hovered") << grey << 0 << Pixels{{6, 6, Red}};
        QTest::newRow("greyscale not when pressed") << grey << 2 << Pixels{{7, 7, Red}};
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
        QTest::newRow("hover picture only when hovered") << over << 0 << Pixels{{6, 6, Red}};
        over.hovered = true;
        QTest::newRow("hover picture") << over << 0 << Pixels{{6, 6, 0xFF0000}, {13, 6, 0xFF0000}};
        Look overOnly = lookFor(3);
        overOnly.pictureOver = blue;
        overOnly.pictureWidth = overOnly.pictureHeight = 8;
        overOnly.hovered = true;
        QTest::newRow("no normal picture, nothing") << overOnly << 0 << Pixels{{6, 6, 0xE6E8E8}};
        // Type 9 draws two thirds of the picture over what lies beneath.
        Look faded = lookFor(9, picture);
        QTest::newRow("faded") << faded << 0 << Pixels{{6, 6, 0x4040EA}, {10, 10, 0xC0C0C0}};
        Look effect = lookFor(3, picture);
        effect.specialEffect = 1;
        QTest::newRow("picture effect copies")
            << effect << 0 << Pixels{{5, 5, 0xFFFFFF}, {10, 7, 0xC8C8C8}, {6, 6, Red}};
        QImage icon(8, 8, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        icon.setPixel(0, 0, qRgba(255, 0, 0, 255));
        QTest::newRow("alpha picture stands on the mask colour")
            << lookFor(3, icon) << 0 << Pixels{{6, 6, Red}, {7, 7, 0xE5E7E7}};
        // A 16-pixel picture from (12, 2), under the caption drawn again over it.
        QImage square(16, 16, QImage::Format_RGB32);
        square.fill(qRgb(255, 0, 0));
        Look centred = lookFor(3, square);
        centred.picturePosition = SchemeLayout::Centre;
        QTest::newRow("centred picture under the caption")
            << centred << 0 << Pixels{{13, 3, Red}, {15, 8, 0x000000}, {19, 8, Red}};
        // Caption effects, tinted from the base, seen where no copy lies on rows 4 and 14 of the gradient.
        const std::pair<int, Pixels> effects[] = {{0, {{13, 4, 0xEAEBEB}, {19, 14, 0xDADEDE}}},
                                                  {1, {{13, 4, 0xFFFFFF}, {19, 14, 0xC8C8C8}}},
                                                  {2, {{13, 4, 0xC8C8C8}, {19, 14, 0xFFFFFF}}},
                                                  {3, {{13, 4, 0xEAEBEB}, {19, 14, 0xC8C8C8}}},
                                                  {-1, {{13, 4, 0xEAEBEB}, {19, 14, 0xDADEDE}}}};
        for (const auto &[fx, pixels] : effects) {
            Look l = lookFor(3);
            l.specialEffect = fx;
            QTest::addRow("caption effect %d", fx) << l << 0 << (Pixels{{15, 8, 0x000000}} + pixels);
        }
        Look flat = lookFor(3);
        flat.height = 1;
        flat.caption.clear();
        QTest::newRow("gradient of one row lies outside") << flat << 0 << Pixels{{5, 0, 0x733C00}};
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
