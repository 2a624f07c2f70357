// SchemeColors: the colour-scheme button's colour arithmetic and the drawing colours of its four schemes.
#pragma once

#include <QtGlobal>

class AppContext;

namespace SchemeColors {

// Where the button takes its colours from; any other value colours it like System.
enum Scheme : int { System = 1, Custom = 2, FixedGreys = 3, Parent = 4 };

// Adds amount to each channel of a 0x00BBGGRR colour, clamped to 0..255. With blueProportional the blue
// channel moves by blue * amount / 192 instead; softBevel halves the amount first.
quint32 shiftColor(quint32 colour, int amount, bool blueProportional, bool softBevel);
// Moves each channel towards white: c * (255 - a) / 255 + a.
quint32 blendTowardWhite(quint32 colour, int amount);

// What the colours are computed from. Colour values may name system colours (high bit set).
struct Inputs
{
    // The application object whose system colours the system scheme takes; null takes the palette's.
    AppContext *app = nullptr;
    int scheme = System;
    int buttonType = 2;
    bool softBevel = false;
    quint32 backColor = 0, backOver = 0, foreColor = 0, foreOver = 0, maskColor = 0xC0C0C0;
    // The parent window's background and text colours, for the parent scheme.
    quint32 parentBack = 0xFFFFFF, parentText = 0;
};

// The drawing colours, all plain 0x00BBGGRR.
struct Palette
{
    quint32 face = 0, light = 0, highlight = 0, shadow = 0, darkShadow = 0, text = 0, hoverText = 0,
            hoverFace = 0, mask = 0, base = 0, selection = 0, lightSelection = 0;
    bool operator==(const Palette &) const = default;
};

Palette compute(const Inputs &in);

} // namespace SchemeColors
