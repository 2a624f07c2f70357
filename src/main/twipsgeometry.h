// TwipsGeometry: placing widgets by design geometry given in twips.
#pragma once

#include "core/numeric.h"
#include "platform/appcontext.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <functional>

namespace TwipsGeometry {

inline QRect toPixels(int left, int top, int width, int height)
{
    return QRect(Numeric::twipsToPixelsX(left), Numeric::twipsToPixelsY(top), Numeric::twipsToPixelsX(width),
                 Numeric::twipsToPixelsY(height));
}

inline void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(toPixels(left, top, width, height));
}

// A window's inner size, fixed.
inline void setFixedSize(QWidget *window, int width, int height)
{
    window->setFixedSize(Numeric::twipsToPixelsX(width), Numeric::twipsToPixelsY(height));
}

// A window's outer size, title bar and frame included, fixed: what is left inside once Windows has drawn a
// fixed dialog's 28-pixel title bar and its 3-pixel frame (at 96 dpi), so that controls placed beyond it
// stay hidden as they were meant to.
constexpr int OuterTitleBar = 420, OuterFrame = 45; // twips
inline void setFixedOuterSize(QWidget *window, int width, int height)
{
    setFixedSize(window, width - 2 * OuterFrame, height - OuterTitleBar - 2 * OuterFrame);
}

// The room the screen leaves a window: its available geometry, or the size a test set on the AppContext.
inline QSize screenRoom(const AppContext &app)
{
    if (!app.screenRoom.isEmpty()) return app.screenRoom;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return QSize();
    // At a fractional scale the room is rounded to whole pixels, which may give half a pixel more than the
    // screen has.
    const double scale = screen->devicePixelRatio();
    const int rounding = scale == std::floor(scale) ? 0 : 1;
    return screen->availableGeometry().size() - QSize(rounding, rounding);
}

// The scale of the screen's pixels over the desktop's at 96 dpi (a larger font DPI, a scale factor), or the
// scale a test set on the AppContext.
inline double screenScale(const AppContext &app)
{
    if (app.screenScale > 0) return app.screenScale;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

// A window grown with the font or by the screen's scale opens no larger than the screen's room, but never
// smaller than it would be at the design font on a screen at 96 dpi: there a window keeps its design size
// whatever the screen.
inline QSize withinScreen(QSize grown, QSize room, double growth)
{
    if (room.isEmpty() || growth <= 1) return grown;
    const QSize designed(int(grown.width() / growth), int(grown.height() / growth));
    return grown.boundedTo(room).expandedTo(designed);
}

// Sizes the window to its grown size within the screen, its frame included: now, and once more when it is
// first shown, where the frame is known. The screen is app's.
inline void openWithinScreen(const AppContext &app, QWidget *window, QSize grown)
{
    const auto fit = [&app, window, grown] {
        const QSize frame = window->frameGeometry().size() - window->size();
        const double growth = Numeric::fontGrowth() * screenScale(app);
        window->resize(withinScreen(grown + frame, screenRoom(app), growth) - frame);
    };
    fit();
    struct FirstShow : QObject
    {
        std::function<void()> fit;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show) {
                fit();
                deleteLater();
            }
            return QObject::eventFilter(watched, event);
        }
    };
    auto *firstShow = new FirstShow;
    firstShow->setParent(window);
    firstShow->fit = fit;
    window->installEventFilter(firstShow);
}

} // namespace TwipsGeometry
