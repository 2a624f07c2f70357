// GdiSurface: a device-context-like drawing surface over a QImage, with the pixel rules of Windows'
// GDI.
#pragma once

#include "controls/common/textengine.h"

#include <QImage>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <memory>

class AppContext;

// A rectangle as Windows gives it: right and bottom lie outside.
struct GdiRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const GdiRect &) const = default;
};
Q_DECLARE_METATYPE(GdiRect)

// Border and flag bits of drawEdge, numbered as Windows numbers them.
namespace Edge {
enum : unsigned {
    RaisedOuter = 0x1,
    SunkenOuter = 0x2,
    RaisedInner = 0x4,
    SunkenInner = 0x8,
    Raised = RaisedOuter | RaisedInner,
    Sunken = SunkenOuter | SunkenInner,
    Etched = SunkenOuter | RaisedInner,
    Bump = RaisedOuter | SunkenInner,
    Left = 0x1,
    Top = 0x2,
    Right = 0x4,
    Bottom = 0x8,
    Rect = 0xF,
    Middle = 0x800,
    Flat = 0x4000,
    Mono = 0x8000
};
}

// Format bits of drawText, numbered as Windows numbers them.
namespace TextFormat {
enum : unsigned {
    Left = 0x0,
    Center = 0x1,
    Right = 0x2,
    VCenter = 0x4,
    Bottom = 0x8,
    WordBreak = 0x10,
    SingleLine = 0x20,
    NoClip = 0x100,
    CalcRect = 0x400,
    NoPrefix = 0x800,
    HidePrefix = 0x100000,
    RtlReading = 0x20000
};
}

// The text as shown, without access-key markers ("&&" shows one "&"); underline, when given, receives the
// position of the marked character (the last one where several are marked), or -1.
QString stripAccessKeyMarkers(const QString &text, qsizetype *underline = nullptr);

// How drawPictureMasked turns a picture pixel into a surface pixel.
struct MaskedPictureRule
{
    qint64 transparent = -1; // picture colour that leaves the background; -1: none
    qint64 solid = -1;       // paint every other pixel in this colour; -1: none
    bool darkOnly = false;   // with solid: only where the picture pixel's r + g + b is below 385
    bool greyscale = false;  // grey round(round(0.3 r) + 0.59 g + 0.11 b)
    bool faded = false;      // (2 picture + background) / 3 per channel
};

class GdiSurface
{
public:
    // Colours given to drawing calls are 0x00BBGGRR; CLR_INVALID is what pixel() reads outside the surface.
    static constexpr quint32 InvalidColor = 0xFFFFFFFFu;

    GdiSurface() = default;
    GdiSurface(int width, int height, quint32 background = 0xFFFFFF);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage &image() const { return m_image; }
    // A new size; the contents become the background colour.
    void resize(int width, int height, quint32 background = 0xFFFFFF);
    void clear(quint32 colour);

    quint32 pixel(int x, int y) const;
    void setPixel(int x, int y, quint32 colour);

    // Lines leave out their end point; lineTo draws from the current position and moves it.
    void moveTo(int x, int y) { m_position = QPoint(x, y); }
    QPoint position() const { return m_position; }
    void lineTo(int x, int y, quint32 colour);
    void drawLine(int x1, int y1, int x2, int y2, quint32 colour);

    void fillRect(const GdiRect &rect, quint32 colour);
    // A one-pixel border on the rectangle's outermost pixels.
    void frameRect(const GdiRect &rect, quint32 colour);
    // The dotted focus rectangle: the border's pixels whose x + y is even are inverted.
    void drawFocusRect(const GdiRect &rect);
    // 3-D borders in the system colours of app (button face, shadow, highlight, 3-D light and dark shadow);
    // returns the rectangle inside the borders drawn.
    GdiRect drawEdge(AppContext *app, const GdiRect &rect, unsigned edge, unsigned flags);

    // The colour of line i of a gradient of steps + 1 lines: channels stepped in single precision, each line
    // rounded half to even; line 0 is from, line steps is to.
    static quint32 gradientColor(quint32 from, quint32 to, int steps, int i);
    // steps + 1 horizontal lines at rows y1 to y1 + steps, each from x1 to x2 (end left out).
    void verticalGradient(int x1, int y1, int x2, int steps, quint32 top, quint32 bottom);
    // steps + 1 vertical lines at columns x1 to x1 + steps, each from y1 to y2 (end left out).
    void horizontalGradient(int x1, int y1, int y2, int steps, quint32 left, quint32 right);

    // Copies an image onto the surface, scaled to target, blending by its alpha (PaintPicture).
    void drawImage(const GdiRect &target, const QImage &image);
    // Draws width x height pixels of picture at (x, y) by rule. An icon (a picture with transparency) is
    // first laid on iconBackground at its own size; the rest of the width x height block reads as black.
    void drawPictureMasked(int x, int y, int width, int height, const QImage &picture, bool isIcon,
                           quint32 iconBackground, const MaskedPictureRule &rule);

    // The ellipse inscribed in rect (right and bottom outside): its inside in fill, its outline in a pen
    // penWidth pixels wide, all of it inside rect and as thick everywhere.
    void drawEllipse(const GdiRect &rect, int penWidth, quint32 pen, quint32 fill);

    void setTextEngine(std::shared_ptr<const TextEngine> engine) { m_text = std::move(engine); }
    const TextEngine &textEngine() const;
    // Formatted text as Windows draws it: "&" marks the access key ("&&" a literal "&") unless NoPrefix,
    // WordBreak breaks lines at blanks to fit the width, line breaks start new lines unless SingleLine,
    // VCenter and Bottom place the text only with SingleLine, and the text is clipped to rect unless NoClip.
    // With CalcRect nothing is drawn and rect's right and bottom become the text's extent. Returns the
    // height of the text.
    int drawText(const QString &text, GdiRect &rect, unsigned format, quint32 colour);
    // The text as drawText draws it on a surface ratio times smaller whose text engine is engine, drawn
    // here ratio times as large: rect is the smaller surface's, and the lines break where they break there.
    void drawTextEnlarged(const TextEngine &engine, int ratio, const QString &text, const GdiRect &rect,
                          unsigned format, quint32 colour);
    // The surface ratio times as large, each pixel a square block.
    GdiSurface enlarged(int ratio) const;

private:
    int drawTextAt(const TextEngine &engine, int ratio, const QString &text, GdiRect &rect, unsigned format,
                   quint32 colour);
    void plot(int x, int y, QRgb colour);

    QImage m_image;
    QPoint m_position;
    std::shared_ptr<const TextEngine> m_text;
};
