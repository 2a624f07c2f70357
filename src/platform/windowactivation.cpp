// WindowActivation: the focus window before the present one, kept from the application's focus changes.
#include "platform/windowactivation.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace WindowActivation {
namespace {

// The focus window now and the one before it, kept by the application as its child.
class FocusHistory : public QObject
{
public:
    QPointer<QWindow> current, previous;
};

const QString HistoryName = QStringLiteral("glossmark-focus-history");

FocusHistory *history()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? static_cast<FocusHistory *>(
                     app->findChild<QObject *>(HistoryName, Qt::FindDirectChildrenOnly))
               : nullptr;
}

} // namespace

void watchFocus()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (history() || !app) return;
    auto *focus = new FocusHistory;
    focus->setObjectName(HistoryName);
    focus->setParent(app);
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
