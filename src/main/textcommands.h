// TextCommands: the Edit menu's commands on the tag text box, the case changes, Font and Save As.
#pragma once

#include <QString>

class CommonDialog;
class QPlainTextEdit;
class QWidget;

namespace TextCommands {

// Puts the selected text on the clipboard as its text, keeping the other formats the clipboard holds (a
// picture stays), then removes the selection.
void cut(QPlainTextEdit *box);
// Makes the selected text the clipboard's only content; an empty selection leaves empty text.
void copy(QPlainTextEdit *box);
// Replaces the selection with the clipboard's text (nothing when it holds none) and focuses the box.
void paste(QPlainTextEdit *box);
// Selects the whole text and focuses the box.
void selectAll(QPlainTextEdit *box);
// Replace the selection with the same text in upper or lower case; an empty selection changes nothing.
void upperCase(QPlainTextEdit *box);
void lowerCase(QPlainTextEdit *box);

// Case mapping one UTF-16 unit at a time, so the length never changes (the whole-string mapping would
// turn "ß" into "SS").
QString toUpperPerUnit(QString text);
QString toLowerPerUnit(QString text);

// The selection with the box's line breaks as CR LF.
QString selectedText(const QPlainTextEdit *box);

// The font dialog on the shared dialog; on OK the box takes its font, effects and colour. False on Cancel.
bool chooseFont(CommonDialog &dialog, QPlainTextEdit *box, QWidget *parent = nullptr);

// Save As: the chosen name with its last extension, or none, replaced by ".txt" in the chosen folder.
QString textFilePath(const QString &chosenName);
// Asks for a text file on the shared dialog and writes text followed by CR LF into it, in UTF-8, replacing an
// older file of the name. False when cancelled or the file could not be written.
bool saveTextAs(CommonDialog &dialog, const QString &text, QWidget *parent = nullptr);

} // namespace TextCommands
