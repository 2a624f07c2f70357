// DateTimeDialog: lists the date and time texts once, at opening, and inserts the chosen one at the caret.
#include "main/datetimedialog.h"

#include "main/datetimeformats.h"
#include "main/dialogcontrols.h"
#include "platform/msgbox.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace DialogControls;

DateTimeDialog::DateTimeDialog(QPlainTextEdit *target, const QDateTime &now, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_target(target)
{
    setWindowTitle(QStringLiteral("Date & Time"));
    TwipsGeometry::setFixedSize(this, 5700, 3600);

    formatsLabel = placed(new QLabel(QStringLiteral("Available Date and Time Formats :"), this),
                          QStringLiteral("formatsLabel"), 120, 120, 4020, 255);
    formatList = placed(new QListWidget(this), QStringLiteral("formatList"), 120, 420, 4020, 3015);
    formatsLabel->setBuddy(formatList);
    formatList->setAccessibleName(QStringLiteral("Available Date and Time Formats"));
    formatList->addItems(DateTimeFormats::texts(now));
    // Every format shows without scrolling: where the font's rows are taller than the design's, the list
    // and the window grow by what the rows need.
    const int rowsHeight = formatList->sizeHintForRow(0) * formatList->count() + 2 * formatList->frameWidth();
    if (const int extra = rowsHeight - formatList->height(); extra > 0) {
        formatList->resize(formatList->width(), rowsHeight);
        setFixedHeight(height() + extra);
    }

    okButton = addButton(this, QStringLiteral("okButton"), QStringLiteral("OK"), 4320, 420, 1215, 375);
    cancelButton =
        addButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 4320, 900, 1215, 375);

    connect(okButton, &StyledButton::Click, this, &DateTimeDialog::insertChosenText);
    connect(formatList, &QListWidget::itemDoubleClicked, this, &DateTimeDialog::insertChosenText);
    connect(cancelButton, &StyledButton::Click, this, &QWidget::close);
}

void DateTimeDialog::insertChosenText()
{
    const QList<QListWidgetItem *> chosen = formatList->selectedItems();
    const QString text = chosen.isEmpty() ? QString() : chosen.front()->text();
    if (text.isEmpty()) {
        hide();
        MsgBox::show(QStringLiteral("Please select a Date or Time format."), MsgBox::Information,
                     QStringLiteral("Glossmark"));
        show();
        return;
    }
    if (m_target) {
        QTextCursor cursor = m_target->textCursor();
        cursor.insertText(text);
        m_target->setTextCursor(cursor);
    }
    close();
}
