// TagTextBox: CR LF outside, Qt's paragraphs inside.
#include "main/tagtextbox.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextDocument>

namespace {

// Every kind of line break as the box shows it.
QString shownForm(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar lineBreak :
         {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        text.replace(lineBreak, QLatin1Char('\n'));
    return text;
}

} // namespace

TagTextBox::TagTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!undoing_) lastEditUndone_ = false;
    });
}

QString TagTextBox::text() const
{
    // The raw text keeps what toPlainText() would change (no-break spaces); both of Qt's separators are
    // line breaks to the user.
    QString shown = shownForm(document()->toRawText());
    if (shown == shownForm(textAsSet_)) return textAsSet_;
    return shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void TagTextBox::setText(const QString &text)
{
    textAsSet_ = text;
    setPlainText(shownForm(text));
}

void TagTextBox::undoLastEdit()
{
    const bool redoing = lastEditUndone_ && document()->isRedoAvailable();
    undoing_ = true;
    if (redoing)
        redo();
    else
        undo();
    undoing_ = false;
    lastEditUndone_ = !redoing;
}

void TagTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-redo")) {
            menu->removeAction(action);
        } else if (action->objectName() == QLatin1String("edit-undo")) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            action->setEnabled(document()->isUndoAvailable() ||
                               (lastEditUndone_ && document()->isRedoAvailable()));
            connect(action, &QAction::triggered, this, &TagTextBox::undoLastEdit);
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}
