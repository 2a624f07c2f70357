// ProgressBarAccessible: what screen readers learn of a StyledProgressBar: a progress bar and its value.
#pragma once

#include <QAccessibleWidget>

class StyledProgressBar;

class ProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ProgressBarAccessible(StyledProgressBar *bar);

    // The factory for QAccessible::installFactory.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    // The bar takes no input, so an assistive tool cannot move it either.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    StyledProgressBar *bar() const;
};
