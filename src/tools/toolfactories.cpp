// ToolFactories: each folder tool's window, made on first use.
#include "tools/toolfactories.h"

#include "main/mainwindow.h"
#include "platform/forms.h"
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

// The tool windows are opened from the main window and share its state; without it none is made.
template <typename ToolWindow> Forms::Factory sharingMainWindowState()
{
    return []() -> QWidget * {
        auto *main = qobject_cast<MainWindow *>(Forms::loadedForm(Forms::Window::Main));
        return main ? new ToolWindow(main->sharedState()) : nullptr;
    };
}

} // namespace

namespace ToolFactories {

void registerToolLibrary()
{
    QAccessible::installFactory(toolWindowAccessible);
    Forms::registerFactory(Forms::Window::CommentSearch, sharingMainWindowState<CommentSearchWindow>());
    Forms::registerFactory(Forms::Window::SearchSettings, [] { return new SearchSettingsWindow; });
    Forms::registerFactory(Forms::Window::SearchResults, sharingMainWindowState<SearchResultsWindow>());
    Forms::registerFactory(Forms::Window::ThumbnailViewer, sharingMainWindowState<ThumbnailViewerWindow>());
    Forms::registerFactory(Forms::Window::ThumbnailOptions, sharingMainWindowState<ThumbnailOptionsWindow>());
    Forms::registerFactory(Forms::Window::BatchEdit, [] { return new BatchEditWindow; });
    Forms::registerFactory(Forms::Window::BatchResize, sharingMainWindowState<BatchResizeWindow>());
}

} // namespace ToolFactories
