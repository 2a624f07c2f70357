// KeyState: one application-wide event filter that records the presses and releases of Esc.
#include "platform/keystate.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

namespace KeyState {
namespace {

class EscapeWatcher : public QObject
{
public:
    bool down = false;
    bool pressedSinceQuery = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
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
};

const QString WatcherName = QStringLiteral("glossmark-escape-watcher");

// The application owns the one watcher, as its child.
EscapeWatcher *watcher()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? static_cast<EscapeWatcher *>(
                     app->findChild<QObject *>(WatcherName, Qt::FindDirectChildrenOnly))
               : nullptr;
}

} // namespace

void watchKeyboard()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (watcher() || !app) return;
    auto *escape = new EscapeWatcher;
    escape->setObjectName(WatcherName);
    escape->setParent(app);
    app->installEventFilter(escape);
    // A release while no window of ours has the focus is never seen: the key would stay down for good (as
    // when Esc closes the full-screen view and the focus goes nowhere). Without the focus it counts as up.
    QObject::connect(app, &QGuiApplication::focusWindowChanged, escape, [escape](QWindow *window) {
        if (!window) escape->down = false;
    });
}

int asyncKeyState(int virtualKey)
{
    EscapeWatcher *watcher = KeyState::watcher();
    if (virtualKey != VirtualKeyEscape || !watcher) return 0;
    const int state =
        (watcher->down ? KeyDown : 0) | (watcher->pressedSinceQuery ? PressedSinceLastQuery : 0);
    watcher->pressedSinceQuery = false;
    return state;
}

} // namespace KeyState
