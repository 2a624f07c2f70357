// ComboBoxAccessible: a drop-down list box as assistive tools see it, named by its label.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(QComboBox *box);

    // For QAccessible::installFactory: the interface of every combo box that cannot be typed into (one that
    // can is named through its line edit).
    static QAccessibleInterface *factory(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *box() const;
};
