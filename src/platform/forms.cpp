// Forms: registry of single-instance windows in loading order.
#include "platform/forms.h"

#include "platform/appcontext.h"

#include <QCoreApplication>

namespace Forms {

// Cuts every connection from any object below the window, at any depth, to the window itself, so
// no signal of its children reaches the window's slots afterwards.
void disconnectFromWidgets(QWidget *window)
{
    for (QObject *part : window->findChildren<QObject *>())
        QObject::disconnect(part, nullptr, window, nullptr);
}

// The object name form() gives each window; a value outside the switch gets an empty name.
QString objectName(Window window)
{
    switch (window) {
    case Window::Main:
        return QStringLiteral("MainWindow");
    case Window::Settings:
        return QStringLiteral("SettingsWindow");
    case Window::FullScreen:
        return QStringLiteral("FullScreenView");
    case Window::DateTime:
        return QStringLiteral("DateTimeDialog");
    case Window::FindReplace:
        return QStringLiteral("FindReplaceDialog");
    case Window::About:
        return QStringLiteral("AboutWindow");
    case Window::Clear:
        return QStringLiteral("ClearDialog");
    case Window::RenameFile:
        return QStringLiteral("RenameFileDialog");
    case Window::CommentSearch:
        return QStringLiteral("CommentSearchWindow");
    case Window::SearchSettings:
        return QStringLiteral("SearchSettingsWindow");
    case Window::SearchResults:
        return QStringLiteral("SearchResultsWindow");
    case Window::ThumbnailViewer:
        return QStringLiteral("ThumbnailViewerWindow");
    case Window::ThumbnailOptions:
        return QStringLiteral("ThumbnailOptionsWindow");
    case Window::BatchEdit:
        return QStringLiteral("BatchEditWindow");
    case Window::BatchResize:
        return QStringLiteral("BatchResizeWindow");
    }
    return {};
}

void Registry::registerFactory(Window window, Factory factory)
{
    m_factories.insert(window, std::move(factory));
}

bool Registry::hasFactory(Window window) const
{
    return m_factories.contains(window);
}

// Entries whose window is already gone are skipped here, not removed.
QWidget *Registry::loadedForm(Window window) const
{
    for (const Entry &e : m_loaded)
        if (e.id == window && !e.window.isNull()) return e.window;
    return nullptr;
}

// A window already loaded is handed back rather than built again. Null means there is no factory
// for the id, or the factory made nothing.
QWidget *Registry::form(Window id)
{
    if (QWidget *w = loadedForm(id)) return w;
    const auto factory = m_factories.constFind(id);
    if (factory == m_factories.constEnd()) return nullptr;
    QWidget *window = (*factory)();
    if (!window) return nullptr;
    window->setObjectName(objectName(id));
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_app.adopt(window);
    m_loaded.append({id, window});
    // The entry goes when the window is deleted, which a close also brings about.
    QObject::connect(window, &QObject::destroyed, &m_watch, [this, window] { forget(window); });
    return window;
}

void Registry::show(Window id)
{
    if (QWidget *window = form(id)) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

QList<QWidget *> Registry::loaded() const
{
    QList<QWidget *> windows;
    for (const Entry &e : m_loaded)
        if (!e.window.isNull()) windows.append(e.window);
    return windows;
}

// Counts only windows that still exist, not stale entries.
int Registry::count() const
{
    return int(loaded().size());
}

// A window that refuses to close keeps its entry and gives false. On success the entry goes now,
// ahead of the deferred deletion.
bool Registry::unload(QWidget *window)
{
    if (!window) return false;
    const bool closed = window->close();
    if (closed) forget(window);
    return closed;
}

void Registry::setEndHandler(EndHandler handler)
{
    m_endHandler = std::move(handler);
}

// A handler set with setEndHandler replaces the default exit with code 0.
void Registry::endNow()
{
    if (m_endHandler)
        m_endHandler();
    else
        QCoreApplication::exit(0);
}

void Registry::forget(QWidget *window)
{
    const qsizetype before = m_loaded.size();
    m_loaded.removeIf([window](const Entry &e) { return e.window == window || e.window.isNull(); });
    // Only a call that empties a non-empty list ends the program. For example, after unload()
    // takes the last window (1 → 0, end), its later destroyed signal finds 0 entries and does
    // nothing.
    if (before > 0 && m_loaded.isEmpty()) endNow();
}

} // namespace Forms
