// FindReplaceDialog: the modeless, topmost find-and-replace dialog over the main window's tag text box.
#pragma once

#include "main/findreplace.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class StyledButton;

class FindReplaceDialog : public QWidget
{
    Q_OBJECT
public:
    // The dialog searches and edits `target`, which it does not own.
    explicit FindReplaceDialog(QPlainTextEdit *target, QWidget *parent = nullptr);

    void ShowReplaceControls(bool expand);
    void UpdateButtons();
    // The four buttons: 0 Find Next, 1 Cancel, 2 Replace, 3 Replace All.
    void StyledButton1_Click(int index);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    FindReplace::Selection mainSelection() const;
    FindReplace::Options options() const;
    FindReplace::Direction direction() const;
    // Makes the change in the text box as one undo step, and moves the focus there after a hit.
    void apply(const FindReplace::Change &change);

    QPointer<QPlainTextEdit> m_target;
    FindReplace::State m_state;
    bool m_loaded = false;

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Combo1 = nullptr;
    std::array<QCheckBox *, 2> Check1{};
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1_0 = nullptr;
    QRadioButton *Option1_2 = nullptr;
    std::array<StyledButton *, 4> StyledButton1{};
};
