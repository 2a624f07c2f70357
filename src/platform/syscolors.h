// SysColors: the application's table of system colours, as GetSysColor and SetSysColors see it. The
// AppContext holds it and is given to each function; without one (a control painted on its own) the colours
// are the application palette's.
#pragma once

#include <QtGlobal>

class AppContext;

namespace SysColors {

// Indices as Windows numbers them.
enum Index : int {
    ScrollBar = 0,
    Background = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    InactiveCaptionText = 19,
    ButtonHighlight = 20,
    DarkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBackground = 24,
    HotLight = 26,
    GradientActiveCaption = 27,
    GradientInactiveCaption = 28,
    MenuHighlight = 29,
    MenuBar = 30,
    Count = 31
};

// The colour as 0x00BBGGRR; an index outside the table gives 0.
quint32 get(AppContext *app, int index);
// Sets one element (as SetSysColors with one element). Linux has no desktop-wide colours: only this process
// sees the change. Returns false for an index outside the table.
bool set(AppContext &app, int index, quint32 bgr);
// Seeds the table again from the application palette.
void reset(AppContext &app);
// Seeds the table again when the application palette is not the one the last call saw; the first call only
// notes the palette. Without an AppContext there is no table to follow.
void followPalette(AppContext *app);

// A colour value as the controls keep it: the high bit set names system colour (value & 0xFF).
inline bool isSystemColor(quint32 value)
{
    return (value & 0x80000000u) != 0;
}
// A colour value translated to 0x00BBGGRR: system colours through the table, others as they are.
quint32 translate(AppContext *app, quint32 value);

} // namespace SysColors
