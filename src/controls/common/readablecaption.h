// ReadableCaption: the colour a self-drawn button writes its caption in over the face it painted.
#pragma once

#include "controls/common/gdisurface.h"
#include "platform/bgr.h"

#include <QPalette>
#include <QtGlobal>
#include <algorithm>

namespace ReadableCaption {

// How light a colour (0x00BBGGRR) looks: 0 black to 255 white.
inline int lightness(quint32 bgr)
{
    return int((299 * (bgr & 0xFF) + 587 * ((bgr >> 8) & 0xFF) + 114 * ((bgr >> 16) & 0xFF)) / 1000);
}

// A palette is dark when its button text is lighter than its button face.
inline bool isDark(quint32 buttonFace, quint32 buttonText)
{
    return lightness(buttonText) > lightness(buttonFace);
}

// The caption colour the palette gives (its button text, or its grey text where the button is disabled),
// unless the palette is dark and the face under the caption light: a face a control paints in its own
// light colours. Its captions then come from the palette Qt derives from that face, as for a button of
// that colour: black, or a grey darker than the face where disabled. Face and caption so share one source,
// and a light palette's captions stay as they are.
inline quint32 over(quint32 face, quint32 caption, bool darkPalette, bool disabled = false)
{
    if (!darkPalette || lightness(face) <= 160) return caption;
    const QPalette own(Bgr::toQColor(face));
    return Bgr::fromQRgb(
        own.color(disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText).rgb());
}

// The same over the face at the middle of the caption's rectangle, as the surface holds it before the
// caption is drawn.
inline quint32 over(const GdiSurface &surface, const GdiRect &captionRect, quint32 caption, bool darkPalette,
                    bool disabled = false)
{
    const int x = std::clamp((captionRect.left + captionRect.right) / 2, 0, surface.width() - 1);
    const int y = std::clamp((captionRect.top + captionRect.bottom) / 2, 0, surface.height() - 1);
    return over(surface.pixel(x, y), caption, darkPalette, disabled);
}

} // namespace ReadableCaption
