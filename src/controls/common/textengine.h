// TextEngine: measures and draws one line of text for the drawing surface, from a font or with fixed metrics.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QStringView>
#include <memory>

class AppContext;

class TextEngine
{
public:
    virtual ~TextEngine() = default;
    // Height of one line, and the distance from a line's top to its baseline.
    virtual int lineHeight() const = 0;
    virtual int ascent() const = 0;
    virtual int width(QStringView text) const = 0;
    // Draws one line whose top-left corner is (x, y), clipped to clip.
    virtual void draw(QImage &target, int x, int y, QStringView text, QRgb colour,
                      const QRect &clip) const = 0;
    // The same text ratio times as large, for a screen that shows ratio pixels for one.
    virtual std::shared_ptr<const TextEngine> scaled(int ratio) const = 0;
};

// Text in a real font, rendered as the font renders it; a line is measured and drawn whole, so its letters
// keep the advances the font gives them together.
class FontTextEngine : public TextEngine
{
public:
    explicit FontTextEngine(const QFont &font) : m_font(font) {}
    int lineHeight() const override;
    int ascent() const override;
    int width(QStringView text) const override;
    void draw(QImage &target, int x, int y, QStringView text, QRgb colour, const QRect &clip) const override;
    std::shared_ptr<const TextEngine> scaled(int ratio) const override;

private:
    QFont m_font;
};

// Every character takes a cell of the same size; a non-blank character is drawn as a solid box covering the
// cell's columns 0 to cellWidth - 2 and rows 1 to ascent - 1, so tests can locate text to the pixel.
class FixedTextEngine : public TextEngine
{
public:
    explicit FixedTextEngine(int cellWidth = 6, int cellHeight = 13, int ascent = 10);
    int lineHeight() const override { return m_cellHeight; }
    int ascent() const override { return m_ascent; }
    int width(QStringView text) const override { return int(text.size()) * m_cellWidth; }
    void draw(QImage &target, int x, int y, QStringView text, QRgb colour, const QRect &clip) const override;
    std::shared_ptr<const TextEngine> scaled(int ratio) const override;

private:
    int m_cellWidth;
    int m_cellHeight;
    int m_ascent;
};

// The engine every control uses for a font: a FontTextEngine, unless the textEngine of app (the control's
// AppContext, or null) stands in for every font's (tests put a FixedTextEngine there).
std::shared_ptr<const TextEngine> textEngineFor(const AppContext *app, const QFont &font);
