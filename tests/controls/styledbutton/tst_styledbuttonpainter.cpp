// Tests of the styled push button's themed face, icon and caption placement, and the gallery of its styles
// with their window regions, on a surface without a widget.
#include "common/pixels.h"
#include "controls/common/textengine.h"
#include "controls/styledbutton/styledbuttonpainter.h"
#include "controls/styledbutton/styledbuttonprimitives.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"
#include "platform/visualstyles.h"

#include <QPainter>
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

// One button of the gallery as the user sees it: the face in state 1 to 4 (focused: state 1 with the focus),
// and the host's grey wherever the window region cuts it away.
QImage galleryButton(int style, int state, bool focused, QSize size,
                     const std::shared_ptr<const TextEngine> &text)
{
    const int w = size.width(), h = size.height();
    GdiSurface surface(w, h);
    surface.setTextEngine(text);
    StyledButtonFace face = shownFace(style);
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
QImage gallery(QSize size, const std::shared_ptr<const TextEngine> &text)
{
    const std::pair<int, bool> looks[] = {{1, false}, {1, true}, {2, false}, {3, false}, {4, false}};
    const int gap = 6, w = size.width() + gap, h = size.height() + gap;
    QImage gallery(w * 5 + gap, h * 11 + gap, QImage::Format_RGB32);
    gallery.fill(qRgb(128, 128, 128));
    QPainter painter(&gallery);
    for (int style = 0; style <= 10; ++style)
        for (int i = 0; i < 5; ++i)
            painter.drawImage(gap + i * w, gap + style * h,
                              galleryButton(style, looks[i].first, looks[i].second, size, text));
    return gallery;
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

    // Where a 16-pixel icon lies, told by its first and last pixel: centred, left of a style margin of 3, and
    // raised on a hot style 4.
    void iconPlacement()
    {
        const auto drawn = [](int style, int state, int iconAlign, QPoint first) {
            GdiSurface s(75, 23);
            StyledButtonFace face = shownFace(style);
            face.state = state;
            face.icon = solidIcon(qRgb(255, 0, 0));
            face.iconAlign = iconAlign;
            StyledButtonPainter::refresh(s, face);
            return s.pixel(first.x(), first.y()) == rgb(255, 0, 0) &&
                   s.pixel(first.x() + 15, first.y() + 15) == rgb(255, 0, 0);
        };
        QVERIFY(drawn(5, 1, 0, {30, 4}));
        QVERIFY(drawn(5, 1, 1, {3, 4}));
        QVERIFY(drawn(4, 2, 0, {28, 2}));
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
        StyledButtonFace face = shownFace(4);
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

    // Ten cells of 4 x 13: the caption measures 40 x 13 and is placed by CaptionAlign; an unknown alignment
    // keeps the format and the inner rectangle.
    void captionLayout()
    {
        const auto laidOut = [](int align) {
            GdiSurface s(75, 23);
            s.setTextEngine(std::make_shared<FixedTextEngine>(4, 13, 10));
            StyledButtonFace face;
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
        SysColors::set(SysColors::ButtonHighlight, rgb(255, 255, 255));
        SysColors::set(SysColors::Light3D, rgb(241, 239, 226));
        SysColors::set(SysColors::DarkShadow3D, rgb(113, 111, 100));
        const QSize size(75, 23);
        compareWithReference(gallery(size, std::make_shared<FixedTextEngine>()),
                             "controls/styledbutton/styles-75x23.png");
        QVERIFY(gallery(size, textEngineFor(QFont("DejaVu Sans", 8)))
                    .save(QStringLiteral(GLOSSMARK_BINARY_DIR "/styles-75x23-in-a-font.png")));
    }
};

QTEST_MAIN(TestStyledButtonPainter)
#include "tst_styledbuttonpainter.moc"
