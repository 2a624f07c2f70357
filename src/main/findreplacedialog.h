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

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showReplaceControls(bool expand);
    void updateButtons();
    // The buttons' commands; the first Replace only shows the replace row.
    void findNext();
    void replace();
    void replaceAll();
    void takeSelectionOnFirstShow();
    void takeSelection();
    FindReplace::Selection mainSelection() const;
    FindReplace::Options options() const;
    FindReplace::Direction direction() const;
    // Makes the change in the text box as one undo step, and moves the focus there after a hit.
    void apply(const FindReplace::Change &change);

    QPointer<QPlainTextEdit> m_target;
    FindReplace::State m_state;
    bool m_loaded = false;

    QLabel *findWhatLabel = nullptr;
    QLineEdit *findWhatBox = nullptr;
    QLabel *replaceWithLabel = nullptr;
    QLineEdit *replaceWithBox = nullptr;
    QLabel *directionLabel = nullptr;
    QComboBox *directionBox = nullptr;
    QCheckBox *matchCaseBox = nullptr;
    QCheckBox *wholeWordBox = nullptr;
    QGroupBox *searchFrame = nullptr;
    QRadioButton *allTextOption = nullptr;
    QRadioButton *selectedTextOption = nullptr;
    StyledButton *findNextButton = nullptr;
    StyledButton *cancelButton = nullptr;
    StyledButton *replaceButton = nullptr;
    StyledButton *replaceAllButton = nullptr;
};
