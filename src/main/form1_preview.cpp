// Form1: selecting an entry, the preview, and the tag text.
#include "main/form1.h"
#include "main/modpublic.h"
#include "main/module3.h"
#include "main/picturebox.h"
#include "main/tagtextbox.h"
#include "platform/imagefile.h"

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
    Picture1->setPicture(std::nullopt);
    const QString path = selectedPath();
    if (path.isEmpty()) return;
    loadIntoImage1(path);
    showPictureSize();
    cbQuick->setEnabled(true);
    mnuFullscreen->setEnabled(true);
    modPublic::PreviewFilePath = modPublic::TagFilePath = modPublic::CurrentFilePath = path;
    fitImage1IntoPreview();
    modPublic::PreviewIndex = ListIndex();
    ShowSelectedTag();
}

int Form1::chosenTag() const
{
    for (size_t i = 0; i < RadioButton.size(); ++i)
        if (RadioButton[i]->isChecked()) return modPublic::SelectorTags[i];
    return 0;
}

// A file that cannot be loaded leaves the text box as it was; otherwise it shows the tag, or nothing.
void Form1::readTagIntoText1(const QString &path)
{
    const int tag = chosenTag();
    const ImageFile::TagRead read = ImageFile::readXpTag(path, tag);
    if (read.status == ImageFile::TagStatus::NotLoaded) return;
    Text1->setText(QString());
    if (read.status != ImageFile::TagStatus::Present) return;
    Text1->setText(read.text);
    if (tag == ImageFile::XPComment) modPublic::TagCommentText = read.text;
}

void Form1::ShowSelectedTag()
{
    readTagIntoText1(modPublic::TagFilePath);
}

void Form1::ReadSavedTagText()
{
    const ImageFile::TagRead read = ImageFile::readXpTag(modPublic::TagFilePath, chosenTag());
    if (read.status == ImageFile::TagStatus::Present) modPublic::SavedTagText = read.text;
}

void Form1::SaveSelectedTag()
{
    const int tag = chosenTag();
    if (tag != 0) ImageFile::writeXpTag(modPublic::TagFilePath, tag, Text1->text());
}

