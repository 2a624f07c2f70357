// SchemeButton: the picture navigation and command button (a plain push button until the self-drawn one
// takes its place).
#pragma once

#include <QPushButton>

class SchemeButton : public QPushButton
{
    Q_OBJECT
public:
    explicit SchemeButton(QWidget *parent = nullptr);
    QString caption() const;
    void setCaption(const QString &caption);
    QString toolTipText() const;
    void setToolTipText(const QString &text);

signals:
    void Click();

private:
    void showCaptionOrToolTip();
    QString caption_;
};
