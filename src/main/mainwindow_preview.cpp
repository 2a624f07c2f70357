// MainWindow: selecting an entry, the preview with its picture stepping and full-screen view, and the tag
// text.
#include "core/imagefile.h"
#include "main/fullscreenview.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/picturerendering.h"
#include "main/sharedstate.h"
#include "main/tagselector.h"
#include "main/tagtextbox.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "platform/tagsaving.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr quint32 White = 0xFFFFFF;

} // namespace

void MainWindow::loadPreviewSource(const QString &path)
{
    int width = -1, height = -1;
    const QFileInfo file(path);
    previewSourcePath_ = path;
    previewSourceModified_ = file.lastModified();
    previewSourceBytes_ = file.size();
    previewSource_ = PictureRendering::loadPicture(path, width, height, White, false, previewBox_->size());
    if (previewSource_) shared_->setPictureSize(previewSource_->ownSize);
}

// The selected file's picture for the preview box as it is now: the one held where it is that file's, the
// file is unchanged and the box has not outgrown it; else decoded again.
void MainWindow::loadSelectedPreviewSource()
{
    const QString &path = shared_->currentFilePath();
    const QFileInfo file(path);
    if (previewSource_ && path == previewSourcePath_ && file.exists() &&
        file.lastModified() == previewSourceModified_ && file.size() == previewSourceBytes_ &&
        PictureRendering::servesBox(*previewSource_, previewBox_->size())) {
        shared_->setPictureSize(previewSource_->ownSize);
        return;
    }
    previewSource_.reset();
    loadPreviewSource(path);
}

void MainWindow::fitPictureIntoPreview()
{
    previewBox_->setPicture(PictureRendering::scaledPicture(previewSource_, previewBox_->width(),
                                                            previewBox_->height(), White, true));
}

void MainWindow::showPictureSize()
{
    widthBox->setText(QString::number(shared_->pictureSize().width()));
    heightBox->setText(QString::number(shared_->pictureSize().height()));
}

// The list keeps one entry selected while it has entries, as Windows' list box does: a click below
// the last entry or a Ctrl+click on the selected one must not leave Save without its file. An assistive tool
// that selects another entry clears the selection first, so the entry shown comes back only once the
// events of the moment have run and nothing else was selected.
void MainWindow::selectionChanged()
{
    if (fileList_->selectedItems().isEmpty() && shownEntry_.isValid()) {
        QTimer::singleShot(0, this, [this] {
            if (!fileList_->selectedItems().isEmpty() || !shownEntry_.isValid()) return;
            const QSignalBlocker blocker(fileList_);
            fileList_->setCurrentRow(shownEntry_.row());
        });
        return;
    }
    // Another entry replaces the text: an unsaved edit is saved or given up first, or the entry shown stays.
    // While the question is open the list shows the entry the text came from, so that the user sees which
    // file it is about; the chosen entry follows only once the answer lets it.
    if (selectedIndex() != shownEntry_.row() && shownEntry_.isValid() && hasUnsavedText()) {
        const QPersistentModelIndex chosen = fileList_->model()->index(selectedIndex(), 0);
        const QSignalBlocker blocker(fileList_);
        fileList_->setCurrentRow(shownEntry_.row());
        if (chosen == declinedEntry_ || !textMayBeReplaced() || !chosen.isValid()) {
            // A key moves the list's current entry, and selects once more, only after this returns: both
            // are undone once the key is done.
            declinedEntry_ = chosen;
            QTimer::singleShot(0, this, [this] {
                declinedEntry_ = QPersistentModelIndex();
                if (!shownEntry_.isValid() || fileList_->currentRow() == shownEntry_.row()) return;
                fileList_->selectionModel()->setCurrentIndex(shownEntry_, QItemSelectionModel::NoUpdate);
            });
            return;
        }
        fileList_->setCurrentRow(chosen.row());
    }
    showSelectedFile();
}

void MainWindow::showSelectedFile()
{
    previewBox_->setPicture(std::nullopt);
    const QString path = selectedPath();
    if (path.isEmpty()) return;
    const bool shownAgain = shownEntry_.isValid() && shownEntry_.row() == selectedIndex();
    loadPreviewSource(path);
    showPictureSize();
    quickSizeBox->setEnabled(true);
    fullScreenAction->setEnabled(true);
    shared_->setPreviewFilePath(path);
    shared_->setTagFilePath(path);
    shared_->setCurrentFilePath(path);
    fitPictureIntoPreview();
    shared_->setPreviewIndex(selectedIndex());
    shownEntry_ = fileList_->model()->index(shared_->previewIndex(), 0);
    // The entry shown again (clicked after stepping) keeps the text typed for it.
    if (!(shownAgain && hasUnsavedText())) showSelectedFileTag();
}

void MainWindow::stepPreview(int index)
{
    shared_->setPreviewIndex(index);
    const QListWidgetItem *item = fileList_->item(index);
    const QString path = item ? item->text() : QString();
    loadPreviewSource(path);
    shared_->setPreviewFilePath(path);
}

