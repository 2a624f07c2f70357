// SchemeButtonAccessible: how screen readers and other accessibility tools see a colour-scheme button.
#pragma once

#include <QAccessibleWidget>

class SchemeButton;

class SchemeButtonAccessible : public QAccessibleWidget
{
public:
    explicit SchemeButtonAccessible(SchemeButton *button);

    // Makes every colour-scheme button answer through this interface.
    static void install();

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    SchemeButton *button() const;
};
