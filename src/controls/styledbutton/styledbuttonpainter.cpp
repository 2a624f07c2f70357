// StyledButtonPainter: the redraw and the classic styles 0 to 4, the themed style 6, icon and caption.
#include "controls/styledbutton/styledbuttonpainter.h"

#include "controls/common/regions.h"
#include "controls/styledbutton/styledbuttonprimitives.h"
#include "platform/syscolors.h"
#include "platform/visualstyles.h"

#include <cmath>

using namespace StyledButtonPrimitives;

namespace StyledButtonPainter {
namespace {

// std::nearbyint in the default rounding mode sends halves to the even neighbour, so 29.5 gives 30
// and 3.5 gives 4.
int roundEven(double v)
{
    return int(std::nearbyint(v));
}

quint32 sys(const StyledButtonFace &face, int index)
{
    return SysColors::get(face.app, index);
}

// Styles 0 to 2 use BackColor in these states and HighlightColor in the others.
bool isBackColorState(int style, int state)
{
    // Style 0 takes HighlightColor even when disabled, while styles 1 and 2 keep BackColor for
    // both Normal and Disabled.
    if (style == 0) return state == ButtonState::Normal;
    return state == ButtonState::Normal || state == ButtonState::Disabled;
}

quint32 classicFaceColour(const StyledButtonFace &face)
{
    // Without custom colours, every state of styles 0 to 2 shares the system button face.
    if (!face.useCustomColors) return sys(face, SysColors::ButtonFace);
    return isBackColorState(face.style, face.state) ? face.backColor : face.highlightColor;
}

void paintClassic(GdiSurface &surface, StyledButtonFace &face)
{
    const int w = surface.width();
    const int h = surface.height();
    const int state = face.state;
    const quint32 faceColour = classicFaceColour(face);
    setSurfaceBackground(surface, face, faceColour);
    const auto edge = [&](unsigned kind) {
        drawEdgeRect(face.app, surface, 0, 0, float(w), float(h), kind, Edge::Rect);
    };
    const auto outline = [&](quint32 colour) { drawFrame(surface, 0, 0, w - 1, h - 1, colour); };
    switch (face.style) {
    case 0:
        edge(state == ButtonState::Pressed ? Edge::Sunken : Edge::Raised);
        // The black outline shows on a focused button only with ShowFocus, or on an unfocused
        // default button. A focused default button without ShowFocus gets none.
        if ((face.showFocus && face.hasFocus) || (!face.hasFocus && face.displayAsDefault)) outline(0x000000);
        break;
    case 1:
        // In style 1 a disabled button loses its edge: the frame is drawn in the face colour
        // itself.
        if (state == ButtonState::Pressed)
            edge(Edge::SunkenOuter);
        else if (state == ButtonState::Disabled)
            outline(faceColour);
        else
            edge(Edge::RaisedInner);
        break;
    case 2:
        // Style 2 stays flat until the pointer is over it or it is pressed.
        if (state == ButtonState::Hot)
            edge(Edge::RaisedInner);
        else if (state == ButtonState::Pressed)
            edge(Edge::SunkenOuter);
        else
            outline(faceColour);
        break;
    }
}

void paintSoftFrame(GdiSurface &surface, StyledButtonFace &face)
{
    const bool custom = face.useCustomColors;
    setSurfaceBackground(surface, face, custom ? face.backColor : sys(face, SysColors::ButtonFace));
    quint32 faceColour = custom ? face.backColor : sys(face, SysColors::ButtonFace);
    // Hot mixes the highlight with the back colour, or the shadow with the face, through
    // averageColors. Pressed takes the highlight or shadow unmixed.
    if (face.state == ButtonState::Hot)
        faceColour =
            custom ? averageColors(face.highlightColor, face.backColor)
                   : averageColors(sys(face, SysColors::ButtonShadow), sys(face, SysColors::ButtonFace));
    else if (face.state == ButtonState::Pressed)
        faceColour = custom ? face.highlightColor : sys(face, SysColors::ButtonShadow);
    const int w = surface.width();
    const int h = surface.height();
    surface.fillRect({0, 0, w, h}, faceColour);
    // The fill covers the whole surface, while the frame runs to w - 1 and h - 1, its last column
    // and row.
    drawSoftFrame(surface, 0, 0, w - 1, h - 1, sys(face, SysColors::ButtonShadow),
                  sys(face, SysColors::Window), faceColour);
}

void paintSelection(GdiSurface &surface, const StyledButtonFace &face)
{
    const quint32 base = face.useCustomColors ? face.backColor : sys(face, SysColors::ButtonFace);
    const quint32 selection = face.useCustomColors ? face.highlightColor : sys(face, SysColors::Highlight);
    const int w = surface.width();
    const int h = surface.height();
    // Hot and pressed both blend the selection colour toward white, by 176 and 128, and frame it
    // in the selection colour itself. Normal and disabled fill the whole surface with the base
    // blended by 32 and no frame.
    if (face.state == ButtonState::Hot || face.state == ButtonState::Pressed) {
        const int amount = face.state == ButtonState::Hot ? 176 : 128;
        surface.fillRect({0, 0, w - 1, h - 1}, blendTowardWhite(selection, amount));
        drawFrame(surface, 0, 0, w - 1, h - 1, selection);
    } else {
        surface.fillRect({0, 0, w, h}, blendTowardWhite(base, 32));
    }
}

// Without a visual style the button falls back to NonThemeStyle for good; this pass draws no face.
std::optional<QRegion> paintThemed(GdiSurface &surface, StyledButtonFace &face)
{
    setSurfaceBackground(surface, face, sys(face, SysColors::ButtonFace));
    // A focused Normal button is drawn in the theme's Defaulted state; every other ButtonState
    // value goes to the theme unchanged.
    const int themeState =
        (face.hasFocus && face.state == ButtonState::Normal) ? int(VisualStyles::Defaulted) : face.state;
    const QRect rect(0, 0, surface.width(), surface.height());
    std::optional<QRegion> region;
    // The shaped region is taken only with visual styles present and RoundedBordersByTheme set,
    // from a rectangle one pixel larger on each side.
    if (VisualStyles::available(face.app) && face.roundedBordersByTheme)
        region = VisualStyles::pushButtonRegion(rect.adjusted(-1, -1, 1, 1), themeState);
    QImage image = surface.image();
    // Drawing goes into a copy of the surface image, copied back only on success. On failure
    // face.style becomes NonThemeStyle, so every later redraw uses that style.
    if (!VisualStyles::drawPushButton(face.app, image, rect, themeState)) {
        face.style = face.nonThemeStyle;
        return std::nullopt;
    }
    surface.drawImage({0, 0, rect.width(), rect.height()}, image);
    return region;
}

void paintIcon(GdiSurface &surface, const StyledButtonFace &face)
{
    if (face.icon.isNull()) return;
    const int w = surface.width();
    const int h = surface.height();
    const int s = face.iconSize;
    const int m = face.styleMargin;
    int x = 0;
    int y = 0;
    switch (face.iconAlign) {
    case 0:
        // With a 75 by 23 surface and a 16 pixel icon, centring gives x = round(29.5) = 30 and y =
        // round(3.5) = 4. An IconAlign outside 0 to 4 leaves the icon at 0, 0.
        x = roundEven((w - s) / 2.0), y = roundEven((h - s) / 2.0);
        break;
    case 1:
        x = m, y = roundEven((h - s) / 2.0);
        break;
    case 2:
        x = w - s - m, y = roundEven((h - s) / 2.0);
        break;
    case 3:
        x = roundEven((w - s) / 2.0), y = m;
        break;
    case 4:
        x = roundEven((w - s) / 2.0), y = h - s - m;
        break;
    }
    // A pressed button shifts the icon one pixel down and right.
    if (face.state == ButtonState::Pressed) ++x, ++y;
    const bool isIcon = face.icon.hasAlphaChannel();
    const auto masked = [&](int px, int py, qint64 brush, bool grey) {
        surface.drawPictureMasked(px, py, s, s, face.icon, isIcon, face.maskColor,
                                  {qint64(face.maskColor), brush, false, grey, false});
    };
    // Style 4 lifts the icon when hot. A grey copy is drawn as a shadow, then the icon goes two
    // pixels up and left of its place.
    if (face.state == ButtonState::Hot && face.style == 4) {
        if (face.useMaskColor) {
            masked(x + 1, y + 1, 0x808080, false);
            masked(x - 1, y - 1, -1, false);
        } else {
            // Without a mask colour the icon is drawn, then each pixel of the square from x, y to
            // x + s, y + s inclusive that differs from surface pixel (1, 1) turns grey.
            surface.drawImage({x, y, x + s, y + s}, face.icon);
            const quint32 backdrop = surface.pixel(1, 1);
            for (int py = y; py <= y + s; ++py)
                for (int px = x; px <= x + s; ++px)
                    if (surface.pixel(px, py) != backdrop) surface.setPixel(px, py, 0x808080);
        }
        x -= 2;
        y -= 2;
    }
    // A disabled icon is drawn greyed: through the masked drawing when UseMaskColor is set,
    // otherwise through paintIconGrayscale.
    if (face.useMaskColor)
        masked(x, y, -1, !face.enabled);
    else if (face.enabled)
        surface.drawImage({x, y, x + s, y + s}, face.icon);
    else
        paintIconGrayscale(surface, face.icon, x, y, s, s);
}

} // namespace

Redrawn refresh(GdiSurface &surface, StyledButtonFace &face)
{
    // Each redraw starts from a cleared surface. The margin resets to 3, and styles 7 to 10
    // replace it after painting, so paintIcon and a later layoutCaption see that style's margin.
    surface.clear(SysColors::translate(face.app, face.surfaceBackground));
    face.styleMargin = 3;
    // A button not yet shown gets the cleared surface and no window region.
    if (!face.shown) return {surface.image(), std::nullopt};
    // The disabled check runs after the toggle check, so a disabled toggle button that is on draws
    // disabled, not pressed.
    if (face.buttonType == 1 && face.value) face.state = ButtonState::Pressed;
    if (!face.enabled) {
        face.state = ButtonState::Disabled;
        setSurfaceBackground(surface, face, sys(face, SysColors::ButtonFace));
    }
    std::optional<QRegion> region;
    // A style outside 0 to 10 paints no face, but the icon and caption are still drawn on the
    // cleared surface.
    switch (face.style) {
    case 0:
    case 1:
    case 2:
        paintClassic(surface, face);
        break;
    case 3:
        paintSoftFrame(surface, face);
        break;
    case 4:
        paintSelection(surface, face);
        break;
    case 5:
        if (face.useCustomColors)
            paintStyle5Custom(surface, face, face.state);
        else
            paintStyle5(surface, face, face.state);
        break;
    case 6:
        region = paintThemed(surface, face);
        break;
    case 7:
        paintStyle7(surface, face, face.state);
        face.styleMargin = 4;
        break;
    case 8:
        paintStyle8(surface, face, face.state);
        face.styleMargin = 4;
        break;
    case 9:
        paintStyle9(surface, face, face.state);
        face.styleMargin = 6;
        break;
    case 10:
        paintStyle10(surface, face);
        face.styleMargin = 7;
        break;
    }
    paintIcon(surface, face);
    // At a ratio above 1 the face is enlarged and the caption drawn onto the enlarged copy. The
    // device pixel ratio lets the image show at the surface's size with sharper text.
    if (face.ratio <= 1) {
        drawCaption(surface, face);
        return {surface.image(), region};
    }
    GdiSurface device = surface.enlarged(face.ratio);
    drawCaption(surface, face, &device);
    QImage shown = device.image();
    shown.setDevicePixelRatio(face.ratio);
    return {shown, region};
}

void layoutCaption(GdiSurface &surface, StyledButtonFace &face, int width, int height)
{
    const int w = width;
    const int h = height;
    face.captionRect = {4, 4, w - 4, h - 4};
    GdiRect measured = face.captionRect;
    unsigned measureFlags = TextFormat::CalcRect | TextFormat::WordBreak;
    if (face.rightToLeft) measureFlags |= TextFormat::RtlReading;
    // The CalcRect pass measures the word-wrapped caption inside the 4 pixel inset into measured.
    surface.drawText(face.caption, measured, measureFlags, 0);
    const double l = measured.left, t = measured.top, r = measured.right, b = measured.bottom;
    const double m = face.styleMargin;
    // With w = 75, h = 23 and a measured rect of 4, 4, 40, 17: centreLeft = round(15.5) = 16,
    // centreRight = round(55.5) = 56, middleTop = 1 + 3 = 4 and middleBottom = 18.
    const int centreLeft = roundEven((w - r - l) / 2);
    const int centreRight = roundEven((w + r - l) / 2);
    const int middleTop = roundEven((h - b - t) / 2 + 3);
    const int middleBottom = roundEven((h + b - t) / 2);
    switch (face.captionAlign) {
    case 0:
        face.captionRect = {centreLeft, middleTop, centreRight, middleBottom}, face.captionFormat = 0x15;
        break;
    case 1:
        // Left and right alignment sit styleMargin from their edge. Top and bottom sit half the
        // margin from theirs, keeping the measured height.
        face.captionRect = {int(m), middleTop, int(r + m), middleBottom}, face.captionFormat = 0x14;
        break;
    case 2:
        face.captionRect = {int(w - r - l - m), middleTop, int(w - l - m), middleBottom},
        face.captionFormat = 0x16;
        break;
    case 3:
        face.captionRect = {centreLeft, roundEven(m / 2), centreRight, roundEven(m / 2 + b - t)};
        face.captionFormat = 0x11;
        break;
    case 4:
        face.captionRect = {centreLeft, roundEven(h - (b - t) - m / 2), centreRight, roundEven(h - m / 2)};
        face.captionFormat = 0x19;
        break;
    }
    // RTL reading is added after the switch because each case overwrites captionFormat.
    if (face.rightToLeft) face.captionFormat |= TextFormat::RtlReading;
}

QRegion windowRegion(int style, int width, int height)
{
    const int w = width;
    const int h = height;
    switch (style) {
    case 5:
    case 7:
        // Styles 5 and 7 trim one to two pixels off each corner. For 75 by 23 the outline runs 0,1
        // 1,0 74,0 75,1 75,21 73,23 2,23 0,21.
        return polygonRegion(
            {{0, 1}, {1, 0}, {w - 1, 0}, {w, 1}, {w, h - 2}, {w - 2, h}, {2, h}, {0, h - 2}});
    case 8:
    case 9:
        return polygonRegion(
            {{0, 2}, {2, 0}, {w - 3, 0}, {w, 3}, {w, h - 3}, {w - 3, h}, {4, h}, {0, h - 4}});
    case 10:
        // Style 10 rounds every corner with an 18 by 18 curve, over a rectangle one pixel wider
        // and taller than the button.
        return roundRectRegion(0, 0, w + 1, h + 1, 18, 18);
    default:
        // Style 6 and the classic looks keep the plain rectangle here.
        return QRegion(0, 0, w, h);
    }
}

} // namespace StyledButtonPainter
