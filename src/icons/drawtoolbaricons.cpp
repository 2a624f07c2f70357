// drawtoolbaricons: draws the main window's toolbar pictures as 24 x 24 PNGs into the folder given, at build
// time; they stand in where the desktop's icon theme has no picture of that name.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

// Every picture is drawn on a canvas of Size by Size pixels, and all coordinates below assume 24,
// so changing Size alone would crop them or move them off centre.
constexpr int Size = 24;
const QColor Outline(60, 60, 60);
const QColor FolderYellow(240, 196, 80);
const QColor Blue(52, 101, 164);
const QColor Green(78, 154, 6);
const QColor Red(204, 0, 0);

// Round caps and joins keep line ends soft at this small size.
QPen pen(const QColor &color, double width = 1.5)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The outline sits on half-pixel coordinates, so its 1-pixel pen covers whole pixels. The tab runs
// from 2.5 to 9.5 along the top and slopes down to the body's top edge at 8.5.
void folder(QPainter &p)
{
    p.setPen(pen(Outline, 1));
    p.setBrush(FolderYellow);
    QPainterPath path;
    path.moveTo(2.5, 6.5);
    path.lineTo(9.5, 6.5);
    path.lineTo(11.5, 8.5);
    path.lineTo(21.5, 8.5);
    path.lineTo(21.5, 19.5);
    path.lineTo(2.5, 19.5);
    path.closeSubpath();
    p.drawPath(path);
}

// A green plus centred at (16, 15), with arms reaching 4 pixels each way, is drawn over the lower
// right of the folder.
void addFolder(QPainter &p)
{
    folder(p);
    p.setPen(pen(Green, 2.5));
    p.drawLine(QPointF(16, 11), QPointF(16, 19));
    p.drawLine(QPointF(12, 15), QPointF(20, 15));
}

// The flap keeps the outline pen left by folder(). Its top edge reaches 23.0, past the body's
// right side at 21.5, and its bottom lies on the body's bottom at 19.5.
void openFile(QPainter &p)
{
    folder(p);
    // The open flap, tilted forward.
    p.setBrush(FolderYellow.lighter(115));
    p.drawPolygon(QPolygonF{{5.5, 11.5}, {23.0, 11.5}, {19.5, 19.5}, {2.5, 19.5}});
}

void thumbnails(QPainter &p)
{
    p.setPen(pen(Outline, 1));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            // Tiles are 9 pixels wide on a 10-pixel step, so there is a 1-pixel gap between them;
            // column 1, row 1 spans 12.5 to 21.5.
            const QRectF tile(2.5 + column * 10, 2.5 + row * 10, 9, 9);
            // The brush is set again for each tile because the previous tile's triangle left it
            // green.
            p.setBrush(QColor(114, 159, 207));
            p.drawRect(tile);
            p.setBrush(Green);
            p.drawPolygon(QPolygonF{tile.bottomLeft(), tile.bottomLeft() + QPointF(3.5, -5),
                                    tile.bottomLeft() + QPointF(7, 0)});
        }
}

// Draws an A: two strokes meet at (12, 3), and a crossbar runs at height 14. No brush is needed
// because only lines are drawn.
void font(QPainter &p)
{
    p.setPen(pen(Outline, 2.5));
    p.drawLine(QPointF(4, 21), QPointF(12, 3));
    p.drawLine(QPointF(12, 3), QPointF(20, 21));
    p.drawLine(QPointF(7.5, 14), QPointF(16.5, 14));
}

void save(QPainter &p)
{
    p.setPen(pen(Outline, 1));
    p.setBrush(Blue);
    // The body's top-right corner is cut off by 2 pixels, between (18.5, 3.5) and (20.5, 5.5).
    p.drawPolygon(QPolygonF{{3.5, 3.5}, {18.5, 3.5}, {20.5, 5.5}, {20.5, 20.5}, {3.5, 20.5}});
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 3.5, 11, 6));
    p.setBrush(QColor(186, 189, 182));
    p.drawRect(QRectF(7.5, 13.5, 9, 7));
}

void clear(QPainter &p)
{
    p.setPen(pen(Outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 2.5, 13, 18));
    p.setPen(pen(QColor(136, 138, 133), 1));
    // The loop gives four grey lines, at y 6.5, 9.5, 12.5 and 15.5.
    for (int y = 6; y <= 15; y += 3)
        p.drawLine(QPointF(7, y + 0.5), QPointF(15, y + 0.5));
    p.setPen(pen(Red, 2.5));
    p.drawLine(QPointF(13, 13), QPointF(20, 20));
    p.drawLine(QPointF(20, 13), QPointF(13, 20));
}

void search(QPainter &p)
{
    p.setPen(pen(Outline, 2));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.setPen(pen(Outline, 3.5));
    // The handle starts at (15, 15), just outside the circle's edge, which lies about 4.6 pixels
    // from the centre along the diagonal.
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
}

void help(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    p.drawEllipse(QPointF(12, 12), 10, 10);
    p.setPen(pen(Qt::white, 2.5));
    // Without this, the brush set for the disc would fill the open question-mark path.
    p.setBrush(Qt::NoBrush);
    QPainterPath question;
    question.moveTo(8.5, 9);
    // The arc's rectangle has its centre at (12, 9), and 180 degrees is its left point (8.5, 9),
    // where the path stands. Sweeping -270 degrees goes over the top and right side and ends at
    // the bottom (12, 12.5); the stem then drops to 14.
    question.arcTo(QRectF(8.5, 5.5, 7, 7), 180, -270);
    question.lineTo(12, 14);
    p.drawPath(question);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 17.5), 1.5, 1.5);
}

} // namespace

// Returns 2 on wrong usage, 1 as soon as a picture fails to save, and 0 once all are written.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawtoolbaricons FOLDER\n");
        return 2;
    }
    // The platform must be set before the application object is built, so that no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The result is not checked here; a folder that cannot be made shows up as a failed save.
    folder.mkpath(QStringLiteral("."));
    // The file names do not match the drawing functions: "folder" is drawn by addFolder and
    // "remove" by clear.
    const std::pair<const char *, std::function<void(QPainter &)>> pictures[] = {
        {"folder", addFolder}, {"thumb", thumbnails}, {"font", font},     {"open", openFile},
        {"save", save},        {"remove", clear},     {"search", search}, {"help", help},
    };
    for (const auto &[name, draw] : pictures) {
        QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
        // Filling with transparent keeps every pixel the drawing does not touch see-through in the
        // PNG.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        // The painter must finish before saving, so that all drawing is in the image.
        painter.end();
        if (!image.save(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png")))) return 1;
    }
    return 0;
}
