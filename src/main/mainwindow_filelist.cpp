// MainWindow: the file list, its details view and the ways files get into it.
#include "core/folderscan.h"
#include "core/numeric.h"
#include "main/checkboxvalue.h"
#include "main/filedetails.h"
#include "main/folderpickers.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/settingswindow.h"
#include "main/sharedstate.h"
#include "main/unreadablenames.h"
#include "platform/appcontext.h"
#include "platform/clipboardfiles.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// True only for a path that exists and is not a folder, so a folder whose name passes the JPEG
// test is turned away.
bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool folderExists(const QString &path)
{
    return QFileInfo(path).isDir();
}

// A folder as the check box says to read it: 0 the folder alone, 1 with its subfolders, grey not at all.
// folder already carries its trailing "/" when read alone.
// unreadable counts the files left out because their names are not UTF-8.
QStringList jpegFilesToAdd(int subfolders, const QString &folder, const QString &folderForScan,
                           int &unreadable)
{
    // Any other value, as from a grey check box, adds nothing and leaves unreadable unchanged.
    if (subfolders != 0 && subfolders != 1) return {};
    // Names are counted over the same reach as the scan below, with subfolders included only when
    // the value is 1.
    unreadable += FolderScan::filesWithUnreadableNames(folderForScan, subfolders == 1);
    // The folder alone is read through the slash-ended path; the recursive scan takes the path as
    // chosen.
    if (subfolders == 0) return FolderScan::jpegFilesOfFolder(folder);
    return FolderScan::jpegFilesUnder(folderForScan);
}

} // namespace

// Appends each entry to the list and its details row on top of the view. Callers have applied the name test
// where they should; nothing here checks for duplicates. Ends a way in at the first file that vanished before
// its row was made, keeping what was added before.
// The rows go in on top together: one insertion per file would move every row below it each time.
bool MainWindow::addFiles(const QStringList &paths)
{
    QList<QTreeWidgetItem *> rows;
    bool whole = true;
    {
        // The list emits no signals while entries go in. The blocker ends with this block, before
        // the rows are inserted.
        const QSignalBlocker blocker(m_fileList);
        for (const QString &path : paths) {
            m_fileList->addItem(path);
            const std::optional<FileDetails::DetailsRow> row =
                FileDetails::detailsRow(path, m_shared->pictureSize());
            if (!row) {
                whole = false;
                break;
            }
            // Each file's dimensions become the shared picture size, so the next detailsRow call
            // gets the previous file's size, and after the loop the size is the last file's.
            m_shared->setPictureSize(QSize(row->width, row->height));
            // Prepending reverses the order: paths a, b, c give rows c, b, a. These then sit above
            // every row already in the view, so the newest file is on top.
            rows.prepend(
                new QTreeWidgetItem(QStringList{row->name, QString::number(row->width),
                                                QString::number(row->height), row->sizeText, row->modified}));
        }
    }
    m_detailsView->insertTopLevelItems(0, rows);
    // False only when detailsRow found nothing. An empty path list adds nothing and returns true.
    return whole;
}

void MainWindow::sizeColumnsToContents(QTreeWidget *view)
{
    for (int column = 0; column < view->columnCount(); ++column)
        view->resizeColumnToContents(column);
}

// The entry of exactly the file acted on: the current file is always an entry's text, and where the file
// system tells letter case apart, tall.jpg and TALL.jpg are two files with an entry each.
void MainWindow::removeCurrentFromList()
{
    // Compares exact text and stops at the first match, so a second entry with the same path
    // stays.
    for (int i = 0; i < m_fileList->count(); ++i) {
        if (m_fileList->item(i)->text() != m_shared->currentFilePath()) continue;
        const QSignalBlocker blocker(m_fileList);
        // Read before takeItem, because taking the entry moves every later row up by one.
        const bool wasSelected = selectedIndex() == i;
        // takeItem gives the item back to the caller, so it is deleted here.
        delete m_fileList->takeItem(i);
        // Leaves no row selected instead of letting a neighbour become the selection; the blocker
        // keeps this silent.
        if (wasSelected) m_fileList->setCurrentRow(-1);
        return;
    }
}

