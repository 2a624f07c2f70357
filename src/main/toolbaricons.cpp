// ToolbarIcons: the program's own toolbar pictures, drawn on a grid of 24 x 24 at the size asked for.
#include "main/toolbaricons.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

#include <algorithm>

#include <functional>

namespace ToolbarIcons {
namespace {

// Every picture is drawn in units of a 24 x 24 grid, which icon() scales to the pixel size asked
// for: at size 16 and scale 2 each unit covers 32 / 24 = 1.33 pixels.
constexpr int Grid = 24;
const QColor FolderYellow(240, 196, 80);
const QColor Blue(52, 101, 164);
const QColor Green(78, 154, 6);
const QColor Red(204, 0, 0);

// Round caps and joins keep line ends and corners soft at every scale.
QPen pen(const QColor &color, double width = 1.5)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The shared outline for addFolder and openFile; it leaves the outline pen and yellow brush set,
// and both callers draw on with them.
void folder(QPainter &p, const QColor &outline)
{
    p.setPen(pen(outline, 1));
    p.setBrush(FolderYellow);
    QPainterPath path;
    // Points at .5 put a one-unit outline on the middle of a pixel row at size 24, so it stays one
    // pixel wide instead of blurring over two.
    path.moveTo(2.5, 6.5);
    path.lineTo(9.5, 6.5);
    path.lineTo(11.5, 8.5);
    path.lineTo(21.5, 8.5);
    path.lineTo(21.5, 19.5);
    path.lineTo(2.5, 19.5);
    path.closeSubpath();
    p.drawPath(path);
}

void addFolder(QPainter &p, const QColor &outline)
{
    folder(p, outline);
    p.setPen(pen(Green, 2.5));
    p.drawLine(QPointF(16, 11), QPointF(16, 19));
    p.drawLine(QPointF(12, 15), QPointF(20, 15));
}

void openFile(QPainter &p, const QColor &outline)
{
    folder(p, outline);
    // The open flap, tilted forward.
    p.setBrush(FolderYellow.lighter(115));
    // Drawn over the folder's body with the pen the folder left (outline, one unit), so the flap's
    // outline matches the body's.
    p.drawPolygon(QPolygonF{{5.5, 11.5}, {23.0, 11.5}, {19.5, 19.5}, {2.5, 19.5}});
}

void thumbnails(QPainter &p, const QColor &outline)
{
    p.setPen(pen(outline, 1));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            // Tiles start at 2.5 and 12.5 and are 9 units wide, leaving one unit between them in a
            // two by two block.
            const QRectF tile(2.5 + column * 10, 2.5 + row * 10, 9, 9);
            p.setBrush(QColor(114, 159, 207));
            p.drawRect(tile);
            p.setBrush(Green);
            // A green triangle along each tile's bottom edge, 7 units wide with its peak 3.5 in
            // and 5 up.
            p.drawPolygon(QPolygonF{tile.bottomLeft(), tile.bottomLeft() + QPointF(3.5, -5),
                                    tile.bottomLeft() + QPointF(7, 0)});
        }
}

void font(QPainter &p, const QColor &outline)
{
    p.setPen(pen(outline, 2.5));
    p.drawLine(QPointF(4, 21), QPointF(12, 3));
    p.drawLine(QPointF(12, 3), QPointF(20, 21));
    p.drawLine(QPointF(7.5, 14), QPointF(16.5, 14));
}

void save(QPainter &p, const QColor &outline)
{
    p.setPen(pen(outline, 1));
    p.setBrush(Blue);
    p.drawPolygon(QPolygonF{{3.5, 3.5}, {18.5, 3.5}, {20.5, 5.5}, {20.5, 20.5}, {3.5, 20.5}});
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 3.5, 11, 6));
    p.setBrush(QColor(186, 189, 182));
    p.drawRect(QRectF(7.5, 13.5, 9, 7));
}

void clear(QPainter &p, const QColor &outline)
{
    p.setPen(pen(outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 2.5, 13, 18));
    p.setPen(pen(QColor(136, 138, 133), 1));
    // Rules at y 6, 9, 12 and 15: four lines on the page, each set on a pixel's middle.
    for (int y = 6; y <= 15; y += 3)
        p.drawLine(QPointF(7, y + 0.5), QPointF(15, y + 0.5));
    p.setPen(pen(Red, 2.5));
    p.drawLine(QPointF(13, 13), QPointF(20, 20));
    p.drawLine(QPointF(20, 13), QPointF(13, 20));
}

void search(QPainter &p, const QColor &outline)
{
    p.setPen(pen(outline, 2));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setPen(pen(outline, 3.5));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
}

void exit(QPainter &p, const QColor &outline)
{
    p.setPen(pen(outline, 2.5));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

// The outline colour is not used: the picture is white on blue whatever the palette.
void help(QPainter &p, const QColor &)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QPointF(12, 12), 10, 10);
    p.setPen(pen(Qt::white, 2.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath question;
    question.moveTo(8.5, 9);
    // The arc starts at the circle's left point, where moveTo left the path, and sweeps 270
    // degrees clockwise over the top to the bottom at (12, 12.5); the line then makes the stem.
    question.arcTo(QRectF(8.5, 5.5, 7, 7), 180, -270);
    question.lineTo(12, 14);
    p.drawPath(question);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 17.5), 1.5, 1.5);
}

} // namespace

QIcon icon(const QString &name, const QPalette &palette, int size)
{
    const std::pair<const char *, std::function<void(QPainter &, const QColor &)>> pictures[] = {
        {"folder", addFolder}, {"thumb", thumbnails}, {"font", font}, {"open", openFile}, {"save", save},
        {"remove", clear},     {"search", search},    {"help", help}, {"exit", exit},
    };
    const auto picture = std::find_if(std::begin(pictures), std::end(pictures),
                                      [&name](const auto &p) { return name == QLatin1String(p.first); });
    // An unknown name gives a null icon, not an empty picture.
    if (picture == std::end(pictures)) return QIcon();
    QIcon icon;
    // A screen that shows two pixels for one takes the larger picture, which is drawn, not enlarged.
    for (int scale : {1, 2}) {
        // A 16-pixel icon is drawn once at 16 x 16 and once at 32 x 32; QIcon picks the pixmap
        // that fits the screen.
        QImage image(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds no set pixels, so it is cleared to transparent before anything is
        // drawn.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(double(size * scale) / Grid, double(size * scale) / Grid);
        // Outlines take the palette's button text colour, so they stay visible on light and dark
        // toolbars alike.
        picture->second(painter, palette.color(QPalette::ButtonText));
        // Painting has to end before the image is turned into a pixmap.
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace ToolbarIcons
