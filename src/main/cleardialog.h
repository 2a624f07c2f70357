// ClearDialog: the "Clear" window that empties the tag text box, the file list, or both.
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QGroupBox;
class StyledButton;

class ClearDialog : public QWidget
{
    Q_OBJECT
public:
    // What clearing does to the main window, which owns the text box, the list and the details view.
    struct Actions
    {
        std::function<void()> clearTagText;
        // Removes the details rows, last to first, then every entry of the file list.
        std::function<void()> removeAllFiles;
        std::function<int()> fileCount;
        // Picture size 0, size boxes empty, editing controls disabled, preview empty.
        std::function<void()> enterNoFileState;
        std::function<void(const QString &)> setTotalFilesText;
        std::function<void()> clearCurrentFilePath;
    };

    explicit ClearDialog(Actions actions, QWidget *parent = nullptr);

private:
    void clear();
    void clearFileList();

    Actions m_actions;
    QGroupBox *m_optionsFrame = nullptr;
    QCheckBox *m_tagTextBox = nullptr;
    QCheckBox *m_fileListBox = nullptr;
    StyledButton *m_okButton = nullptr;
    StyledButton *m_cancelButton = nullptr;
};
