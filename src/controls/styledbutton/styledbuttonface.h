// StyledButtonFace: what the styled push button's painters read and settle, kept apart from the widget so
// that the painters can be called on a surface alone.
#pragma once

#include "controls/common/gdisurface.h"

#include <QImage>
#include <QString>

namespace ButtonState {
enum : int { Normal = 1, Hot = 2, Pressed = 3, Disabled = 4 };
}

class AppContext;

struct StyledButtonFace
{
    // The application object whose system colours and visual styles the button is drawn with; null draws it
    // with the application palette's.
    AppContext *app = nullptr;

    // Settled by the input handlers, adjusted by the redraw.
    int state = ButtonState::Normal;
    bool hasFocus = false;
    bool shown = false;
    bool displayAsDefault = false; // the host's default button

    int style = 0;
    int nonThemeStyle = 0;
    bool enabled = true;
    bool showFocus = false;
    bool useCustomColors = false;
    quint32 backColor = 0;
    quint32 highlightColor = 0;
    quint32 fontColor = 0;
    quint32 fontHighlightColor = 0;
    int buttonType = 0; // 0 push button, 1 toggle button
    bool value = false;
    bool roundedBordersByTheme = false;
    bool rightToLeft = false;
    int ratio = 1; // the screen's pixels per pixel of the surface, a whole number

    QImage icon; // a picture with an alpha channel counts as an icon, one without as a bitmap
    int iconAlign = 1;
    int iconSize = 16;
    bool useMaskColor = false;
    quint32 maskColor = 0;

    QString caption;
    int captionAlign = 0;
    GdiRect captionRect;
    unsigned captionFormat = 0x11;
    int styleMargin = 4;

    // The background colour of the control's own surface; a clear fills the surface with it.
    quint32 surfaceBackground = 0x8000000F;
};
