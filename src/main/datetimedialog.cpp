// DateTimeDialog: lists the date and time texts once, at opening, and inserts the chosen one at the caret.
#include "main/datetimedialog.h"

#include "main/datetimeformats.h"
#include "main/dialogcontrols.h"
#include "platform/msgbox.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace DialogControls;

// The target is held through a QPointer, so a text box destroyed while this window is open becomes
// null and a later choice writes into nothing.
DateTimeDialog::DateTimeDialog(QPlainTextEdit *target, const QDateTime &now, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_target(target)
{
    setWindowTitle(QStringLiteral("Date & Time"));
    TwipsGeometry::setFixedSize(this, 5700, 3600);

    m_formatsLabel = placed(new QLabel(QStringLiteral("Available Date and Time Formats :"), this),
                            QStringLiteral("formatsLabel"), 120, 120, 4020, 255);
    m_formatList = placed(new QListWidget(this), QStringLiteral("formatList"), 120, 420, 4020, 3015);
    m_formatsLabel->setBuddy(m_formatList);
    m_formatList->setAccessibleName(QStringLiteral("Available Date and Time Formats"));
    // The texts are written once from now and the list is never refreshed, so they keep the moment
    // the window opened.
    m_formatList->addItems(DateTimeFormats::texts(now));
    // Every format shows without scrolling: where the font's rows are taller than the design's, the list
    // and the window grow by what the rows need.
    const int rowsHeight =
        m_formatList->sizeHintForRow(0) * m_formatList->count() + 2 * m_formatList->frameWidth();
    // Growth only: with 15 rows of 18 pixels and a 1-pixel frame, rowsHeight is 272, so a
    // 220-pixel list grows by 52 and the window by the same 52, which keeps the space below the
    // list.
    if (const int extra = rowsHeight - m_formatList->height(); extra > 0) {
        m_formatList->resize(m_formatList->width(), rowsHeight);
        setFixedHeight(height() + extra);
    }

    m_okButton = addButton(this, QStringLiteral("okButton"), QStringLiteral("OK"), 4320, 420, 1215, 375);
    m_cancelButton =
        addButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 4320, 900, 1215, 375);

    connect(m_okButton, &StyledButton::Click, this, &DateTimeDialog::insertChosenText);
    // OK and a double-click share one handler; Cancel closes without inserting.
    connect(m_formatList, &QListWidget::itemDoubleClicked, this, &DateTimeDialog::insertChosenText);
    connect(m_cancelButton, &StyledButton::Click, this, &QWidget::close);
}

void DateTimeDialog::insertChosenText()
{
    const QList<QListWidgetItem *> chosen = m_formatList->selectedItems();
    const QString text = chosen.isEmpty() ? QString() : chosen.front()->text();
    // No selection gives an empty text; the window hides while the message shows and comes back
    // for another choice.
    if (text.isEmpty()) {
        hide();
        MsgBox::show(QStringLiteral("Please select a Date or Time format."), MsgBox::Information,
                     QStringLiteral("Glossmark"), this);
        show();
        return;
    }
    // With no target, or once the box is gone, nothing is inserted but the window still closes.
    if (m_target) {
        // The cursor is a copy: insertText replaces any selection it holds, and setting it back
        // moves the box's caret past the inserted text.
        QTextCursor cursor = m_target->textCursor();
        cursor.insertText(text);
        m_target->setTextCursor(cursor);
    }
    close();
}
