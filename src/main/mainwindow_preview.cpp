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
#include "platform/appcontext.h"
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
    m_previewSourcePath = path;
    m_previewSourceModified = file.lastModified();
    m_previewSourceBytes = file.size();
    m_previewSource = PictureRendering::loadPicture(path, m_app.pictureBudget, width, height, White, false,
                                                    m_previewBox->size());
    if (m_previewSource) m_shared->setPictureSize(m_previewSource->ownSize);
}

// The selected file's picture for the preview box as it is now: the one held where it is that file's, the
// file is unchanged and the box has not outgrown it; else decoded again.
void MainWindow::loadSelectedPreviewSource()
{
    const QString &path = m_shared->currentFilePath();
    const QFileInfo file(path);
    if (m_previewSource && path == m_previewSourcePath && file.exists() &&
        file.lastModified() == m_previewSourceModified && file.size() == m_previewSourceBytes &&
        PictureRendering::servesBox(*m_previewSource, m_previewBox->size())) {
        m_shared->setPictureSize(m_previewSource->ownSize);
        return;
    }
    m_previewSource.reset();
    loadPreviewSource(path);
}

void MainWindow::fitPictureIntoPreview()
{
    m_previewBox->setPicture(PictureRendering::scaledPicture(m_previewSource, m_previewBox->width(),
                                                             m_previewBox->height(), White, true));
}

void MainWindow::showPictureSize()
{
    m_widthBox->setText(QString::number(m_shared->pictureSize().width()));
    m_heightBox->setText(QString::number(m_shared->pictureSize().height()));
}

// The list keeps one entry selected while it has entries, as Windows' list box does: a click below
// the last entry or a Ctrl+click on the selected one must not leave Save without its file. An assistive tool
// that selects another entry clears the selection first, so the entry shown comes back only once the
// events of the moment have run and nothing else was selected.
void MainWindow::selectionChanged()
{
    if (m_fileList->selectedItems().isEmpty() && m_shownEntry.isValid()) {
        QTimer::singleShot(0, this, [this] {
            if (!m_fileList->selectedItems().isEmpty() || !m_shownEntry.isValid()) return;
            const QSignalBlocker blocker(m_fileList);
            m_fileList->setCurrentRow(m_shownEntry.row());
        });
        return;
    }
    // Another entry replaces the text: an unsaved edit is saved or given up first, or the entry shown stays.
    // While the question is open the list shows the entry the text came from, so that the user sees which
    // file it is about; the chosen entry follows only once the answer lets it.
    if (selectedIndex() != m_shownEntry.row() && m_shownEntry.isValid() && hasUnsavedText()) {
        const QPersistentModelIndex chosen = m_fileList->model()->index(selectedIndex(), 0);
        const QSignalBlocker blocker(m_fileList);
        m_fileList->setCurrentRow(m_shownEntry.row());
        if (chosen == m_declinedEntry || !textMayBeReplaced() || !chosen.isValid()) {
            // A key moves the list's current entry, and selects once more, only after this returns: both
            // are undone once the key is done.
            m_declinedEntry = chosen;
            QTimer::singleShot(0, this, [this] {
                m_declinedEntry = QPersistentModelIndex();
                if (!m_shownEntry.isValid() || m_fileList->currentRow() == m_shownEntry.row()) return;
                m_fileList->selectionModel()->setCurrentIndex(m_shownEntry, QItemSelectionModel::NoUpdate);
            });
            return;
        }
        m_fileList->setCurrentRow(chosen.row());
    }
    showSelectedFile();
}

void MainWindow::showSelectedFile()
{
    m_previewBox->setPicture(std::nullopt);
    const QString path = selectedPath();
    if (path.isEmpty()) return;
    const bool shownAgain = m_shownEntry.isValid() && m_shownEntry.row() == selectedIndex();
    loadPreviewSource(path);
    showPictureSize();
    m_quickSizeBox->setEnabled(true);
    m_fullScreenAction->setEnabled(true);
    m_shared->setPreviewFilePath(path);
    m_shared->setTagFilePath(path);
    m_shared->setCurrentFilePath(path);
    fitPictureIntoPreview();
    m_shared->setPreviewIndex(selectedIndex());
    m_shownEntry = m_fileList->model()->index(m_shared->previewIndex(), 0);
    // The entry shown again (clicked after stepping) keeps the text typed for it.
    if (!(shownAgain && hasUnsavedText())) showSelectedFileTag();
}

