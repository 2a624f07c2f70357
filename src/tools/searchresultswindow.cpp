// SearchResultsWindow: each search rebuilds the grid from its hits, and so does every activation from
// another window of the program, unless Esc is held or was just pressed (as when the full-screen view was
// closed with it).
#include "tools/searchresultswindow.h"

#include "main/sharedstate.h"
#include "main/tagselector.h"
#include "platform/appcontext.h"
#include "platform/forms.h"
#include "platform/keystate.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/windowactivation.h"
#include "tools/thumbnailgrid.h"
#include "tools/thumbnailoptionswindow.h"

#include <QEvent>

SearchResultsWindow::SearchResultsWindow(AppContext &app, std::shared_ptr<SharedState> shared,
                                         QWidget *parent)
    : ThumbnailWindow(app, std::move(shared), QStringLiteral("Search Results"), parent),
      m_hits(m_shared->searchHits())
{
    addToolbarButtons({
        {"Browse", "&Browse", "Select a Folder", QStyle::SP_DirOpenIcon, [this] { refreshThumbnails(); }},
        {"Edit", "&Edit", "Open selected image in an Editor", QStyle::SP_FileDialogDetailedView,
         [this] { openSelectedFile(); }},
        {"Refresh", "&Refresh", "Refresh Thumbnails", QStyle::SP_BrowserReload,
         [this] { refreshThumbnails(); }},
        // Left to us: Exit closes this window, as the thumbnail viewer's does.
        {"Exit", "E&xit", "Exit Program", QStyle::SP_DialogCloseButton, [this] { close(); }, "exit"},
        {"options", "Options", "", QStyle::SP_FileDialogInfoView,
         [this] { showOptions(); }},
    });
    // The tag the search compared, which stays chosen while the window lives.
    tagSelector()->choose(m_hits.tag);
    connect(m_shared.get(), &SharedState::searchHitsChanged, this, [this](const SearchHits &hits) {
        m_hits = hits;
        refreshThumbnails();
    });

    connect(grid(), &ThumbnailGrid::thumbnailClicked, this,
            [this](int index) { selectFile(index, grid()->tag(index)); });
    connect(grid(), &ThumbnailGrid::thumbnailDoubleClicked, this, [this](int index) {
        openFullScreen(grid()->tag(index), QStringLiteral(" This version does not support viewing of a large "
                                                          "picture. Please check for latest version."));
    });
    KeyState::watchKeyboard(m_app);
    WindowActivation::watchFocus(m_app);
}

void SearchResultsWindow::refreshThumbnails()
{
    rebuild(true);
}

void SearchResultsWindow::rebuild(bool askAboutEdit)
{
    RebuildSteps steps;
    steps.afterUnmade = [this](const QStringList &unmade) { sayUnshown(unmade); };
    steps.askAboutEdit = askAboutEdit;
    showThumbnails(m_hits.paths, m_hits.paths, steps);
}

// Said once for the same hits: the window rebuilds at every activation, the one after this message's box
// too, and would say it again and again.
void SearchResultsWindow::sayUnshown(const QStringList &unmade)
{
    if (unmade == m_unshownSaid) return;
    m_unshownSaid = unmade;
    if (unmade.isEmpty()) return;
    if (unmade.size() == 1)
        MsgBox::show(QStringLiteral(" One hit is not shown because its picture could not be read: \"%1\".")
                         .arg(unmade.first()),
                     MsgBox::Information, Settings::ApplicationTitle, this);
    else
        MsgBox::show(QStringLiteral(" %1 hits are not shown because their pictures could not be read; the "
                                    "first is \"%2\".")
                         .arg(unmade.size())
                         .arg(unmade.first()),
                     MsgBox::Information, Settings::ApplicationTitle, this);
}

// The options window is filled once, as it loads: with the picture chosen here.
void SearchResultsWindow::showOptions()
{
    if (!m_app.windows.loadedForm(Forms::Window::ThumbnailOptions))
        if (auto *options = m_app.windows.form<ThumbnailOptionsWindow>(Forms::Window::ThumbnailOptions))
            options->showPicture(chosenFile());
    m_app.windows.show(Forms::Window::ThumbnailOptions);
}

void SearchResultsWindow::openSelectedFile()
{
    const QString path = grid()->tag(selectedThumbnailIndex());
    if (!path.isEmpty()) Shell::open(path, this);
}

bool SearchResultsWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) rebuildOnActivation();
    // Made for a search's hits, the window shows them as it opens, also where it is never activated (a
    // message box shown next takes the focus).
    if (event->type() == QEvent::Show && !m_shownBefore) {
        m_shownBefore = true;
        QMetaObject::invokeMethod(this, &SearchResultsWindow::refreshThumbnails, Qt::QueuedConnection);
    }
    return ThumbnailWindow::event(event);
}

void SearchResultsWindow::rebuildOnActivation()
{
    // Asked at every activation, so that a press of Esc is not still seen at a later one.
    const int escape = KeyState::asyncKeyState(m_app, KeyState::VirtualKeyEscape);
    if (escape != 0 || !WindowActivation::cameFromThisProgram(m_app, this)) return;
    grid()->canvas()->hide();
    // The rebuild runs once the activation is handled, as after processing the pending events. It asks
    // nothing: where it would replace an edit (of a hit the search before found), the grid stays as it is.
    QMetaObject::invokeMethod(this, [this] { rebuild(false); }, Qt::QueuedConnection);
}
