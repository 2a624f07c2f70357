// ThumbnailViewerWindow: Browse, the rebuild with its progress text per file, Edit and the thumbnail clicks.
#include "tools/thumbnailviewerwindow.h"

#include "controls/schemebutton/schemebutton.h"
#include "core/folderscan.h"
#include "core/imagefile.h"
#include "main/folderpickers.h"
#include "main/sharedstate.h"
#include "main/tagselector.h"
#include "main/unreadablenames.h"
#include "platform/inifile.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "tools/thumbnailgrid.h"
#include "tools/thumbnails.h"

#include <QFileInfo>
#include <QLabel>
#include <cmath>

ThumbnailViewerWindow::ThumbnailViewerWindow(AppContext &app, std::shared_ptr<SharedState> shared,
                                             QWidget *parent)
    : ThumbnailWindow(app, std::move(shared), QStringLiteral("Thumbnail Viewer"), parent)
{
    // Browse and Exit are drawn from the program's own pictures, named by their last field; Edit
    // uses the style's picture.
    addToolbarButtons({
        {"Browse", "&Browse", "Select a folder", QStyle::SP_DirOpenIcon, [this] { browseFolder(); }, "open"},
        {"Edit", "&Edit", "Open selected picture", QStyle::SP_FileDialogDetailedView,
         [this] { editSelectedFile(); }},
        {"Exit", "E&xit", "Exit program", QStyle::SP_DialogCloseButton, [this] { close(); }, "exit"},
    });
    // The viewer starts on the XP comment tag. Save stays disabled until a rebuild makes at least
    // one thumbnail, when afterAll enables it.
    tagSelector()->choose(ImageFile::XPComment);
    saveButton()->setEnabled(false);
    connect(grid(), &ThumbnailGrid::thumbnailClicked, this, &ThumbnailViewerWindow::selectThumbnail);
    // A button's tag is its bare file name, so the path is rebuilt on the current folder.
    connect(grid(), &ThumbnailGrid::thumbnailDoubleClicked, this, [this](int index) {
        openFullScreen(
            folderPath() + grid()->tag(index),
            QStringLiteral(" This version does not support viewing of a large picture.Please check "
                           "for latest version."));
    });
}

QString ThumbnailViewerWindow::folderPath() const
{
    return FolderScan::withTrailingSlash(m_folder);
}

void ThumbnailViewerWindow::browseFolder()
{
    // A cancelled picker gives an empty string, which returns just like a path that is not a
    // folder.
    const QString chosen = FolderPickers::browseForThumbnailFolder(this).value_or(QString());
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir()) return;
    // The thumbnails name their files inside the folder: it changes only once an edit is saved or given up.
    if (chosen != m_folder && !editMayBeReplaced()) return;
    // Choosing the same folder again skips both the question and the reset, but still rebuilds, so
    // files added or changed meanwhile are read.
    if (chosen != m_folder) {
        m_folder = chosen;
        setStatusText(folderPath());
        countLabel()->setText(QStringLiteral("Total Files: 0"));
    }
    rebuild();
    // Nothing reads the folder back: the key is removed rather than kept stale.
    IniFile::writeValue(QStringLiteral("Main"), QStringLiteral("Last Path"), QString());
}

void ThumbnailViewerWindow::rebuild()
{
    const QStringList names = Thumbnails::viewerNames(m_folder);
    m_fileCount = int(names.size());
    // The paths go to the loader and the bare names become the buttons' tags, both lists in the
    // same order.
    QStringList paths;
    for (const QString &name : names)
        paths.append(folderPath() + name);
    RebuildSteps steps;
    steps.firstCountText = QStringLiteral("Total Files: ");
    steps.showFirstAtStart = false;
    // names is captured by value, so the list lives as long as the step. The percent counts the
    // file about to be taken: with 3 files, i = 0 gives 1 / 3 x 100 = 33.3, rounded to 33, and i =
    // 2 gives 100.
    steps.beforeFile = [this, names](int i) {
        const float n = float(names.size());
        progressPanel()->showProgress(int(std::nearbyintf(float(i + 1) / n * 100.0f)), names[i]);
        // A folder that vanished has nothing more to show.
        return QFileInfo(m_folder).isDir();
    };
    // made counts the thumbnails made, which can be fewer than m_fileCount where some files do not
    // load.
    steps.afterAll = [this](int made) {
        if (made >= 1)
            saveButton()->setEnabled(true);
        else
            setStatusText(folderPath()); // the folder, as no file is chosen
        // JPEG-named files whose names cannot be read are reported only after the grid is filled.
        UnreadableNames::say(FolderScan::filesWithUnreadableNames(m_folder, false, Thumbnails::isViewerName),
                             this);
    };
    showThumbnails(paths, names, steps);
}

void ThumbnailViewerWindow::selectThumbnail(int index)
{
    const QString path = folderPath() + grid()->tag(index);
    // selectFile refuses while the user keeps an unsaved edit of another picture; m_selectedPath
    // then stays as it was.
    if (selectFile(index, path)) m_selectedPath = path;
}

void ThumbnailViewerWindow::editSelectedFile()
{
    // The test is on the names listed at the last rebuild, not on the thumbnails made from them.
    if (m_fileCount == 0) {
        MsgBox::show(QStringLiteral("No image to edit."), MsgBox::OkOnly | MsgBox::Information,
                     Settings::ApplicationTitle, this);
        return;
    }
    Shell::open(m_selectedPath, this);
}
