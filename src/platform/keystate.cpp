// KeyState: one application-wide event filter that records the presses and releases of Esc.
#include "platform/keystate.h"

#include "platform/appcontext.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace KeyState {

bool EscapeWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) {
            down = event->type() == QEvent::KeyPress;
            if (down) pressedSinceQuery = true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void watchKeyboard(AppContext &context)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app || context.escapeWatcher) return;
    context.escapeWatcher = std::make_unique<EscapeWatcher>();
    EscapeWatcher *escape = context.escapeWatcher.get();
    app->installEventFilter(escape);
    // A release while no window of ours has the focus is never seen: the key would stay down for good (as
    // when Esc closes the full-screen view and the focus goes nowhere). Without the focus it counts as up.
    QObject::connect(app, &QGuiApplication::focusWindowChanged, escape, [escape](QWindow *window) {
        if (!window) escape->down = false;
    });
}

int asyncKeyState(const AppContext &app, int virtualKey)
{
    EscapeWatcher *watcher = app.escapeWatcher.get();
    if (virtualKey != VirtualKeyEscape || !watcher) return 0;
    const int state =
        (watcher->down ? KeyDown : 0) | (watcher->pressedSinceQuery ? PressedSinceLastQuery : 0);
    watcher->pressedSinceQuery = false;
    return state;
}

} // namespace KeyState
