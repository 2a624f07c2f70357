// MainWindow: what the Clear window empties here, and the no-file state it leaves behind.
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// Gives the Clear window its callbacks in this order: empty the tag text, empty the file list,
// count the entries, drop to the no-file state, set the count label's text and forget the current
// file.
ClearDialog::Actions MainWindow::clearActions()
{
    return {
        [this] { m_tagText->setText(QString()); },
        [this] { clearFileList(); },
        [this] { return m_fileList->count(); },
        [this] {
            // The shared size is reset because addFiles hands it to detailsRow for the next file
            // read.
            m_shared->setPictureSize(QSize(0, 0));
            m_widthBox->clear();
            m_heightBox->clear();
            setEditingControlsEnabled(false);
            m_previewBox->setPicture(std::nullopt);
        },
        [this](const QString &text) { m_fileCountLabel->setText(text); },
        [this] { m_shared->setCurrentFilePath(QString()); },
    };
}
