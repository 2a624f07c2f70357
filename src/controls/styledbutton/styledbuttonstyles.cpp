// Styles 7, 8 and 9 of the styled push button: bevelled, thin-border and glossy faces, every colour a shift
// of the button face or of the button's own colours.
#include "controls/styledbutton/styledbuttonpainter.h"
#include "controls/styledbutton/styledbuttonprimitives.h"
#include "platform/syscolors.h"

#include <QList>
#include <QPoint>
#include <cmath>

using namespace StyledButtonPrimitives;

namespace StyledButtonPainter {
namespace {

// Sets every listed point to one colour.
void pixels(GdiSurface &surface, const QList<QPoint> &points, quint32 colour)
{
    for (const QPoint &p : points)
        surface.setPixel(p.x(), p.y(), colour);
}

// Styles 7, 8 and 9 all derive their colours from this value, or from a shift of it.
quint32 baseColour(const StyledButtonFace &face)
{
    return face.useCustomColors ? face.backColor : SysColors::get(face.app, SysColors::ButtonFace);
}

// Half the height less k, formed exactly and rounded half to even.
int halfLess(int h, int k)
{
    // For h = 23 and k = 0 the value is 11.5, which rounds to 12. For h = 25 it is 12.5, which
    // rounds to 12. For h = 23 and k = 7 it is 4.5, which rounds to 4.
    return int(std::nearbyint(h / 2.0 - k));
}

} // namespace

// The state sets how far the face colour f is shifted from b: Hot 24, Pressed -9, Disabled 18, and
// 8 for any other state. The outline is drawn 96 from f, so it moves with the state.
void paintStyle7(GdiSurface &s, StyledButtonFace &face, int state)
{
    const int w = s.width(), h = s.height();
    const quint32 b = baseColour(face);
    const quint32 c =
        face.useCustomColors ? face.highlightColor : SysColors::get(face.app, SysColors::Highlight);
    const int shift = state == ButtonState::Hot        ? 24
                      : state == ButtonState::Pressed  ? -9
                      : state == ButtonState::Disabled ? 18
                                                       : 8;
    const quint32 f = shiftColor(b, shift);
    const auto outline = [&] {
        const quint32 k = shiftColor(f, -96);
        s.drawLine(2, 0, w - 2, 0, k);
        s.drawLine(0, 2, 0, h - 2, k);
        s.drawLine(2, h - 1, w - 2, h - 1, k);
        s.drawLine(w - 1, 0, w - 1, h, k);
        pixels(s, {{1, 1}, {1, h - 2}, {w - 2, 1}, {w - 2, h - 2}}, k);
    };
    const auto cutCorners = [&](quint32 colour) {
        pixels(
            s,
            {{1, 0}, {w - 2, 0}, {0, 1}, {0, h - 2}, {1, h - 1}, {w - 2, h - 1}, {w - 1, 1}, {w - 1, h - 2}},
            colour);
    };
    if (state == ButtonState::Pressed) {
        // Every pixel inside the window region is drawn, so the background stays as it was.
        drawVerticalGradient(s, shiftColor(f, -15), f, 1, 1, w - 2, h - 2);
        drawVerticalGradient(s, shiftColor(f, -21), shiftColor(f, 21), w - 2, 2, w - 3, h - 5);
        drawVerticalGradient(s, shiftColor(f, -32), shiftColor(f, -5), 1, 2, 2, h - 5);
        outline();
        cutCorners(shiftColor(b, -21));
        s.drawLine(2, h - 2, w - 2, h - 2, shiftColor(b, 8));
        s.drawLine(2, 1, w - 2, 1, shiftColor(b, -21));
        return;
    }
    setSurfaceBackground(s, face, f);
    // Hot uses a gradient one step steeper than the other states.
    const int g = state == ButtonState::Hot ? 16 : 15;
    drawVerticalGradient(s, shiftColor(f, g), shiftColor(f, -g), 1, 1, w - 2, h - 3);
    drawVerticalGradient(s, shiftColor(f, 21), shiftColor(f, -21), 1, 2, 2, h - 5);
    drawVerticalGradient(s, shiftColor(f, -5), shiftColor(f, -32), w - 2, 2, w - 3, h - 5);
    outline();
    // The flanking corner pixels are b shifted -21 in every state but Disabled, which uses +5.
    cutCorners(shiftColor(b, state == ButtonState::Disabled ? 5 : -21));
    // A focused Normal button gets both sets of lines. The highlight lines drawn below then
    // overwrite rows 1 and h-2. A focused Disabled button gets no highlight.
    if (state != ButtonState::Hot) {
        s.drawLine(2, 1, w - 2, 1, shiftColor(b, 21));
        s.drawLine(2, h - 2, w - 2, h - 2, shiftColor(b, -37));
    }
    if (state == ButtonState::Hot || (state == ButtonState::Normal && face.hasFocus)) {
        s.drawLine(2, 1, w - 2, 1, shiftColor(c, 21));
        s.drawLine(1, 2, w - 1, 2, shiftColor(c, 21));
        s.drawLine(1, h - 3, w - 1, h - 3, shiftColor(c, -5));
        s.drawLine(2, h - 2, w - 2, h - 2, shiftColor(c, -21));
    }
}

// Normal uses the base colour. Hot, Pressed and Disabled share one face colour and differ only in
// the gradient, light lines and border shade set below.
void paintStyle8(GdiSurface &s, StyledButtonFace &face, int state)
{
    const int w = s.width(), h = s.height();
    const bool pressed = state == ButtonState::Pressed;
    const quint32 b = baseColour(face);
    quint32 f = b;
    if (state != ButtonState::Normal)
        f = face.useCustomColors ? face.highlightColor
                                 : shiftColor(SysColors::get(face.app, SysColors::ButtonFace), 15);
    // The border is 96 from the base when focused and not pressed, and 48 from it otherwise.
    const quint32 k = shiftColor(b, face.hasFocus && !pressed ? -96 : -48);
    const quint32 light = shiftColor(f, 96);
    setSurfaceBackground(s, face, f);
    // Pressed flips the signs of the gradient shifts, so the gradient runs the other way.
    drawVerticalGradient(s, shiftColor(f, pressed ? -15 : 15), shiftColor(f, pressed ? 15 : -15), 2, 2, w - 3,
                         h - 6);
    // The light colour goes on the top and left lines and f on the lower line. Pressed swaps the
    // two.
    s.drawLine(2, 1, w - 3, 1, pressed ? f : light);
    s.drawLine(1, 2, 1, h - 3, pressed ? f : light);
    s.drawLine(2, h - 3, w - 2, h - 3, pressed ? light : f);
    s.drawLine(2, 0, w - 3, 0, k);
    s.drawLine(0, 2, 0, h - 3, k);
    s.drawLine(2, h - 2, w - 3, h - 2, k);
    s.drawLine(w - 2, 2, w - 2, h - 3, k);
    pixels(s, {{1, 1}, {1, h - 3}, {w - 3, 1}, {w - 3, h - 3}}, k);
    // The border lines stop at w-2 and h-2, which leaves the last row and column for this shadow.
    // The shadow is 21 from the border and its corner diagonal a further 15.
    const quint32 shadow = shiftColor(k, 21);
    s.drawLine(3, h - 1, w - 4, h - 1, shadow);
    s.drawLine(w - 1, 3, w - 1, h - 4, shadow);
    s.drawLine(w - 4, h - 1, w, h - 5, shadow);
    s.drawLine(w - 3, h - 1, w, h - 4, shiftColor(shadow, 15));
}

// Normal and any unhandled state use the base shifted -15. Hot and Pressed use a, which is the
// highlight with custom colours and the system face otherwise, shifted 1 or 24. Disabled uses the
// base shifted 15.
void paintStyle9(GdiSurface &s, StyledButtonFace &face, int state)
{
    const int w = s.width(), h = s.height();
    const quint32 b = baseColour(face);
    const quint32 a =
        face.useCustomColors ? face.highlightColor : SysColors::get(face.app, SysColors::ButtonFace);
    quint32 f = shiftColor(b, -15);
    if (state == ButtonState::Hot)
        f = shiftColor(a, 1);
    else if (state == ButtonState::Pressed)
        f = shiftColor(a, 24);
    else if (state == ButtonState::Disabled)
        f = shiftColor(b, 15);
    const auto F = [f](int k) { return shiftColor(f, k); };
    // column draws a gradient between x and x + 1 with both ends as shifts of f. Its last argument
    // passes to drawVerticalGradient unchanged; most calls compute it with halfLess, so the edges
    // scale with h.
    const auto column = [&](int top, int bottom, int x, int y, int steps) {
        drawVerticalGradient(s, F(top), F(bottom), x, y, x + 1, steps);
    };
    // row draws a horizontal gradient from x1 to x2, passing y - 1 as its other coordinate.
    const auto row = [&](int left, int right, int x1, int y, int x2) {
        drawHorizontalGradient(s, F(left), F(right), x1, y, x2, y - 1);
    };
    // For h = 23 this is 12, so the right edge's lower columns start at row 12.
    const int half = halfLess(h, 0);
    setSurfaceBackground(s, face, f);
    // The middle face is drawn before every edge, so the edges paint over its borders.
    drawVerticalGradient(s, F(32), F(-32), 5, 2, w - 5, h - 6);
    // The rounded left edge: an upper and a lower run of short columns.
    column(128, -128, 0, 0, h - 4);
    // For h = 23, halfLess(h, 7) is 4 (4.5 rounded to even), so each of these upper columns gets
    // 4.
    column(0, -37, 2, 4, halfLess(h, 7));
    column(0, -53, 3, 3, halfLess(h, 7));
    column(0, -37, 4, 2, halfLess(h, 7));
    column(37, 5, 5, 2, halfLess(h, 4));
    // The lower run starts at halfLess(h, 2). For h = 23 that is 10 (9.5 rounded to even), with
    // halfLess(h, 5) = 6 passed as its last argument.
    column(-37, -32, 2, halfLess(h, 2), halfLess(h, 5));
    column(-53, -32, 3, halfLess(h, 3), halfLess(h, 3));
    column(-37, -32, 4, halfLess(h, 4), halfLess(h, 1));
    column(5, -5, 5, halfLess(h, 4), halfLess(h, 3));
    row(-53, -32, 5, h - 5, 12);
    row(-56, -32, 4, h - 6, 7);
    row(-37, -32, 3, h - 7, 5);
    // The right edge likewise.
    column(128, -128, w - 2, 0, h - 4);
    // The outermost right column is split at half. The upper part runs from 128 to -48 and the
    // lower part from -64 to -8.
    column(128, -48, w - 1, 0, half);
    column(-64, -8, w - 1, half, halfLess(h, 4));
    column(0, -37, w - 4, 4, halfLess(h, 5));
    column(0, -48, w - 5, 3, halfLess(h, 4));
    column(0, -37, w - 6, 2, halfLess(h, 3));
    column(37, 5, w - 7, 2, halfLess(h, 4));
    column(-37, -21, w - 4, half, halfLess(h, 5));
    column(-48, -37, w - 5, half, halfLess(h, 5));
    column(-37, -53, w - 6, half, halfLess(h, 4));
    column(-5, -37, w - 7, half, halfLess(h, 4));
    drawHorizontalGradient(s, F(-32), F(-53), w - 15, h - 4, w - 7, h - 3);
    // Top edge, glint and dot.
    s.drawLine(3, 0, w - 3, 0, F(48));
    s.drawLine(1, 1, w - 1, 1, F(48));
    s.drawLine(5, 1, w - 5, 1, f);
    // The glint is three short gradients from F(32) to f on rows 2 to 4. Each row is one pixel
    // narrower at both ends: w-11 to w-4, then w-10 to w-5, then w-9 to w-6.
    drawHorizontalGradient(s, F(32), f, w - 11, 2, w - 4, 3);
    drawHorizontalGradient(s, F(32), f, w - 10, 3, w - 5, 4);
    drawHorizontalGradient(s, F(32), f, w - 9, 4, w - 6, 5);
    s.drawLine(6, 3, 7, 3, F(128));
    // Bottom edge.
    s.drawLine(3, h - 1, w - 3, h - 1, F(-16));
    // The darkest line, F(-128), lies one row above the bottom edge. The row above it returns to f
    // between x 7 and w-7.
    s.drawLine(2, h - 2, w - 3, h - 2, F(-128));
    s.drawLine(7, h - 3, w - 7, h - 3, f);
    pixels(s, {{1, h - 3}, {w - 3, h - 3}}, F(-112));
    s.drawLine(w - 4, h - 1, w - 1, h - 4, F(-21));
}

} // namespace StyledButtonPainter
