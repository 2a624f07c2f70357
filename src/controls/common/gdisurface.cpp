// GdiSurface: our own line, rectangle, edge, gradient, picture and text rules over a QImage.
#include "controls/common/gdisurface.h"

#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QList>
#include <QPainter>
#include <cmath>
#include <cstdlib>

GdiSurface::GdiSurface(int width, int height, quint32 background)
{
    // Going through resize means a negative size gives an empty surface and every pixel starts in
    // the background colour.
    resize(width, height, background);
}

void GdiSurface::resize(int width, int height, quint32 background)
{
    // Width and height below zero become zero, and Format_RGB32 stores no alpha, so each pixel
    // reads back as a plain colour.
    m_image = QImage(qMax(0, width), qMax(0, height), QImage::Format_RGB32);
    clear(background);
}

void GdiSurface::clear(quint32 colour)
{
    m_image.fill(Bgr::toQRgb(colour));
}

quint32 GdiSurface::pixel(int x, int y) const
{
    // This test also fails on every point of an empty image, so pixel() then returns InvalidColor
    // rather than a colour.
    if (!m_image.valid(x, y)) return InvalidColor;
    return Bgr::fromQRgb(m_image.pixel(x, y));
}

void GdiSurface::plot(int x, int y, QRgb colour)
{
    // Points off the surface are dropped without a word, so a line may run over an edge and draw
    // only its visible part.
    if (m_image.valid(x, y)) m_image.setPixel(x, y, colour);
}

void GdiSurface::setPixel(int x, int y, quint32 colour)
{
    plot(x, y, Bgr::toQRgb(colour));
}

void GdiSurface::lineTo(int x, int y, quint32 colour)
{
    // An integer line that steps one pixel at a time in any direction. From (0,0) to (3,1), err
    // starts at 2, and the points drawn are (0,0), (1,0) and (2,1).
    const QRgb c = Bgr::toQRgb(colour);
    int px = m_position.x();
    int py = m_position.y();
    const int dx = std::abs(x - px);
    // dy is kept negative so that the one error term err can weigh both axes.
    const int dy = -std::abs(y - py);
    const int sx = px < x ? 1 : -1;
    const int sy = py < y ? 1 : -1;
    int err = dx + dy;
    while (px != x || py != y) {
        plot(px, py, c);
        const int e2 = 2 * err;
        // When both tests pass in the same step, the line moves diagonally.
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
    // The position moves to the end point even when nothing was drawn, for example when the line
    // has zero length or lies off the surface.
    m_position = QPoint(x, y);
}

void GdiSurface::drawLine(int x1, int y1, int x2, int y2, quint32 colour)
{
    // Afterwards the current position is (x2, y2).
    moveTo(x1, y1);
    lineTo(x2, y2, colour);
}

void GdiSurface::fillRect(const GdiRect &rect, quint32 colour)
{
    // A rectangle whose right lies left of its left (or bottom above top) is empty, not mirrored.
    if (rect.isEmpty()) return;
    // QRect built from two corners includes both, so right and bottom lose one. Taking the
    // intersection with the image clips the area. For example, {2,3,5,4} fills x from 2 to 4 on
    // row 3; an area wholly off the surface gives an empty QRect, and the loops below do not run.
    const QRect area =
        QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)) & m_image.rect();
    const QRgb c = Bgr::toQRgb(colour);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            m_image.setPixel(x, y, c);
}

void GdiSurface::frameRect(const GdiRect &rect, quint32 colour)
{
    if (rect.isEmpty()) return;
    // These are four one-pixel strips: top, bottom, left and right. They overlap at the corners,
    // and in a rectangle one pixel thick they lie on top of each other.
    fillRect({rect.left, rect.top, rect.right, rect.top + 1}, colour);
    fillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    fillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    fillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

void GdiSurface::drawFocusRect(const GdiRect &rect)
{
    if (rect.isEmpty()) return;
    // The parity test uses surface coordinates, so the dots of neighbouring rectangles line up.
    // The XOR flips the colour bits and leaves the top byte alone.
    const auto invert = [this](int x, int y) {
        if ((x + y) % 2 == 0 && m_image.valid(x, y))
            m_image.setPixel(x, y, m_image.pixel(x, y) ^ 0x00FFFFFFu);
    };
    for (int x = rect.left; x < rect.right; ++x) {
        invert(x, rect.top);
        // A second inversion would undo the first, so a rectangle one pixel high inverts its
        // single row only once.
        if (rect.bottom - 1 > rect.top) invert(x, rect.bottom - 1);
    }
    // The sides start and stop one pixel in from the corners, because the loop above has already
    // inverted the corners.
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
        invert(rect.left, y);
        if (rect.right - 1 > rect.left) invert(rect.right - 1, y);
    }
}

