// SchemePainter: one drawing pass of the colour-scheme button, a function of its look, without a widget.
#pragma once

#include "controls/common/gdisurface.h"
#include "controls/schemebutton/schemecolors.h"
#include "controls/schemebutton/schemelayout.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class AppContext;

namespace SchemePainter {

// Everything a pass reads. The colours are those of the pass: a hovered custom-scheme button passes the
// colours derived from its hover face.
struct Look
{
    // The application object whose text engine draws the caption; null draws it with the font.
    const AppContext *app = nullptr;
    int width = 0, height = 0;
    int buttonType = 2;
    int colorScheme = SchemeColors::System;
    bool enabled = true;
    bool hovered = false;
    bool focused = false;
    bool showFocusRect = true;
    bool displayAsDefault = false;
    bool softBevel = false;
    QString caption;
    QFont font;
    SchemeLayout::Layout layout;
    QRect innerRect;
    int specialEffect = 0;
    QImage pictureNormal, pictureOver;
    // The normal picture drawn anew for a screen of more pixels (its devicePixelRatio tells how many), or
    // none: such a screen then shows the normal picture enlarged.
    QImage sharpPictureNormal;
    int pictureWidth = 0, pictureHeight = 0;
    int picturePosition = SchemeLayout::Left;
    bool useMaskColor = true;
    bool useGreyscale = false;
    int lastDrawnState = 0;
    SchemeColors::Palette colors;
    // The parent's pixels under the button, copied for the see-through type 11.
    QImage background;
    // The screen's pixels per pixel of the surface, a whole number.
    int ratio = 1;

    // What the caption layout is computed from.
    SchemeLayout::LayoutInputs layoutInputs() const
    {
        return {width,        height,        picturePosition,
                pictureWidth, pictureHeight, !pictureNormal.isNull() || !pictureOver.isNull(),
                caption};
    }
};

// Draws the look for state 0 (up) or 2 (down) onto a surface of the look's size; any other state draws
// only the face. Returns what the screen shows: the surface itself at ratio 1; on a screen of more pixels
// the surface enlarged, with its captions and pictures drawn at the screen's pixels (devicePixelRatio the
// look's ratio).
QImage paint(GdiSurface &surface, const Look &look, int state);

// Measures a caption as the button draws it, word-wrapped in the given rectangle.
SchemeLayout::MeasureText captionMeasure(const AppContext *app, const QFont &font, const QString &caption);

} // namespace SchemePainter
