// StyledButton: caption, tooltip and Click over QPushButton.
#include "controls/styledbutton/styledbutton.h"

StyledButton::StyledButton(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &StyledButton::Click);
}

QString StyledButton::caption() const
{
    return caption_;
}

void StyledButton::setCaption(const QString &caption)
{
    caption_ = caption;
    setText(caption);
    updateAccessibleName();
}

QString StyledButton::toolTipText() const
{
    return toolTip();
}

void StyledButton::setToolTipText(const QString &text)
{
    setToolTip(text);
    updateAccessibleName();
}

// Screen readers name a button by its caption (Qt drops the "&" itself); a captionless one by its tooltip.
void StyledButton::updateAccessibleName()
{
    setAccessibleName(caption_.isEmpty() ? toolTip() : QString());
}
