// StyledButton: the windows' push button (a plain push button until the self-drawn one takes its place).
#pragma once

#include <QPushButton>

class StyledButton : public QPushButton
{
    Q_OBJECT
public:
    explicit StyledButton(QWidget *parent = nullptr);
    // Exactly as last set; "&" marks the access key.
    QString caption() const;
    void setCaption(const QString &caption);
    QString toolTipText() const;
    void setToolTipText(const QString &text);

signals:
    void Click();

private:
    void updateAccessibleName();
    QString caption_;
};
