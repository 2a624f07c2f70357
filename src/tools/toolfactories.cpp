// ToolFactories: each folder tool's window, made on first use.
#include "tools/toolfactories.h"

#include "main/mainwindow.h"
#include "platform/appcontext.h"
#include "tools/batcheditwindow.h"
#include "tools/batchresizewindow.h"
#include "tools/commentsearchwindow.h"
#include "tools/searchresultswindow.h"
#include "tools/searchsettingswindow.h"
#include "tools/thumbnailoptionswindow.h"
#include "tools/thumbnailviewerwindow.h"

#include <QAccessibleWidget>
#include <algorithm>

namespace {

const char *const ToolWindows[] = {
    "CommentSearchWindow",    "SearchSettingsWindow", "SearchResultsWindow", "ThumbnailViewerWindow",
    "ThumbnailOptionsWindow", "BatchEditWindow",      "BatchResizeWindow",
};

// Assistive tools see each tool window as a window named by its title, not as a bare client area.
QAccessibleInterface *toolWindowAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->isWindow() || !std::ranges::count(ToolWindows, className)) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

// The tool windows are opened from the main window and share its state; without it none is made. Those that
// open other windows are given the application object too, those that only decode its decode budget, as
// the first of what they are given.
template <typename ToolWindow, typename... Given>
Forms::Factory sharingMainWindowState(AppContext &app, Given &...given)
{
    return [&app, &given...]() -> QWidget * {
        auto *main = app.windows.loadedForm<MainWindow>(Forms::Window::Main);
        return main ? new ToolWindow(given..., main->sharedState()) : nullptr;
    };
}

} // namespace

namespace ToolFactories {

void registerToolLibrary(AppContext &app)
{
    QAccessible::installFactory(toolWindowAccessible);
    Forms::Registry &windows = app.windows;
    windows.registerFactory(Forms::Window::CommentSearch,
                            sharingMainWindowState<CommentSearchWindow>(app, app));
    windows.registerFactory(Forms::Window::SearchSettings, [] { return new SearchSettingsWindow; });
    windows.registerFactory(Forms::Window::SearchResults,
                            sharingMainWindowState<SearchResultsWindow>(app, app));
    windows.registerFactory(Forms::Window::ThumbnailViewer,
                            sharingMainWindowState<ThumbnailViewerWindow>(app, app));
    windows.registerFactory(Forms::Window::ThumbnailOptions,
                            sharingMainWindowState<ThumbnailOptionsWindow>(app, app.pictureBudget));
    windows.registerFactory(Forms::Window::BatchEdit, [] { return new BatchEditWindow; });
    windows.registerFactory(Forms::Window::BatchResize,
                            sharingMainWindowState<BatchResizeWindow>(app, app.pictureBudget));
}

} // namespace ToolFactories
