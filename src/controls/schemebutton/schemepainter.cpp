// SchemePainter: the frame, bevel, caption and pictures of the colour-scheme button by button type.
#include "controls/schemebutton/schemepainter.h"

#include "controls/common/readablecaption.h"
#include "controls/common/textengine.h"
#include "controls/schemebutton/schemebuttontype.h"
#include "platform/bgr.h"

#include <QPainter>
#include <cmath>

namespace SchemePainter {
namespace {

using namespace SchemeButtonType;

using SchemeColors::shiftColor;

// The caption's format: centred, word-wrapped; vertical centring does not apply to wrapped text.
constexpr unsigned CaptionFormat = TextFormat::Center | TextFormat::VCenter | TextFormat::WordBreak;

// The shift of gradient row i for the step k: a single-precision step times a 32-bit row counter is
// multiplied in double precision, and only the product is rounded (halves to even).
int gradientShift(float k, int i)
{
    return int(std::nearbyint(-double(k) * i));
}

// The drawing calls of one pass, in the button's own terms: sizes rather than right and bottom edges.
class Canvas
{
public:
    explicit Canvas(GdiSurface &surface) : m_surface(surface) {}

    void fill(int x, int y, int w, int h, quint32 c) { m_surface.fillRect({x, y, x + w, y + h}, c); }
    void frame(int x, int y, int w, int h, quint32 c) { m_surface.frameRect({x, y, x + w, y + h}, c); }
    void pixel(int x, int y, quint32 c) { m_surface.setPixel(x, y, c); }
    void line(int x1, int y1, int x2, int y2, quint32 c) { m_surface.drawLine(x1, y1, x2, y2, c); }
    void text(const QString &caption, GdiRect r, quint32 c)
    {
        m_surface.drawText(caption, r, CaptionFormat, c);
    }
    // The ellipse inscribed in the rectangle with a two-pixel outline.
    void ellipse(int x, int y, int w, int h, quint32 pen, quint32 fill)
    {
        m_surface.drawEllipse({x, y, x + w, y + h}, 2, pen, fill);
    }
    GdiSurface &surface() { return m_surface; }

private:
    GdiSurface &m_surface;
};

class Pass
{
public:
    Pass(GdiSurface &surface, const Look &look) : dc(surface), l(look), c(look.colors) {}

    void run(int state);
    // What the screen shows after the run.
    QImage shown();

private:
    quint32 S(quint32 colour, int d) const { return shiftColor(colour, d, false, l.softBevel); }
    quint32 SP(quint32 colour, int d) const { return shiftColor(colour, d, true, l.softBevel); }
    int hoverCaption() const { return l.hovered ? 1 : 0; }
    void corners(quint32 colour);

    enum Shown { Normal, Pressed, Disabled };
    void frame3D(quint32 c1, quint32 c2, quint32 c3, quint32 c4, int offset, bool outerOnly);
    void focusRect();
    void caption(Shown shown, int disabledState);
    void boldCaption(int n);

    void type1(Shown shown);
    void type2(Shown shown);
    void type5(Shown shown);
    void type5FocusMarker();
    void type6(Shown shown);
    void raisedTypes(Shown shown);
    void type9(Shown shown);
    void type11(Shown shown);
    void type13(Shown shown);
    void type14Face();
    void type14(Shown shown);

    void type3Normal();
    void type3Pressed();
    void type3Disabled();
    void type4Frame(int captionState);
    void type4Pressed();

    void drawCaption(int n);
    void drawCaptionEffect(const GdiRect &r);
    void text(const GdiRect &r, quint32 colour);
    void catchUpDevice();
    void drawPictures(int p);
    void drawPictureEffect(int d, const QImage &picture);
    void picture(const QImage &picture, int dx, int dy, MaskedPictureRule rule = {});
    QImage onMaskColour(const QImage &picture, int scale) const;
    QImage atRatio(const QImage &picture) const;

