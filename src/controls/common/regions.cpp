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
