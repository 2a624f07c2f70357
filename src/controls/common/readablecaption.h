// ReadableCaption: the colour a self-drawn button writes its caption in over the face it painted.
#pragma once

#include "controls/common/gdisurface.h"

#include <QtGlobal>
#include <algorithm>

namespace ReadableCaption {

// How light a colour (0x00BBGGRR) looks: 0 black to 255 white.
inline int lightness(quint32 bgr)
{
    return int((299 * (bgr & 0xFF) + 587 * ((bgr >> 8) & 0xFF) + 114 * ((bgr >> 16) & 0xFF)) / 1000);
}

// The palette's caption colour, unless it is light and so is the face under it (a face a style paints in
// its own light colours, under a dark palette): then black, the text those faces are drawn for.
inline quint32 over(quint32 face, quint32 caption)
{
    return lightness(caption) > 128 && lightness(face) > 160 ? 0 : caption;
}

// The same over the face at the middle of the caption's rectangle, as the surface holds it before the
// caption is drawn.
inline quint32 over(const GdiSurface &surface, const GdiRect &captionRect, quint32 caption)
{
    const int x = std::clamp((captionRect.left + captionRect.right) / 2, 0, surface.width() - 1);
    const int y = std::clamp((captionRect.top + captionRect.bottom) / 2, 0, surface.height() - 1);
    return over(surface.pixel(x, y), caption);
}

} // namespace ReadableCaption
