// WindowActivation: the focus window before the present one, kept from the application's focus changes.
#include "platform/windowactivation.h"

#include "platform/appcontext.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace WindowActivation {

void watchFocus(AppContext &context)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app || context.focusHistory) return;
    context.focusHistory = std::make_unique<FocusHistory>();
    FocusHistory *focus = context.focusHistory.get();
    focus->current = QGuiApplication::focusWindow();
    QObject::connect(app, &QGuiApplication::focusWindowChanged, focus, [focus](QWindow *window) {
        focus->previous = focus->current;
        focus->current = window;
    });
}

bool cameFromThisProgram(const AppContext &app, const QWidget *window)
{
    const FocusHistory *focus = app.focusHistory.get();
    if (!focus) return false;
    // The activation event may come before or after the focus change is announced.
    const QWindow *own = window->windowHandle();
    const QWindow *before = focus->current == own ? focus->previous.data() : focus->current.data();
    return before != nullptr && before != own;
}

} // namespace WindowActivation
