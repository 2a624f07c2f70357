// TagTextBox: the file's line breaks outside, Qt's paragraphs inside; Tab moves the focus.
#include "main/tagtextbox.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextDocument>

#include <cmath>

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

// The line break an edit of the text is written with: LF where every break of the text is an LF alone (as
// other programs write them), CR LF otherwise.
QString lineBreakOf(const QString &text)
{
    const bool lfAlone = text.contains(u'\n') && shownForm(text) == text;
    return lfAlone ? QStringLiteral("\n") : QStringLiteral("\r\n");
}

} // namespace

TagTextBox::TagTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // A tab character would go into the tag unseen: Tab goes on to the next control, Shift+Tab back.
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_undoing) m_lastEditUndone = false;
    });
}

void TagTextBox::showEvent(QShowEvent *event)
{
    const qreal scale = devicePixelRatioF();
    const int margin = scale == std::floor(scale) ? 0 : 1;
    setViewportMargins(0, 0, margin, margin);
    QPlainTextEdit::showEvent(event);
}

QString TagTextBox::text() const
{
    // The raw text keeps what toPlainText() would change (no-break spaces); both of Qt's separators are
    // line breaks to the user.
    QString shown = shownForm(document()->toRawText());
    if (shown == shownForm(m_textAsSet)) return m_textAsSet;
    return shown.replace(QLatin1Char('\n'), m_lineBreak);
}

void TagTextBox::setText(const QString &text)
{
    m_textAsSet = text;
    m_lineBreak = lineBreakOf(text);
    setPlainText(shownForm(text));
}

void TagTextBox::undoLastEdit()
{
    const bool redoing = m_lastEditUndone && document()->isRedoAvailable();
    m_undoing = true;
    if (redoing)
        redo();
    else
        undo();
    m_undoing = false;
    m_lastEditUndone = !redoing;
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
                               (m_lastEditUndone && document()->isRedoAvailable()));
            connect(action, &QAction::triggered, this, &TagTextBox::undoLastEdit);
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}