// Builds at most two rings, outer first, each with one colour for the top and left sides and one
// for the bottom and right. It draws each ring and then moves in the sides it drew by one pixel.
// Mono beats Flat, and Flat beats raised or sunken. Raised beats sunken when both bits are set.
// With Raised and Rect, the result is two pixels smaller on each side.
GdiRect GdiSurface::drawEdge(AppContext *app, const GdiRect &rect, unsigned edge, unsigned flags)
{
    using namespace SysColors;
    const auto get = [app](int index) { return SysColors::get(app, index); };
    struct Ring
    {
        quint32 topLeft;
        quint32 bottomRight;
    };
    QList<Ring> rings;
    if (edge & (Edge::RaisedOuter | Edge::SunkenOuter)) {
        if (flags & Edge::Mono)
            rings.append({get(WindowFrame), get(WindowFrame)});
        else if (flags & Edge::Flat)
            rings.append({get(ButtonShadow), get(ButtonShadow)});
        else if (edge & Edge::RaisedOuter)
            rings.append({get(Light3D), get(DarkShadow3D)});
        else
            rings.append({get(ButtonShadow), get(ButtonHighlight)});
    }
    if (edge & (Edge::RaisedInner | Edge::SunkenInner)) {
        if (flags & Edge::Mono)
            rings.append({get(Window), get(Window)});
        else if (flags & Edge::Flat)
            rings.append({get(ButtonFace), get(ButtonFace)});
        else if (edge & Edge::RaisedInner)
            rings.append({get(ButtonHighlight), get(ButtonShadow)});
        else
            rings.append({get(DarkShadow3D), get(Light3D)});
    }
    GdiRect r = rect;
    for (const Ring &ring : rings) {
        // The bottom and right sides are drawn last, so they own the top-right and bottom-left corners.
        if (flags & Edge::Top) drawLine(r.left, r.top, r.right, r.top, ring.topLeft);
        if (flags & Edge::Left) drawLine(r.left, r.top, r.left, r.bottom, ring.topLeft);
        if (flags & Edge::Bottom) drawLine(r.left, r.bottom - 1, r.right, r.bottom - 1, ring.bottomRight);
        if (flags & Edge::Right) drawLine(r.right - 1, r.top, r.right - 1, r.bottom, ring.bottomRight);
        // Only the sides that were drawn move inward, so a side left out of flags stays at the
        // border.
        if (flags & Edge::Left) ++r.left;
        if (flags & Edge::Top) ++r.top;
        if (flags & Edge::Right) --r.right;
        if (flags & Edge::Bottom) --r.bottom;
    }
    // The inside, in Window colour for Mono and in ButtonFace otherwise, is filled after the
    // rings. An inside that has shrunk to nothing fills nothing.
    if (flags & Edge::Middle) fillRect(r, get((flags & Edge::Mono) ? Window : ButtonFace));
    return r;
}

quint32 GdiSurface::gradientColor(quint32 from, quint32 to, int steps, int i)
{
    // When steps is 0, the result is from for any i, so there is never a division by zero.
    if (steps == 0) return from;
    const auto channel = [steps, i](int a, int b) {
        const float step = float(double(b - a) / steps);
        return int(std::nearbyint(double(step) * i + a));
    };
    return Bgr::rgb(channel(Bgr::red(from), Bgr::red(to)), channel(Bgr::green(from), Bgr::green(to)),
                    channel(Bgr::blue(from), Bgr::blue(to)));
}

void GdiSurface::verticalGradient(int x1, int y1, int x2, int steps, quint32 top, quint32 bottom)
{
    // A negative steps draws nothing. Each line leaves out its end column x2.
    for (int i = 0; i <= steps; ++i)
        drawLine(x1, y1 + i, x2, y1 + i, gradientColor(top, bottom, steps, i));
}

