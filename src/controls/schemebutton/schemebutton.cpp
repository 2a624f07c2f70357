// SchemeButton: caption, tooltip and Click over QPushButton.
#include "controls/schemebutton/schemebutton.h"

SchemeButton::SchemeButton(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &SchemeButton::Click);
}

QString SchemeButton::caption() const
{
    return caption_;
}

void SchemeButton::setCaption(const QString &caption)
{
    caption_ = caption;
    showCaptionOrToolTip();
}

QString SchemeButton::toolTipText() const
{
    return toolTip();
}

void SchemeButton::setToolTipText(const QString &text)
{
    setToolTip(text);
    showCaptionOrToolTip();
}

// The self-drawn button shows pictures where it has no caption; this one shows its tooltip instead, which is
// also the name screen readers give a captionless button.
void SchemeButton::showCaptionOrToolTip()
{
    setText(caption_.isEmpty() ? toolTip() : caption_);
    setAccessibleName(caption_.isEmpty() ? toolTip() : QString());
}
