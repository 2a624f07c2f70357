// DialogControls: the named controls of the small windows, placed by their design geometry in twips.
#pragma once

#include "controls/schemebutton/schemebutton.h"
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

// The button restored as its window loads it, which also starts its hover tracking: without that it never
// sees the pointer over it and a click raises nothing. Each window stores its styled buttons with Style 5, no
// icon, the default colours, tooltip fore colour and mask colour 0 and square borders; what it does
// not store keeps the value of a button restored without it. The font is the window's.
inline StyledButton *addButton(QWidget *parent, const QString &name, const QString &caption, int left,
                               int top, int width, int height)
{
    auto *button = placed(new StyledButton(parent), name, left, top, width, height);
    button->readProperties(PropertyBag());
    button->setButtonStyle(5);
    button->setCaption(caption);
    button->setToolTipForeColor(0);
    button->setMaskColor(0);
    button->setRoundedBordersByTheme(false);
    return button;
}

// A command button of the colour-scheme kind as the windows set it up: its button type and caption in the
// system colour scheme, with the arrow pointer. Every other property keeps what a new button has.
inline SchemeButton *setUpSchemeButton(SchemeButton *button, SchemeButtonType::Type type,
                                       const QString &caption)
{
    button->setButtonType(type);
    button->setCaption(caption);
    button->setColorScheme(SchemeColors::System);
    button->setHandPointer(false);
    return button;
}

} // namespace DialogControls
