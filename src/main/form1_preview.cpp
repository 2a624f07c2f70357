// Form1: selecting an entry, the preview with its picture stepping and full-screen view, and the tag text.
#include "main/form1.h"
#include "main/modpublic.h"
#include "main/module3.h"
#include "main/picturebox.h"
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

void Form1::loadIntoImage1(const QString &path)
{
    int width = -1, height = -1;
    Image1 = Module3::LoadPictureGdiPlus(path, width, height, White, false);
}

void Form1::fitImage1IntoPreview()
{
    // Every fit is made from Image1 at its own size, scaled to the preview's current size, with
    // white as the fill colour.
    Picture1->setPicture(
        Module3::ResizePictureGdiPlus(Image1, Picture1->width(), Picture1->height(), White, true));
}

void Form1::showPictureSize()
{
    txtWidth->setText(QString::number(modPublic::PictureWidth));
    txtHeight->setText(QString::number(modPublic::PictureHeight));
}

void Form1::List1_Click()
{
    // The preview is blanked first, so an empty selection leaves it blank.
    Picture1->setPicture(std::nullopt);
    const QString path = selectedPath();
    if (path.isEmpty()) return;
    loadIntoImage1(path);
    showPictureSize();
    cbQuick->setEnabled(true);
    mnuFullscreen->setEnabled(true);
    // All three paths point at the chosen file. Stepping later changes only PreviewFilePath and
    // PreviewIndex, so tag reads and writes stay on the selected entry.
    modPublic::PreviewFilePath = modPublic::TagFilePath = modPublic::CurrentFilePath = path;
    fitImage1IntoPreview();
    modPublic::PreviewIndex = ListIndex();
    ShowSelectedTag();
}

void Form1::stepPreview(int index)
{
    modPublic::PreviewIndex = index;
    const QListWidgetItem *item = List1->item(index);
    // An index outside the list has no item, which gives an empty path.
    const QString path = item ? item->text() : QString();
    loadIntoImage1(path);
    modPublic::PreviewFilePath = path;
}

// "Previous picture" moves to the following entry, the first after the last; it leaves the size boxes.
void Form1::SchemeButton1_Click()
{
    modPublic::PreviewFilePath.clear();
    Picture1->setPicture(std::nullopt);
    const int n = List1->count();
    // With 5 entries, index 4 wraps to 0 and index 2 steps to 3.
    stepPreview(modPublic::PreviewIndex == n - 1 ? 0 : modPublic::PreviewIndex + 1);
    fitImage1IntoPreview();
    // The preview is blanked again when no list entry is selected, even if the step loaded a
    // picture.
    if (selectedPath().isEmpty()) Picture1->setPicture(std::nullopt);
}

// "Next picture" moves to the preceding entry, the last before the first, and shows its size.
void Form1::SchemeButton2_Click()
{
    modPublic::PreviewFilePath.clear();
    Picture1->setPicture(std::nullopt);
    const int n = List1->count();
    // With 5 entries, index 0 wraps to 4 and index 3 steps to 2. With an empty list, index 0
    // becomes -1, which has no item.
    const int index = modPublic::PreviewIndex != 0 ? modPublic::PreviewIndex - 1 : n - 1;
    stepPreview(index);
    showPictureSize();
    fitImage1IntoPreview();
    if (selectedPath().isEmpty()) Picture1->setPicture(std::nullopt);
}

void Form1::mnuFullscreen_Click()
{
    QClipboard *clipboard = QApplication::clipboard();
    // The clipboard is cleared first, so it holds no stale picture when the file will not load.
    clipboard->clear();
    const std::optional<Picture> picture = PictureFile::load(modPublic::PreviewFilePath);
    QWidget *fullScreen = nullptr;
    if (picture) {
        clipboard->setImage(picture->image);
        fullScreen = Forms::form(QStringLiteral("FullScreen"));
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

int Form1::chosenTag() const
{
    // The first checked button of the five maps through SelectorTags. With none checked the result
    // is 0, which SaveSelectedTag treats as nothing to write.
    for (size_t i = 0; i < RadioButton.size(); ++i)
        if (RadioButton[i]->isChecked()) return modPublic::SelectorTags[i];
    return 0;
}

// A file that cannot be loaded leaves the text box as it was; otherwise it shows the tag, or nothing.
void Form1::readTagIntoText1(const QString &path)
{
    const int tag = chosenTag();
    const ImageFile::TagRead read = ImageFile::readXpTag(path, tag);
    // Any status other than NotLoaded clears the box. Only Present puts text back in.
    if (read.status == ImageFile::TagStatus::NotLoaded) return;
    Text1->setText(QString());
    if (read.status != ImageFile::TagStatus::Present) return;
    Text1->setText(read.text);
    // TagCommentText is kept only for the comment tag.
    if (tag == ImageFile::XPComment) modPublic::TagCommentText = read.text;
}

void Form1::ShowSelectedTag()
{
    readTagIntoText1(modPublic::TagFilePath);
}

void Form1::ShowPreviewTag()
{
    // A tag is read only while the preview shows a picture.
    if (Picture1->picture()) readTagIntoText1(modPublic::PreviewFilePath);
}

void Form1::ReadSavedTagText()
{
    const ImageFile::TagRead read = ImageFile::readXpTag(modPublic::TagFilePath, chosenTag());
    // SavedTagText keeps its previous value unless the tag is present.
    if (read.status == ImageFile::TagStatus::Present) modPublic::SavedTagText = read.text;
}

void Form1::SaveSelectedTag()
{
    const int tag = chosenTag();
    if (tag != 0) ImageFile::writeXpTag(modPublic::TagFilePath, tag, Text1->text());
}

void Form1::mnuImport_Click()
{
    CommonDialog1.cancelError = true;
    CommonDialog1.dialogTitle = QStringLiteral("Import Comments from JPEG file");
    CommonDialog1.initDir.clear();
    CommonDialog1.filter = JpegDialogFilter;
    // A cancelled dialog or an empty file name does nothing. An imported tag only fills Text1 and
    // is not written to any file.
    if (!CommonDialog1.showOpen(this) || CommonDialog1.fileName.isEmpty()) return;
    readTagIntoText1(CommonDialog1.fileName);
}
