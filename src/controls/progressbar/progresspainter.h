// ProgressPainter: draws the whole progress bar, in any of its styles, onto a drawing surface.
#pragma once

#include "controls/common/gdisurface.h"

#include <QImage>

class AppContext;

// What one redraw of the bar reads.
struct ProgressLook
{
    qint32 percentage = 0; // drawn as 100 where above
    quint32 color = 0;     // 0x00BBGGRR, already translated
    qint32 style = 0;      // 0 chunks, 1 band, 2 marquee, 3 flat, 4 etched, 5 gradient, 6 strong, 7 hatched,
                           // 8 picture, 9 glass; any other value draws like 1
    qint32 orientation = 0;
    qint32 brushStyle = 0; // hatch pattern of style 7
    QImage image;          // tile pattern of style 8
    bool showText = false;
    // The application object whose system colours a colour naming one takes; null takes the palette's.
    AppContext *app = nullptr;
};

namespace ProgressPainter {

// Redraws the client area width x height at the surface's top left; text in the surface's text engine.
void paint(GdiSurface &surface, int width, int height, const ProgressLook &look);

} // namespace ProgressPainter
