// TextEngine: the font engine draws through QPainter; the fixed engine draws boxes of known size.
#include "controls/common/textengine.h"

#include "platform/appcontext.h"

#include <QFontMetrics>
#include <QPainter>

int FontTextEngine::lineHeight() const
{
    return QFontMetrics(m_font).height();
}

int FontTextEngine::ascent() const
{
    return QFontMetrics(m_font).ascent();
}

int FontTextEngine::width(QStringView text) const
{
    return QFontMetrics(m_font).horizontalAdvance(text.toString());
}

void FontTextEngine::draw(QImage &target, int x, int y, QStringView text, QRgb colour,
                          const QRect &clip) const
{
    QPainter painter(&target);
    painter.setClipRect(clip);
    painter.setFont(m_font);
    painter.setPen(QColor::fromRgb(colour));
    // QPainter::drawText takes the baseline's y, so the line's top is moved down by the ascent;
    // with a 10-pixel ascent, a line at y = 5 has its baseline at 15.
    painter.drawText(x, y + ascent(), text.toString());
}

std::shared_ptr<const TextEngine> FontTextEngine::scaled(int ratio) const
{
    QFont font = m_font;
    // A font sized in points scales its point size; a font sized in pixels reports no point size,
    // so its pixel size is scaled instead, and 12 pixels at ratio 2 become 24.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * ratio);
    else
        font.setPixelSize(font.pixelSize() * ratio);
    return std::make_shared<FontTextEngine>(font);
}

FixedTextEngine::FixedTextEngine(int cellWidth, int cellHeight, int ascent)
    : m_cellWidth(cellWidth), m_cellHeight(cellHeight), m_ascent(ascent)
{
}

void FixedTextEngine::draw(QImage &target, int x, int y, QStringView text, QRgb colour,
                           const QRect &clip) const
{
    const QRect bounds = clip & target.rect();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A blank still takes its cell, because the box position comes from i, but nothing is
        // drawn for it.
        if (text[i].isSpace()) continue;
        // Character i's box starts i cells to the right; with the default 6 x 13 cell and ascent
        // 10, character 1 at (0, 0) fills columns 6 to 10 and rows 1 to 9. Cutting the box to the
        // clip and the image keeps setPixel inside the image.
        const QRect box = QRect(x + int(i) * m_cellWidth, y + 1, m_cellWidth - 1, m_ascent - 1) & bounds;
        for (int py = box.top(); py <= box.bottom(); ++py)
            for (int px = box.left(); px <= box.right(); ++px)
                target.setPixel(px, py, colour);
    }
}

std::shared_ptr<const TextEngine> FixedTextEngine::scaled(int ratio) const
{
    // Cell width, cell height and ascent all grow by the same factor, so the boxes keep their
    // shape: at ratio 2 the default cell becomes 12 x 26 with ascent 20.
    return std::make_shared<FixedTextEngine>(m_cellWidth * ratio, m_cellHeight * ratio, m_ascent * ratio);
}

std::shared_ptr<const TextEngine> textEngineFor(const AppContext *app, const QFont &font)
{
    // An engine set on the AppContext replaces every font's engine, and font is then ignored.
    if (app && app->textEngine) return app->textEngine;
    return std::make_shared<FontTextEngine>(font);
}
