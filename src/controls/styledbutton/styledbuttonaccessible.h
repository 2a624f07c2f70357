// StyledButtonAccessible: how screen readers see a styled push button: a push button that can be pressed.
#pragma once

#include <QAccessibleWidget>

class StyledButton;

class StyledButtonAccessible : public QAccessibleWidget
{
public:
    explicit StyledButtonAccessible(StyledButton *button);

    // The factory that QAccessible asks for every object; it answers for styled push buttons only.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    StyledButton *button() const;
};
