// StyledButtonPainter: the styled push button's redraw, its faces, caption layout and window region, as
// functions of a surface and the button's face fields.
#pragma once

#include "controls/common/gdisurface.h"
#include "controls/styledbutton/styledbuttonface.h"

#include <QRegion>
#include <optional>

namespace StyledButtonPainter {

struct Redrawn
{
    // What the screen shows: the surface itself at ratio 1; on a screen of more pixels the surface
    // enlarged, with the caption drawn anew at the screen's pixels (devicePixelRatio the face's ratio).
    QImage shown;
    // The region the visual style gives a themed button, when the window is to take it.
    std::optional<QRegion> region;
};

// Redraws the whole button: settles the state, draws the face of its style, the icon and the caption.
Redrawn refresh(GdiSurface &surface, StyledButtonFace &face);

// Style 5, the look of the system's windows: built-in colours, and colours derived from BackColor.
void paintStyle5(GdiSurface &surface, StyledButtonFace &face, int state);
void paintStyle5Custom(GdiSurface &surface, StyledButtonFace &face, int state);

// Style 7, bevelled; style 8, thin border with a drop shadow; style 9, glossy: all shifts of the button face
// or of BackColor and HighlightColor.
void paintStyle7(GdiSurface &surface, StyledButtonFace &face, int state);
void paintStyle8(GdiSurface &surface, StyledButtonFace &face, int state);
void paintStyle9(GdiSurface &surface, StyledButtonFace &face, int state);
// Style 10, the glossy pill in three fixed pictures (normal, hot, pressed), chosen by state and focus.
void paintStyle10(GdiSurface &surface, StyledButtonFace &face);

// Lays the caption out for a width x height button: the caption rectangle and format, measured with the
// surface's text engine.
void layoutCaption(GdiSurface &surface, StyledButtonFace &face, int width, int height);

// The window region of a style for a width x height button.
QRegion windowRegion(int style, int width, int height);

} // namespace StyledButtonPainter
