// TwipsGeometry: placing widgets by design geometry given in twips.
#pragma once

#include "core/numeric.h"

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

// A window's outer size, title bar and frame included, fixed: what is left inside once Windows has drawn a
// fixed dialog's 28-pixel title bar and its 3-pixel frame (at 96 dpi), so that controls placed beyond it
// stay hidden as they were meant to.
constexpr int OuterTitleBar = 420, OuterFrame = 45; // twips
inline void setFixedOuterSize(QWidget *window, int width, int height)
{
    setFixedSize(window, width - 2 * OuterFrame, height - OuterTitleBar - 2 * OuterFrame);
}

} // namespace TwipsGeometry
