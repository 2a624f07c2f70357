// DateTimeDialog: the topmost "Date & Time" window that inserts a formatted date or time into the tag text
// box.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class StyledButton;

class DateTimeDialog : public QWidget
{
    Q_OBJECT
public:
    // The texts show `now` (the current moment unless a test pins one) in the user's locale, fixed for the
    // life of the window; the chosen one goes into `target`.
    explicit DateTimeDialog(QPlainTextEdit *target, const QDateTime &now = QDateTime::currentDateTime(),
                            QWidget *parent = nullptr);

private:
    void insertChosenText();

    QPointer<QPlainTextEdit> m_target;
    QLabel *m_formatsLabel = nullptr;
    QListWidget *m_formatList = nullptr;
    StyledButton *m_okButton = nullptr;
    StyledButton *m_cancelButton = nullptr;
};
