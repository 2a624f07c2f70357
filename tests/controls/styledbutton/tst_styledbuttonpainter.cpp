// Tests of the styled push button's painter on a surface without a widget: each style's defining pixels in
// each state, the themed face, icon and caption placement, and the gallery of every style with its window
// region.
#include "common/pixels.h"
#include "controls/common/textengine.h"
#include "controls/styledbutton/styledbuttonpainter.h"
#include "controls/styledbutton/styledbuttonprimitives.h"
#include "platform/appcontext.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"
#include "platform/visualstyles.h"

#include <QPainter>
#include <QTest>

using Bgr::rgb;
using namespace StyledButtonPrimitives;

namespace {

constexpr quint32 Ground = rgb(1, 2, 3); // the surface's own background, which no face uses

StyledButtonFace shownFace(AppContext &app, int style)
{
    StyledButtonFace face;
    face.app = &app;
    face.shown = true;
    face.style = style;
    face.caption = "";
    return face;
}

// Styles 7 to 9 in the button's own colours BackColor (236, 233, 216) and HighlightColor (49, 106, 197),
// the others in the system's. On a screen of ratio pixels for one the button shows the caption "OK" in fixed
// cells, and what the screen shows is returned.
GdiSurface paint(AppContext &app, int style, int state, bool focused, bool isDefault = false,
                 bool custom = true, QSize size = {75, 23}, int ratio = 1)
{
    GdiSurface surface(size.width(), size.height());
    StyledButtonFace face = shownFace(app, style);
    face.state = state;
    face.hasFocus = focused;
    face.displayAsDefault = isDefault;
    face.useCustomColors = custom && style >= 7;
    face.backColor = rgb(236, 233, 216);
    face.highlightColor = rgb(49, 106, 197);
    face.surfaceBackground = Ground;
    face.ratio = ratio;
    if (ratio > 1) {
        surface.setTextEngine(std::make_shared<FixedTextEngine>());
        face.caption = "OK";
        StyledButtonPainter::layoutCaption(surface, face, size.width(), size.height());
    }
    const QImage shown = StyledButtonPainter::refresh(surface, face).shown;
    if (ratio == 1) return surface;
    GdiSurface screen(shown.width(), shown.height());
    screen.drawImage({0, 0, screen.width(), screen.height()}, shown);
    return screen;
}

QImage solidIcon(QRgb colour)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(colour);
    return icon;
}

// One button of the gallery as the user sees it: the face in state 1 to 4 (focused: state 1 with the focus),
// and the host's grey wherever the window region cuts it away.
QImage galleryButton(AppContext &app, int style, int state, bool focused, QSize size,
                     const std::shared_ptr<const TextEngine> &text)
{
    const int w = size.width(), h = size.height();
    GdiSurface surface(w, h);
    surface.setTextEngine(text);
    StyledButtonFace face = shownFace(app, style);
    face.caption = "&Save";
    face.state = state;
    face.enabled = state != 4;
    face.hasFocus = focused;
    StyledButtonPainter::layoutCaption(surface, face, w, h);
    StyledButtonPainter::refresh(surface, face);
    QImage image = surface.image().convertToFormat(QImage::Format_RGB32);
    const QRegion region = StyledButtonPainter::windowRegion(style, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!region.contains(QPoint(x, y))) image.setPixel(x, y, qRgb(128, 128, 128));
    return image;
}

// Every style (rows) in every state (columns: normal, focused, hot, pressed, disabled).
QImage gallery(AppContext &app, QSize size, const std::shared_ptr<const TextEngine> &text)
{
    const std::pair<int, bool> looks[] = {{1, false}, {1, true}, {2, false}, {3, false}, {4, false}};
    const int gap = 6, w = size.width() + gap, h = size.height() + gap;
    QImage gallery(w * 5 + gap, h * 11 + gap, QImage::Format_RGB32);
    gallery.fill(qRgb(128, 128, 128));
    QPainter painter(&gallery);
    for (int style = 0; style <= 10; ++style)
        for (int i = 0; i < 5; ++i)
            painter.drawImage(gap + i * w, gap + style * h,
                              galleryButton(app, style, looks[i].first, looks[i].second, size, text));
    return gallery;
}

} // namespace