void MainWindow::stepPreview(int index)
{
    m_shared->setPreviewIndex(index);
    const QListWidgetItem *item = m_fileList->item(index);
    const QString path = item ? item->text() : QString();
    loadPreviewSource(path);
    m_shared->setPreviewFilePath(path);
}

// "Previous picture" moves to the following entry, the first after the last; it leaves the size boxes.
void MainWindow::showPreviousPicture()
{
    m_shared->setPreviewFilePath(QString());
    m_previewBox->setPicture(std::nullopt);
    const int n = m_fileList->count();
    stepPreview(m_shared->previewIndex() == n - 1 ? 0 : m_shared->previewIndex() + 1);
    fitPictureIntoPreview();
    if (selectedPath().isEmpty()) m_previewBox->setPicture(std::nullopt);
}

// "Next picture" moves to the preceding entry, the last before the first, and shows its size.
void MainWindow::showNextPicture()
{
    m_shared->setPreviewFilePath(QString());
    m_previewBox->setPicture(std::nullopt);
    const int n = m_fileList->count();
    const int index = m_shared->previewIndex() != 0 ? m_shared->previewIndex() - 1 : n - 1;
    stepPreview(index);
    showPictureSize();
    fitPictureIntoPreview();
    if (selectedPath().isEmpty()) m_previewBox->setPicture(std::nullopt);
}

void MainWindow::viewFullScreen()
{
    if (!FullScreenView::openOn(m_app.windows, m_app.pictureBudget, m_shared->previewFilePath()))
        MsgBox::show(
            QStringLiteral(" This version does not support viewing of a large picture. Please check for "
                           "latest version."),
            MsgBox::OkOnly, Settings::ApplicationTitle, this);
}

// A file that cannot be loaded leaves the text box as it was; otherwise it shows the tag, or nothing.
void MainWindow::showTagRead(const ImageFile::TagRead &read, int tag)
{
    if (read.status == ImageFile::TagStatus::NotLoaded) return;
    m_tagText->setText(read.status == ImageFile::TagStatus::Present ? read.text : QString());
    if (read.status == ImageFile::TagStatus::Present && tag == ImageFile::XPComment)
        m_shared->setTagCommentText(read.text);
}

void MainWindow::showSelectedFileTag()
{
    const int tag = m_tagSelector->chosenTag();
    const ImageFile::TagRead read = ImageFile::readXpTag(m_shared->tagFilePath(), tag);
    showTagRead(read, tag);
    m_shownText = {m_shared->tagFilePath(), tag, read, m_tagText->text()};
}

// Choosing another tag, by a click, a key or an assistive tool, replaces the text. While the question about
// an unsaved edit is open the selector shows the tag the text belongs to; Cancel keeps that choice.
void MainWindow::tagChosen(int tag)
{
    if (hasUnsavedText()) {
        m_tagSelector->chooseQuietly(m_shownText.tag);
        if (!textMayBeReplaced()) return;
        m_tagSelector->chooseQuietly(tag);
    }
    showSelectedFileTag();
}

bool MainWindow::hasUnsavedText() const
{
    if (m_shownText.path.isEmpty() || m_tagText->text() == m_shownText.asShown) return false;
    for (int i = 0; i < m_fileList->count(); ++i)
        if (m_fileList->item(i)->text() == m_shownText.path) return true;
    return false;
}

bool MainWindow::textMayBeReplaced()
{
    return !hasUnsavedText() || TagSaving::editMayBeReplaced(m_shownText, m_tagText->text(), this);
}

bool MainWindow::saveTag()
{
    return TagSaving::saveShownText(m_shownText, m_tagSelector->chosenTag(), m_tagText->text(), this);
}

// The imported text replaces the box's only once the user has had the say about an unsaved edit; it is
// written by a later Save, into the selected file.
void MainWindow::importTag()
{
    m_commonDialog.cancelError = true;
    m_commonDialog.dialogTitle = QStringLiteral("Import Comments from JPEG file");
    m_commonDialog.initDir.clear();
    m_commonDialog.filter = JpegDialogFilter;
    if (!m_commonDialog.showOpen(this) || m_commonDialog.fileName.isEmpty()) return;
    const int tag = m_tagSelector->chosenTag();
    const ImageFile::TagRead read = ImageFile::readXpTag(m_commonDialog.fileName, tag);
    if (read.status == ImageFile::TagStatus::NotLoaded || !textMayBeReplaced()) return;
    showTagRead(read, tag);
}