void MainWindow::clearFileList()
{
    m_detailsView->clear();
    {
        const QSignalBlocker blocker(m_fileList);
        m_fileList->clear();
    }
    m_previewBox->setPicture(std::nullopt);
}

void MainWindow::showFileCount()
{
    m_fileCountLabel->setText(QStringLiteral("Total Files: %1").arg(m_fileList->count()));
}

void MainWindow::selectFile(int index)
{
    // Moving off the shown entry must first pass textMayBeReplaced, and a false result changes
    // nothing. With no entry shown, or when the shown row is chosen again, no check is made.
    if (m_shownEntry.isValid() && m_shownEntry.row() != index && !textMayBeReplaced()) return;
    {
        const QSignalBlocker blocker(m_fileList);
        // The row changes silently, then showSelectedFile shows it once, directly.
        m_fileList->setCurrentRow(index);
    }
    showSelectedFile();
}

void MainWindow::fileRenamed(const QString &from, const QString &to)
{
    // Each stored path that names the old file moves to the new name.
    if (m_shared->tagFilePath() == from) m_shared->setTagFilePath(to);
    if (m_shared->previewFilePath() == from) m_shared->setPreviewFilePath(to);
    if (m_shared->currentFilePath() == from) m_shared->setCurrentFilePath(to);
    for (QString *path : {&m_shownText.path, &m_previewSourcePath})
        if (*path == from) *path = to;
    // The last row becomes current, the preview index and the shown entry, whatever row the
    // renamed entry has. On an empty list last is -1, which clears the current row and leaves
    // m_shownEntry invalid.
    const int last = m_fileList->count() - 1;
    {
        const QSignalBlocker blocker(m_fileList);
        m_fileList->setCurrentRow(last);
    }
    m_shared->setPreviewIndex(last);
    m_shownEntry = m_fileList->model()->index(last, 0);
}

int MainWindow::selectedIndex() const
{
    const QList<QListWidgetItem *> selected = m_fileList->selectedItems();
    // The first selected entry's row, or -1 when nothing is selected.
    return selected.isEmpty() ? -1 : m_fileList->row(selected.first());
}

QString MainWindow::selectedPath() const
{
    const int index = selectedIndex();
    return index < 0 ? QString() : m_fileList->item(index)->text();
}

int MainWindow::rightClickedRow(QWidget *listWidget, float x, float y) const
{
    auto *list = qobject_cast<QListWidget *>(listWidget);
    // -1 only when the widget is not a list.
    if (!list) return -1;
    // Twips become pixels here. For example, if twipsPerPixelX were 15, x = 1507.5 would round
    // half to even to 1508 and divide down to 100.
    const int px = int(Numeric::roundHalfEven(x)) / Numeric::twipsPerPixelX();
    const int py = int(Numeric::roundHalfEven(y)) / Numeric::twipsPerPixelY();
    for (int i = 0; i < list->count(); ++i) {
        // Item rectangles as Windows gives them: right and bottom are the next item's edges, so a
        // point on the line between two entries belongs to the upper one.
        const QRect r = list->visualItemRect(list->item(i));
        if (r.left() <= px && px <= r.left() + r.width() && r.top() <= py && py <= r.top() + r.height())
            return i;
    }
    // A point beside or below every item gives row 0, not -1, so a right click on blank space
    // selects the first entry.
    return 0;
}

bool MainWindow::pastedFiles(QStringList &files) const
{
    const std::optional<QStringList> pasted = ClipboardFiles::fromClipboard();
    // An absent or empty result leaves files untouched and returns false.
    if (!pasted || pasted->isEmpty()) return false;
    files = *pasted;
    return true;
}

