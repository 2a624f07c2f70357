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

    QGroupBox *GroupBox1 = nullptr; // "Startup folder"
    QLineEdit *FlatEdit1 = nullptr;
    StyledButton *StyledButton1 = nullptr; // "Browse"
    QCheckBox *CheckBox1 = nullptr;        // "Include subfolders"
    SchemeButton *SchemeButton1 = nullptr; // "OK"
    SchemeButton *SchemeButton2 = nullptr; // "Cancel"

    void CheckBox1_Click();
    void StyledButton1_Click();
    void SchemeButton1_Click();
    void SchemeButton2_Click();

private:
    void Form_Load();
};
