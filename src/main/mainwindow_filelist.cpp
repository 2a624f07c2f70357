// MainWindow: the file list, its details view and the ways files get into it.
#include "main/checkboxvalue.h"
#include "main/filedetails.h"
#include "main/folderpickers.h"
#include "main/folderscan.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/settingswindow.h"
#include "main/sharedstate.h"
#include "platform/clipboardfiles.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/numeric.h"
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
QStringList jpegFilesOfFolder(int subfolders, const QString &folder, const QString &folderForScan)
{
    if (subfolders == 0) return FolderScan::jpegFilesOfFolder(folder);
    if (subfolders == 1) return FolderScan::jpegFilesUnder(folderForScan);
    return {};
}

} // namespace

// Appends the entry and its details row on top of the view. Callers have applied the name test where
// they should; nothing here checks for duplicates.
void MainWindow::AddFileToList(const QString &path)
{
    {
        const QSignalBlocker blocker(List1);
        List1->addItem(path);
    }
    const std::optional<FileDetails::DetailsRow> row = FileDetails::detailsRow(path);
    if (!row) return;
    auto *item = new QTreeWidgetItem(QStringList{row->name, QString::number(row->width),
                                                 QString::number(row->height), row->sizeText, row->modified});
    ListView1->insertTopLevelItem(0, item);
}

// Ends a way in at the first file that vanished before its row was made, keeping what was added before.
bool MainWindow::addFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        const int rowsBefore = ListView1->topLevelItemCount();
        AddFileToList(path);
        if (ListView1->topLevelItemCount() == rowsBefore) return false;
    }
    return true;
}

void MainWindow::AutoSizeColumns(QTreeWidget *view)
{
    for (int column = 0; column < view->columnCount(); ++column)
        view->resizeColumnToContents(column);
}

void MainWindow::RemoveCurrentFromList()
{
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->text().compare(SharedState::currentFilePath, Qt::CaseInsensitive) != 0) continue;
        const QSignalBlocker blocker(List1);
        const bool wasSelected = ListIndex() == i;
        delete List1->takeItem(i);
        if (wasSelected) List1->setCurrentRow(-1);
        return;
    }
}

void MainWindow::ClearFileList()
{
    ListView1->clear();
    {
        const QSignalBlocker blocker(List1);
        List1->clear();
    }
    Picture1->setPicture(std::nullopt);
}

void MainWindow::showFileCount()
{
    Label4->setText(QStringLiteral("Total Files: %1").arg(List1->count()));
}

void MainWindow::selectEntry(int index)
{
    {
        const QSignalBlocker blocker(List1);
        List1->setCurrentRow(index);
    }
    List1_Click();
}