    Canvas dc;
    const Look &l;
    SchemeColors::Palette c;
    const SchemeLayout::Layout *m_layout = &l.layout; // the caption's layout, laid out anew for bold text
    int m_captionState = 0;
    // On a screen of more pixels: the surface enlarged, with the captions and pictures drawn at the
    // screen's pixels; and the surface as it was when the enlarged one last caught up with it.
    GdiSurface m_device;
    QImage m_caughtUp;
};

void Pass::run(int state)
{
    const int W = l.width, H = l.height;
    dc.fill(0, 0, W, H, c.face);
    Shown look;
    if (!l.enabled)
        look = Disabled;
    else if (state == 0)
        look = Normal;
    else if (state == 2)
        look = Pressed;
    else
        return;

    switch (l.buttonType) {
    case Gradient:
        look == Normal ? type3Normal() : look == Pressed ? type3Pressed() : type3Disabled();
        return;
    case LightPanel:
        look == Normal ? type4Frame(hoverCaption()) : look == Pressed ? type4Pressed() : type4Frame(3);
        break;
    case FramedOutline:
        type1(look);
        break;
    case TwoRingBevel:
        type2(look);
        break;
    case FlatLightEdge:
        type5(look);
        break;
    case ThinFlatFrame:
        type6(look);
        break;
    case Raised:
    case RaisedWhenHovered:
    case BevelWhenHovered:
        raisedTypes(look);
        break;
    case SelectionWhenHovered:
        type9(look);
        break;
    case SeeThrough:
        type11(look);
        break;
    case Ellipse:
        type13(look);
        break;
    case GradientBrightEdge:
        type14(look);
        break;
    default: // 10 and unknown types: the face and the pictures only
        break;
    }
    drawPictures(look == Normal ? 0 : look == Pressed ? 1 : 2);
}

// Two rings of bevel, or one with outerOnly, over the client area moved inward by -offset pixels: each
// ring's top and left edges in the first colour, its bottom and right edges in the second.
void Pass::frame3D(quint32 c1, quint32 c2, quint32 c3, quint32 c4, int offset, bool outerOnly)
{
    GdiSurface &s = dc.surface();
    const int a = std::abs(offset), R = l.width - 1 + offset, B = l.height - 1 + offset;
    s.moveTo(a, B);
    s.lineTo(a, a, c1);
    s.lineTo(R, a, c1);
    s.lineTo(R, B, c2);
    s.lineTo(a - 1, B, c2);
    s.moveTo(a + 1, B - 1);
    if (outerOnly) return;
    s.lineTo(a + 1, a + 1, c3);
    s.lineTo(R - 1, a + 1, c3);
    s.lineTo(R - 1, B - 1, c4);
    s.lineTo(a, B - 1, c4);
}

void Pass::focusRect()
{
    if (!l.focused || !l.showFocusRect) return;
    const QRect &r = l.innerRect;
    dc.surface().drawFocusRect({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
}

// The caption of the look: hovered or normal, pressed, or the type's own disabled state.
void Pass::caption(Shown shown, int disabledState)
{
    drawCaption(shown == Normal ? hoverCaption() : shown == Pressed ? 2 : disabledState);
}

void Pass::type1(Shown shown)
{
    const quint32 hl = c.highlight, sh = c.shadow;
    caption(shown, 3);
    shown == Pressed ? frame3D(sh, hl, sh, hl, -1, false) : frame3D(hl, sh, hl, sh, -1, false);
    dc.frame(0, 0, l.width, l.height, c.darkShadow);
    if (shown != Disabled) focusRect();
}

// The dark outline and the focus rectangle show only on the host's default button.
void Pass::type2(Shown shown)
{
    const int W = l.width, H = l.height;
    const bool outlined = l.showFocusRect && l.displayAsDefault;
    caption(shown, 3);
    if (shown == Normal && outlined) {
        frame3D(c.highlight, c.darkShadow, c.light, c.shadow, -1, false);
        focusRect();
        dc.frame(0, 0, W, H, c.darkShadow);
    } else if (shown == Pressed && outlined) {
        dc.frame(0, 0, W, H, c.darkShadow);
        dc.frame(1, 1, W - 2, H - 2, c.shadow);
        focusRect();
    } else if (shown == Pressed) {
        frame3D(c.darkShadow, c.highlight, c.shadow, c.light, 0, false);
    } else {
        frame3D(c.highlight, c.darkShadow, c.light, c.shadow, 0, false);
    }
}

void Pass::type5(Shown shown)
{
    const int W = l.width, H = l.height;
    if (shown == Disabled) {
        drawCaption(4);
        dc.frame(0, 0, W, H, c.shadow);
        return;
    }
    if (shown == Normal) {
        dc.fill(1, 1, W - 1, H - 1, S(c.face, 12));
        drawCaption(hoverCaption());
        dc.frame(1, 1, W - 1, H - 1, c.highlight);
        dc.frame(0, 0, W - 1, H - 1, S(c.shadow, -26));
        dc.pixel(1, H - 2, S(c.shadow, 26));
        dc.pixel(W - 2, 1, S(c.shadow, 26));
    } else {
        dc.fill(1, 1, W - 2, H - 2, S(c.shadow, 16));
        dc.frame(0, 0, W - 1, H - 1, S(c.shadow, -26));
        dc.line(W - 1, 1, W - 1, H, c.highlight);
        dc.line(1, H - 1, W - 1, H - 1, c.highlight);
        // The pressed caption stays in place, in the hover colour and without effect copies.
        text(l.layout.caption, c.hoverText);
    }
    type5FocusMarker();
}

// Type 5 marks the focus with a frame around the caption instead of the dotted rectangle.
void Pass::type5FocusMarker()
{
    if (!l.focused || !l.showFocusRect) return;
    const SchemeLayout::Layout &t = l.layout;
    dc.frame(t.caption.left - 2, t.caption.top - 1, t.captionWidth + 4, t.captionHeight + 2, 0xCC9999);
}

void Pass::type6(Shown shown)
{
    const quint32 a = S(c.light, 8), sh = c.shadow;
    caption(shown, 4);
    shown == Pressed ? frame3D(sh, a, sh, a, 0, false) : frame3D(a, sh, a, sh, 0, false);
    if (shown != Disabled) focusRect();
}

// Types 7, 8 and 12: 7 is always raised, 8 and 12 only while hovered.
void Pass::raisedTypes(Shown shown)
{
    const int type = l.buttonType;
    caption(shown, 3);
    if (shown == Disabled) {
        if (type == Raised) frame3D(c.highlight, c.shadow, 0, 0, 0, true);
        return;
    }
    if (shown == Pressed && type == BevelWhenHovered)
        frame3D(c.darkShadow, c.highlight, c.shadow, c.light, 0, false);
    else if (shown == Pressed)
        frame3D(c.shadow, c.highlight, 0, 0, 0, true);
    else if (type == BevelWhenHovered && l.hovered)
        frame3D(c.highlight, c.darkShadow, c.light, c.shadow, 0, false);
    else if (type == Raised || l.hovered)
        frame3D(c.highlight, c.shadow, 0, 0, 0, true);
    focusRect();
}

void Pass::type9(Shown shown)
{
    const int W = l.width, H = l.height;
    if (shown == Disabled) {
        drawCaption(4);
        return;
    }
    if (shown == Normal) {
        if (l.hovered) dc.fill(1, 1, W, H, c.lightSelection);
        drawCaption(hoverCaption());
        if (l.hovered) dc.frame(0, 0, W, H, c.selection);
    } else {
        if (l.hovered)
            dc.fill(0, 0, W, H,
                    l.colorScheme != SchemeColors::Custom ? SchemeColors::blendTowardWhite(c.selection, 128)
                                                          : S(c.lightSelection, -32));
        drawCaption(2);
        dc.frame(0, 0, W, H, c.selection);
    }
    focusRect();
}

// See-through: the parent's pixels copied under the caption.
void Pass::type11(Shown shown)
{
    if (!l.background.isNull())
        dc.surface().drawImage({0, 0, l.background.width(), l.background.height()}, l.background);
    caption(shown, 3);
    if (shown != Disabled) focusRect();
}

void Pass::type13(Shown shown)
{
    const int W = l.width, H = l.height;
    if (shown == Normal)
        dc.ellipse(0, 0, W, H, l.hovered ? c.shadow : c.face, c.face);
    else if (shown == Pressed)
        dc.ellipse(0, 0, W, H, c.darkShadow, S(c.face, -32));
    caption(shown, 3);
}

// The face of type 14's normal and disabled looks: highlight darkening by 58 over the height.
void Pass::type14Face()
{
    const int W = l.width, H = l.height;
    const float k = float(58.0 / H);
    for (int i = 1; i <= H; ++i)
        dc.line(0, i, W, i, S(c.highlight, gradientShift(k, i)));
}

void Pass::type14(Shown shown)
{
    const int W = l.width, H = l.height;
    if (shown == Pressed) {
        dc.fill(1, 1, W, H, S(c.face, -9));
        dc.frame(0, 0, W, H, S(c.shadow, -48));
        dc.line(2, H - 2, W - 2, H - 2, c.highlight);
        dc.line(W - 2, 2, W - 2, H - 1, c.highlight);
        drawCaption(7);
        focusRect();
        return;
    }
    if (shown == Normal && l.hovered)
        dc.fill(0, 0, W, H, c.light);
    else
        type14Face();
    if (shown == Normal) l.displayAsDefault ? boldCaption(hoverCaption()) : drawCaption(hoverCaption());
    dc.frame(0, 0, W, H, S(c.shadow, -50));
    dc.frame(1, 1, W - 2, H - 2, S(c.face, -9));
    dc.fill(2, 2, W - 4, 2, c.highlight);
    dc.fill(2, 4, 2, H - 6, c.highlight);
    if (shown == Normal)
        focusRect();
    else
        drawCaption(6);
}

// The caption in bold, laid out for the bold text; the button's own font and layout stay as they are.
void Pass::boldCaption(int n)
{
    QFont bold = l.font;
    bold.setBold(true);
    const SchemeLayout::Layout boldLayout =
        SchemeLayout::calcTextRect(l.layoutInputs(), l.layout, captionMeasure(l.app, bold, l.caption));
    dc.surface().setTextEngine(textEngineFor(l.app, bold));
    m_layout = &boldLayout;
    drawCaption(n);
    m_layout = &l.layout;
    dc.surface().setTextEngine(textEngineFor(l.app, l.font));
}

void Pass::corners(quint32 colour)
{
    const int W = l.width, H = l.height;
    dc.pixel(1, 1, colour);
    dc.pixel(1, H - 2, colour);
    dc.pixel(W - 2, 1, colour);
    dc.pixel(W - 2, H - 2, colour);
}

void Pass::type3Normal()
{
    const int W = l.width, H = l.height;
    const float k = float(25.0 / H);
    for (int i = 1; i <= H; ++i)
        dc.line(0, i, W, i, SP(c.base, gradientShift(k, i)));
    drawCaption(hoverCaption());
    dc.frame(0, 0, W, H, 0x733C00);
    corners(0x7B4D10);
    if (l.hovered) {
        dc.frame(1, 2, W - 2, H - 4, 0x31B2FF);
        dc.line(2, H - 2, W - 2, H - 2, 0x0096E7);
        dc.line(2, 1, W - 2, 1, 0xCEF3FF);
        dc.line(1, 2, W - 1, 2, 0x8CDBFF);
        dc.line(2, 3, 2, H - 3, 0x6BCBFF);
        dc.line(W - 3, 3, W - 3, H - 3, 0x6BCBFF);
    } else if ((l.focused || l.displayAsDefault) && l.showFocusRect) {
        dc.frame(1, 2, W - 2, H - 4, 0xE7AE8C);
        dc.line(2, H - 2, W - 2, H - 2, 0xEF826B);
        dc.line(2, 1, W - 2, 1, 0xFFE7CE);
        dc.line(1, 2, W - 1, 2, 0xF7D7BD);
        dc.line(2, 3, 2, H - 3, 0xF0D1B5);
        dc.line(W - 3, 3, W - 3, H - 3, 0xF0D1B5);
    } else {
        dc.line(2, H - 2, W - 2, H - 2, SP(c.base, -48));
        dc.line(1, H - 3, W - 2, H - 3, SP(c.base, -32));
        dc.line(W - 2, 2, W - 2, H - 2, SP(c.base, -36));
        dc.line(W - 3, 3, W - 3, H - 3, SP(c.base, -24));
        dc.line(2, 1, W - 2, 1, SP(c.base, 16));
        dc.line(1, 2, W - 2, 2, SP(c.base, 10));
        dc.line(1, 2, 1, H - 2, SP(c.base, -5));
        dc.line(2, 3, 2, H - 3, SP(c.base, -10));
    }
    drawPictures(0);
}

void Pass::type3Pressed()
{
    const int W = l.width, H = l.height;
    const quint32 start = SP(c.base, -32);
    const float k = float(25.0 / H);
    for (int i = 1; i <= H; ++i)
        dc.line(0, H - i, W, H - i, SP(start, gradientShift(k, i)));
    drawCaption(2);
    dc.frame(0, 0, W, H, 0x733C00);
    corners(0x7B4D10);
    dc.line(2, H - 2, W - 2, H - 2, SP(start, 16));
    dc.line(1, H - 3, W - 2, H - 3, SP(start, 10));
    dc.line(W - 2, 2, W - 2, H - 2, SP(start, 5));
    dc.line(W - 3, 3, W - 3, H - 3, c.base);
    dc.line(2, 1, W - 2, 1, SP(start, -32));
    dc.line(1, 2, W - 2, 2, SP(start, -24));
    dc.line(1, 2, 1, H - 2, SP(start, -32));
    dc.line(2, 2, 2, H - 2, SP(start, -22));
    drawPictures(1);
}

void Pass::type3Disabled()
{
    const int W = l.width, H = l.height;
    dc.fill(0, 0, W, H, SP(c.base, -24));
    drawCaption(5);
    dc.frame(0, 0, W, H, SP(c.base, -84));
    corners(SP(c.base, -72));
    drawPictures(2);
}

// The raised frame of the normal, hovered and disabled looks of type 4, which differ in the caption only.
void Pass::type4Frame(int captionState)
{
    const int W = l.width, H = l.height;
    dc.fill(1, 1, W - 2, H - 2, c.light);
    drawCaption(captionState);
    dc.frame(0, 0, W, H, c.darkShadow);
    corners(c.darkShadow);
    dc.line(1, 2, 2, 0, c.face);
    dc.line(3, 2, W - 3, 2, c.highlight);
    dc.line(2, 2, 2, H - 3, c.highlight);
    dc.pixel(3, 3, c.highlight);
    dc.line(W - 3, 1, W - 3, H - 3, c.face);
    dc.line(1, H - 3, W - 3, H - 3, c.face);
    dc.pixel(W - 4, H - 4, c.face);
    dc.line(W - 2, 2, W - 2, H - 2, c.shadow);
    dc.line(2, H - 2, W - 2, H - 2, c.shadow);
    dc.pixel(W - 3, H - 3, c.shadow);
}

void Pass::type4Pressed()
{
    const int W = l.width, H = l.height;
    const quint32 pressedFace = S(c.shadow, -16);
    dc.fill(1, 1, W - 2, H - 2, pressedFace);
    // The caption's effect copies take their tint from the pressed face.
    c.base = pressedFace;
    drawCaption(2);
    c.base = S(c.face, 48);
    dc.frame(0, 0, W, H, c.darkShadow);
    dc.frame(1, 1, W - 2, H - 2, S(c.shadow, -64));
    dc.frame(2, 2, W - 4, H - 4, S(c.shadow, -32));
    dc.pixel(2, 2, S(c.shadow, -64));
    dc.pixel(3, 3, S(c.shadow, -32));
    corners(c.darkShadow);
    dc.line(W - 3, 1, W - 3, H - 3, c.shadow);
    dc.line(1, H - 3, W - 2, H - 3, c.shadow);
    dc.pixel(W - 4, H - 4, c.shadow);
    dc.line(W - 2, 3, W - 2, H - 2, S(c.shadow, -16));
    dc.line(3, H - 2, W - 2, H - 2, S(c.shadow, -16));
    dc.line(W - 2, H - 3, W - 4, H - 1, S(c.shadow, -32));
    dc.pixel(2, H - 2, S(c.shadow, -32));
    dc.pixel(W - 2, 2, S(c.shadow, -32));
}

// ---- caption

void Pass::drawCaption(int n)
{
    m_captionState = n;
    const GdiRect &r = m_layout->caption, &pr = m_layout->pressedCaption;
    switch (n) {
    case 0:
    case 1: {
        // The system scheme's caption stays readable on a face the button type paints in light colours of
        // its own, read before the effect's copies are drawn over it.
        quint32 colour = n == 0 ? c.text : c.hoverText;
        if (l.colorScheme == SchemeColors::System)
            colour = ReadableCaption::over(dc.surface(), r, colour, ReadableCaption::isDark(c.face, c.text));
        drawCaptionEffect(r);
        text(r, colour);
        break;
    }
    case 2:
        drawCaptionEffect(pr);
        text(pr, l.buttonType == LightPanel ? c.light : c.hoverText);
        break;
    case 3:
        text(pr, c.highlight);
        text(r, c.shadow);
        break;
    case 4:
        text(r, c.shadow);
        break;
    case 5:
        text(r, SP(c.base, -104));
        break;
    case 6:
        text(pr, c.highlight);
        text(r, c.face);
        break;
    case 7:
        text(pr, S(c.shadow, -50));
        text(r, c.highlight);
        break;
    default:
        text(r, c.text);
        break;
    }
}

void Pass::drawCaptionEffect(const GdiRect &r)
{
    if (l.specialEffect <= 0) return;
    quint32 tint = c.face;
    if (l.buttonType == Gradient || l.buttonType == LightPanel || l.buttonType == GradientBrightEdge)
        tint = c.base;
    else if (l.buttonType == SelectionWhenHovered && l.lastDrawnState == 0 && l.hovered &&
             l.colorScheme != SchemeColors::Custom)
        tint = c.lightSelection;
    const bool sunken = l.specialEffect == 2;
    text(SchemeLayout::moved(r, 1, 1), S(tint, sunken ? 40 : -40));
    if (l.specialEffect < 3) text(SchemeLayout::moved(r, -1, -1), S(tint, sunken ? -40 : 40));
}

// ---- pictures

void Pass::picture(const QImage &p, int dx, int dy, MaskedPictureRule rule)
{
    rule.transparent = l.useMaskColor ? qint64(c.mask) : -1;
    const int x = l.layout.pictureLeft + dx, y = l.layout.pictureTop + dy, r = l.ratio;
    if (r > 1) {
        catchUpDevice();
        m_device.drawPictureMasked(x * r, y * r, l.pictureWidth * r, l.pictureHeight * r,
                                   onMaskColour(atRatio(p), r), false, 0, rule);
    }
    dc.surface().drawPictureMasked(x, y, l.pictureWidth, l.pictureHeight, onMaskColour(p, 1), false, 0, rule);
    if (r > 1) m_caughtUp = dc.surface().image();
}

// The caption in the rectangle, and on a screen of more pixels drawn anew at its pixels, not enlarged.
void Pass::text(const GdiRect &r, quint32 colour)
{
    const int k = l.ratio;
    if (k > 1) {
        catchUpDevice();
        m_device.drawTextEnlarged(dc.surface().textEngine(), k, l.caption, r, CaptionFormat, colour);
    }
    dc.text(l.caption, r, colour);
    if (k > 1) m_caughtUp = dc.surface().image();
}

// Brings the enlarged surface up to what was drawn since: each pixel drawn at one pixel becomes a block.
void Pass::catchUpDevice()
{
    const QImage now = dc.surface().image();
    const int r = l.ratio;
    if (m_device.width() == 0) {
        m_device = dc.surface().enlarged(r);
    } else {
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != m_caughtUp.pixel(x, y))
                    m_device.fillRect({x * r, y * r, x * r + r, y * r + r}, dc.surface().pixel(x, y));
    }
    m_caughtUp = now;
}

// The picture at the screen's pixels: the sharp normal picture where the look has one, else enlarged.
QImage Pass::atRatio(const QImage &p) const
{
    const QSize size = p.size() * l.ratio;
    QImage sharp = &p == &l.pictureNormal && !l.sharpPictureNormal.isNull() ? l.sharpPictureNormal : p;
    if (sharp.size() != size) sharp = sharp.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    sharp.setDevicePixelRatio(1);
    return sharp;
}

// An icon lies at its own size on a block of the mask colour as large as the normal picture, so that a
// smaller hover icon is surrounded by the mask colour rather than by black.
QImage Pass::onMaskColour(const QImage &p, int scale) const
{
    if (!p.hasAlphaChannel() || l.pictureWidth <= 0 || l.pictureHeight <= 0) return p;
    QImage block(l.pictureWidth * scale, l.pictureHeight * scale, QImage::Format_RGB32);
    block.fill(Bgr::toQRgb(c.mask));
    QPainter(&block).drawImage(0, 0, p);
    return block;
}

void Pass::drawPictures(int p)
{
    if (l.pictureNormal.isNull()) return;
    const QImage &normal = l.pictureNormal, &over = l.pictureOver;
    const int type = l.buttonType;
    switch (p) {
    case 0:
        if (!l.hovered) {
            drawPictureEffect(0, normal);
            MaskedPictureRule o;
            o.greyscale = l.useGreyscale;
            o.faded = type == SelectionWhenHovered;
            picture(normal, 0, 0, o);
        } else if (type == SelectionWhenHovered) {
            drawPictureEffect(-1, normal);
            MaskedPictureRule o;
            o.solid = c.shadow;
            picture(normal, 1, 1, o);
            picture(normal, -1, -1);
        } else if (!over.isNull()) {
            drawPictureEffect(0, over);
            picture(over, 0, 0);
        } else {
            drawPictureEffect(0, normal);
            picture(normal, 0, 0);
        }
        break;
    case 1:
        if (!over.isNull() && type != 9) {
            picture(over, type == FlatLightEdge ? 0 : 1, type == FlatLightEdge ? 0 : 1);
        } else if (type != 5 && type != 9) {
            drawPictureEffect(1, normal);
            picture(normal, 1, 1);
        } else {
            drawPictureEffect(0, normal);
            picture(normal, 0, 0);
        }
        break;
    case 2: {
        MaskedPictureRule o;
        if (type == Gradient) {
            o.greyscale = true;
            picture(normal, 1, 1, o);
        } else if (type == FlatLightEdge || type == ThinFlatFrame || type == SelectionWhenHovered) {
            o.solid = type == SelectionWhenHovered ? S(c.shadow, 13) : c.shadow;
            o.darkOnly = true;
            picture(normal, 0, 0, o);
        } else {
            // Embossed: a light silhouette under a dark one.
            o.darkOnly = true;
            o.solid = c.highlight;
            picture(normal, 1, 1, o);
            o.solid = c.shadow;
            picture(normal, 0, 0, o);
        }
        break;
    }
    default:
        break;
    }
    if (l.picturePosition == SchemeLayout::Centre) drawCaption(m_captionState);
}

void Pass::drawPictureEffect(int d, const QImage &p)
{
    if (l.specialEffect <= 0) return;
    quint32 tint = c.face;
    if (l.buttonType == Gradient)
        tint = c.base;
    else if (d == -1 && l.colorScheme != SchemeColors::Custom)
        tint = c.lightSelection;
    const bool sunken = l.specialEffect == 2;
    MaskedPictureRule o;
    o.solid = S(tint, sunken ? 40 : -40);
    picture(p, 1 + d, 1 + d, o);
    if (l.specialEffect < 3) {
        o.solid = S(tint, sunken ? -40 : 40);
        picture(p, d - 1, d - 1, o);
    }
}

QImage Pass::shown()
{
    const int r = l.ratio;
    if (r <= 1) return dc.surface().image();
    catchUpDevice();
    QImage image = m_device.image();
    image.setDevicePixelRatio(r);
    return image;
}

} // namespace

QImage paint(GdiSurface &surface, const Look &look, int state)
{
    surface.setTextEngine(textEngineFor(look.app, look.font));
    Pass pass(surface, look);
    pass.run(state);
    return pass.shown();
}

SchemeLayout::MeasureText captionMeasure(const AppContext *app, const QFont &font, const QString &caption)
{
    return [app, font, caption](const GdiRect &box) {
        GdiSurface measuring;
        measuring.setTextEngine(textEngineFor(app, font));
        GdiRect r = box;
        measuring.drawText(caption, r, TextFormat::CalcRect | TextFormat::WordBreak, 0);
        return r;
    };
}

} // namespace SchemePainter
