// SchemeButtonAccessible: a push button named by its caption, described by its tooltip, pressed by its
// action.
#include "controls/schemebutton/schemebuttonaccessible.h"

#include "controls/common/gdisurface.h"
#include "controls/schemebutton/schemebutton.h"

#include <QKeySequence>

namespace {

// Qt passes the object's class name, so this returns null for any other class and leaves that
// object to other factories or the default interface; the isWidgetType check keeps the static_cast
// from being applied to a non-widget.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("SchemeButton") && object && object->isWidgetType())
        return new SchemeButtonAccessible(static_cast<SchemeButton *>(object));
    return nullptr;
}

} // namespace

SchemeButtonAccessible::SchemeButtonAccessible(SchemeButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

void SchemeButtonAccessible::install()
{
    // A function-local static is initialised only once, so repeated install() calls register the
    // factory once.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

SchemeButton *SchemeButtonAccessible::button() const
{
    return static_cast<SchemeButton *>(widget());
}

QString SchemeButtonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // A button whose caption strips to nothing, such as a picture-only button, falls back to
        // its tooltip as its name.
        const QString name = stripAccessKeyMarkers(button()->caption());
        return name.isEmpty() ? button()->toolTipText() : name;
    }
    case QAccessible::Description:
        return button()->toolTipText();
    case QAccessible::Accelerator: {
        const QChar key = button()->accessKey();
        // For key 's' the mnemonic is Alt+S, rendered as the platform shows it; no access key
        // gives an empty string.
        return key.isNull()
                   ? QString()
                   : QKeySequence::mnemonic(QStringLiteral("&") + key).toString(QKeySequence::NativeText);
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList SchemeButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Press is listed first and only while the widget is enabled, ahead of the base class's
    // actions.
    if (widget()->isEnabled()) names.prepend(pressAction());
    return names;
}

void SchemeButtonAccessible::doAction(const QString &actionName)
{
    // Press goes straight to the button's own press(); any other action name is left to the base
    // class.
    if (actionName == pressAction())
        button()->press();
    else
        QAccessibleWidget::doAction(actionName);
}
