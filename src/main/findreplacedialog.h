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

    QLabel *m_findWhatLabel = nullptr;
    QLineEdit *m_findWhatBox = nullptr;
    QLabel *m_replaceWithLabel = nullptr;
    QLineEdit *m_replaceWithBox = nullptr;
    QLabel *m_directionLabel = nullptr;
    QComboBox *m_directionBox = nullptr;
    QCheckBox *m_matchCaseBox = nullptr;
    QCheckBox *m_wholeWordBox = nullptr;
    QGroupBox *m_searchFrame = nullptr;
    QRadioButton *m_allTextOption = nullptr;
    QRadioButton *m_selectedTextOption = nullptr;
    StyledButton *m_findNextButton = nullptr;
    StyledButton *m_cancelButton = nullptr;
    StyledButton *m_replaceButton = nullptr;
    StyledButton *m_replaceAllButton = nullptr;
};
