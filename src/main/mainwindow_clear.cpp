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
        [this] { Text1->setText(QString()); },
        [this] { ClearFileList(); },
        [this] { return List1->count(); },
        [this] {
            SharedState::pictureSize = QSize(0, 0);
            txtWidth->clear();
            txtHeight->clear();
            setEditingControlsEnabled(false);
            Picture1->setPicture(std::nullopt);
        },
        [this](const QString &text) { Label4->setText(text); },
        [] { SharedState::currentFilePath.clear(); },
    };
}
