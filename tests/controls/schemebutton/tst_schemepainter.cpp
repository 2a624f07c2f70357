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
    Look l;
    l.width = W;
    l.height = H;
    l.buttonType = type;
    l.colorScheme = SchemeColors::FixedGreys;
    l.caption = QStringLiteral("OK");
    l.pictureNormal = picture;
    l.pictureWidth = picture.width();
    l.pictureHeight = picture.height();
    SchemeColors::Inputs in;
    in.scheme = l.colorScheme;
    in.buttonType = type;
    in.maskColor = White;
    l.colors = SchemeColors::compute(in);
    return l;
}

// Lays out the caption and picture as the button does before drawing.
void layOut(Look &l)
{
    const SchemeLayout::LayoutInputs in{l.width,        l.height,        l.picturePosition,
                                        l.pictureWidth, l.pictureHeight, !l.pictureNormal.isNull(),
                                        l.caption};
    l.layout = SchemeLayout::calcTextRect(in, {}, captionMeasure(l.font, l.caption));
}

GdiSurface draw(Look l, int state)
{
    layOut(l);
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

using Pixels = QList<std::pair<QPoint, quint32>>;

void comparePixels(const GdiSurface &s, const Pixels &expected)
{
    for (const auto &[point, colour] : expected)
        QVERIFY2(s.pixel(point.x(), point.y()) == colour,
                 qPrintable(QString("(%1, %2) is %3, expected %4")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(s.pixel(point.x(), point.y()), 6, 16, QChar('0'))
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

        const Pixels frame3{{{0, 5}, 0x733C00},     {{5, 0}, 0x733C00}, {{W - 1, 5}, 0x733C00},
                            {{5, H - 1}, 0x733C00}, {{1, 1}, 0x7B4D10}, {{W - 2, H - 2}, 0x7B4D10}};
        // Gradient rows shift the base by round(-1.25 * row); blue moves in proportion to itself.
        Pixels normal3 = frame3;
        normal3 << std::pair{QPoint(10, 10), 0xE1E4E4u} << std::pair{QPoint(19, 8), 0xE4E6E6u}
                << std::pair{QPoint(15, 8), 0x000000u};
        Pixels plain = normal3;
        plain << std::pair{QPoint(10, H - 2), 0xB4C0C0u} << std::pair{QPoint(10, H - 3), 0xC8D0D0u}
              << std::pair{QPoint(W - 2, 10), 0xC3CCCCu} << std::pair{QPoint(W - 3, 10), 0xD2D8D8u}
              << std::pair{QPoint(10, 1), 0xFFFFFFu} << std::pair{QPoint(10, 2), 0xFCFAFAu}
              << std::pair{QPoint(1, 2), 0xEAEBEBu} << std::pair{QPoint(2, 10), 0xE4E6E6u};
        QTest::newRow("3 normal") << lookFor(3) << 0 << plain;

        Pixels hovered = normal3;
        hovered << std::pair{QPoint(1, 10), 0x31B2FFu} << std::pair{QPoint(W - 2, 10), 0x31B2FFu}
                << std::pair{QPoint(2, H - 2), 0x0096E7u} << std::pair{QPoint(10, 1), 0xCEF3FFu}
                << std::pair{QPoint(10, 2), 0x8CDBFFu} << std::pair{QPoint(2, 10), 0x6BCBFFu}
                << std::pair{QPoint(W - 3, 10), 0x6BCBFFu};
        Look hover = lookFor(3);
        hover.hovered = true;
        QTest::newRow("3 hovered") << hover << 0 << hovered;
        hover.focused = true;
        QTest::newRow("3 hovered wins over focused") << hover << 0 << hovered;

        Pixels focusedPixels = normal3;
        focusedPixels << std::pair{QPoint(1, 10), 0xE7AE8Cu} << std::pair{QPoint(2, H - 2), 0xEF826Bu}
                      << std::pair{QPoint(10, 1), 0xFFE7CEu} << std::pair{QPoint(10, 2), 0xF7D7BDu}
                      << std::pair{QPoint(2, 10), 0xF0D1B5u} << std::pair{QPoint(W - 3, 10), 0xF0D1B5u};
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
        pressed3 << std::pair{QPoint(10, 10), 0xBCC4C4u} << std::pair{QPoint(10, H - 2), 0xD8E0E0u}
                 << std::pair{QPoint(10, H - 3), 0xD2DADAu} << std::pair{QPoint(W - 2, 10), 0xCDD5D5u}
                 << std::pair{QPoint(W - 3, 10), 0xF0F0F0u} << std::pair{QPoint(10, 1), 0xA7B0B0u}
                 << std::pair{QPoint(10, 2), 0xAFB8B8u} << std::pair{QPoint(1, 10), 0xA7B0B0u}
                 << std::pair{QPoint(2, 10), 0xB2BABAu} << std::pair{QPoint(19, 14), 0x000000u}
                 << std::pair{QPoint(14, 5), 0xB5BDBDu};
        QTest::newRow("3 pressed") << lookFor(3) << 2 << pressed3;

        Look disabled = lookFor(3);
        disabled.enabled = false;
        const Pixels disabled3{{{10, 10}, 0xD2D8D8},
                               {{15, 8}, 0x6E8888},
                               {{0, 5}, 0x879C9C},
                               {{1, 1}, 0x96A8A8},
                               {{W - 2, 1}, 0x96A8A8}};
        QTest::newRow("3 disabled") << disabled << 0 << disabled3;
        QTest::newRow("3 disabled when pressed") << disabled << 2 << disabled3;

        const Pixels raised4{{{0, 5}, 0x000000},         {{1, 1}, 0x000000},      {{10, 10}, 0xDFDFDF},
                             {{10, 2}, 0xFFFFFF},        {{2, 10}, 0xFFFFFF},     {{3, 3}, 0xFFFFFF},
                             {{W - 3, 10}, 0xC0C0C0},    {{10, H - 3}, 0xC0C0C0}, {{W - 4, H - 4}, 0xC0C0C0},
                             {{W - 2, 10}, 0x808080},    {{10, H - 2}, 0x808080}, {{W - 3, H - 3}, 0x808080},
                             {{W - 2, H - 2}, 0x000000}, {{1, 2}, 0xC0C0C0}};
        Pixels normal4 = raised4;
        normal4 << std::pair{QPoint(15, 8), 0x000000u};
        QTest::newRow("4 normal") << lookFor(4) << 0 << normal4;

        // Pressed: the face S(shadow, -16) = 707070 in rings of 404040 and 606060, the caption in the light
        // colour.
        const Pixels pressed4{{{10, 10}, 0x707070},    {{16, 7}, 0xDFDFDF},        {{0, 5}, 0x000000},
                              {{1, 10}, 0x404040},     {{2, 10}, 0x606060},        {{10, 2}, 0x606060},
                              {{2, 2}, 0x404040},      {{3, 3}, 0x606060},         {{1, 1}, 0x000000},
                              {{W - 3, 10}, 0x808080}, {{10, H - 3}, 0x808080},    {{W - 2, 10}, 0x707070},
                              {{10, H - 2}, 0x707070}, {{W - 2, H - 3}, 0x606060}, {{W - 3, H - 2}, 0x606060},
                              {{2, H - 2}, 0x606060},  {{W - 2, 2}, 0x606060}};
        QTest::newRow("4 pressed") << lookFor(4) << 2 << pressed4;

        // Disabled: an engraved caption, highlight one pixel right and down under the shadow-coloured text.
        Look disabled4 = lookFor(4);
        disabled4.enabled = false;
        Pixels engraved = raised4;
        engraved << std::pair{QPoint(19, 14), 0xFFFFFFu} << std::pair{QPoint(14, 5), 0x808080u}
                 << std::pair{QPoint(15, 8), 0x808080u};
        QTest::newRow("4 disabled") << disabled4 << 0 << engraved;

        Look other = lookFor(3);
        const Pixels faceOnly{{{0, 0}, 0xC0C0C0}, {{15, 8}, 0xC0C0C0}, {{W - 1, H - 1}, 0xC0C0C0}};
        QTest::newRow("state 1 fills the face only") << other << 1 << faceOnly;
        other.buttonType = 15;
        QTest::newRow("unknown type fills the face only") << other << 0 << faceOnly;
    }
    void drawsTheLooks()
    {
        QFETCH(Look, look);
        QFETCH(int, state);
        QFETCH(Pixels, pixels);
        comparePixels(draw(look, state), pixels);
    }

    void gradientOfOneRowLiesOutside()
    {
        Look l = lookFor(3);
        l.height = 1;
        l.caption.clear();
        const GdiSurface s = draw(l, 0);
        QCOMPARE(s.pixel(5, 0), 0x733C00u);
    }

    void captionEffectsTintFromTheBase_data()
    {
        QTest::addColumn<int>("effect");
        QTest::addColumn<quint32>("aboveLeft");
        QTest::addColumn<quint32>("belowRight");
        // Where no copy lies: rows 4 and 14 of the gradient.
        QTest::newRow("none") << 0 << 0xEAEBEBu << 0xDADEDEu;
        QTest::newRow("raised") << 1 << 0xFFFFFFu << 0xC8C8C8u;
        QTest::newRow("sunken") << 2 << 0xC8C8C8u << 0xFFFFFFu;
        QTest::newRow("shadow") << 3 << 0xEAEBEBu << 0xC8C8C8u;
        QTest::newRow("negative is none") << -1 << 0xEAEBEBu << 0xDADEDEu;
    }
    void captionEffectsTintFromTheBase()
    {
        QFETCH(int, effect);
        Look l = lookFor(3);
        l.specialEffect = effect;
        const GdiSurface s = draw(l, 0);
        QCOMPARE(s.pixel(15, 8), 0x000000u);
        QTEST(s.pixel(13, 4), "aboveLeft");
        QTEST(s.pixel(19, 14), "belowRight");
    }

    void drawsPictures_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<int>("state");
        QTest::addColumn<Pixels>("pixels");
        // With an 8-pixel picture left of "OK" the caption moves to x 18 and the picture stands at (6, 6).
        const QImage picture = halfRed();
        QTest::newRow("masked") << lookFor(3, picture) << 0
                                << Pixels{{{6, 6}, Red},
                                          {{9, 13}, Red},
                                          {{10, 10}, 0xE1E4E4},
                                          {{5, 10}, 0xE1E4E4}};
        Look unmasked = lookFor(3, picture);
        unmasked.useMaskColor = false;
        QTest::newRow("mask not used") << unmasked << 0 << Pixels{{{6, 6}, Red}, {{10, 10}, White}};
        Look grey = lookFor(3, picture);
        grey.useGreyscale = true;
        // round(round(255 * 0.3)) = 76: the red grey.
        QTest::newRow("greyscale") << grey << 0 << Pixels{{{6, 6}, 0x4C4C4C}, {{10, 10}, 0xE1E4E4}};
        grey.hovered = true;
        QTest::newRow("greyscale only when not hovered") << grey << 0 << Pixels{{{6, 6}, Red}};
        QTest::newRow("greyscale not when pressed") << grey << 2 << Pixels{{{7, 7}, Red}};
        QTest::newRow("pressed moves right and down")
            << lookFor(3, picture) << 2 << Pixels{{{6, 6}, 0xB6BEBE}, {{7, 7}, Red}, {{10, 14}, Red}};
        Look disabled3 = lookFor(3, picture);
        disabled3.enabled = false;
        QTest::newRow("3 disabled greys and moves")
            << disabled3 << 0 << Pixels{{{6, 6}, 0xD2D8D8}, {{7, 7}, 0x4C4C4C}, {{11, 8}, 0xD2D8D8}};
        Look disabled4 = lookFor(4, picture);
        disabled4.enabled = false;
        // Embossed: highlight silhouette at +1, shadow silhouette over it; only dark pixels count.
        QTest::newRow("4 disabled embossed")
            << disabled4 << 0
            << Pixels{{{6, 6}, 0x808080}, {{10, 7}, 0xFFFFFF}, {{7, 14}, 0xFFFFFF}, {{11, 7}, 0xDFDFDF}};
        Look over = lookFor(3, picture);
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(qRgb(0, 0, 255));
        over.pictureOver = blue;
        QTest::newRow("hover picture only when hovered") << over << 0 << Pixels{{{6, 6}, Red}};
        over.hovered = true;
        QTest::newRow("hover picture") << over << 0 << Pixels{{{6, 6}, 0xFF0000}, {{13, 6}, 0xFF0000}};
        Look overOnly = lookFor(3);
        overOnly.pictureOver = blue;
        overOnly.pictureWidth = overOnly.pictureHeight = 8;
        overOnly.hovered = true;
        QTest::newRow("no normal picture, nothing") << overOnly << 0 << Pixels{{{6, 6}, 0xE6E8E8}};
        // Type 9 draws two thirds of the picture over what lies beneath.
        Look faded = lookFor(9, picture);
        QTest::newRow("faded") << faded << 0 << Pixels{{{6, 6}, 0x4040EA}, {{10, 10}, 0xC0C0C0}};
        Look effect = lookFor(3, picture);
        effect.specialEffect = 1;
        QTest::newRow("picture effect copies")
            << effect << 0 << Pixels{{{5, 5}, 0xFFFFFF}, {{10, 7}, 0xC8C8C8}, {{6, 6}, Red}};
    }
    void drawsPictures()
    {
        QFETCH(Look, look);
        QFETCH(int, state);
        QFETCH(Pixels, pixels);
        comparePixels(draw(look, state), pixels);
    }

    void alphaPictureStandsOnTheMaskColour()
    {
        QImage icon(8, 8, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        icon.setPixel(0, 0, qRgba(255, 0, 0, 255));
        const GdiSurface s = draw(lookFor(3, icon), 0);
        QCOMPARE(s.pixel(6, 6), Red);
        QCOMPARE(s.pixel(7, 7), 0xE5E7E7u);
    }

    void centredPictureLiesUnderTheCaption()
    {
        Look l = lookFor(3, halfRed());
        l.picturePosition = SchemeLayout::Centre;
        QImage p(16, 16, QImage::Format_RGB32);
        p.fill(qRgb(255, 0, 0));
        l.pictureNormal = p;
        l.pictureWidth = l.pictureHeight = 16;
        const GdiSurface s = draw(l, 0);
        // Picture from (12, 2); the caption drawn again over it.
        QCOMPARE(s.pixel(13, 3), Red);
        QCOMPARE(s.pixel(15, 8), 0x000000u);
        QCOMPARE(s.pixel(19, 8), Red);
    }
};

QTEST_MAIN(TestSchemePainter)
#include "tst_schemepainter.moc"
