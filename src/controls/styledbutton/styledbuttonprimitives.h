// The styled push button's own colour arithmetic and drawing steps, on top of the shared surface.
#pragma once

#include "controls/common/gdisurface.h"

struct StyledButtonFace;

namespace StyledButtonPrimitives {

// Each channel c becomes min(255, (255 - amount) * c / 255 + amount), the quotient truncated.
quint32 blendTowardWhite(quint32 colour, int amount);
// Each channel plus amount, clamped to 0-255.
quint32 shiftColor(quint32 colour, int amount);
// Channel means, rounded half to even.
quint32 averageColors(quint32 a, quint32 b);

// Gives the surface a new background colour (a system colour may be named), filling it with that colour.
void setSurfaceBackground(GdiSurface &surface, StyledButtonFace &face, quint32 colour);
// steps + 1 lines from row y1 down, each from x1 to x2 (end left out); no steps draws nothing.
void drawVerticalGradient(GdiSurface &surface, quint32 top, quint32 bottom, int x1, int y1, int x2,
                          int steps);
// Columns x1 to x2, each from y1 to y2 (end left out).
void drawHorizontalGradient(GdiSurface &surface, quint32 left, quint32 right, int x1, int y1, int x2, int y2);
// The outline from (x, y) to (x + width, y + height), both corners included.
void drawFrame(GdiSurface &surface, int x, int y, int width, int height, quint32 colour);
// Two outlines one pixel apart, with their uncovered corners set apart.
void drawSoftFrame(GdiSurface &surface, int x, int y, int width, int height, quint32 colour1, quint32 colour2,
                   quint32 cornerColour);
// The 3-D edge of the rectangle from (x, y), its corners rounded half to even.
void drawEdgeRect(AppContext *app, GdiSurface &surface, float x, float y, float width, float height,
                  unsigned edge, unsigned flags);
// The caption in the colour of the face's state, in its caption rectangle and format; on device, when
// given, the surface enlarged face.ratio times, drawn anew at its pixels as well.
void drawCaption(GdiSurface &surface, const StyledButtonFace &face, GdiSurface *device = nullptr);
// The icon turned grey (red weighing 0.33; the sixteen pure greys kept), at its own size when width or
// height is 0; false when there is no icon.
bool paintIconGrayscale(GdiSurface &surface, const QImage &icon, int x, int y, int height, int width);

} // namespace StyledButtonPrimitives
