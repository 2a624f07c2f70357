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

    Label1 = placed(new QLabel(QStringLiteral("Available Date and Time Formats :"), this),
                    QStringLiteral("Label1"), 120, 120, 4020, 255);
    List1 = placed(new QListWidget(this), QStringLiteral("List1"), 120, 420, 4020, 3015);
    List1->addItems(DateTimeFormats::texts(now));

    OKButton = addButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"), 4320, 420, 1215, 375);
    CancelButton =
        addButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"), 4320, 900, 1215, 375);

    connect(OKButton, &StyledButton::Click, this, &DateTimeDialog::OKButton_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &DateTimeDialog::OKButton_Click);
    connect(CancelButton, &StyledButton::Click, this, &QWidget::close);
}

void DateTimeDialog::OKButton_Click()
{
    const QList<QListWidgetItem *> chosen = List1->selectedItems();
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
