// TextCommands: the text box commands on QPlainTextEdit, the clipboard and the shared common dialog.
#include "main/textcommands.h"

#include "core/writefile.h"
#include "main/pathparts.h"
#include "platform/bgr.h"
#include "platform/commondialog.h"
#include "platform/msgbox.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace TextCommands {
namespace {

// Screen and printer fonts with the effects section (underline, strikeout, colour).
constexpr int FontDialogFlags = 259;

void replaceSelection(QPlainTextEdit *box, const QString &text)
{
    QTextCursor cursor = box->textCursor();
    cursor.insertText(text);
    box->setTextCursor(cursor);
}

template <typename Map> void mapSelection(QPlainTextEdit *box, Map map)
{
    const QTextCursor cursor = box->textCursor();
    if (!cursor.hasSelection()) return;
    // The selection's own paragraph separators go back in as they came, so the lines stay as they were.
    replaceSelection(box, map(cursor.selectedText()));
}

} // namespace

QString toUpperPerUnit(QString text)
{
    for (QChar &unit : text)
        unit = unit.toUpper();
    return text;
}

QString toLowerPerUnit(QString text)
{
    for (QChar &unit : text)
        unit = unit.toLower();
    return text;
}

QString selectedText(const QPlainTextEdit *box)
{
    QString text = box->textCursor().selectedText();
    text.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    text.replace(QChar(QChar::LineSeparator), QStringLiteral("\r\n"));
    return text;
}

void cut(QPlainTextEdit *box)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    auto *data = new QMimeData;
    if (const QMimeData *held = clipboard->mimeData()) {
        for (const QString &format : held->formats()) {
            if (format.startsWith(QLatin1String("text/plain")) ||
                format == QLatin1String("application/x-qt-image"))
                continue;
            data->setData(format, held->data(format));
        }
        if (held->hasImage()) data->setImageData(held->imageData());
    }
    data->setText(selectedText(box));
    clipboard->setMimeData(data);
    replaceSelection(box, QString());
}

void copy(QPlainTextEdit *box)
{
    QGuiApplication::clipboard()->setText(selectedText(box));
}

void paste(QPlainTextEdit *box)
{
    replaceSelection(box, QGuiApplication::clipboard()->text());
    box->setFocus();
}

void selectAll(QPlainTextEdit *box)
{
    box->selectAll();
    box->setFocus();
}

void upperCase(QPlainTextEdit *box)
{
    mapSelection(box, toUpperPerUnit);
}

void lowerCase(QPlainTextEdit *box)
{
    mapSelection(box, toLowerPerUnit);
}

bool chooseFont(CommonDialog &dialog, QPlainTextEdit *box, QWidget *parent)
{
    dialog.cancelError = true;
    dialog.flags = FontDialogFlags;
    if (!dialog.showFont(parent)) return false;
    QFont font = box->font();
    font.setFamily(dialog.fontName);
    if (dialog.fontSize > 0) font.setPointSizeF(dialog.fontSize);
    font.setBold(dialog.fontBold);
    font.setItalic(dialog.fontItalic);
    font.setUnderline(dialog.fontUnderline);
    font.setStrikeOut(dialog.fontStrikethru);
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Bgr::toQColor(dialog.color));
    box->setPalette(palette);
    return true;
}

QString textFilePath(const QString &chosenName)
{
    const PathParts parts = PathParts::of(chosenName);
    return parts.folder + parts.baseName + QStringLiteral(".txt");
}

// The file written is the chosen name with ".txt", so the dialog's own question, about the name chosen,
// would ask about another file: the question here names the one that is replaced. The dialog's flags stay
// as the last dialog left them. A write that failed says so.
bool saveTextAs(CommonDialog &dialog, const QString &text, QWidget *parent)
{
    dialog.filter = QStringLiteral("Text Files|*.txt");
    const int flags = dialog.flags;
    dialog.flags &= ~CommonDialog::OverwritePrompt;
    const bool chosen = dialog.showSave(parent);
    dialog.flags = flags;
    if (!chosen) return false;
    const QString target = textFilePath(dialog.fileName);
    if (QFileInfo(target).isDir()) {
        // No file can replace a folder: the question would offer what cannot be done.
        MsgBox::show(QStringLiteral("%1 is a folder.\nThe text was not saved.").arg(target),
                     MsgBox::OkOnly | MsgBox::Exclamation, QStringLiteral("Save As"), parent);
        return false;
    }
    if (QFileInfo::exists(target) &&
        MsgBox::show(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(target),
                     MsgBox::YesNo | MsgBox::Exclamation, QStringLiteral("Save As"), parent) != MsgBox::Yes)
        return false;
    if (writeFileAtomically(target, text.toUtf8() + "\r\n")) return true;
    // The user would take the text for kept in the file.
    MsgBox::show(QStringLiteral(" The text could not be saved to \"%1\".").arg(target),
                 MsgBox::OkOnly | MsgBox::Information, QString(), parent);
    return false;
}

} // namespace TextCommands
