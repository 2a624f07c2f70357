// ComboBoxAccessible: Qt's own interface of a combo box on Linux gives its current item as its name, so a
// screen reader announces "All" where the user sees "Direction:". This one takes the name from the box's
// accessible name or its label, as for every other control, and keeps the current item as its value.
#include "main/comboboxaccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

ComboBoxAccessible::ComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox)
{
    addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
}

QAccessibleInterface *ComboBoxAccessible::factory(const QString &, QObject *object)
{
    auto *box = qobject_cast<QComboBox *>(object);
    return box && !box->isEditable() ? new ComboBoxAccessible(box) : nullptr;
}

QComboBox *ComboBoxAccessible::box() const
{
    return static_cast<QComboBox *>(widget());
}

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) return box()->currentText();
    const QString own = QAccessibleWidget::text(t);
    // Without a name of its own the box is announced by its item, as Qt's interface does.
    return t == QAccessible::Name && own.isEmpty() ? box()->currentText() : own;
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = box()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
}

int ComboBoxAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == box()->view() ? 0 : -1;
}

QStringList ComboBoxAccessible::actionNames() const
{
    if (!widget()->isEnabled()) return {};
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return QAccessibleWidget::doAction(actionName);
    if (!widget()->isEnabled()) return;
    if (box()->view()->isVisible())
        box()->hidePopup();
    else
        box()->showPopup();
}
