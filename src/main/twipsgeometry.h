// TwipsGeometry: placing widgets by design geometry given in twips.
#pragma once

#include "platform/numeric.h"

#include <QRect>
#include <QWidget>

namespace TwipsGeometry {

inline QRect toPixels(int left, int top, int width, int height)
{
    return QRect(Numeric::twipsToPixelsX(left), Numeric::twipsToPixelsY(top), Numeric::twipsToPixelsX(width),
                 Numeric::twipsToPixelsY(height));
}

inline void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(toPixels(left, top, width, height));
}

// A window's inner size, fixed.
inline void setFixedSize(QWidget *window, int width, int height)
{
    window->setFixedSize(Numeric::twipsToPixelsX(width), Numeric::twipsToPixelsY(height));
}

} // namespace TwipsGeometry
