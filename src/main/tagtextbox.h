// TagTextBox: the tag text box. Its text uses Windows line breaks (CR LF), as the tags store them.
#pragma once

#include <QPlainTextEdit>

class TagTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TagTextBox(QWidget *parent = nullptr);

    // While the box shows what was last set, exactly that text, whatever its line breaks (so an unedited
    // tag compares equal to the file's); otherwise every line break reads as CR LF.
    QString text() const;
    void setText(const QString &text);

    // The edit control's one-step undo: takes back the last edit, and a second undo takes back the undo.
    void undoLastEdit();

protected:
    // The box's own menu offers the same one-step Undo, and no Redo beside it.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString textAsSet_;
    bool lastEditUndone_ = false;
    bool undoing_ = false;
};