class TestStyledButtonPainter : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object the test switches visual styles and sets colours on
private slots:
    void init()
    {
        SysColors::reset(app_);
        SysColors::set(app_, SysColors::ButtonFace, rgb(236, 233, 216));
        SysColors::set(app_, SysColors::ButtonShadow, rgb(172, 168, 153));
        SysColors::set(app_, SysColors::Highlight, rgb(49, 106, 197));
        app_.visualStyles = true;
    }

    void definingPixels_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<Probes>("expected");
        const auto row = [](const char *name, int style, int state, bool focused, bool isDefault,
                            QSize size = {75, 23}, int ratio = 1) -> QTestData & {
            return QTest::newRow(name) << style << state << focused << isDefault << size << ratio;
        };
        row("0 default button outlined", 0, 1, false, true) << Probes{{74, 22, 0}};
        // At twice the pixels the caption is drawn anew, not enlarged: the first letter's box of 5 columns
        // (30 to 34) is 11 device columns wide, not 10.
        row("4 normal, caption sharp at twice the pixels", 4, 1, false, false, {75, 23}, 2)
            << Probes{{60, 18, 0}, {70, 18, 0}, {71, 18, rgb(238, 235, 220)}};
        // Style 5, the system's buttons: the chamfered corner keeps the face, its neighbours blend toward it.
        row("5 normal", 5, 1, false, false) << Probes{{0, 0, rgb(236, 233, 216)}, {1, 1, rgb(72, 110, 144)}};
        row("5 hot, focus makes no difference", 5, 2, true, true) << Probes{{30, 21, rgb(229, 151, 16)}};
        row("5 pressed", 5, 3, true, false) << Probes{{30, 5, rgb(228, 227, 220)}};
        row("5 disabled", 5, 4, true, true) << Probes{{30, 11, rgb(245, 244, 234)}};
        // Style 7: the outline comes from BackColor, the band from HighlightColor.
        row("7 normal", 7, 1, false, false) << Probes{{30, 1, rgb(255, 254, 237)}};
        row("7 normal with focus draws the band", 7, 1, true, false) << Probes{{30, 1, rgb(70, 127, 218)}};
        row("7 pressed keeps the background", 7, 3, true, false) << Probes{{0, 0, Ground}};
        row("8 normal with focus darkens the outline", 8, 1, true, false)
            << Probes{{30, 0, rgb(140, 137, 120)}};
        row("8 pressed ignores the focus", 8, 3, true, false) << Probes{{30, 0, rgb(188, 185, 168)}};
        row("8 outer diagonal one shade past the shadow", 8, 1, true, false) << Probes{
            {71, 22, rgb(161, 158, 141)}, {72, 22, rgb(176, 173, 156)}, {74, 20, rgb(176, 173, 156)}};
        // Style 9: every colour a shift of the state's face, clamped at 0.
        row("9 pressed clamps at 0", 9, 3, false, false) << Probes{{30, 21, rgb(0, 2, 93)}};
        // At an even height half the height is whole: the right edge's lower part spans rows 11 to 18, the
        // lower column at x = 4 rows 7 to 17.
        row("9 normal at an even height", 9, 1, false, false, {75, 22})
            << Probes{{74, 11, rgb(157, 154, 137)},
                      {74, 18, rgb(213, 210, 193)},
                      {74, 19, rgb(221, 218, 201)},
                      {4, 7, rgb(184, 181, 164)},
                      {4, 17, rgb(189, 186, 169)}};
        // Style 10, the pill in three fixed pictures, told by the face at (37, 15) of a 75 x 30 button; the
        // outline as the picture draws it, from the last cell its corner leaves out.
        row("10 normal", 10, 1, false, false, {75, 30})
            << Probes{{37, 15, rgb(232, 231, 234)}, {5, 0, Ground},
                      {6, 0, rgb(254, 254, 254)},   {7, 0, rgb(230, 230, 230)},
                      {8, 0, rgb(172, 172, 172)},   {9, 0, rgb(122, 122, 122)}};
        row("10 focus shows the hot picture", 10, 1, true, false, {75, 30})
            << Probes{{37, 15, rgb(106, 166, 226)}};
        row("10 pressed", 10, 3, true, false, {75, 30}) << Probes{{37, 15, rgb(106, 155, 204)}};
        // Below 34 x 23 the same steps run over each other; nothing is refused.
        row("10 at its smallest size", 10, 1, false, false, {34, 23}) << Probes{{17, 12, rgb(232, 231, 234)}};
        row("10 far below it still draws", 10, 2, false, false, {10, 8})
            << Probes{{5, 4, rgb(173, 230, 255)}};
    }
    void definingPixels()
    {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(bool, focused);
        QFETCH(bool, isDefault);
        QFETCH(QSize, size);
        QFETCH(int, ratio);
        QFETCH(Probes, expected);
        comparePixels(paint(app_, style, state, focused, isDefault, true, size, ratio), expected);
    }

    // Every picture of style 10 leaves the same cells of its top-right corner undrawn, counted from the right
    // edge.
    void style10LeavesTheSameCornerUndrawn()
    {
        for (int state : {1, 2, 3}) {
            const GdiSurface s = paint(app_, 10, state, false, false, true, {75, 30});
            QList<int> undrawn;
            for (int y = 0; y <= 10; ++y) {
                int n = 0;
                while (n < 17 && s.pixel(74 - n, y) == Ground)
                    ++n;
                undrawn.append(n);
            }
            QCOMPARE(undrawn, (QList<int>{7, 5, 4, 3, 2, 1, 1, 1, 0, 0, 0}));
        }
    }

    // Without the button's own colours the system face counts, and style 8's hot face is 15 steps lighter.
    void systemColoursAtTheMomentOfDrawing()
    {
        SysColors::set(app_, SysColors::ButtonFace, rgb(240, 240, 240));
        QCOMPARE(paint(app_, 8, 2, false, false, false).pixel(72, 10), rgb(255, 255, 255));
        SysColors::set(app_, SysColors::ButtonFace, rgb(200, 200, 200));
        QCOMPARE(paint(app_, 7, 1, false, false, false).pixel(30, 0), rgb(112, 112, 112));
    }

    // BackColor (10, 20, 250) shifts clamp at both ends; the highlight frame needs ShowFocus.
    void systemStyleCustomShiftsBackColor()
    {
        GdiSurface surface(75, 23, 0);
        StyledButtonFace face;
        face.app = &app_;
        face.backColor = rgb(10, 20, 250);
        face.highlightColor = rgb(0, 100, 200);
        face.hasFocus = true;
        StyledButtonPainter::paintStyle5Custom(surface, face, 1);
        // The right edge runs the full height; the row-2 line covers the side gradient.
        comparePixels(surface, {{2, 0, rgb(0, 0, 122)}, {74, 0, rgb(0, 0, 122)}, {1, 2, rgb(12, 22, 252)}});
        face.showFocus = true;
        SysColors::set(app_, SysColors::Highlight, rgb(0, 0, 100));
        StyledButtonPainter::paintStyle5Custom(surface, face, 1);
        QCOMPARE(surface.pixel(30, 1), rgb(85, 85, 185));
    }

    // Where a 16-pixel icon lies, told by its first and last pixel: centred, left of a style margin of 3,
    // pressed one pixel right and down, and raised on a hot style 4.
    void iconPlacement()
    {
        const auto drawn = [this](int style, int state, int iconAlign, QPoint first) {
            GdiSurface s(75, 23);
            StyledButtonFace face = shownFace(app_, style);
            face.state = state;
            face.icon = solidIcon(qRgb(255, 0, 0));
            face.iconAlign = iconAlign;
            StyledButtonPainter::refresh(s, face);
            return s.pixel(first.x(), first.y()) == rgb(255, 0, 0) &&
                   s.pixel(first.x() + 15, first.y() + 15) == rgb(255, 0, 0);
        };
        QVERIFY(drawn(5, 1, 0, {30, 4}));
        QVERIFY(drawn(5, 1, 1, {3, 4}));
        QVERIFY(drawn(5, 3, 0, {31, 5}));
        QVERIFY(drawn(4, 2, 0, {28, 2}));
    }

    void themedStyleFallsBackWithoutVisualStyles()
    {
        GdiSurface s(75, 23);
        StyledButtonFace face = shownFace(app_, 6);
        face.nonThemeStyle = 3;
        face.roundedBordersByTheme = true;
        QVERIFY(StyledButtonPainter::refresh(s, face).region.has_value());
        QCOMPARE(face.style, 6);
        face.roundedBordersByTheme = false;
        QVERIFY(!StyledButtonPainter::refresh(s, face).region.has_value());

        app_.visualStyles = false;
        StyledButtonPainter::refresh(s, face);
        QCOMPARE(face.style, 3);
        StyledButtonPainter::refresh(s, face); // the first pass after the switch draws no face
        QCOMPARE(s.pixel(0, 0), rgb(172, 168, 153));
    }

    // A disabled button greys its icon: through the mask colour by the surface's rule, else keeping the pure
    // greys and weighing red by 0.33.
    void disabledIconIsGreyedAroundTheMaskColour()
    {
        GdiSurface s(75, 23);
        StyledButtonFace face = shownFace(app_, 4);
        QImage icon = solidIcon(qRgb(255, 0, 255));
        icon.setPixel(8, 8, qRgb(0, 0, 255));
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

    // Under a dark palette a caption stays readable on a face the style paints light in its own colours:
    // black, or where the button is disabled a grey darker than the face, not the palette's light grey; on
    // the palette's own dark face it keeps the palette's light colour.
    void lightCaptionsTurnDarkOnLightFaces_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("5 normal") << 5 << true << rgb(0, 0, 0);
        QTest::newRow("5 disabled") << 5 << false << rgb(122, 122, 117);
        QTest::newRow("3 normal, the palette's face") << 3 << true << rgb(255, 255, 255);
        QTest::newRow("3 disabled, the palette's face") << 3 << false << rgb(200, 200, 200);
    }
    void lightCaptionsTurnDarkOnLightFaces()
    {
        QFETCH(int, style);
        QFETCH(bool, enabled);
        QFETCH(quint32, colour);
        SysColors::set(app_, SysColors::ButtonText, rgb(255, 255, 255));
        SysColors::set(app_, SysColors::GrayText, rgb(200, 200, 200));
        SysColors::set(app_, SysColors::ButtonFace, rgb(53, 53, 53));
        GdiSurface s(75, 23);
        s.setTextEngine(std::make_shared<FixedTextEngine>(4, 13, 10));
        StyledButtonFace face = shownFace(app_, style);
        face.caption = "Save";
        face.enabled = enabled;
        StyledButtonPainter::layoutCaption(s, face, 75, 23);
        StyledButtonPainter::refresh(s, face);
        int count = 0;
        for (int y = face.captionRect.top; y < face.captionRect.bottom; ++y)
            for (int x = face.captionRect.left; x < face.captionRect.right; ++x)
                count += s.pixel(x, y) == colour;
        QCOMPARE(count, 4 * 3 * 9);
    }

    // Ten cells of 4 x 13: the caption measures 40 x 13 and is placed by CaptionAlign; an unknown alignment
    // keeps the format and the inner rectangle.
    void captionLayout()
    {
        const auto laidOut = [this](int align) {
            GdiSurface s(75, 23);
            s.setTextEngine(std::make_shared<FixedTextEngine>(4, 13, 10));
            StyledButtonFace face;
            face.app = &app_;
            face.caption = "&Abcdefghij";
            face.captionAlign = align;
            face.styleMargin = 3;
            face.captionFormat = 0x42;
            StyledButtonPainter::layoutCaption(s, face, 75, 23);
            return std::pair(face.captionRect, face.captionFormat);
        };
        QCOMPARE(laidOut(0), std::pair(GdiRect{14, 4, 58, 18}, 0x15u));
        QCOMPARE(laidOut(4), std::pair(GdiRect{14, 8, 58, 22}, 0x19u));
        QCOMPARE(laidOut(9), std::pair(GdiRect{4, 4, 71, 19}, 0x42u));
    }

    // The gallery of every style in every state, cut by the style's window region, matches the reviewed
    // picture, drawn with fixed metrics so that only the faces count; the same in the real font goes to the
    // build folder for a person to look at.
    void galleryOfEveryStyleAndState()
    {
        SysColors::set(app_, SysColors::Window, rgb(255, 255, 255));
        SysColors::set(app_, SysColors::ButtonText, rgb(0, 0, 0));
        SysColors::set(app_, SysColors::GrayText, rgb(172, 168, 153));
        SysColors::set(app_, SysColors::ButtonHighlight, rgb(255, 255, 255));
        SysColors::set(app_, SysColors::Light3D, rgb(241, 239, 226));
        SysColors::set(app_, SysColors::DarkShadow3D, rgb(113, 111, 100));
        const QSize size(75, 23);
        compareWithReference(gallery(app_, size, std::make_shared<FixedTextEngine>()),
                             "controls/styledbutton/styles-75x23.png");
        QVERIFY(gallery(app_, size, textEngineFor(nullptr, QFont("DejaVu Sans", 8)))
                    .save(QStringLiteral(GLOSSMARK_BINARY_DIR "/styles-75x23-in-a-font.png")));
    }
};

QTEST_MAIN(TestStyledButtonPainter)
#include "tst_styledbuttonpainter.moc"
