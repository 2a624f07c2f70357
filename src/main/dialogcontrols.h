// DialogControls: the named controls of the small windows, placed by their design geometry in twips.
#pragma once

#include "controls/styledbutton/styledbutton.h"
#include "main/twipsgeometry.h"

namespace DialogControls {

// The widget, given its control name and its place in its parent.
template <typename Widget>
Widget *placed(Widget *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    TwipsGeometry::place(widget, left, top, width, height);
    return widget;
}

inline StyledButton *addButton(QWidget *parent, const QString &name, const QString &caption, int left,
                               int top, int width, int height)
{
    auto *button = placed(new StyledButton(parent), name, left, top, width, height);
    button->setCaption(caption);
    return button;
}

} // namespace DialogControls
