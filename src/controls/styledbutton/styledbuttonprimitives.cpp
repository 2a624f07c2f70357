// The styled push button's primitives: rounding and clamping exactly as its looks were tuned with.
#include "controls/styledbutton/styledbuttonprimitives.h"

#include "controls/common/readablecaption.h"
#include "controls/styledbutton/styledbuttonface.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace StyledButtonPrimitives {

// Each channel moves toward 255 by the share amount/255, with the quotient cut down before amount
// is added; for example, amount 64 and channel 100 give 191*100/255 = 74, then 74 + 64 = 138,
// while a channel of 255 stays 255.
quint32 blendTowardWhite(quint32 colour, int amount)
{
    const auto blend = [amount](int c) { return qMin(255, (255 - amount) * c / 255 + amount); };
    return Bgr::rgb(blend(Bgr::red(colour)), blend(Bgr::green(colour)), blend(Bgr::blue(colour)));
}

quint32 shiftColor(quint32 colour, int amount)
{
    return Bgr::rgb(Bgr::red(colour) + amount, Bgr::green(colour) + amount, Bgr::blue(colour) + amount);
}

quint32 averageColors(quint32 a, quint32 b)
{
    // The mean is rounded with std::nearbyint, so ties go to the even value: 100 and 101 give 100,
    // but 101 and 102 give 102.
    const auto mean = [](int x, int y) { return int(std::nearbyint((x + y) / 2.0)); };
    return Bgr::rgb(mean(Bgr::red(a), Bgr::red(b)), mean(Bgr::green(a), Bgr::green(b)),
                    mean(Bgr::blue(a), Bgr::blue(b)));
}

void setSurfaceBackground(GdiSurface &surface, StyledButtonFace &face, quint32 colour)
{
    // The face keeps the colour as it was passed, which may be a system colour name, but the
    // surface is filled with the translated colour.
    face.surfaceBackground = colour;
    surface.clear(SysColors::translate(face.app, colour));
}

void drawVerticalGradient(GdiSurface &surface, quint32 top, quint32 bottom, int x1, int y1, int x2, int steps)
{
    // A gradient without steps divides by zero and ends before its first line.
    if (steps == 0) return;
    surface.verticalGradient(x1, y1, x2, steps, top, bottom);
}

void drawHorizontalGradient(GdiSurface &surface, quint32 left, quint32 right, int x1, int y1, int x2, int y2)
{
    // Equal ends mean zero columns, so nothing is drawn; the width passed on is x2 - x1.
    if (x2 == x1) return;
    surface.horizontalGradient(x1, y1, y2, x2 - x1, left, right);
}

void drawFrame(GdiSurface &surface, int x, int y, int width, int height, quint32 colour)
{
    // The pen starts at (x, y) and the last lineTo returns to it, closing the outline; for
    // example, width 9 and height 4 outline columns 0 to 9 and rows 0 to 4.
    surface.moveTo(x, y);
    surface.lineTo(x + width, y, colour);
    surface.lineTo(x + width, y + height, colour);
    surface.lineTo(x, y + height, colour);
    surface.lineTo(x, y, colour);
}

void drawSoftFrame(GdiSurface &surface, int x, int y, int width, int height, quint32 colour1, quint32 colour2,
                   quint32 cornerColour)
{
    // The outer outline ends one pixel short and the inner one starts one pixel in, so with x 0
    // and width 10 they span columns 0 to 9 and 1 to 10; (x, y + height) and (x + width, y) lie on
    // neither outline.
    drawFrame(surface, x, y, width - 1, height - 1, colour1);
    drawFrame(surface, x + 1, y + 1, width - 1, height - 1, colour2);
    surface.setPixel(x, y + height, cornerColour);
    surface.setPixel(x + width, y, cornerColour);
    const quint32 inner = averageColors(colour2, colour1);
    // These two pixels lie on both outlines, so the mean of the two colours replaces the one drawn
    // last.
    surface.setPixel(x + 1, y + height - 1, inner);
    surface.setPixel(x + width - 1, y + 1, inner);
}

void drawEdgeRect(AppContext *app, GdiSurface &surface, float x, float y, float width, float height,
                  unsigned edge, unsigned flags)
{
    // Each edge is rounded on its own rather than rounding the width; for example, x 1.5 and width
    // 1.0 give left 2 and right round(2.5) = 2, an empty rectangle.
    const auto round = [](float v) { return int(std::nearbyint(v)); };
    surface.drawEdge(app, {round(x), round(y), round(x + width), round(y + height)}, edge, flags);
}

void drawCaption(GdiSurface &surface, const StyledButtonFace &face, GdiSurface *device)
{
    GdiRect rect = face.captionRect;
    const bool disabled = face.state == ButtonState::Disabled;
    const quint32 buttonText = SysColors::get(face.app, SysColors::ButtonText);
    quint32 colour = buttonText;
    // Disabled wins over custom colours; with custom colours, only the Normal state uses fontColor
    // and every other state uses fontHighlightColor.
    if (disabled)
        colour = SysColors::get(face.app, SysColors::GrayText);
    else if (face.useCustomColors)
        colour = face.state == ButtonState::Normal ? face.fontColor : face.fontHighlightColor;
    // The palette's colours, not the button's own, follow the face under them.
    if (disabled || !face.useCustomColors) {
        // Darkness is judged from the system ButtonFace and ButtonText colours, not from the
        // pixels under the caption.
        const bool dark =
            ReadableCaption::isDark(SysColors::get(face.app, SysColors::ButtonFace), buttonText);
        colour = ReadableCaption::over(surface, rect, colour, dark, disabled);
    }
    // The enlarged copy is measured with the surface's own text engine, so its lines break where
    // the surface's do; the surface still gets its own caption afterwards.
    if (device)
        device->drawTextEnlarged(surface.textEngine(), face.ratio, face.caption, rect, face.captionFormat,
                                 colour);
    surface.drawText(face.caption, rect, face.captionFormat, colour);
}

bool paintIconGrayscale(GdiSurface &surface, const QImage &icon, int x, int y, int height, int width)
{
    if (icon.isNull()) return false;
    static constexpr std::array<int, 16> pureGreys = {0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70,
                                                      0x80, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0, 0xFF};
    // Converting to ARGB32 lets each pixel keep its alpha through qRgba, and the caller's icon is
    // left as it is.
    QImage grey = icon.convertToFormat(QImage::Format_ARGB32);
    for (int py = 0; py < grey.height(); ++py) {
        for (int px = 0; px < grey.width(); ++px) {
            const QRgb p = grey.pixel(px, py);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // Only greys at a listed level are skipped; another grey is recomputed, so 21,21,21
            // becomes round(21 * 1.03) = 22.
            if (r == g && g == b && std::find(pureGreys.begin(), pureGreys.end(), r) != pureGreys.end())
                continue;
            // The weights add up to 1.03, hence the cap: 250,255,250 gives 260.45, which is held
            // at 255.
            const int v = qMin(255, int(std::nearbyint(g * 0.59 + r * 0.33 + b * 0.11)));
            grey.setPixel(px, py, qRgba(v, v, v, qAlpha(p)));
        }
    }
    // A width or height of zero or less falls back to the icon's own size; otherwise the image is
    // drawn stretched to w by h.
    const int w = width > 0 ? width : icon.width();
    const int h = height > 0 ? height : icon.height();
    surface.drawImage({x, y, x + w, y + h}, grey);
    return true;
}

} // namespace StyledButtonPrimitives
