// ProgressPainter: the redraw order, the single-fill styles, the chunk styles and the percentage text.
#include "controls/progressbar/progresspainter.h"

#include "controls/progressbar/progressgeometry.h"
#include "controls/progressbar/progressmath.h"
#include "core/numeric.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <limits>

using ProgressMath::blendColors;
using ProgressMath::lightenColor;

namespace ProgressPainter {
namespace {

constexpr quint32 white = 0x00FFFFFF;
constexpr quint32 black = 0x00000000;
constexpr quint32 silver = 0x00C0C0C0;

// Whether the hatch pattern of the given style has a line at (x, y) of the surface: Windows' six
// patterns 0 horizontal, 1 vertical, 2 and 3 the two diagonals, 4 cross, 5 diagonal cross, every 8 pixels.
bool hatchCovers(int style, int x, int y)
{
    // Each test keeps only the low three bits, so every pattern repeats every 8 pixels both ways;
    // for x 3 and y 11, x - y is -8, whose low bits are 0, so a forward diagonal runs there.
    const bool horizontal = (y & 7) == 0;
    const bool vertical = (x & 7) == 0;
    const bool forward = ((x - y) & 7) == 0;
    const bool backward = ((x + y) & 7) == 0;
    switch (style) {
    case 0:
        return horizontal;
    case 1:
        return vertical;
    case 2:
        return forward;
    case 3:
        return backward;
    case 4:
        return horizontal || vertical;
    case 5:
        return forward || backward;
    // Numbers outside 0 to 5 cover nothing; drawStyleHatched already returns before drawing for
    // them.
    default:
        return false;
    }
}

// Holds one redraw's inputs: R is the width, B the height, p the percentage already lowered to 100
// and C the bar colour. look is held by reference, so it must outlive the painter, as it does
// within paint below.
class BarPainter
{
public:
    BarPainter(GdiSurface &surface, int width, int height, const ProgressLook &look)
        : s(surface), R(width), B(height), p(ProgressMath::clampedPercentage(look.percentage)), C(look.color),
          look(look)
    {
    }

    void paint()
    {
        // The whole client area is cleared first, black for style 6 and white for the rest, so
        // each style draws only its own frame and fill over a known background.
        s.fillRect(client(), look.style == 6 ? black : white);
        // Styles 0, 1, 2 and any unlisted number fall through to drawChunkStyle.
        switch (look.style) {
        case 3:
            drawStyleFlat();
            break;
        case 4:
            drawStyleEtchedGradient();
            break;
        case 5:
            drawStyleGradientBar();
            break;
        case 6:
            drawStyleStrong();
            break;
        case 7:
            // A pattern number beyond 16 bits fails the whole redraw, text included.
            if (!drawStyleHatched()) return;
            break;
        case 8:
            drawStylePicture();
            break;
        case 9:
            drawStyleGlass();
            break;
        default:
            drawChunkStyle();
            break;
        }
        // The text comes last so it lies on top of the fill and frame.
        drawPercentText();
    }

private:
    GdiRect client() const { return {0, 0, R, B}; }

    // The part of a rectangle on the surface; a reversed one is empty, as for a fill.
    QRect onSurface(const GdiRect &rect) const
    {
        // A reversed or empty rectangle gives an empty QRect, whose top exceeds its bottom, so the
        // callers' pixel loops run zero times; otherwise the intersection keeps setPixel on the
        // surface.
        if (rect.isEmpty()) return QRect();
        return QRect(rect.left, rect.top, rect.width(), rect.height()) & s.image().rect();
    }

    // A gradient of steps + 1 lines from first to last, in rows from (x, y + i) to (x2, y + i) or, with
    // columns, from (x + i, y) to (x + i, y2).
    void gradient(quint32 first, quint32 last, int x, int y, int x2, int y2, bool columns)
    {
        // Both ends may name system colours, so they are resolved against look.app before the
        // gradient is drawn.
        first = SysColors::translate(look.app, first);
        last = SysColors::translate(look.app, last);
        if (columns)
            s.horizontalGradient(x, y, y2, x2, first, last);
        else
            s.verticalGradient(x, y, x2, y2, first, last);
    }

    void drawStyleFlat()
    {
        s.frameRect(client(), lightenColor(C, 100));
        // With width 200 at 50 %, the fill's right edge is 100; its colour is lighter than the
        // frame's.
        s.fillRect({1, 1, ProgressGeometry::scaledEdge(p, R), B - 1}, lightenColor(C, 180));
    }

    void drawStyleEtchedGradient()
    {
        s.drawEdge(look.app, client(), Edge::Etched, Edge::Rect);
        // The fill spans p % of the width less 4: width 104 at 50 % gives n = 50.
        const int n = ProgressGeometry::scaledEdge(p, R - 4);
        gradient(lightenColor(C, 140), lightenColor(C, 200), 2, 2, n, B - 3, true);
    }

