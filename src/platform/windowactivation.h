// WindowActivation: whether a window that becomes active took the focus from another window of this program
// or from another program (or from nothing), which the desktop's activation event does not tell apart.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class AppContext;
class QWidget;

namespace WindowActivation {

// The focus window now and the one before it; the AppContext holds the one history.
class FocusHistory : public QObject
{
public:
    QPointer<QWindow> current, previous;
};

// Starts following the program's focus window for app; called again it does nothing.
void watchFocus(AppContext &app);

// Asked while window handles its activation: true when the focus came to it from another window of this
// program, false when the program had no focus window before (the user came from another program).
bool cameFromThisProgram(const AppContext &app, const QWidget *window);

} // namespace WindowActivation