int MainWindow::ListIndex() const
{
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

QString MainWindow::selectedPath() const
{
    const int index = ListIndex();
    return index < 0 ? QString() : List1->item(index)->text();
}

int MainWindow::GetRClickedItem(QWidget *myList, float x, float y) const
{
    auto *list = qobject_cast<QListWidget *>(myList);
    if (!list) return -1;
    const int px = int(Numeric::roundHalfEven(x)) / Numeric::twipsPerPixelX();
    const int py = int(Numeric::roundHalfEven(y)) / Numeric::twipsPerPixelY();
    for (int i = 0; i < list->count(); ++i) {
        // Item rectangles as the platform gives them: right and bottom are the next item's edges, so a
        // point on the line between two entries belongs to the upper one.
        const QRect r = list->visualItemRect(list->item(i));
        if (r.left() <= px && px <= r.left() + r.width() && r.top() <= py && py <= r.top() + r.height())
            return i;
    }
    return 0;
}

bool MainWindow::GetPastedFileData(QStringList &theFiles) const
{
    const std::optional<QStringList> files = ClipboardFiles::fromClipboard();
    if (!files || files->isEmpty()) return false;
    theFiles = *files;
    return true;
}

void MainWindow::List1_MouseDown(Qt::MouseButton button, float x, float y)
{
    pastefile->setEnabled(false);
    if (button != Qt::RightButton) return;
    if (List1->count() >= 1) {
        const int i = GetRClickedItem(List1, x, y);
        if (i != -1) selectEntry(i);
    }
    QStringList files;
    if (!GetPastedFileData(files)) return;
    for (const QString &name : files) {
        if (!FolderScan::isJpegFileName(name)) continue;
        pastefile->setEnabled(true);
        menu->popup(QCursor::pos());
        return;
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != List1->viewport()) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        rowAtPress_ = ListIndex();
        const QPointF pos = mouse->position();
        List1_MouseDown(mouse->button(), float(Numeric::pixelsToTwipsX(pos.x())),
                        float(Numeric::pixelsToTwipsY(pos.y())));
        // The right button selects through the list's own rule above, not the widget's.
        return mouse->button() == Qt::RightButton;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return list1DropEvent(event);
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

bool MainWindow::list1DropEvent(QEvent *event)
{
    auto *drop = static_cast<QDropEvent *>(event);
    const std::optional<QStringList> files = ClipboardFiles::fromMimeData(drop->mimeData());
    if (!files) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (event->type() == QEvent::Drop) List1_OLEDragDrop(*files);
    return true;
}

void MainWindow::showNoFiles()
{
    setEditingControlsEnabled(false);
    showFileCount();
}

void MainWindow::mnuOpen_Click()
{
    SharedState::previewFilePath.clear();
    CommonDialog1.cancelError = true;
    CommonDialog1.initDir = FolderPickers::specialFolderPath(FolderPickers::CsidlPersonal);
    CommonDialog1.dialogTitle = QStringLiteral("Open");
    CommonDialog1.filter = JpegDialogFilter;
    if (!CommonDialog1.showOpen(this)) return;
    const QString path = CommonDialog1.fileName;
    if (!fileExists(path)) return;

    SharedState::previewFilePath = path;
    cbQuick->setEnabled(true);
    AddToRecentFiles(path);
    mnuFullscreen->setEnabled(true);
    if (!addFiles({path})) return;
    showFileCount();
    setEditingControlsEnabled(List1->count() >= 1);
    Label4->setVisible(true);
    selectEntry(List1->count() - 1);
    SharedState::currentFilePath = path;
    AutoSizeColumns(ListView1);
}

void MainWindow::AddFolder()
{
    SharedState::selectedFolder.clear();
    FolderPickers::browseForJpegFolder();
    if (SharedState::selectedFolder.isEmpty()) return;
    const QString folder = FolderScan::withTrailingSlash(SharedState::selectedFolder);
    if (folderExists(folder) &&
        !addFiles(jpegFilesOfFolder(CheckBoxValue::value(CheckBox1), folder, SharedState::selectedFolder)))
        return;
    if (List1->count() >= 1) {
        setEditingControlsEnabled(true);
        showFileCount();
        selectEntry(0);
    } else {
        setEditingControlsEnabled(false);
        MsgBox::show(QStringLiteral(" No files found. Please try again."),
                     MsgBox::OkOnly | MsgBox::Information, QStringLiteral("Error"), this);
    }
}

void MainWindow::LoadStartFolder()
{
    const QString start = Settings::getSetting(Settings::ProgramName, "settings", "startpath");
    {
        const QSignalBlocker blocker(List1);
        List1->clear();
    }
    if (!folderExists(start)) return showNoFiles();
    auto *form6 = Forms::form<SettingsWindow>(QStringLiteral("SettingsWindow"));
    if (!form6) return;
    // The separator is always added, as the list has always shown it.
    const QString folder = start + QLatin1Char('/');
    if (!addFiles(jpegFilesOfFolder(CheckBoxValue::value(form6->CheckBox1), folder, start))) return;
    if (List1->count() == 0) {
        Picture1->setPicture(std::nullopt);
        return showNoFiles();
    }
    setEditingControlsEnabled(true);
    showFileCount();
    Label4->setVisible(true);
    selectEntry(0);
    AutoSizeColumns(ListView1);
}

void MainWindow::List1_OLEDragDrop(const QStringList &files)
{
    for (const QString &item : files) {
        const int subfolders = CheckBoxValue::value(CheckBox1);
        QStringList paths;
        if (folderExists(item))
            paths = jpegFilesOfFolder(subfolders, item + QLatin1Char('/'), item);
        else if (fileExists(item) && FolderScan::isJpegFileName(item))
            paths = {item};
        if (!addFiles(paths)) return;
    }
    showFileCount();
    Label4->setVisible(true);
    if (List1->count() >= 1) {
        selectEntry(List1->count() - 1);
        setEditingControlsEnabled(true);
        AutoSizeColumns(ListView1);
    } else {
        setEditingControlsEnabled(false);
    }
}

void MainWindow::pastefile_Click()
{
    QStringList files;
    if (GetPastedFileData(files)) {
        QStringList jpegs;
        for (const QString &name : files)
            if (FolderScan::isJpegFileName(name)) jpegs.append(name);
        if (!addFiles(jpegs)) return;
        if (List1->count() >= 1) {
            selectEntry(0);
            setEditingControlsEnabled(true);
            showFileCount();
        }
    }
    AutoSizeColumns(ListView1);
}
