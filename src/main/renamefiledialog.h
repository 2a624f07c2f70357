// RenameFileDialog: the "Rename File" window, in which the user edits the current file's name without its
// extension.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class FileListHost;
class QFrame;
class QLabel;
class QLineEdit;
class StyledButton;

class RenameFileDialog : public QWidget
{
    Q_OBJECT
public:
    // Renames currentFilePath as it stands now; the new path replaces the old one in the host's file list.
    explicit RenameFileDialog(FileListHost &host, QWidget *parent = nullptr);

    void Text1_Change();
    void SelectAllText(QLineEdit *box);
    void StyledButton2_Click();
    void StyledButton1_Click();
    void ReplaceInMainList();

    QString RenameFolderPath; // with its trailing "/"
    QString RenameExtension;  // without the dot
    QString RenameNewPath;

    QLabel *Label2 = nullptr; // "File Path:"
    QLineEdit *Text2 = nullptr;
    QLabel *Label1 = nullptr; // "File Name:"
    QLineEdit *Text1 = nullptr;
    StyledButton *StyledButton2 = nullptr; // "Save"
    StyledButton *StyledButton1 = nullptr; // "Cancel"
    std::array<QFrame *, 6> Line{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();

    FileListHost *m_host;
    QPointer<QWidget> m_hostWindow; // the host is gone with it
};
