// SettingsWindow: the settings window: start folder and include-subfolders option. Loaded hidden at start,
// where the main window reads its option.
#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class SchemeButton;
class StyledButton;

class SettingsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget *parent = nullptr);

    // "Include subfolders": the main window sets it at start and reads it for the start folder.
    QCheckBox *includeSubfoldersBox() const { return m_includeSubfoldersBox; }

private:
    void restoreSettings();
    void browseForStartupFolder();
    void storeStartupFolder();

    QGroupBox *m_startupFolderFrame = nullptr;
    QLineEdit *m_startupFolderBox = nullptr;
    StyledButton *m_browseButton = nullptr;
    QCheckBox *m_includeSubfoldersBox = nullptr;
    SchemeButton *m_okButton = nullptr;
    SchemeButton *m_cancelButton = nullptr;
};
