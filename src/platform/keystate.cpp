// KeyState: one application-wide event filter that records the presses and releases of Esc.
#include "platform/keystate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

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

QPointer<EscapeWatcher> watcher;

} // namespace

void watchKeyboard()
{
    if (watcher || !QCoreApplication::instance()) return;
    watcher = new EscapeWatcher;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

int asyncKeyState(int virtualKey)
{
    if (virtualKey != VirtualKeyEscape || !watcher) return 0;
    const int state =
        (watcher->down ? KeyDown : 0) | (watcher->pressedSinceQuery ? PressedSinceLastQuery : 0);
    watcher->pressedSinceQuery = false;
    return state;
}

} // namespace KeyState