void GdiSurface::horizontalGradient(int x1, int y1, int y2, int steps, quint32 left, quint32 right)
{
    for (int i = 0; i <= steps; ++i)
        drawLine(x1 + i, y1, x1 + i, y2, gradientColor(left, right, steps, i));
}

void GdiSurface::drawImage(const GdiRect &target, const QImage &image)
{
    if (target.isEmpty() || image.isNull()) return;
    // QPainter blends by alpha. Without smooth-transform hints it scales by taking the nearest
    // pixel, which is what gives enlarged its square blocks.
    QPainter painter(&m_image);
    painter.drawImage(QRect(target.left, target.top, target.width(), target.height()), image);
}

GdiSurface GdiSurface::enlarged(int ratio) const
{
    // A ratio of zero or below gives an empty surface, and drawImage then returns at once.
    GdiSurface s(width() * ratio, height() * ratio);
    s.drawImage({0, 0, s.width(), s.height()}, m_image);
    return s;
}

void GdiSurface::drawPictureMasked(int x, int y, int width, int height, const QImage &picture, bool isIcon,
                                   quint32 iconBackground, const MaskedPictureRule &rule)
{
    if (width <= 0 || height <= 0) return;
    // The picture is first laid on a width x height buffer of its own, so each pixel below is read
    // as a plain colour.
    QImage source(width, height, QImage::Format_RGB32);
    source.fill(Qt::black);
    {
        QPainter painter(&source);
        if (isIcon) {
            painter.fillRect(picture.rect(), QColor::fromRgb(Bgr::toQRgb(iconBackground)));
        } else {
            // A plain picture is copied as it is and not blended. An icon, by contrast, is blended
            // onto its background, which covers only the picture's own size.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        }
        painter.drawImage(0, 0, picture);
    }
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int sx = x + column;
            const int sy = y + row;
            // Pixels of the block that fall off the surface are skipped.
            if (!m_image.valid(sx, sy)) continue;
            const quint32 p = Bgr::fromQRgb(source.pixel(column, row));
            // The test compares the BGR value of the pixel itself. A match leaves the surface
            // pixel as it was.
            if (rule.transparent >= 0 && p == quint32(rule.transparent)) continue;
            const quint32 background = pixel(sx, sy);
            const int r = Bgr::red(p), g = Bgr::green(p), b = Bgr::blue(p);
            quint32 result = p;
            // solid takes priority over greyscale, and greyscale over faded. With none of them
            // set, the pixel is copied unchanged.
            if (rule.solid >= 0) {
                // White (765) is left as it is, while mid grey 128, 128, 128 (384) is painted.
                if (rule.darkOnly && r + g + b >= 385) continue;
                result = quint32(rule.solid) & 0xFFFFFFu;
            } else if (rule.greyscale) {
                // For example, r = g = b = 100 gives 30 + 59 + 11 = 100.
                const int grey = int(std::nearbyint(std::nearbyint(r * 0.3) + g * 0.59 + b * 0.11));
                result = Bgr::rgb(grey, grey, grey);
            } else if (rule.faded) {
                // Division truncates. A black pixel over a white background gives 85 in each
                // channel.
                result = Bgr::rgb((2 * r + Bgr::red(background)) / 3, (2 * g + Bgr::green(background)) / 3,
                                  (2 * b + Bgr::blue(background)) / 3);
            }
            setPixel(sx, sy, result);
        }
    }
}