    void drawStyleGradientBar()
    {
        s.frameRect(client(), lightenColor(C, 10));
        // Dividing by 101 keeps even 100 % short of the width: 100 / 101 x 200 = 198.02, rounded
        // to 198.
        const int f = ProgressGeometry::scaledEdge(p, R, 101);
        gradient(C, lightenColor(C, 100), 2, 2, R - 2, B - 5, false);
        // The full-width background gradient goes first, then the fill gradient over it, then the
        // line at f marks the fill's leading edge.
        gradient(lightenColor(C, 250), C, 3, 3, f, B - 6, false);
        s.drawLine(f, 2, f, B - 2, lightenColor(C, 25));
    }

    void drawStyleStrong()
    {
        s.frameRect(client(), blendColors(look.app, C, black, 200));
        const int n = ProgressGeometry::scaledEdge(p, R - 5);
        gradient(black, lightenColor(blendColors(look.app, C, black, 100), 10), 2, 2, n, B - 2, true);
    }

    bool drawStyleHatched()
    {
        s.drawEdge(look.app, client(), Edge::Bump, Edge::Rect);
        const GdiRect fill{2, 2, ProgressGeometry::scaledEdge(p, R, 101), B - 2};
        // Checked after the edge is drawn, so an out-of-range pattern leaves the edge on the
        // surface but, through paint, no fill and no text.
        if (look.brushStyle < std::numeric_limits<qint16>::min() ||
            look.brushStyle > std::numeric_limits<qint16>::max())
            return false;
        // Only Windows' six patterns make a brush; without one the fill paints nothing.
        if (look.brushStyle < 0 || look.brushStyle > 5) return true;
        const QRect area = onSurface(fill);
        // Pixels off the pattern's lines get this lighter shade, so the whole fill area is painted
        // over the white background.
        const quint32 space = lightenColor(C, 140);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                s.setPixel(x, y, hatchCovers(look.brushStyle, x, y) ? C : space);
        return true;
    }

    void drawStylePicture()
    {
        s.drawEdge(look.app, client(), Edge::SunkenOuter, Edge::Rect);
        // Without an image only the sunken edge is drawn.
        if (look.image.isNull()) return;
        // The edge is used as a width here, so the pattern reaches one column further than the edge.
        const int f = ProgressGeometry::scaledEdge(p, R, 101);
        // With width 202 at 50 %, f = round(50 / 101 x 202) = 100, so the area's right edge is
        // 102.
        const QRect area = onSurface({2, 2, 2 + f, B - 2});
        const QImage &tile = look.image;
        // The pattern lies on the surface's own grid, as a brush does.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                s.setPixel(x, y, Bgr::fromQRgb(tile.pixel(x % tile.width(), y % tile.height())));
    }

    void drawStyleGlass()
    {
        const int f = ProgressGeometry::scaledEdge(p, R - 4);
        // The split row: with height 20, (20 - 3) / 2 = 8.5 rounds half to even to 8.
        const int h = ProgressGeometry::glassMiddle(B);
        gradient(white, silver, 2, 2, R - 3, h, false);
        gradient(blendColors(look.app, silver, black, 255), silver, 2, h, R - 3, h, false);
        // The two fill halves in shades of C are drawn over the grey background halves, ending at
        // f, and the frame comes last over both.
        gradient(lightenColor(C, 150), blendColors(look.app, C, black, 180), 2, 2, f, h, false);
        gradient(blendColors(look.app, C, black, 190), C, 2, h, f, h, false);
        drawXpFrame();
    }

    void drawChunkStyle()
    {
        // Orientation 0 is horizontal; any other value is vertical.
        const bool vertical = look.orientation != 0;
        GdiRect fill = ProgressGeometry::chunkFill(p, R, B, vertical, look.style);
        if (!vertical) {
            // A horizontal fill's right edge is raised to at least 12 before the band or marquee
            // is drawn from it.
            fill.right = ProgressGeometry::visibleChunkRight(fill.right);
            drawHorizontalChunks(fill);
        } else {
            drawVerticalChunks(fill);
        }
        // Only style 0 cuts white gaps, after the fill so they split it into chunks: a fill from 3
        // to 30 gets gaps at columns 10, 18 and 26, each 2 wide.
        if (look.style == 0) {
            for (int gap : ProgressGeometry::chunkGaps(fill, vertical)) {
                const int end = gap + ProgressGeometry::chunkGap;
                s.fillRect(vertical ? GdiRect{fill.left, gap, R, end} : GdiRect{gap, 0, end, B}, white);
            }
        }
        drawXpFrame();
    }

    void drawHorizontalChunks(const GdiRect &fill)
    {
        // With width 100 and fill right 98, 98 + 4 passes 100, so the band ends at 94.
        const int right = ProgressGeometry::bandRight(fill.right, R);
        if (look.style == 2) {
            // Three blocks 12 pixels apart, each darker than the one before; at 100 % the first
            // starts at the fill's edge, at 0 % 45 pixels behind it.
            for (int k = 0; k < 3; ++k) {
                const int x = ProgressGeometry::marqueeLeft(fill.right, k, p);
                gradient(lightenColor(C, 220 - 40 * k), lightenColor(C, 200 - 40 * k), x, 3, 9, B - 2, true);
            }
            return;
        }
        // A gradient from the lighter shade into C at the top, solid C between rows 8 and B - 8,
        // and the reverse gradient at the bottom.
        gradient(lightenColor(C, 150), C, 4, 3, right, 6, false);
        s.fillRect({4, 8, right, B - 8}, C);
        gradient(C, lightenColor(C, 150), 4, B - 10, right, 6, false);
    }

