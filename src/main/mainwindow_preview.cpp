// MainWindow: selecting an entry, the preview with its picture stepping and full-screen view, and the tag
// text.
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/picturerendering.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "platform/forms.h"
#include "platform/imagefile.h"
#include "platform/msgbox.h"
#include "platform/settings.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

constexpr quint32 White = 0xFFFFFF;

} // namespace

void MainWindow::loadIntoImage1(const QString &path)
{
    int width = -1, height = -1;
    Image1 = PictureRendering::loadPicture(path, width, height, White, false);
}

void MainWindow::fitImage1IntoPreview()
{
    Picture1->setPicture(
        PictureRendering::scaledPicture(Image1, Picture1->width(), Picture1->height(), White, true));
}

void MainWindow::showPictureSize()
{
    txtWidth->setText(QString::number(SharedState::pictureSize.width()));
    txtHeight->setText(QString::number(SharedState::pictureSize.height()));
}

void MainWindow::List1_Click()
{
    Picture1->setPicture(std::nullopt);
    const QString path = selectedPath();
    if (path.isEmpty()) return;
    loadIntoImage1(path);
    showPictureSize();
    cbQuick->setEnabled(true);
    mnuFullscreen->setEnabled(true);
    SharedState::previewFilePath = SharedState::tagFilePath = SharedState::currentFilePath = path;
    fitImage1IntoPreview();
    SharedState::previewIndex = ListIndex();
    ShowSelectedTag();
}

void MainWindow::stepPreview(int index)
{
    SharedState::previewIndex = index;
    const QListWidgetItem *item = List1->item(index);
    const QString path = item ? item->text() : QString();
    loadIntoImage1(path);
    SharedState::previewFilePath = path;
}

// "Previous picture" moves to the following entry, the first after the last; it leaves the size boxes.
void MainWindow::SchemeButton1_Click()
{
    SharedState::previewFilePath.clear();
    Picture1->setPicture(std::nullopt);
    const int n = List1->count();
    stepPreview(SharedState::previewIndex == n - 1 ? 0 : SharedState::previewIndex + 1);
    fitImage1IntoPreview();
    if (selectedPath().isEmpty()) Picture1->setPicture(std::nullopt);
}

// "Next picture" moves to the preceding entry, the last before the first, and shows its size.
void MainWindow::SchemeButton2_Click()
{
    SharedState::previewFilePath.clear();
    Picture1->setPicture(std::nullopt);
    const int n = List1->count();
    const int index = SharedState::previewIndex != 0 ? SharedState::previewIndex - 1 : n - 1;
    stepPreview(index);
    showPictureSize();
    fitImage1IntoPreview();
    if (selectedPath().isEmpty()) Picture1->setPicture(std::nullopt);
}

void MainWindow::mnuFullscreen_Click()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    const std::optional<Picture> picture = PictureFile::load(SharedState::previewFilePath);
    QWidget *fullScreen = nullptr;
    if (picture) {
        clipboard->setImage(picture->image);
        fullScreen = Forms::form(QStringLiteral("FullScreenView"));
    }
    if (!fullScreen) {
        MsgBox::show(
            QStringLiteral(" This version does not support viewing of a large picture. Please check for "
                           "latest version."),
            MsgBox::OkOnly, Settings::ApplicationTitle, this);
        return;
    }
    // A window that is shown becomes the active one, so its keys (Esc) reach it at once.
    fullScreen->show();
    fullScreen->raise();
    fullScreen->activateWindow();
}

int MainWindow::chosenTag() const
{
    for (size_t i = 0; i < RadioButton.size(); ++i)
        if (RadioButton[i]->isChecked()) return SharedState::SelectorTags[i];
    return 0;
}

// A file that cannot be loaded leaves the text box as it was; otherwise it shows the tag, or nothing.
void MainWindow::readTagIntoText1(const QString &path)
{
    const int tag = chosenTag();
    const ImageFile::TagRead read = ImageFile::readXpTag(path, tag);
    if (read.status == ImageFile::TagStatus::NotLoaded) return;
    Text1->setText(QString());
    if (read.status != ImageFile::TagStatus::Present) return;
    Text1->setText(read.text);
    if (tag == ImageFile::XPComment) SharedState::tagCommentText = read.text;
}

void MainWindow::ShowSelectedTag()
{
    readTagIntoText1(SharedState::tagFilePath);
}

void MainWindow::ShowPreviewTag()
{
    if (Picture1->picture()) readTagIntoText1(SharedState::previewFilePath);
}

void MainWindow::ReadSavedTagText()
{
    const ImageFile::TagRead read = ImageFile::readXpTag(SharedState::tagFilePath, chosenTag());
    if (read.status == ImageFile::TagStatus::Present) SharedState::savedTagText = read.text;
}

void MainWindow::SaveSelectedTag()
{
    const int tag = chosenTag();
    if (tag != 0) ImageFile::writeXpTag(SharedState::tagFilePath, tag, Text1->text());
}

void MainWindow::mnuImport_Click()
{
    CommonDialog1.cancelError = true;
    CommonDialog1.dialogTitle = QStringLiteral("Import Comments from JPEG file");
    CommonDialog1.initDir.clear();
    CommonDialog1.filter = JpegDialogFilter;
    if (!CommonDialog1.showOpen(this) || CommonDialog1.fileName.isEmpty()) return;
    readTagIntoText1(CommonDialog1.fileName);
}
