// WindowActivation: the focus window before the present one, kept from the application's focus changes.
#include "platform/windowactivation.h"

#include "platform/appcontext.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace WindowActivation {
namespace {

// The AppContext's history, or null before watchFocus().
FocusHistory *history()
{
    const AppContext *context = AppContext::current();
    return context ? context->focusHistory.get() : nullptr;
}

} // namespace

void watchFocus()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    AppContext *context = AppContext::current();
    if (!app || !context || context->focusHistory) return;
    context->focusHistory = std::make_unique<FocusHistory>();
    FocusHistory *focus = context->focusHistory.get();
    focus->current = QGuiApplication::focusWindow();
    QObject::connect(app, &QGuiApplication::focusWindowChanged, focus, [focus](QWindow *window) {
        focus->previous = focus->current;
        focus->current = window;
    });
}

bool cameFromThisProgram(const QWidget *window)
{
    const FocusHistory *focus = history();
    if (!focus) return false;
    // The activation event may come before or after the focus change is announced.
    const QWindow *own = window->windowHandle();
    const QWindow *before = focus->current == own ? focus->previous.data() : focus->current.data();
    return before != nullptr && before != own;
}

} // namespace WindowActivation
