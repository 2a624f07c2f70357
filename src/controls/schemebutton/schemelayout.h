// SchemeLayout: the colour-scheme button's window region, access key, caption and picture placement.
#pragma once

#include "controls/common/gdisurface.h"

#include <QChar>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>

namespace SchemeLayout {

// The window region of a button type: the client rectangle less its cut corner pixels (an ellipse for 13).
QRegion region(int buttonType, int width, int height);
// The client rectangle less the frame, where the focus rectangle goes.
QRect innerRect(int buttonType, int width, int height);

// The access key a caption marks with "&" ("&&" is a literal ampersand), in lower case; a null QChar for
// none.
QChar accessKey(const QString &caption);

// Where a picture stands against the caption.
enum PicturePosition : int { Left = 0, Right = 1, Top = 2, Bottom = 3, Centre = 4 };

// A rectangle moved by (dx, dy).
inline GdiRect moved(const GdiRect &r, int dx, int dy)
{
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

struct Layout
{
    GdiRect caption;        // where the caption is drawn
    GdiRect pressedCaption; // the caption moved one pixel right and down
    int captionWidth = 0, captionHeight = 0;
    int pictureLeft = 0, pictureTop = 0;
};

struct LayoutInputs
{
    int width = 0, height = 0;
    int picturePosition = Left;
    int pictureWidth = 0, pictureHeight = 0;
    bool hasPicture = false; // a normal or a hover picture is set
    QString caption;
};

// Measures the caption word-wrapped inside the given rectangle and returns it with right and bottom moved
// to the text's extent.
using MeasureText = std::function<GdiRect(const GdiRect &)>;

// Lays out the caption and the picture; an unknown picture position keeps the previous layout's rectangle
// and the previous picture place.
Layout calcTextRect(const LayoutInputs &in, const Layout &previous, const MeasureText &measure);

} // namespace SchemeLayout
