// Style 5 of the styled push button: a near-white shaded face with a dark blue border and softened corners.
#include "controls/styledbutton/styledbuttonpainter.h"
#include "controls/styledbutton/styledbuttonprimitives.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QList>
#include <QPoint>

using namespace StyledButtonPrimitives;

namespace StyledButtonPainter {
namespace {

using Bgr::rgb;

// Sets every listed point to one colour, so a whole corner table goes on in one call.
void pixels(GdiSurface &surface, const QList<QPoint> &points, quint32 colour)
{
    for (const QPoint &p : points)
        surface.setPixel(p.x(), p.y(), colour);
}

// The four sides of the border, its corner pixels left out.
void border(GdiSurface &s, quint32 colour)
{
    // The size is read from the surface on each call, so the border always fits the surface as it
    // is now. Each line starts one pixel past the corner it leaves.
    const int w = s.width(), h = s.height();
    s.drawLine(1, 0, w - 1, 0, colour);
    s.drawLine(0, 1, 0, h - 1, colour);
    s.drawLine(w - 1, 1, w - 1, h - 1, colour);
    s.drawLine(1, h - 1, w - 1, h - 1, colour);
}

// These are the pixels just inside each corner. For w = 75 and h = 23 they are (1,1), (1,21),
// (73,1) and (73,21).
QList<QPoint> innerCorners(int w, int h)
{
    return {{1, 1}, {1, h - 2}, {w - 2, 1}, {w - 2, h - 2}};
}

// These are the two border pixels on either side of each corner, eight in all. For w = 75 and h =
// 23 the top-left pair is (0,1) and (1,0), and the bottom-right pair is (74,21) and (73,22).
QList<QPoint> outerCorners(int w, int h)
{
    return {{0, 1}, {1, 0}, {1, h - 1}, {0, h - 2}, {w - 1, h - 2}, {w - 2, h - 1}, {w - 2, 0}, {w - 1, 1}};
}

// The twelve corner pixels of the disabled outline.
QList<QPoint> disabledCorners(int w, int h)
{
    // Each corner gets three pixels: the two border pixels beside it and the inner corner. For the
    // top-left corner these are (0,1), (1,1) and (1,0).
    return {{0, 1},     {1, 1},     {1, 0},     {0, h - 2},     {1, h - 2},     {1, h - 1},
            {w - 1, 1}, {w - 2, 1}, {w - 2, 0}, {w - 1, h - 2}, {w - 2, h - 2}, {w - 2, h - 1}};
}

// The inner frame of the hot, focused or default button: four lines and two two-column gradients.
void innerFrame(GdiSurface &s, quint32 row1, quint32 row2, quint32 rowH3, quint32 rowH2, quint32 sideTop,
                quint32 sideBottom)
{
    // The horizontal rows lie at y 1, 2, h-3 and h-2. Every caller in this file passes row2 and
    // rowH3 again as sideTop and sideBottom, so the side gradients run between the colours of the
    // second row and the second-to-last row.
    const int w = s.width(), h = s.height();
    s.drawLine(2, 1, w - 2, 1, row1);
    s.drawLine(2, 2, w - 2, 2, row2);
    s.drawLine(2, h - 3, w - 2, h - 3, rowH3);
    s.drawLine(2, h - 2, w - 2, h - 2, rowH2);
    drawVerticalGradient(s, sideTop, sideBottom, 1, 2, 3, h - 5);
    drawVerticalGradient(s, sideTop, sideBottom, w - 3, 2, w - 1, h - 5);
}

// The surface background stays with the control: the next clear fills with it.
} // namespace

// The face background is set first. The state then chooses the fills. In every state but Disabled
// the border and corners are drawn after the fills, so they lie on top of the fills' edges.
void paintStyle5(GdiSurface &s, StyledButtonFace &face, int state)
{
    const int w = s.width(), h = s.height();
    // Disabled sets the background again with its own colour. Whichever call comes last is what
    // the next clear uses.
    setSurfaceBackground(s, face, SysColors::get(face.app, SysColors::ButtonFace));
    // This lambda is called only after the face gradients, so its border and corner pixels
    // overwrite the edges of the gradients. The four corner groups get three different shades,
    // which softens the corners in steps.
    const auto borderAndCorners = [&] {
        border(s, rgb(0, 60, 116));
        pixels(s, innerCorners(w, h), rgb(72, 110, 144));
        pixels(s, outerCorners(w, h), rgb(106, 139, 162));
        pixels(
            s,
            {{1, 2}, {2, 1}, {2, h - 2}, {1, h - 3}, {w - 2, h - 3}, {w - 3, h - 2}, {w - 3, 1}, {w - 2, 2}},
            rgb(191, 199, 202));
    };
    // A state value outside the four cases draws nothing here and keeps only the background set
    // above.
    switch (state) {
    case ButtonState::Normal:
    case ButtonState::Hot:
        // Normal and Hot share this face. The values fall from top to bottom, for example from 252
        // to 240 in the top band.
        drawVerticalGradient(s, rgb(252, 252, 251), rgb(240, 240, 240), 1, 1, w - 2, 4);
        drawVerticalGradient(s, rgb(250, 250, 249), rgb(240, 240, 234), 1, 4, w - 2, h - 8);
        drawVerticalGradient(s, rgb(235, 235, 230), rgb(214, 208, 197), 1, h - 4, w - 2, 3);
        drawVerticalGradient(s, rgb(251, 251, 250), rgb(228, 226, 218), w - 3, 3, w - 2, h - 5);
        drawVerticalGradient(s, rgb(245, 244, 242), rgb(219, 215, 205), w - 2, 3, w - 1, h - 5);
        borderAndCorners();
        // Hot is tested first, so a hot button gets the warm frame even when it has focus or is
        // the default.
        if (state == ButtonState::Hot) {
            innerFrame(s, rgb(255, 240, 207), rgb(253, 216, 137), rgb(248, 179, 48), rgb(229, 151, 16),
                       rgb(253, 216, 137), rgb(248, 179, 48));
        } else if (face.hasFocus || face.displayAsDefault) {
            innerFrame(s, rgb(206, 231, 255), rgb(188, 212, 246), rgb(137, 173, 228), rgb(105, 130, 238),
                       rgb(188, 212, 246), rgb(137, 173, 228));
        }
        break;
    case ButtonState::Pressed:
        // The pressed face starts at x = 2 or 3 instead of 1. Its values rise from top to bottom,
        // 209 to 228 in the top band, which is the reverse of the Normal face.
        drawVerticalGradient(s, rgb(209, 204, 193), rgb(228, 227, 220), 2, 1, w - 1, 4);
        drawVerticalGradient(s, rgb(228, 227, 220), rgb(227, 226, 219), 2, 4, w - 1, h - 8);
        drawVerticalGradient(s, rgb(227, 226, 219), rgb(242, 241, 238), 3, h - 4, w - 1, 3);
        drawVerticalGradient(s, rgb(218, 216, 206), rgb(227, 226, 219), 1, 3, 2, h - 5);
        drawVerticalGradient(s, rgb(218, 216, 206), rgb(227, 226, 219), 2, 4, 3, h - 7);
        borderAndCorners();
        break;
    case ButtonState::Disabled:
        // Disabled uses drawFrame in place of the border lambda, then softens the frame's corners
        // with twelve pixels.
        setSurfaceBackground(s, face, rgb(245, 244, 234));
        drawFrame(s, 0, 0, w - 1, h - 1, rgb(201, 199, 186));
        pixels(s, disabledCorners(w, h), rgb(216, 213, 199));
        break;
    }
}

// Every colour is face.backColor, or the highlight colour, passed through shiftColor by a fixed
// amount, so the shapes of paintStyle5 follow the chosen colour. Pressed sets no background, so
// the surface keeps the one it had.
void paintStyle5Custom(GdiSurface &s, StyledButtonFace &face, int state)
{
    const int w = s.width(), h = s.height();
    const quint32 bc = face.backColor;
    // S(k) shifts the back colour by k. The largest shift used, -128, is for the outline.
    const auto S = [bc](int k) { return shiftColor(bc, k); };
    switch (state) {
    case ButtonState::Normal:
    case ButtonState::Hot: {
        setSurfaceBackground(s, face, bc);
        drawVerticalGradient(s, bc, S(-15), 1, 1, w - 2, h - 3);
        drawVerticalGradient(s, S(21), S(-21), 1, 2, 2, h - 5);
        drawVerticalGradient(s, S(-5), S(-32), w - 2, 2, w - 3, h - 5);
        s.drawLine(2, 1, w - 2, 1, S(5));
        s.drawLine(1, 2, w - 1, 2, S(2));
        s.drawLine(2, h - 4, w - 2, h - 4, S(-16));
        s.drawLine(2, h - 3, w - 2, h - 3, S(-24));
        s.drawLine(2, h - 2, w - 2, h - 2, S(-37));
        // The outline lines start at 2, not 1. The inner corners and the eight flanking pixels
        // drawn next fill the gap at each corner.
        s.drawLine(2, 0, w - 2, 0, S(-128));
        s.drawLine(0, 2, 0, h - 2, S(-128));
        s.drawLine(2, h - 1, w - 2, h - 1, S(-128));
        s.drawLine(w - 1, 0, w - 1, h, S(-128));
        pixels(s, innerCorners(w, h), S(-128));
        pixels(
            s,
            {{1, 0}, {w - 2, 0}, {0, 1}, {0, h - 2}, {1, h - 1}, {w - 2, h - 1}, {w - 1, 1}, {w - 1, h - 2}},
            S(-21));
        // The frame appears when the button is Hot, or when it has focus and showFocus is set.
        // Unlike paintStyle5, displayAsDefault plays no part here.
        if (state == ButtonState::Hot || (face.hasFocus && face.showFocus)) {
            // A hot button takes its own highlightColor. A focused one takes the system highlight.
            const quint32 c = state == ButtonState::Hot ? face.highlightColor
                                                        : SysColors::get(face.app, SysColors::Highlight);
            const auto T = [c](int k) { return shiftColor(c, k); };
            // The shifts get smaller from the top row down: 85, 69, 16, and finally c unshifted on
            // the last row.
            innerFrame(s, T(85), T(69), T(16), c, T(69), T(16));
        }
        break;
    }
    case ButtonState::Pressed:
        drawVerticalGradient(s, S(-37), S(-21), 2, 1, w - 1, 4);
        drawVerticalGradient(s, S(-21), S(-5), 2, 4, w - 1, h - 8);
        drawVerticalGradient(s, S(-5), S(5), 3, h - 4, w - 1, 3);
        drawVerticalGradient(s, S(-32), S(-22), 1, 3, 2, h - 5);
        drawVerticalGradient(s, S(-24), S(-15), 2, 4, 3, h - 7);
        // These eight pixels sit just inside the border beside the inner corners. The border drawn
        // next does not touch them, and the inner corners get S(-96).
        s.setPixel(1, 2, S(-48));
        s.setPixel(2, 1, S(-48));
        s.setPixel(2, h - 2, S(-5));
        s.setPixel(1, h - 3, S(-16));
        s.setPixel(w - 2, h - 3, S(18));
        s.setPixel(w - 3, h - 2, S(8));
        s.setPixel(w - 3, 1, S(-48));
        s.setPixel(w - 2, 2, S(-37));
        border(s, S(-128));
        pixels(s, innerCorners(w, h), S(-96));
        break;
    case ButtonState::Disabled:
        setSurfaceBackground(s, face, bc);
        // The disabled frame is S(-64), and its corners are the slightly smaller shift S(-53).
        drawFrame(s, 0, 0, w - 1, h - 1, S(-64));
        pixels(s, disabledCorners(w, h), S(-53));
        break;
    }
}

} // namespace StyledButtonPainter
