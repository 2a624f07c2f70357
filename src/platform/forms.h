// Forms: the registry of loaded windows, each created once on first use from a factory registered by name.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace Forms {

using Factory = std::function<QWidget *()>;

// The app registers every window's factory at start, so one library can open another's windows by name.
void registerFactory(const QString &name, Factory factory);

// The loaded window of that name, loading it (creating it, not showing it) on first use. Null when no
// factory is registered under the name.
QWidget *form(const QString &name);
template <typename T> T *form(const QString &name)
{
    return qobject_cast<T *>(form(name));
}
// The loaded window of that name, or null: never loads one.
QWidget *loadedForm(const QString &name);

// The loaded windows in loading order (loaded is not the same as visible).
QList<QWidget *> loaded();
int count();

// Closes the window, running its own closing steps; true when it closed (and so is no longer loaded).
bool unload(QWidget *window);

// Called when the registry becomes empty or when the program must end at once. The default ends the event
// loop; tests install their own to observe it.
using EndHandler = std::function<void()>;
void setEndHandler(EndHandler handler);
// Ends the program at once: no other window runs its closing steps.
void endNow();

} // namespace Forms
