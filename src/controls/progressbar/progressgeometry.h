// ProgressGeometry: where the progress bar's fills, chunks, gaps, marquee blocks and text lie, in pixels of
// a client area with its origin at the top left.
#pragma once

#include "controls/common/gdisurface.h"

#include <QList>

namespace ProgressGeometry {

// round(percentage / divisor x length), the far edge of a single fill. Some styles divide by 101, not 100.
int scaledEdge(int percentage, int length, int divisor = 100);
// The row where the glass style's lower half starts.
int glassMiddle(int height);

// Chunks: style 0 draws 6-pixel chunks with 2-pixel gaps, the band and marquee styles a 2-pixel raster.
int chunkWidth(int style);
constexpr int chunkGap = 2;
constexpr int chunkAreaLeft = 3;
inline int chunkStep(int style)
{
    return chunkWidth(style) + chunkGap;
}

// The chunk fill, snapped to whole steps from the area's left edge (horizontal) or from the bottom
// (vertical). The fraction is percentage / 98, so the fill is full at 98 and overshoots above it.
GdiRect chunkFill(int percentage, int width, int height, bool vertical, int style);
// A horizontal fill always reaches column 11, so an empty bar still shows its first chunk.
int visibleChunkRight(int fillRight);
// The right edge of the horizontal band: pulled back 4 pixels where it would pass the client area.
int bandRight(int fillRight, int width);
// Left column of marquee block k (0 to 2): up to 45 pixels behind the fill's edge at low percentages.
int marqueeLeft(int fillRight, int block, int percentage);
// The first column (horizontal) or row (vertical) of each white gap between style 0's chunks.
QList<int> chunkGaps(const GdiRect &fill, bool vertical);

// The percentage text: "Gathering Required Information" for the marquee style, else the digits and " %".
QString percentText(int percentage, int style);
QString percentDigits(int percentage);
// A text of the measured size centred in the whole client area.
GdiRect centredText(int width, int height, int textWidth, int textHeight);

} // namespace ProgressGeometry