void GdiSurface::drawEllipse(const GdiRect &rect, int penWidth, quint32 pen, quint32 fill)
{
    if (rect.isEmpty()) return;
    // The pen lies inside the rectangle, centred on the path (penWidth - 1) / 2 inside the outermost pixels'
    // centres, so that the window region cut to the same ellipse shows all of it. A pixel takes the pen when
    // its centre lies within half the pen's width of the path, measured across the path: the first-order
    // distance |f| / |grad f| of f = reach - 1, which keeps the outline as thick on the slanted parts as at
    // the ends of the axes.
    const double cx = (rect.left + rect.right - 1) / 2.0, cy = (rect.top + rect.bottom - 1) / 2.0;
    // Setting the path in by (penWidth - 1) / 2 puts the outer edge of the pen on the outermost
    // pixels.
    const double inset = (penWidth - 1) / 2.0;
    // The radii are kept at 0.5 or more so that the divisions below never divide by zero in a
    // rectangle one pixel wide.
    const double rx = qMax(0.5, (rect.width() - 1) / 2.0 - inset);
    const double ry = qMax(0.5, (rect.height() - 1) / 2.0 - inset);
    const double halfPen = penWidth / 2.0;
    const QRgb penColour = Bgr::toQRgb(pen), fillColour = Bgr::toQRgb(fill);
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (!m_image.valid(x, y)) continue;
            const double dx = x - cx, dy = y - cy;
            // For example, take rect {0,0,9,9} with penWidth 1, so cx = cy = 4 and rx = ry = 4.
            // Pixel (0,4) has reach 1 and beyond 0, so it takes the pen. Pixel (1,4) has reach
            // 0.75 and slope 0.1875, so beyond is -1 and it takes the fill.
            const double reach = std::hypot(dx / rx, dy / ry);
            const double slope = std::hypot(dx / (rx * rx), dy / (ry * ry));
            // The distance beyond the path: positive outside, negative inside.
            const double beyond = slope > 0 ? (reach - 1) * reach / slope : -qMin(rx, ry);
            // Pixels more than half a pen outside the path are not touched.
            if (std::abs(beyond) <= halfPen)
                m_image.setPixel(x, y, penColour);
            else if (beyond < 0)
                m_image.setPixel(x, y, fillColour);
        }
    }
}

const TextEngine &GdiSurface::textEngine() const
{
    // The default engine, on the default QFont, is made on first use. setTextEngine replaces it.
    if (!m_text) {
        auto &self = const_cast<GdiSurface &>(*this);
        self.m_text = std::make_shared<FontTextEngine>(QFont());
    }
    return *m_text;
}

QString stripAccessKeyMarkers(const QString &text, qsizetype *underlinePosition)
{
    QString shown;
    qsizetype underline = -1;
    // "Save && &Exit" shows as "Save & Exit" with the underline at 7, on the E. A lone "&" at the
    // end is dropped.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            shown += text[i];
        } else if (i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&') underline = shown.size();
            shown += text[i];
        }
    }
    if (underlinePosition) *underlinePosition = underline;
    return shown;
}

namespace {

struct TextLine
{
    // This is the half-open range [start, end) of one line within the text as shown.
    qsizetype start;
    qsizetype end;
};

// Breaks one paragraph at blanks so that each line fits maxWidth; a word wider than that keeps a line alone.
void breakParagraph(const QString &text, qsizetype start, qsizetype end, int maxWidth,
                    const TextEngine &engine, QList<TextLine> &lines)
{
    const auto width = [&](qsizetype from, qsizetype to) {
        return engine.width(QStringView(text).mid(from, to - from));
    };
    qsizetype lineStart = start;
    for (;;) {
        // When the rest fits, it is the last line.
        if (width(lineStart, end) <= maxWidth) {
            lines.append({lineStart, end});
            return;
        }
        qsizetype breakAt = -1;
        // This keeps the last blank that follows a non-blank and whose preceding text fits. A run
        // of blanks therefore breaks at its first blank, and the blanks are not counted in the
        // width.
        for (qsizetype b = lineStart + 1; b < end; ++b) {
            if (text[b] == u' ' && text[b - 1] != u' ' && width(lineStart, b) <= maxWidth) breakAt = b;
        }
        // When no break fits, the first word overflows. The line ends at the next blank, or at the
        // end of the paragraph when the word runs that far.
        if (breakAt < 0) {
            breakAt = text.indexOf(u' ', lineStart + 1);
            if (breakAt < 0 || breakAt > end) breakAt = end;
        }
        lines.append({lineStart, breakAt});
        qsizetype next = breakAt;
        // The blanks at the break start no line of their own. Blanks at the end of a paragraph add
        // no empty line.
        while (next < end && text[next] == u' ')
            ++next;
        if (next >= end) return;
        lineStart = next;
    }
}

} // namespace

int GdiSurface::drawText(const QString &text, GdiRect &rect, unsigned format, quint32 colour)
{
    // Text is drawn at ratio 1 with this surface's own text engine.
    return drawTextAt(textEngine(), 1, text, rect, format, colour);
}

void GdiSurface::drawTextEnlarged(const TextEngine &engine, int ratio, const QString &text,
                                  const GdiRect &rect, unsigned format, quint32 colour)
{
    GdiRect r = rect;
    // CalcRect is cleared so that something is always drawn. A copy of rect is passed because
    // drawTextAt may write to it.
    drawTextAt(engine, ratio, text, r, format & ~TextFormat::CalcRect, colour);
}

