// Polygon regions: scan each pixel row, pairing the edge crossings of the row's points.
#include "controls/common/regions.h"

#include <algorithm>
#include <cmath>

QRegion polygonRegion(const QList<QPoint> &points)
{
    QRegion region;
    if (points.size() < 3) return region;
    const auto [low, high] = std::minmax_element(
        points.begin(), points.end(), [](const QPoint &a, const QPoint &b) { return a.y() < b.y(); });
    for (int y = low->y(); y < high->y(); ++y) {
        QList<double> crossings;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPoint a = points[i];
            const QPoint b = points[(i + 1) % points.size()];
            if (a.y() == b.y()) continue;
            // Half-open in y, so a vertex shared by two edges is crossed once and the bottom row stays out.
            const int top = std::min(a.y(), b.y());
            const int bottom = std::max(a.y(), b.y());
            if (y < top || y >= bottom) continue;
            crossings.append(a.x() + double(y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (qsizetype i = 0; i + 1 < crossings.size(); i += 2) {
            const int from = int(std::ceil(crossings[i]));
            const int to = int(std::ceil(crossings[i + 1]));
            if (to > from) region += QRegion(from, y, to - from, 1);
        }
    }
    return region;
}

QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    QRegion region;
    const double a = std::min(ellipseWidth, right - left) / 2.0;
    const double b = std::min(ellipseHeight, bottom - top) / 2.0;
    for (int y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        // Distance into the corner band, measured from the corner ellipse's centre line.
        double dy = 0;
        if (cy < top + b)
            dy = top + b - cy;
        else if (cy > bottom - b)
            dy = cy - (bottom - b);
        const double inset = b > 0 ? a - a * std::sqrt(std::max(0.0, 1 - (dy / b) * (dy / b))) : 0;
        // Pixel x is inside when its centre x + 0.5 lies within [left + inset, right - inset].
        const int from = int(std::ceil(left + inset - 0.5));
        const int to = int(std::floor(right - inset - 0.5));
        if (to >= from) region += QRegion(from, y, to - from + 1, 1);
    }
    return region;
}
