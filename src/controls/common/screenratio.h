// ScreenRatio: how many of the screen's pixels the self-drawn controls draw for one pixel of their surface.
#pragma once

#include <QWidget>
#include <QtMath>

// The screen's pixels per pixel of the widget's surface, rounded up to a whole number.
inline int screenRatio(const QWidget &widget)
{
    return qMax(1, qCeil(widget.devicePixelRatioF()));
}
