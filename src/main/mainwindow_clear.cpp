// MainWindow: what the Clear window empties here, and the no-file state it leaves behind.
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

ClearDialog::Actions MainWindow::clearActions()
{
    return {
        [this] { tagText_->setText(QString()); },
        [this] { clearFileList(); },
        [this] { return fileList_->count(); },
        [this] {
            shared_->setPictureSize(QSize(0, 0));
            widthBox->clear();
            heightBox->clear();
            setEditingControlsEnabled(false);
            previewBox_->setPicture(std::nullopt);
        },
        [this](const QString &text) { fileCountLabel_->setText(text); },
        [this] { shared_->setCurrentFilePath(QString()); },
    };
}