int GdiSurface::drawTextAt(const TextEngine &engine, int ratio, const QString &text, GdiRect &rect,
                           unsigned format, quint32 colour)
{
    qsizetype underline = -1;
    // With NoPrefix the text is shown as given. With HidePrefix the markers are removed but no
    // underline is drawn.
    const QString shown = (format & TextFormat::NoPrefix) ? text : stripAccessKeyMarkers(text, &underline);
    if (format & TextFormat::HidePrefix) underline = -1;

    QList<TextLine> lines;
    if (format & TextFormat::SingleLine) {
        // A single line keeps any CR and LF within it. Empty text gives no lines and a height of
        // 0.
        if (!shown.isEmpty()) lines.append({0, shown.size()});
    } else if (!shown.isEmpty()) {
        qsizetype start = 0;
        for (;;) {
            qsizetype end = start;
            while (end < shown.size() && shown[end] != u'\n' && shown[end] != u'\r')
                ++end;
            if (format & TextFormat::WordBreak)
                breakParagraph(shown, start, end, rect.width(), engine, lines);
            else
                lines.append({start, end});
            if (end >= shown.size()) break;
            // CRLF counts as one break, and so does a lone CR or LF. Without WordBreak, "a\n\nb"
            // gives three lines, and a final line break adds one empty line.
            start =
                end + ((shown[end] == u'\r' && end + 1 < shown.size() && shown[end + 1] == u'\n') ? 2 : 1);
        }
    }

    const int lineHeight = engine.lineHeight();
    // Heights come from the unscaled engine, so the extent and the return value are in the smaller
    // surface's units.
    const int textHeight = int(lines.size()) * lineHeight;
    const auto lineText = [&shown](const TextLine &line) {
        return QStringView(shown).mid(line.start, line.end - line.start);
    };
    if (format & TextFormat::CalcRect) {
        int widest = 0;
        for (const TextLine &line : lines)
            widest = qMax(widest, engine.width(lineText(line)));
        // left and top stay as they were, and only right and bottom move.
        rect.right = rect.left + widest;
        rect.bottom = rect.top + textHeight;
        return textHeight;
    }

    // The lines as broken above, drawn ratio times as large.
    const std::shared_ptr<const TextEngine> enlarged = ratio > 1 ? engine.scaled(ratio) : nullptr;
    const TextEngine &pen = enlarged ? *enlarged : engine;
    // The box is rect in this surface's pixels. y and x below are measured in it using the scaled
    // engine.
    const GdiRect box{rect.left * ratio, rect.top * ratio, rect.right * ratio, rect.bottom * ratio};
    const int penLineHeight = pen.lineHeight();
    int y = box.top;
    if (format & TextFormat::SingleLine) {
        if (format & TextFormat::VCenter)
            y = box.top + (box.height() - penLineHeight) / 2;
        else if (format & TextFormat::Bottom)
            y = box.bottom - penLineHeight;
    }
    QRect clip = m_image.rect();
    // Even with NoClip, drawing stays within the image.
    if (!(format & TextFormat::NoClip)) clip &= QRect(box.left, box.top, box.width(), box.height());
    const QRgb c = Bgr::toQRgb(colour);
    for (const TextLine &line : lines) {
        const QStringView part = lineText(line);
        const int w = pen.width(part);
        int x = box.left;
        if (format & TextFormat::Center)
            x = (box.left + box.right - w) / 2;
        else if (format & TextFormat::Right)
            x = box.right - w;
        pen.draw(m_image, x, y, part, c, clip);
        // Only the line that holds the marked character underlines it.
        if (underline >= line.start && underline < line.end) {
            const int ux = x + pen.width(part.left(underline - line.start));
            const int uw = pen.width(QStringView(shown).mid(underline, 1));
            // One pixel below the baseline, one pixel thick, at the smaller surface's pixels.
            for (int uy = y + pen.ascent() + ratio; uy < y + pen.ascent() + 2 * ratio; ++uy)
                for (int px = ux; px < ux + uw; ++px)
                    if (clip.contains(px, uy)) m_image.setPixel(px, uy, c);
        }
        y += penLineHeight;
    }
    // As with CalcRect, this is the height in the smaller surface's units.
    return textHeight;
}
