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

    void StyledButton1_Click();
    void ClearFileList();

private:
    Actions m_actions;
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    StyledButton *StyledButton1 = nullptr;
    StyledButton *StyledButton2 = nullptr;
};
