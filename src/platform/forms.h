// Forms: the registry of loaded windows, each created once on first use from a factory registered for it.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class AppContext;

namespace Forms {

// The windows opened through the registry. The app registers a factory for each at start, so that one library
// opens another's windows without seeing their classes, and a window that is not listed here cannot be named.
enum class Window {
    Main,
    Settings,
    FullScreen,
    DateTime,
    FindReplace,
    About,
    Clear,
    RenameFile,
    CommentSearch,
    SearchSettings,
    SearchResults,
    ThumbnailViewer,
    ThumbnailOptions,
    BatchEdit,
    BatchResize,
};
// How many windows the list holds: they are numbered from 0 in the order above.
inline constexpr int WindowCount = int(Window::BatchResize) + 1;

// The object name a loaded window carries: its class name, which its recorded layout knows it by.
QString objectName(Window window);

// For a window's destructor, while its members still exist: what its widgets tell from now on reaches none
// of the window's own handlers, which read those members. (Destroying a window closes it, and the focus
// leaving a box tells that box's handlers, after the members are gone.)
void disconnectFromWidgets(QWidget *window);

using Factory = std::function<QWidget *()>;
// Called when the registry becomes empty or when the program must end at once. The default ends the event
// loop; tests install their own to observe it.
using EndHandler = std::function<void()>;

// The registry of loaded windows, held by the AppContext: the factories, the loaded windows in loading order
// and the end handler. Each window it makes is given the AppContext.
class Registry
{
public:
    explicit Registry(AppContext &app) : m_app(app) {}

    void registerFactory(Window window, Factory factory);
    bool hasFactory(Window window) const;

    // The loaded window, loading it (creating it, not showing it) on first use. Null when no factory is
    // registered for it or the factory makes none.
    QWidget *form(Window window);
    template <typename T> T *form(Window window) { return qobject_cast<T *>(form(window)); }
    // The loaded window, or null: never loads one.
    QWidget *loadedForm(Window window) const;
    template <typename T> T *loadedForm(Window window) const { return qobject_cast<T *>(loadedForm(window)); }
    // Shows the window's single instance, loading it first, without blocking the window that asked.
    void show(Window window);

    // The loaded windows in loading order (loaded is not the same as visible).
    QList<QWidget *> loaded() const;
    int count() const;

    // Closes the window, running its own closing steps; true when it closed (and so is no longer loaded).
    bool unload(QWidget *window);

    void setEndHandler(EndHandler handler);
    // Ends the program at once: no other window runs its closing steps.
    void endNow();

private:
    struct Entry
    {
        Window id;
        QPointer<QWidget> window;
    };

    void forget(QWidget *window);

    AppContext &m_app;
    QHash<Window, Factory> m_factories;
    QList<Entry> m_loaded;
    EndHandler m_endHandler;
    // The receiver of the loaded windows' destruction, so that a window that outlives the registry no longer
    // reaches it.
    QObject m_watch;
};

} // namespace Forms
