// ProgressGeometry: the pixel arithmetic of the progress bar's styles.
#include "controls/progressbar/progressgeometry.h"

#include "core/numeric.h"

#include <QString>

namespace ProgressGeometry {
namespace {

// A negative percentage can scale far beyond 32 bits; anything that far off the surface draws alike.
int coordinate(double value)
{
    constexpr double limit = 1 << 30;
    return int(Numeric::roundHalfEven(qBound(-limit, value, limit)));
}

} // namespace

int scaledEdge(int percentage, int length, int divisor)
{
    // Every line that runs to a fill edge starts inside the bar, so an edge left of it draws alike wherever
    // it lies; holding it near the bar keeps a huge negative percentage from drawing lines of a billion
    // pixels.
    return qMax(coordinate(double(percentage) / divisor * length), -2);
}

int glassMiddle(int height)
{
    return coordinate((height - 3) / 2.0);
}

int chunkWidth(int style)
{
    return style == 0 ? 6 : 0;
}

GdiRect chunkFill(int percentage, int width, int height, bool vertical, int style)
{
    const int step = chunkStep(style);
    const double fraction = qMax(percentage / 98.0, 0.0);
    GdiRect fill{chunkAreaLeft, 0, width, height};
    if (!vertical) {
        const int x = coordinate((width - chunkAreaLeft) * fraction + chunkAreaLeft);
        fill.right = qMax(x - (x - chunkAreaLeft) % step, chunkAreaLeft);
    } else {
        const int y = coordinate(height * (1 - fraction));
        fill.top = qMin(y - (y - height) % step, height);
    }
    return fill;
}

int visibleChunkRight(int fillRight)
{
    return fillRight <= 14 ? 12 : fillRight;
}

int bandRight(int fillRight, int width)
{
    return fillRight + 4 > width ? fillRight - 4 : fillRight;
}

int marqueeLeft(int fillRight, int block, int percentage)
{
    return coordinate(fillRight + 12.0 * block - (100.0 - percentage) * 45 / 100);
}

QList<int> chunkGaps(const GdiRect &fill, bool vertical)
{
    const int width = chunkWidth(0);
    const int step = chunkStep(0);
    QList<int> gaps;
    if (!vertical) {
        for (int x = fill.left + width; x <= fill.right; x += step)
            gaps.append(x + 1);
    } else {
        for (int y = fill.bottom; y >= fill.top + width; y -= step)
            gaps.append(y - 2);
    }
    return gaps;
}

QString percentText(int percentage, int style)
{
    if (style == 2) return QStringLiteral("Gathering Required Information");
    return percentDigits(percentage);
}

QString percentDigits(int percentage)
{
    return QString::number(percentage) + QStringLiteral(" %");
}

GdiRect centredText(int width, int height, int textWidth, int textHeight)
{
    GdiRect box;
    box.left = coordinate(width / 2.0 - textWidth / 2.0);
    box.top = coordinate(height / 2.0 - textHeight / 2.0);
    box.right = box.left + textWidth;
    box.bottom = box.top + textHeight;
    return box;
}

} // namespace ProgressGeometry