// "Previous picture" moves to the following entry, the first after the last; it leaves the size boxes.
void MainWindow::showPreviousPicture()
{
    shared_->setPreviewFilePath(QString());
    previewBox_->setPicture(std::nullopt);
    const int n = fileList_->count();
    stepPreview(shared_->previewIndex() == n - 1 ? 0 : shared_->previewIndex() + 1);
    fitPictureIntoPreview();
    if (selectedPath().isEmpty()) previewBox_->setPicture(std::nullopt);
}

// "Next picture" moves to the preceding entry, the last before the first, and shows its size.
void MainWindow::showNextPicture()
{
    shared_->setPreviewFilePath(QString());
    previewBox_->setPicture(std::nullopt);
    const int n = fileList_->count();
    const int index = shared_->previewIndex() != 0 ? shared_->previewIndex() - 1 : n - 1;
    stepPreview(index);
    showPictureSize();
    fitPictureIntoPreview();
    if (selectedPath().isEmpty()) previewBox_->setPicture(std::nullopt);
}

void MainWindow::viewFullScreen()
{
    if (!FullScreenView::openOn(shared_->previewFilePath()))
        MsgBox::show(
            QStringLiteral(" This version does not support viewing of a large picture. Please check for "
                           "latest version."),
            MsgBox::OkOnly, Settings::ApplicationTitle, this);
}

// A file that cannot be loaded leaves the text box as it was; otherwise it shows the tag, or nothing.
void MainWindow::showTagRead(const ImageFile::TagRead &read, int tag)
{
    if (read.status == ImageFile::TagStatus::NotLoaded) return;
    tagText_->setText(read.status == ImageFile::TagStatus::Present ? read.text : QString());
    if (read.status == ImageFile::TagStatus::Present && tag == ImageFile::XPComment)
        shared_->setTagCommentText(read.text);
}

void MainWindow::showSelectedFileTag()
{
    const int tag = tagSelector_->chosenTag();
    const ImageFile::TagRead read = ImageFile::readXpTag(shared_->tagFilePath(), tag);
    showTagRead(read, tag);
    shownText_ = {shared_->tagFilePath(), tag, read, tagText_->text()};
}

// Choosing another tag, by a click, a key or an assistive tool, replaces the text. While the question about
// an unsaved edit is open the selector shows the tag the text belongs to; Cancel keeps that choice.
void MainWindow::tagChosen(int tag)
{
    if (hasUnsavedText()) {
        tagSelector_->chooseQuietly(shownText_.tag);
        if (!textMayBeReplaced()) return;
        tagSelector_->chooseQuietly(tag);
    }
    showSelectedFileTag();
}

bool MainWindow::hasUnsavedText() const
{
    if (shownText_.path.isEmpty() || tagText_->text() == shownText_.asShown) return false;
    for (int i = 0; i < fileList_->count(); ++i)
        if (fileList_->item(i)->text() == shownText_.path) return true;
    return false;
}

bool MainWindow::textMayBeReplaced()
{
    if (!hasUnsavedText()) return true;
    switch (MsgBox::show(QStringLiteral("Do you want to save the changes?"),
                         MsgBox::YesNoCancel | MsgBox::Question, Settings::ApplicationTitle, this)) {
    case MsgBox::Yes:
        return saveText(shownText_.path, shownText_.tag);
    case MsgBox::No:
        return true;
    default:
        return false;
    }
}

bool MainWindow::saveText(const QString &path, int tag)
{
    if (tag == 0) return false;
    const bool asShown = path == shownText_.path && tag == shownText_.tag;
    const QString text = tagText_->text();
    if (!TagSaving::saveOrSayWhy(path, tag, text, this, asShown ? &shownText_.read : nullptr)) return false;
    if (asShown) {
        shownText_.read = {ImageFile::TagStatus::Present, text};
        shownText_.asShown = text;
    }
    return true;
}

// Into the file the text box's text came from, the selected one: a thumbnail window may have chosen another
// tag file since.
bool MainWindow::saveTag()
{
    return saveText(shownText_.path, tagSelector_->chosenTag());
}

// The imported text replaces the box's only once the user has had the say about an unsaved edit; it is
// written by a later Save, into the selected file.
void MainWindow::importTag()
{
    commonDialog.cancelError = true;
    commonDialog.dialogTitle = QStringLiteral("Import Comments from JPEG file");
    commonDialog.initDir.clear();
    commonDialog.filter = JpegDialogFilter;
    if (!commonDialog.showOpen(this) || commonDialog.fileName.isEmpty()) return;
    const int tag = tagSelector_->chosenTag();
    const ImageFile::TagRead read = ImageFile::readXpTag(commonDialog.fileName, tag);
    if (read.status == ImageFile::TagStatus::NotLoaded || !textMayBeReplaced()) return;
    showTagRead(read, tag);
}
