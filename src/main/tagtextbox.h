// TagTextBox: every multi-line text box of the program. Its text keeps the line breaks it was set with: LF
// where the set text broke its lines with LF alone, otherwise CR LF, as Windows writes them.
#pragma once

#include <QPlainTextEdit>

class TagTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TagTextBox(QWidget *parent = nullptr);

    // While the box shows what was last set, exactly that text, whatever its line breaks (so an unedited
    // tag compares equal to the file's); otherwise every line break reads as LF where the set text used LF
    // alone, and as CR LF where it used CR LF, a mixture or no break at all.
    QString text() const;
    void setText(const QString &text);

    // The edit control's one-step undo: takes back the last edit, and a second undo takes back the undo.
    void undoLastEdit();

protected:
    // The box's own menu offers the same one-step Undo, and no Redo beside it.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // At a fractional scale of the screen (1.5x) the text area, rounded to whole pixels, would cover the
    // frame's right and bottom lines where the box ends on a whole pixel: it ends one pixel short there.
    void showEvent(QShowEvent *event) override;

private:
    QString m_textAsSet;
    QString m_lineBreak = QStringLiteral("\r\n");
    bool m_lastEditUndone = false;
    bool m_undoing = false;
};
