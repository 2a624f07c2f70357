// Form1: what the Clear window empties here, and the no-file state it leaves behind.
#include "main/form1.h"
#include "main/modpublic.h"
#include "main/picturebox.h"
#include "main/tagtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

Form11::MainWindow Form1::clearCallbacks()
{
    // These are Form11's callbacks: empty Text1, empty the list, count its entries, and enter the
    // no-file state. The no-file state zeroes the picture size, empties the size boxes, disables
    // editing and blanks the preview. The last two set the total text and forget the current file
    // path.
    return {
        [this] { Text1->setText(QString()); },
        [this] { ClearFileList(); },
        [this] { return List1->count(); },
        [this] {
            modPublic::PictureWidth = modPublic::PictureHeight = 0;
            txtWidth->clear();
            txtHeight->clear();
            setEditingControlsEnabled(false);
            Picture1->setPicture(std::nullopt);
        },
        [this](const QString &text) { Label4->setText(text); },
        [] { modPublic::CurrentFilePath.clear(); },
    };
}
