// Style 10 of the styled push button: a glossy pill in three fixed pictures, four corner pieces of fixed size
// joined by edges and bands that stretch one colour per column or row.
#include "controls/styledbutton/styledbuttonpainter.h"
#include "platform/bgr.h"

#include <QList>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <optional>

namespace StyledButtonPainter {
namespace {

struct Rgb
{
    quint8 r, g, b;
};

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// The cells of a corner piece, by rows from the surface's top or bottom edge and columns from its left or
// right edge; an empty cell is not drawn.
struct Piece
{
    int rows = 0;
    std::optional<Rgb> cells[11][17];
};

quint32 bgr(Rgb c)
{
    return Bgr::rgb(c.r, c.g, c.b);
}

// Edge and band colours as the pictures were drawn: left edge x = 0 to 17, right edge x = W-17 to W-1, top
// band y = 0 to 11, bottom band y = H-11 to H-1.
struct Profiles
{
    Rgb face;
    Rgb left[18];
    Rgb right[17];
    Rgb top[12];
    Rgb bottom[11];
};

const Profiles profiles[3] = {
    // Normal: neutral grey.
    {{232, 231, 234},
     {{247, 247, 247},
      {160, 160, 160},
      {153, 153, 153},
      {195, 195, 195},
      {201, 201, 201},
      {213, 213, 213},
      {215, 215, 215},
      {223, 223, 223},
      {224, 224, 224},
      {224, 224, 224},
      {228, 228, 228},
      {230, 232, 230},
      {231, 231, 232},
      {232, 231, 234},
      {232, 231, 234},
      {232, 231, 234},
      {232, 231, 234},
      {232, 231, 234}},
     {{232, 231, 234},
      {232, 231, 234},
      {232, 231, 234},
      {232, 231, 234},
      {231, 231, 231},
      {230, 230, 230},
      {228, 228, 228},
      {224, 224, 224},
      {224, 224, 224},
      {222, 222, 222},
      {217, 217, 217},
      {211, 211, 211},
      {204, 204, 204},
      {195, 195, 195},
      {163, 163, 163},
      {156, 156, 156},
      {246, 246, 246}},
     {{106, 105, 103},
      {246, 244, 245},
      {244, 242, 243},
      {238, 238, 238},
      {235, 235, 235},
      {234, 232, 235},
      {234, 232, 235},
      {234, 234, 234},
      {225, 225, 225},
      {227, 226, 229},
      {232, 231, 234},
      {233, 235, 232}},
     {{233, 235, 232},
      {239, 241, 238},
      {242, 242, 242},
      {245, 245, 245},
      {254, 254, 255},
      {255, 255, 255},
      {253, 253, 253},
      {254, 254, 254},
      {251, 251, 251},
      {84, 84, 84},
      {197, 197, 197}}},
    // Hot: blue.
    {{106, 166, 226},
     {{247, 247, 247},
      {158, 160, 176},
      {19, 46, 113},
      {20, 95, 189},
      {39, 115, 209},
      {49, 127, 212},
      {61, 140, 217},
      {75, 148, 217},
      {79, 148, 215},
      {85, 156, 220},
      {87, 155, 220},
      {98, 163, 227},
      {101, 162, 227},
      {103, 163, 226},
      {101, 161, 224},
      {106, 166, 227},
      {106, 166, 227},
      {106, 166, 226}},
     {{106, 166, 226},
      {106, 166, 226},
      {100, 164, 225},
      {99, 163, 224},
      {99, 163, 224},
      {97, 161, 225},
      {91, 159, 224},
      {85, 152, 222},
      {82, 151, 220},
      {75, 147, 219},
      {57, 141, 214},
      {45, 127, 209},
      {38, 116, 214},
      {19, 93, 192},
      {20, 53, 124},
      {152, 155, 171},
      {246, 246, 246}},
     {{8, 6, 69},
      {201, 212, 241},
      {189, 200, 229},
      {161, 192, 232},
      {152, 184, 224},
      {142, 180, 227},
      {139, 177, 224},
      {127, 180, 233},
      {99, 153, 206},
      {100, 160, 221},
      {106, 166, 226},
      {118, 172, 230}},
     {{118, 172, 230},
      {129, 182, 241},
      {138, 189, 243},
      {146, 197, 252},
      {151, 206, 248},
      {158, 213, 254},
      {163, 221, 247},
      {173, 230, 255},
      {197, 226, 233},
      {64, 93, 99},
      {197, 197, 197}}},
    // Pressed: darker, greyer blue.
    {{106, 155, 204},
     {{247, 247, 247},
      {155, 157, 169},
      {23, 45, 99},
      {29, 90, 166},
      {46, 108, 185},
      {56, 119, 188},
      {66, 130, 193},
      {78, 137, 194},
      {82, 138, 193},
      {87, 145, 197},
      {89, 145, 197},
      {99, 152, 204},
      {101, 150, 204},
      {103, 151, 203},
      {101, 149, 201},
      {106, 154, 204},
      {106, 154, 204},
      {106, 155, 204}},
     {{106, 155, 204},
      {106, 155, 204},
      {100, 152, 202},
      {99, 151, 201},
      {99, 151, 201},
      {98, 149, 202},
      {93, 148, 201},
      {87, 142, 198},
      {85, 140, 196},
      {78, 136, 195},
      {62, 130, 190},
      {52, 118, 185},
      {45, 109, 189},
      {28, 88, 168},
      {25, 51, 109},
      {148, 151, 164},
      {246, 246, 246}},
     {{10, 9, 60},
      {190, 199, 222},
      {178, 188, 211},
      {154, 179, 212},
      {146, 172, 204},
      {138, 168, 207},
      {135, 165, 204},
      {125, 167, 210},
      {98, 142, 185},
      {100, 148, 198},
      {106, 155, 204},
      {117, 161, 208}},
     {{117, 161, 208},
      {127, 170, 218},
      {135, 176, 220},
      {142, 184, 228},
      {147, 191, 225},
      {153, 198, 231},
      {157, 204, 226},
      {166, 213, 233},
      {186, 210, 215},
      {62, 86, 90},
      {197, 197, 197}}}};

// Cells outside the outline, per row of each piece counted from its own corner of the surface (top pieces
// from the top, bottom pieces from the bottom): the number of cells not drawn next to the side edge.
constexpr int outsideTopLeft[11] = {6, 5, 3, 3, 2, 1, 1, 1, 0, 0, 0};
constexpr int outsideTopRight[11] = {7, 5, 4, 3, 2, 1, 1, 1, 0, 0, 0};
constexpr int outsideBottomLeft[10] = {5, 3, 2, 2, 1, 1, 0, 0, 0, 0};
constexpr int outsideBottomRight[10] = {5, 4, 3, 2, 1, 1, 1, 0, 0, 0};

// How a corner piece continues its two profiles round the curve: the circle of the outline (in cells from
// the piece's outer corner), and where the outline lies in each profile.
struct Curve
{
    double centreAcross; // from the side edge
    double centreAlong;  // from the top or bottom edge
    double radius;
    double sideOutline; // profile index of the outline in the side profile
    double bandOutline; // in the band profile
};

constexpr Curve curves[4] = {
    {10.0, 8.0, 7.5, 2.0, 0.0},  // top-left
    {10.5, 8.5, 8.0, 2.0, 0.0},  // top-right
    {11.0, 10.0, 8.5, 2.0, 1.0}, // bottom-left
    {11.5, 10.5, 9.0, 2.0, 1.0}, // bottom-right
};

// A profile read at a fractional index; outside its first entry it fades to the light grey round the pill.
Rgb profileAt(const Rgb *profile, int count, double index, int firstInside)
{
    const Rgb outside{248, 248, 248};
    const auto at = [&](int i) { return i < firstInside ? outside : profile[std::clamp(i, 0, count - 1)]; };
    const int i = int(std::floor(index));
    const double t = index - i;
    const Rgb a = at(i), b = at(i + 1);
    const auto mix = [t](int x, int y) { return quint8(std::nearbyint(x + (y - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// The side profile (columns from the side edge inwards) and band profile (rows from the top or bottom edge
// inwards) of a corner.
struct CornerProfiles
{
    Rgb side[18];
    Rgb band[12];
    int sideCount;
    int bandCount;
};

CornerProfiles cornerProfiles(const Profiles &p, Corner corner)
{
    CornerProfiles c{};
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    c.sideCount = left ? 18 : 17;
    for (int i = 0; i < c.sideCount; ++i)
        c.side[i] = left ? p.left[i] : p.right[16 - i];
    c.bandCount = top ? 12 : 11;
    for (int i = 0; i < c.bandCount; ++i)
        c.band[i] = top ? p.top[i] : p.bottom[10 - i];
    return c;
}

Piece buildPiece(const Profiles &p, Corner corner)
{
    const int rows = corner == Corner::TopLeft || corner == Corner::TopRight ? 11 : 10;
    const int *outside = corner == Corner::TopLeft      ? outsideTopLeft
                         : corner == Corner::TopRight   ? outsideTopRight
                         : corner == Corner::BottomLeft ? outsideBottomLeft
                                                        : outsideBottomRight;
    const Curve &curve = curves[int(corner)];
    const CornerProfiles c = cornerProfiles(p, corner);
    // The side profiles start with a light column outside the pill and the bottom band with the shadow
    // under it; round the curve the cells outside the outline are light.
    const int sideInside = 1, bandInside = int(curve.bandOutline);
    Piece piece;
    piece.rows = rows;
    for (int along = 0; along < rows; ++along) {
        for (int across = 0; across < 17; ++across) {
            auto &cell = piece.cells[along][across];
            if (across < outside[along]) {
                cell.reset();
                continue;
            }
            const double x = across + 0.5, y = along + 0.5;
            Rgb colour;
            if (y >= curve.centreAlong) {
                colour = c.side[across];
            } else if (x >= curve.centreAcross) {
                colour = c.band[along];
            } else {
                const double dx = curve.centreAcross - x, dy = curve.centreAlong - y;
                const double distance = std::hypot(dx, dy);
                const double depth = curve.radius - distance;
                const Rgb side = profileAt(c.side, c.sideCount, depth + curve.sideOutline, sideInside);
                const Rgb band = profileAt(c.band, c.bandCount, depth + curve.bandOutline, bandInside);
                const double w = dy * dy / (distance * distance);
                const auto mix = [w](int s, int b) { return quint8(std::nearbyint(s + (b - s) * w)); };
                colour = {mix(side.r, band.r), mix(side.g, band.g), mix(side.b, band.b)};
            }
            cell = colour;
        }
    }
    return piece;
}

// Rows that the pictures were drawn with, laid over the built pieces.
struct SampleRow
{
    int picture; // -1: every picture
    Corner corner;
    int along;
    int firstAcross;
    QList<Rgb> colours;    // from the side edge inwards
    bool mirrored = false; // laid on the corner across from it too, from that side edge inwards
};

const QList<SampleRow> &sampleRows()
{
    static const QList<SampleRow> rows = {
        {0,
         Corner::TopLeft,
         0,
         6,
         {{254, 254, 254},
          {230, 230, 230},
          {172, 172, 172},
          {122, 122, 122},
          {108, 108, 108},
          {107, 107, 107},
          {111, 111, 111},
          {111, 111, 113},
          {112, 112, 114},
          {102, 104, 103},
          {107, 109, 108}}},
        {0,
         Corner::TopLeft,
         1,
         5,
         {{239, 239, 239},
          {147, 147, 147},
          {103, 103, 103},
          {121, 121, 121},
          {179, 179, 179},
          {219, 219, 219},
          {238, 237, 235},
          {246, 244, 245},
          {246, 244, 245},
          {246, 244, 245},
          {246, 244, 245},
          {246, 244, 245}}},
        {0,
         Corner::TopLeft,
         2,
         3,
         {{254, 254, 254},
          {229, 229, 229},
          {115, 115, 115},
          {101, 101, 101},
          {147, 147, 147},
          {220, 220, 220},
          {233, 233, 233},
          {243, 241, 242},
          {244, 242, 243},
          {243, 241, 242},
          {244, 242, 243},
          {243, 241, 242},
          {244, 242, 243},
          {243, 241, 242}}},
        {0,
         Corner::BottomLeft,
         1,
         3,
         {{254, 254, 254},
          {249, 249, 249},
          {236, 236, 236},
          {218, 218, 218},
          {193, 193, 193},
          {157, 157, 157},
          {123, 123, 123},
          {94, 94, 94},
          {83, 83, 83},
          {77, 77, 77},
          {75, 75, 75},
          {80, 80, 80},
          {82, 82, 82},
          {85, 85, 85}}},
        // The light grey shadow under the outline, the same in every picture and mirrored on the right.
        {-1,
         Corner::BottomLeft,
         0,
         5,
         {{252, 252, 252},
          {245, 245, 245},
          {235, 235, 235},
          {225, 225, 225},
          {214, 214, 214},
          {206, 206, 206},
          {201, 201, 201},
          {199, 199, 199},
          {199, 199, 199},
          {198, 198, 198},
          {198, 198, 198},
          {197, 197, 197}},
         true},
        {1,
         Corner::TopLeft,
         0,
         6,
         {{254, 254, 254},
          {229, 229, 230},
          {165, 165, 169},
          {94, 94, 108},
          {41, 39, 72},
          {12, 13, 55},
          {6, 7, 55},
          {5, 6, 54},
          {6, 6, 58},
          {7, 8, 65},
          {7, 7, 69}}},
        {1,
         Corner::TopLeft,
         1,
         5,
         {{239, 239, 240},
          {140, 138, 163},
          {47, 52, 110},
          {26, 31, 102},
          {99, 106, 155},
          {157, 162, 201},
          {189, 191, 226},
          {198, 201, 232},
          {204, 211, 239},
          {204, 211, 239},
          {201, 213, 240},
          {201, 213, 240}}},
        {1,
         Corner::TopLeft,
         2,
         3,
         {{254, 254, 254},
          {229, 229, 229},
          {94, 94, 117},
          {12, 7, 65},
          {40, 45, 127},
          {146, 152, 236},
          {175, 182, 236},
          {182, 187, 227},
          {189, 192, 227},
          {191, 194, 225},
          {188, 195, 223},
          {188, 195, 223},
          {189, 201, 228},
          {189, 201, 228}}},
        {1,
         Corner::BottomLeft,
         1,
         3,
         {{254, 254, 254},
          {249, 249, 249},
          {236, 236, 236},
          {218, 218, 218},
          {193, 194, 194},
          {155, 157, 159},
          {117, 125, 130},
          {83, 99, 106},
          {65, 89, 95},
          {59, 85, 93},
          {56, 83, 89},
          {57, 87, 94},
          {60, 90, 95},
          {63, 94, 99}}},
        {2,
         Corner::TopLeft,
         0,
         6,
         {{254, 254, 254},
          {228, 228, 229},
          {162, 162, 165},
          {92, 92, 103},
          {41, 39, 66},
          {13, 14, 48},
          {9, 10, 48},
          {8, 9, 47},
          {9, 9, 51},
          {10, 10, 57},
          {10, 10, 60}}},
        {2,
         Corner::TopLeft,
         1,
         5,
         {{238, 238, 240},
          {138, 136, 157},
          {49, 53, 101},
          {29, 32, 90},
          {95, 101, 141},
          {149, 153, 185},
          {178, 180, 208},
          {187, 190, 215},
          {192, 198, 221},
          {192, 198, 221},
          {190, 199, 221},
          {190, 199, 221}}},
        {2,
         Corner::BottomLeft,
         1,
         3,
         {{254, 254, 254},
          {249, 249, 249},
          {236, 236, 236},
          {218, 218, 218},
          {193, 193, 193},
          {153, 155, 156},
          {115, 122, 125},
          {80, 94, 99},
          {63, 83, 88},
          {57, 79, 85},
          {54, 77, 81},
          {55, 79, 85},
          {58, 82, 87},
          {61, 86, 90}}},
    };
    return rows;
}

// The normal picture leaves these cells of its light lower band undrawn as well: (across, along) from the
// bottom-left and bottom-right corners.
const QList<QPoint> normalHolesBottomLeft = {{11, 5}, {13, 5}, {15, 5}, {9, 4}};
const QList<QPoint> normalHolesBottomRight = {{16, 5}, {14, 5}, {13, 5}, {12, 5},
                                              {9, 5},  {11, 4}, {9, 4},  {12, 3}};

struct Picture
{
    const Profiles *profiles = nullptr;
    Piece pieces[4];
};

Picture buildPicture(int index)
{
    Picture picture;
    picture.profiles = &profiles[index];
    for (int c = 0; c < 4; ++c)
        picture.pieces[c] = buildPiece(profiles[index], Corner(c));
    for (const SampleRow &row : sampleRows()) {
        if (row.picture >= 0 && row.picture != index) continue;
        const auto lay = [&](Corner corner) {
            for (int i = 0; i < row.colours.size(); ++i)
                picture.pieces[int(corner)].cells[row.along][row.firstAcross + i] = row.colours[i];
        };
        lay(row.corner);
        if (row.mirrored) lay(Corner(int(row.corner) ^ 1)); // left and right differ in the lowest bit
    }
    if (index == 0) {
        for (const QPoint &hole : normalHolesBottomLeft)
            picture.pieces[int(Corner::BottomLeft)].cells[hole.y()][hole.x()].reset();
        for (const QPoint &hole : normalHolesBottomRight)
            picture.pieces[int(Corner::BottomRight)].cells[hole.y()][hole.x()].reset();
    }
    // No cell is pure white, so that a white background shows where cells are left out.
    for (Piece &piece : picture.pieces)
        for (auto &row : piece.cells)
            for (auto &cell : row)
                if (cell && cell->r == 255 && cell->g == 255 && cell->b == 255) cell = Rgb{254, 254, 254};
    return picture;
}

// Surface coordinates of a piece's cell.
QPoint cellPoint(Corner corner, int across, int along, int w, int h)
{
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    return {left ? across : w - 1 - across, top ? along : h - 1 - along};
}

enum PictureIndex { NormalPicture, HotPicture, PressedPicture };

const Picture &picture(int state, bool hasFocus)
{
    static const Picture pictures[3] = {buildPicture(0), buildPicture(1), buildPicture(2)};
    // The themed default state (5) draws hot; being the default button adds nothing.
    if (state == ButtonState::Hot || state == 5) return pictures[HotPicture];
    if (state == ButtonState::Normal || state == ButtonState::Disabled)
        return pictures[hasFocus ? HotPicture : NormalPicture];
    return pictures[PressedPicture];
}

} // namespace

void paintStyle10(GdiSurface &s, StyledButtonFace &face)
{
    const int w = s.width(), h = s.height();
    const Picture &picture = StyledButtonPainter::picture(face.state, face.hasFocus);
    const Profiles &p = *picture.profiles;
    s.fillRect({18, 11, 18 + w - 34, 11 + h - 19}, bgr(p.face));
    for (const Corner corner : {Corner::TopLeft, Corner::BottomLeft, Corner::TopRight, Corner::BottomRight}) {
        const Piece &piece = picture.pieces[int(corner)];
        for (int along = 0; along < piece.rows; ++along)
            for (int across = 0; across < 17; ++across)
                if (const auto &cell = piece.cells[along][across]) {
                    const QPoint at = cellPoint(corner, across, along, w, h);
                    s.setPixel(at.x(), at.y(), bgr(*cell));
                }
    }
    for (int x = 0; x < 18; ++x)
        s.drawLine(x, 11, x, h - 10, bgr(p.left[x]));
    for (int i = 0; i < 17; ++i)
        s.drawLine(w - 17 + i, 11, w - 17 + i, h - 10, bgr(p.right[i]));
    for (int y = 0; y < 12; ++y)
        s.drawLine(17, y, w - 17, y, bgr(p.top[y]));
    for (int i = 0; i < 11; ++i)
        s.drawLine(17, h - 11 + i, w - 17, h - 11 + i, bgr(p.bottom[i]));
}

} // namespace StyledButtonPainter
