// Forms: registry of single-instance windows in loading order.
#include "platform/forms.h"

#include "platform/appcontext.h"

#include <QCoreApplication>

namespace Forms {
namespace {

using Entry = Registry::Entry;

// The AppContext's registry: windows are loaded only once main() (or the test) made one.
Registry &registry()
{
    AppContext *app = AppContext::current();
    if (!app) qFatal("Forms: no AppContext holds the window registry");
    return app->windows;
}

void end()
{
    if (registry().endHandler)
        registry().endHandler();
    else
        QCoreApplication::exit(0);
}

void forget(QWidget *window)
{
    // A window that outlives the application object has no registry left to leave.
    if (!AppContext::current()) return;
    auto &list = registry().loaded;
    const qsizetype before = list.size();
    list.removeIf([window](const Entry &e) { return e.window == window || e.window.isNull(); });
    if (before > 0 && list.isEmpty()) end();
}

} // namespace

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

void registerFactory(Window window, Factory factory)
{
    registry().factories.insert(window, std::move(factory));
}

bool hasFactory(Window window)
{
    return registry().factories.contains(window);
}

QWidget *loadedForm(Window window)
{
    for (const Entry &e : registry().loaded)
        if (e.id == window && !e.window.isNull()) return e.window;
    return nullptr;
}

QWidget *form(Window id)
{
    if (QWidget *w = loadedForm(id)) return w;
    const auto factory = registry().factories.constFind(id);
    if (factory == registry().factories.constEnd()) return nullptr;
    QWidget *window = (*factory)();
    if (!window) return nullptr;
    window->setObjectName(objectName(id));
    window->setAttribute(Qt::WA_DeleteOnClose);
    AppContext::current()->adopt(window);
    registry().loaded.append({id, window});
    QObject::connect(window, &QObject::destroyed, [window] { forget(window); });
    return window;
}

void show(Window id)
{
    if (QWidget *window = form(id)) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

QList<QWidget *> loaded()
{
    QList<QWidget *> windows;
    for (const Entry &e : registry().loaded)
        if (!e.window.isNull()) windows.append(e.window);
    return windows;
}

int count()
{
    return int(loaded().size());
}

bool unload(QWidget *window)
{
    if (!window) return false;
    const bool closed = window->close();
    if (closed) forget(window);
    return closed;
}

void setEndHandler(EndHandler handler)
{
    registry().endHandler = std::move(handler);
}

void endNow()
{
    end();
}

} // namespace Forms
