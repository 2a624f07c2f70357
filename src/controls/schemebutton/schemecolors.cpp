// SchemeColors: shifts, blends and the per-scheme colour table of the colour-scheme button.
#include "controls/schemebutton/schemecolors.h"

#include "controls/schemebutton/schemebuttontype.h"

#include "platform/bgr.h"
#include "platform/syscolors.h"

namespace SchemeColors {

// Every shift moves all channels the same way, so clamping both ends is the same as clamping the end it moves
// towards.
quint32 shiftColor(quint32 colour, int amount, bool blueProportional, bool softBevel)
{
    // Integer halving truncates towards zero: -64 becomes -32 and 31 becomes 15.
    const int d = softBevel ? amount / 2 : amount;
    const int b = Bgr::blue(colour);
    // With blueProportional, blue moves by its own share. For b = 96 and d = 48, blue becomes 96 +
    // 4608 / 192 = 120, while red and green gain the full 48.
    return Bgr::rgb(Bgr::red(colour) + d, Bgr::green(colour) + d,
                    blueProportional ? b + (b * d) / 192 : b + d);
}

quint32 blendTowardWhite(quint32 colour, int amount)
{
    // With amount 176, a channel of 0 becomes 176 and a channel of 255 stays 255 (79 + 176). So
    // for an amount in 0..255 the result stays inside 0..255.
    const auto lift = [amount](int c) { return (c * (255 - amount)) / 255 + amount; };
    return Bgr::rgb(lift(Bgr::red(colour)), lift(Bgr::green(colour)), lift(Bgr::blue(colour)));
}

Palette compute(const Inputs &in)
{
    using SysColors::get;
    const auto shift = [&in](quint32 c, int d) { return shiftColor(c, d, false, in.softBevel); };
    Palette p;
    switch (in.scheme) {
    // The colours are translated first because they may name system colours. The bevel colours are
    // then shifted from the face, and the light selection is the face itself.
    case Custom:
        p.face = SysColors::translate(in.app, in.backColor);
        p.hoverFace = SysColors::translate(in.app, in.backOver);
        p.text = SysColors::translate(in.app, in.foreColor);
        p.hoverText = SysColors::translate(in.app, in.foreOver);
        p.shadow = shift(p.face, -64);
        p.light = shift(p.face, 31);
        p.highlight = shift(p.face, 47);
        p.darkShadow = shift(p.face, -192);
        p.selection = shift(p.face, -128);
        p.lightSelection = p.face;
        break;
    // Fixed values that ignore the application's system colours.
    case FixedGreys:
        p.face = p.hoverFace = 0xC0C0C0;
        p.text = p.hoverText = 0x000000;
        p.shadow = 0x808080;
        p.light = 0xDFDFDF;
        p.highlight = 0xFFFFFF;
        p.darkShadow = 0x000000;
        p.selection = 0x800000;
        p.lightSelection = 0xD1ADAD;
        break;
    // Face and text come from the parent window with the same bevel shifts as Custom, but the
    // selection colours come from the system highlight.
    case Parent:
        p.face = p.hoverFace = in.parentBack;
        p.text = p.hoverText = in.parentText;
        p.shadow = shift(p.face, -64);
        p.light = shift(p.face, 31);
        p.highlight = shift(p.face, 47);
        p.darkShadow = shift(p.face, -192);
        p.selection = get(in.app, SysColors::Highlight);
        p.lightSelection = blendTowardWhite(p.selection, 176);
        break;
    // This branch covers System and any scheme value not listed above.
    default:
        p.face = p.hoverFace = get(in.app, SysColors::ButtonFace);
        p.text = p.hoverText = get(in.app, SysColors::ButtonText);
        p.shadow = get(in.app, SysColors::ButtonShadow);
        p.light = get(in.app, SysColors::Light3D);
        p.highlight = get(in.app, SysColors::ButtonHighlight);
        p.darkShadow = get(in.app, SysColors::DarkShadow3D);
        p.selection = get(in.app, SysColors::Highlight);
        p.lightSelection = blendTowardWhite(p.selection, 176);
        break;
    }
    // The mask and base are set after the switch, so every scheme gets them. Base is the face plus
    // 48, or 24 with softBevel, and only the Gradient type moves blue proportionally: a face blue
    // of 96 gives 120 there and 144 otherwise.
    p.mask = SysColors::translate(in.app, in.maskColor);
    p.base = shiftColor(p.face, 48, in.buttonType == SchemeButtonType::Gradient, in.softBevel);
    return p;
}

} // namespace SchemeColors
