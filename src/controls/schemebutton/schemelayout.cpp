// SchemeLayout: region, access key and caption layout of the colour-scheme button.
#include "controls/schemebutton/schemelayout.h"

#include "controls/schemebutton/schemebuttontype.h"

#include <QList>
#include <QPoint>
#include <algorithm>

namespace SchemeLayout {

using namespace SchemeButtonType;

namespace {

// Only blanks count, as in Windows' own trimming: a caption of tabs is still a caption.
bool blankOnly(const QString &text)
{
    // An empty caption also counts as blank, since all_of is true on an empty range.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

} // namespace

QRegion region(int buttonType, int width, int height)
{
    const int w = width, h = height;
    // Each listed point is removed as a 1x1 region. The Gradient and LightPanel types cut three
    // pixels per corner, and any type not listed keeps the full rectangle.
    QList<QPoint> cuts;
    switch (buttonType) {
    case FramedOutline:
    case GradientBrightEdge:
        cuts = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        break;
    case FlatLightEdge:
        cuts = {{0, h - 1}, {w - 1, 0}};
        break;
    case Gradient:
    case LightPanel:
        cuts = {{0, 0},     {1, 0},     {0, 1},     {w - 1, 0},     {w - 2, 0},     {w - 1, 1},
                {0, h - 1}, {1, h - 1}, {0, h - 2}, {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}};
        break;
    case Ellipse:
        // The ellipse replaces the rectangle, so no corner cuts apply.
        return QRegion(0, 0, w, h, QRegion::Ellipse);
    default:
        break;
    }
    QRegion r(0, 0, w, h);
    for (const QPoint &p : cuts)
        r -= QRegion(p.x(), p.y(), 1, 1);
    return r;
}

QRect innerRect(int buttonType, int width, int height)
{
    // This covers types 7 through 13. QRect built from two points is inclusive: for width 80 it
    // spans 3..76, which is 74 pixels.
    if (buttonType >= Raised && buttonType <= Ellipse)
        return QRect(QPoint(3, 3), QPoint(width - 4, height - 4));
    if (buttonType == GradientBrightEdge) return QRect(QPoint(6, 6), QPoint(width - 5, height - 5));
    // For width 80 this spans 4..75, which is 72 pixels.
    return QRect(QPoint(4, 4), QPoint(width - 5, height - 5));
}

QChar accessKey(const QString &caption)
{
    // Fewer than two characters cannot hold "&" plus a key.
    if (caption.size() < 2) return {};
    qsizetype p = caption.indexOf(u'&');
    // A trailing "&" marks nothing.
    if (p < 0 || p == caption.size() - 1) return {};
    if (caption.at(p + 1) != u'&') return caption.at(p + 1).toLower();
    // The first "&" began a literal "&&", so the search resumes after the pair. In "A&&B&c" the
    // next "&" is at 4, which gives 'c'.
    p = caption.indexOf(u'&', p + 2);
    if (p < 0 || p == caption.size() - 1 || caption.at(p + 1) == u'&') return {};
    return caption.at(p + 1).toLower();
}

Layout calcTextRect(const LayoutInputs &in, const Layout &previous, const MeasureText &measure)
{
    const int w = in.width, h = in.height, pw = in.pictureWidth, ph = in.pictureHeight;
    // The box is left, top, right, bottom, with the picture's side reserved by its size plus one
    // pixel.
    GdiRect box;
    switch (in.picturePosition) {
    case Left:
        box = {pw + 1, 1, w - 2, h - 2};
        break;
    case Right:
        box = {1, 1, w - 2 - pw, h - 2};
        break;
    case Top:
        box = {1, ph + 1, w - 2, h - 2};
        break;
    case Bottom:
        box = {1, 1, w - 2, h - 2 - ph};
        break;
    case Centre:
        box = {1, 1, w - 2, h - 2};
        break;
    default:
        // An unknown position re-measures the previous caption rectangle.
        box = previous.caption;
        break;
    }
    const GdiRect measured = measure(box);
    Layout out = previous;
    out.captionWidth = measured.right - measured.left;
    out.captionHeight = measured.bottom - measured.top;
    int dx = 0, dy = 0;
    switch (in.picturePosition) {
    case Left:
    case Top:
    case Centre:
        // The offset halves the space past the measured right edge, and the box's left edge is
        // already included. For w 100, Left, pw 16 and text 40 wide, the box gives 17..57, dx is
        // 21, and the caption lands at 38..78.
        dx = (w - measured.right) / 2, dy = (h - measured.bottom) / 2;
        break;
    case Right:
        // An extra pw + 4 is subtracted so that the picture and its gap fit to the right of the
        // caption.
        dx = (w - measured.right - pw - 4) / 2, dy = (h - measured.bottom) / 2;
        break;
    case Bottom:
        dx = (w - measured.right) / 2, dy = (h - measured.bottom - ph - 4) / 2;
        break;
    default:
        break;
    }
    out.caption = moved(measured, dx, dy);
    out.pressedCaption = moved(out.caption, 1, 1);

    // Without a picture, the picture place stays as it was in the previous layout.
    if (!in.hasPicture) return out;
    // A blank caption or the Centre position centres the picture on the whole button.
    if (!blankOnly(in.caption) && in.picturePosition != Centre) {
        switch (in.picturePosition) {
        case Left:
            // The picture ends 4 pixels before the caption. In the example above, pictureLeft is
            // 38 - 16 - 4 = 18.
            out.pictureLeft = out.caption.left - pw - 4, out.pictureTop = (h - ph) / 2;
            break;
        case Right:
            out.pictureLeft = out.caption.right + 4, out.pictureTop = (h - ph) / 2;
            break;
        case Top:
            // Vertical placements leave a 2-pixel gap between caption and picture, against 4
            // pixels horizontally.
            out.pictureLeft = (w - pw) / 2, out.pictureTop = out.caption.top - ph - 2;
            break;
        case Bottom:
            out.pictureLeft = (w - pw) / 2, out.pictureTop = out.caption.bottom + 2;
            break;
        default:
            break;
        }
    } else {
        out.pictureLeft = (w - pw) / 2, out.pictureTop = (h - ph) / 2;
    }
    return out;
}

} // namespace SchemeLayout
