// ProgressBarAccessible: the accessible interface of the progress bar, with the value interface.
#include "controls/progressbar/progressbaraccessible.h"

#include "controls/progressbar/progressgeometry.h"
#include "controls/progressbar/styledprogressbar.h"

ProgressBarAccessible::ProgressBarAccessible(StyledProgressBar *bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar)
{
}

QAccessibleInterface *ProgressBarAccessible::create(const QString &className, QObject *object)
{
    if (className != QLatin1String(StyledProgressBar::staticMetaObject.className())) return nullptr;
    auto *bar = qobject_cast<StyledProgressBar *>(object);
    return bar ? new ProgressBarAccessible(bar) : nullptr;
}

void *ProgressBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ProgressBarAccessible::text(QAccessible::Text t) const
{
    // The percentage as the bar's text shows it, whether or not the bar shows its text.
    if (t == QAccessible::Value) return ProgressGeometry::percentDigits(bar()->percentage());
    return QAccessibleWidget::text(t);
}

QVariant ProgressBarAccessible::currentValue() const
{
    return bar()->valueSet();
}

QVariant ProgressBarAccessible::maximumValue() const
{
    return bar()->max();
}

QVariant ProgressBarAccessible::minimumValue() const
{
    // Min shifts the percentage rather than bounding the value, and the hosts leave it at 0.
    return 0;
}

StyledProgressBar *ProgressBarAccessible::bar() const
{
    return static_cast<StyledProgressBar *>(widget());
}
