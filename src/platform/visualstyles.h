// VisualStyles: the themed look of standard controls, drawn by the application's QStyle when switched on.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

class AppContext;

namespace VisualStyles {

// Theme states of the push-button part, numbered as Windows numbers them.
enum PushButtonState { Normal = 1, Hot = 2, Pressed = 3, Disabled = 4, Defaulted = 5 };

// Whether a visual style can be used: the AppContext's switch, on where there is none.
bool available(const AppContext *app);

// Draws a themed push button over rect of target; false (nothing drawn) without a visual style.
bool drawPushButton(const AppContext *app, QImage &target, const QRect &rect, int state);
// The pixels that the themed push button covers within rect: the shape the style gives the button.
QRegion pushButtonRegion(const QRect &rect, int state);

} // namespace VisualStyles
