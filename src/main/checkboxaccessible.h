// CheckBoxAccessible: a check box as assistive tools see it, whose Toggle action is a click.
#pragma once

#include <QAccessibleWidget>

class QCheckBox;

class CheckBoxAccessible : public QAccessibleWidget
{
public:
    explicit CheckBoxAccessible(QCheckBox *box);

    // For QAccessible::installFactory: the interface of every check box.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QCheckBox *box() const;
};
