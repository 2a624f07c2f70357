// VisualStyles: a push button drawn by QStyle, its shape taken from the pixels the style paints.
#include "platform/visualstyles.h"

#include "platform/appcontext.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace VisualStyles {
namespace {

// Builds the option for a raised push button filling rect. Any state other than Disabled gets
// State_Enabled, so Normal and unknown numbers get that flag alone.
QStyleOptionButton pushButtonOption(const QRect &rect, int state)
{
    QStyleOptionButton option;
    option.rect = rect;
    option.palette = QApplication::palette();
    option.state = QStyle::State_Raised;
    if (state != Disabled) option.state |= QStyle::State_Enabled;
    if (state == Hot) option.state |= QStyle::State_MouseOver;
    if (state == Pressed) option.state |= QStyle::State_Sunken;
    // Defaulted is a feature of the button rather than a state flag, so it goes into features and
    // leaves state as for Normal.
    if (state == Defaulted) option.features |= QStyleOptionButton::DefaultButton;
    return option;
}

} // namespace

bool available(const AppContext *app)
{
    return !app || app->visualStyles;
}

bool drawPushButton(const AppContext *app, QImage &target, const QRect &rect, int state)
{
    // An empty rect draws nothing and reports false, as a missing visual style does.
    if (!available(app) || rect.isEmpty()) return false;
    QPainter painter(&target);
    // The clip keeps whatever the style paints inside rect on target.
    painter.setClipRect(rect);
    const QStyleOptionButton option = pushButtonOption(rect, state);
    QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
    return true;
}

QRegion pushButtonRegion(const QRect &rect, int state)
{
    if (rect.isEmpty()) return {};
    QImage shape(rect.size(), QImage::Format_ARGB32);
    // Starting fully transparent makes any pixel with alpha above zero one that the style painted.
    shape.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it finishes before the pixels are read.
        QPainter painter(&shape);
        const QStyleOptionButton option = pushButtonOption(QRect(QPoint(0, 0), rect.size()), state);
        QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
    }
    QRegion region;
    for (int y = 0; y < shape.height(); ++y) {
        int from = -1;
        // x runs one past the last column, where covered is false, so a run touching the right
        // edge is still closed. For example, width 5 with columns 2 to 4 painted adds a 3-pixel
        // run from column 2 when x reaches 5.
        for (int x = 0; x <= shape.width(); ++x) {
            const bool covered = x < shape.width() && qAlpha(shape.pixel(x, y)) > 0;
            if (covered && from < 0) from = x;
            if (!covered && from >= 0) {
                // Each run becomes a one-pixel-high rectangle moved from the image's origin back
                // to rect's top-left.
                region += QRect(rect.left() + from, rect.top() + y, x - from, 1);
                from = -1;
            }
        }
    }
    return region;
}

} // namespace VisualStyles
