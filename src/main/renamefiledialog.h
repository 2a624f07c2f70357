// RenameFileDialog: the "Rename File" window, in which the user edits the current file's name without its
// extension.
#pragma once

#include "main/sharedstate.h"

#include <QPointer>
#include <QWidget>

class FileListHost;
class QLabel;
class QLineEdit;
class StyledButton;

class RenameFileDialog : public QWidget
{
    Q_OBJECT
public:
    // Renames the shared currentFilePath as it stands now; the new path replaces the old one in the host's
    // file list.
    RenameFileDialog(FileListHost &host, std::shared_ptr<SharedState> shared, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showCurrentFile();
    QString newFileName() const;
    void updateNewPath();
    static void selectAllText(QLineEdit *box);
    // Whether Windows would take the file name (the name typed and its extension) in a folder, and it leaves
    // the file visible here.
    static bool isValidName(const QString &fileName);
    void save();
    void replaceInFileList();

    QString m_folderPath; // with its trailing "/"
    QString m_extension;  // without the dot
    QString m_newPath;

    QLabel *m_pathLabel = nullptr; // "File Path:"
    QLineEdit *m_pathBox = nullptr;
    QLabel *m_nameLabel = nullptr; // "File Name:"
    QLineEdit *m_nameBox = nullptr;
    StyledButton *m_saveButton = nullptr;
    StyledButton *m_cancelButton = nullptr;

    FileListHost *m_host;
    std::shared_ptr<SharedState> m_shared;
    QPointer<QWidget> m_hostWindow; // the host is gone with it
};
