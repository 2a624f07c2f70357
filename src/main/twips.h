// Placing controls by design-time geometry given in twips.
#pragma once

#include "platform/numeric.h"

#include <QWidget>

inline void placeInTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Numeric::twipsToPixelsX(left), Numeric::twipsToPixelsY(top),
                        Numeric::twipsToPixelsX(width), Numeric::twipsToPixelsY(height));
}
