// Window regions for QWidget::setMask, with the pixel rule of Windows' polygon regions.
#pragma once

#include <QList>
#include <QPoint>
#include <QRegion>

// The pixels inside a polygon (alternate fill): pixel (x, y) belongs to it when the point (x, y) lies inside,
// points on a left or top edge counting as inside and points on a right or bottom edge as outside. So the
// polygon (0, 0), (W, 0), (W, H), (0, H) gives exactly the W x H pixels from (0, 0).
QRegion polygonRegion(const QList<QPoint> &points);

// The rectangle (left, top)-(right, bottom) with corners rounded by an ellipse of ellipseWidth x
// ellipseHeight: a pixel belongs to it when its centre lies inside the rounded shape.
QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
