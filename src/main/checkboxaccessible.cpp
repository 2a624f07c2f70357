// CheckBoxAccessible: the windows store a check box's setting when it is clicked, so a toggle asked for by
// an assistive tool clicks it too; Qt's own interface only flips the state, and the setting would be lost.
#include "main/checkboxaccessible.h"

#include <QCheckBox>
#include <QKeySequence>

namespace {

// A caption as it is read: "&&" is an ampersand, a single "&" only marks the mnemonic.
QString withoutMnemonic(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        text += caption[i];
    }
    return text;
}

} // namespace

CheckBoxAccessible::CheckBoxAccessible(QCheckBox *box) : QAccessibleWidget(box, QAccessible::CheckBox)
{
    addControllingSignal(QStringLiteral("toggled(bool)"));
}

QAccessibleInterface *CheckBoxAccessible::factory(const QString &, QObject *object)
{
    auto *box = qobject_cast<QCheckBox *>(object);
    return box ? new CheckBoxAccessible(box) : nullptr;
}

QCheckBox *CheckBoxAccessible::box() const
{
    return static_cast<QCheckBox *>(widget());
}

QString CheckBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return withoutMnemonic(box()->text());
    return QAccessibleWidget::text(t);
}

QAccessible::State CheckBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = box()->checkState() == Qt::Checked;
    s.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
    return s;
}

QStringList CheckBoxAccessible::actionNames() const
{
    if (!widget()->isEnabled()) return {};
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
}

void CheckBoxAccessible::doAction(const QString &actionName)
{
    if (actionName != toggleAction()) return QAccessibleWidget::doAction(actionName);
    if (widget()->isEnabled()) box()->click();
}

QStringList CheckBoxAccessible::keyBindingsForAction(const QString &actionName) const
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(box()->text());
    if (actionName != toggleAction() || mnemonic.isEmpty())
        return QAccessibleWidget::keyBindingsForAction(actionName);
    return {mnemonic.toString(QKeySequence::NativeText)};
}