void MainWindow::fileListPressed(Qt::MouseButton button, float x, float y)
{
    // Paste is disabled on every press and enabled only when a right click finds a JPEG name on
    // the clipboard.
    m_pasteFilesAction->setEnabled(false);
    if (button != Qt::RightButton) return;
    // With an empty list no row is looked up, but the clipboard is still checked.
    if (m_fileList->count() >= 1) {
        const int i = rightClickedRow(m_fileList, x, y);
        // selectFile can still refuse and keep the selection.
        if (i != -1) selectFile(i);
    }
    QStringList files;
    if (!pastedFiles(files)) return;
    // The first JPEG name enables Paste and opens the menu at the cursor; with none, no menu
    // appears.
    for (const QString &name : files) {
        if (!FolderScan::isJpegFileName(name)) continue;
        m_pasteFilesAction->setEnabled(true);
        m_fileListMenu->popup(QCursor::pos());
        return;
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the list's viewport is handled here; other objects' events go to the base class.
    if (watched != m_fileList->viewport()) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Records the selection as it stood before this press changes it.
        m_rowAtPress = selectedIndex();
        const QPointF pos = mouse->position();
        // Positions go to twips here and back to pixels in rightClickedRow.
        fileListPressed(mouse->button(), float(Numeric::pixelsToTwipsX(pos.x())),
                        float(Numeric::pixelsToTwipsY(pos.y())));
        // The right button selects through the list's own rule above, not the widget's.
        return mouse->button() == Qt::RightButton;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // All three drag stages are decided from the same mime data, and none of them reaches the
        // list itself.
        return fileListDropEvent(event);
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

bool MainWindow::fileListDropEvent(QEvent *event)
{
    // Drag enter and drag move events derive from QDropEvent, so one cast covers all three.
    auto *drop = static_cast<QDropEvent *>(event);
    const std::optional<QStringList> files = ClipboardFiles::fromMimeData(drop->mimeData());
    // Without file data the drag is refused.
    if (!files) {
        drop->ignore();
        return true;
    }
    // A copy, so the source keeps its files.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Enter and move only accept; files are added only on the drop.
    if (event->type() == QEvent::Drop) addDroppedFiles(*files);
    return true;
}

void MainWindow::showNoFiles()
{
    setEditingControlsEnabled(false);
    showFileCount();
}

void MainWindow::open()
{
    // Cleared before the dialog, so a cancel or a missing file leaves no preview path.
    m_shared->setPreviewFilePath(QString());
    m_commonDialog.cancelError = true;
    m_commonDialog.initDir = FolderPickers::specialFolderPath(FolderPickers::CsidlPersonal);
    m_commonDialog.dialogTitle = QStringLiteral("Open");
    m_commonDialog.filter = JpegDialogFilter;
    if (!m_commonDialog.showOpen(this)) return;
    const QString path = m_commonDialog.fileName;
    // A missing path or a folder stops here.
    if (!fileExists(path)) return;

    m_shared->setPreviewFilePath(path);
    m_quickSizeBox->setEnabled(true);
    addToRecentFiles(path);
    m_fullScreenAction->setEnabled(true);
    // If the file vanished, the recent files and the controls enabled above stay as they are.
    if (!addFiles({path})) return;
    showFileCount();
    setEditingControlsEnabled(m_fileList->count() >= 1);
    m_fileCountLabel->setVisible(true);
    // Selects the new last entry. The current path is set only if selectFile did not refuse.
    selectFile(m_fileList->count() - 1);
    if (selectedIndex() == m_fileList->count() - 1) m_shared->setCurrentFilePath(path);
    sizeColumnsToContents(m_detailsView);
}

void MainWindow::addFolder()
{
    const std::optional<QString> chosen = FolderPickers::browseForJpegFolder(this);
    if (!chosen) return;
    const QString folder = FolderScan::withTrailingSlash(*chosen);
    int unreadable = 0;
    // A chosen folder that no longer exists counts as added with nothing scanned. An empty list
    // then shows No files found; a filled list selects its first entry again.
    const bool added =
        !folderExists(folder) ||
        addFiles(jpegFilesToAdd(CheckBoxValue::value(m_includeSubfoldersBox), folder, *chosen, unreadable));
    // The count includes earlier entries, so a folder with no JPEG files, added to a filled list,
    // shows no message.
    if (added && m_fileList->count() >= 1) {
        setEditingControlsEnabled(true);
        showFileCount();
        selectFile(0);
    } else if (added) {
        setEditingControlsEnabled(false);
        MsgBox::show(QStringLiteral(" No files found. Please try again."),
                     MsgBox::OkOnly | MsgBox::Information, QStringLiteral("Error"), this);
    }
    // Unreadable names are reported on every path, after any message.
    UnreadableNames::say(unreadable, this);
}

void MainWindow::loadStartFolder()
{
    const QString start = Settings::getSetting(Settings::ProgramName, "settings", "startpath");
    {
        const QSignalBlocker blocker(m_fileList);
        // Emptied silently, before the folder is even checked.
        m_fileList->clear();
    }
    // A missing folder puts the empty list in the no-file state.
    if (!folderExists(start)) return showNoFiles();
    auto *settings = m_app.windows.form<SettingsWindow>(Forms::Window::Settings);
    // Without a Settings window the list stays empty and no count is shown.
    if (!settings) return;
    // The separator is always added, as the list has always shown it.
    const QString folder = start + QLatin1Char('/');
    int unreadable = 0;
    const bool added = addFiles(
        jpegFilesToAdd(CheckBoxValue::value(settings->includeSubfoldersBox()), folder, start, unreadable));
    if (added && m_fileList->count() == 0) {
        m_previewBox->setPicture(std::nullopt);
        showNoFiles();
    } else if (added) {
        setEditingControlsEnabled(true);
        showFileCount();
        m_fileCountLabel->setVisible(true);
        selectFile(0);
        sizeColumnsToContents(m_detailsView);
    }
    UnreadableNames::say(unreadable, this);
}

void MainWindow::addDroppedFiles(const QStringList &files)
{
    int unreadable = 0;
    // Each dropped item is a folder read as the check box says, a JPEG file added alone, or
    // anything else, which adds nothing and goes on.
    for (const QString &item : files) {
        const int subfolders = CheckBoxValue::value(m_includeSubfoldersBox);
        QStringList paths;
        if (folderExists(item))
            paths = jpegFilesToAdd(subfolders, item + QLatin1Char('/'), item, unreadable);
        else if (fileExists(item) && FolderScan::isJpegFileName(item))
            paths = {item};
        // A vanished file ends the drop: unreadable names found so far are reported and the count
        // is not updated.
        if (!addFiles(paths)) return UnreadableNames::say(unreadable, this);
    }
    UnreadableNames::say(unreadable, this);
    showFileCount();
    m_fileCountLabel->setVisible(true);
    if (m_fileList->count() >= 1) {
        // The newest entry, the last one, is selected.
        selectFile(m_fileList->count() - 1);
        setEditingControlsEnabled(true);
        sizeColumnsToContents(m_detailsView);
    } else {
        setEditingControlsEnabled(false);
    }
}

void MainWindow::pasteFiles()
{
    QStringList files;
    if (pastedFiles(files)) {
        QStringList jpegs;
        for (const QString &name : files)
            if (FolderScan::isJpegFileName(name)) jpegs.append(name);
        // A vanished file ends the paste before the columns are sized.
        if (!addFiles(jpegs)) return;
        if (m_fileList->count() >= 1) {
            // Unlike a drop, the first entry is selected.
            selectFile(0);
            setEditingControlsEnabled(true);
            showFileCount();
        }
    }
    // Columns are sized even when the clipboard held no files.
    sizeColumnsToContents(m_detailsView);
}
