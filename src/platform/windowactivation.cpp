// WindowActivation: the focus window before the present one, kept from the application's focus changes.
#include "platform/windowactivation.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace WindowActivation {
namespace {

bool watching = false;
QPointer<QWindow> current, previous;

} // namespace

void watchFocus()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (watching || !app) return;
    watching = true;
    current = QGuiApplication::focusWindow();
    QObject::connect(app, &QGuiApplication::focusWindowChanged, app, [](QWindow *window) {
        previous = current;
        current = window;
    });
}

bool cameFromThisProgram(const QWidget *window)
{
    // The activation event may come before or after the focus change is announced.
    const QWindow *own = window->windowHandle();
    const QWindow *before = current == own ? previous.data() : current.data();
    return before != nullptr && before != own;
}

} // namespace WindowActivation