    void drawVerticalChunks(const GdiRect &fill)
    {
        if (look.style == 2) {
            for (int k = 0; k < 3; ++k) {
                // The vertical marquee blocks stand 12 rows apart downward from the fill's top.
                const int y = fill.top + 12 * k;
                gradient(lightenColor(C, 220 - 40 * k), lightenColor(C, 200 - 40 * k), R - 2, y, 2, 9, false);
            }
            return;
        }
        // The mirror of the horizontal band, in columns from the fill's top to the bottom.
        gradient(lightenColor(C, 150), C, 4, fill.top, 4, B, true);
        s.fillRect({9, fill.top, R - 8, B}, C);
        gradient(C, lightenColor(C, 150), R - 8, fill.top, 4, B, true);
    }

    // Drawn after the fill so its lines and the outer frame lie over the fill's edges.
    void drawXpFrame()
    {
        s.drawLine(2, 1, R - 2, 1, 0x00BEBEBE);
        s.drawLine(2, B - 2, R - 2, B - 2, 0x00EFEFEF);
        s.drawLine(1, 2, 1, B - 2, 0x00BEBEBE);
        s.drawLine(2, 2, 2, B - 2, 0x00EFEFEF);
        s.drawLine(2, 2, R - 2, 2, 0x00EFEFEF);
        s.drawLine(R - 2, 2, R - 2, B - 2, 0x00EFEFEF);
        s.frameRect(client(), 0x00686868);
        // Each corner pixel is placed at a fixed offset from an edge, so the table follows R and B
        // at any size and overwrites the frame's corners.
        const struct
        {
            int x, y;
            quint32 color;
        } corners[] = {
            {0, 0, 0xFFFFFF},         {0, 1, 0xA6ABAC},         {0, 2, 0x7D7E7F},
            {1, 0, 0xA7ABAC},         {1, 1, 0x777777},         {2, 0, 0x7D7E7F},
            {2, 2, 0xBEBEBE},         {0, B - 1, 0xFFFFFF},     {1, B - 1, 0xA6ABAC},
            {2, B - 1, 0x7D7E7F},     {0, B - 3, 0x7D7E7F},     {0, B - 2, 0xA7ABAC},
            {1, B - 2, 0x777777},     {R - 1, 0, 0xFFFFFF},     {R - 1, 1, 0xBEBEBE},
            {R - 1, 2, 0x7D7E7F},     {R - 2, 2, 0xBEBEBE},     {R - 2, 1, 0x686868},
            {R - 1, B - 1, 0xFFFFFF}, {R - 1, B - 2, 0xBEBEBE}, {R - 1, B - 3, 0x7D7E7F},
            {R - 2, B - 2, 0x777777}, {R - 2, B - 1, 0xBEBEBE}, {R - 3, B - 1, 0x7D7E7F},
        };
        for (const auto &corner : corners)
            s.setPixel(corner.x, corner.y, corner.color);
    }

    void drawPercentText()
    {
        if (!look.showText) return;
        // Styles 6 and 9 split the text at the fill's end and redraw the part over the fill in a
        // second colour; the other styles draw it once.
        const bool overdraw = look.style == 6 || look.style == 9;
        const QString text = ProgressGeometry::percentText(p, look.style);
        const TextEngine &engine = s.textEngine();
        GdiRect box = ProgressGeometry::centredText(R, B, engine.width(text), engine.lineHeight());
        // The split uses p / 100 of the full width as a double: width 200 at 50 % puts it at
        // 100.0.
        const double fillEnd = p / 100.0 * R;
        // For the overdraw styles the first pass is skipped only when the fill has passed the
        // text's right edge, since the second pass then covers all of it.
        if (!overdraw || fillEnd <= box.right)
            s.drawText(text, box, TextFormat::SingleLine, look.style == 6 ? silver : 0x00000040);
        // A fill ending before the text starts leaves nothing to redraw.
        if (!overdraw || fillEnd < box.left) return;
        // The part of the text over the fill is drawn again in the fill's text colour.
        box.right = int(Numeric::roundHalfEven(fillEnd));
        s.drawText(text, box, TextFormat::SingleLine, look.style == 6 ? lightenColor(C, 80) : white);
    }

    GdiSurface &s;
    const int R;
    const int B;
    const int p;
    const quint32 C;
    const ProgressLook &look;
};

} // namespace

void paint(GdiSurface &surface, int width, int height, const ProgressLook &look)
{
    // The painter lives only for this call, so look and surface need to last only as long.
    BarPainter(surface, width, height, look).paint();
}

} // namespace ProgressPainter
