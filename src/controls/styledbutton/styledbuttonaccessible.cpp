// StyledButtonAccessible: the caption without its access-key marker names the button, the tooltip describes
// it.
#include "controls/styledbutton/styledbuttonaccessible.h"

#include "controls/common/gdisurface.h"
#include "controls/styledbutton/styledbutton.h"

// Wraps the button as a push-button role, so screen readers announce it as a button whatever it
// draws.
StyledButtonAccessible::StyledButtonAccessible(StyledButton *button)
    : QAccessibleWidget(button, QAccessible::PushButton)
{
}

// Answers only for an object whose class name is "StyledButton" and that is a widget; every other
// object gets null.
QAccessibleInterface *StyledButtonAccessible::factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("StyledButton") && object && object->isWidgetType())
        return new StyledButtonAccessible(static_cast<StyledButton *>(object));
    return nullptr;
}

StyledButton *StyledButtonAccessible::button() const
{
    return static_cast<StyledButton *>(widget());
}

QString StyledButtonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // The caption without its access-key markers names the button; an icon-only button with an
        // empty caption is named by whichever tooltip currently holds the text.
        const QString name = stripAccessKeyMarkers(button()->caption());
        return name.isEmpty() ? button()->heldToolTip() : name;
    }
    case QAccessible::Description:
        return button()->heldToolTip();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList StyledButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void StyledButtonAccessible::doAction(const QString &actionName)
{
    // Only the press action on an enabled button goes through, taking the same path as the access
    // key; a disabled button ignores it.
    if (actionName == pressAction() && button()->isEnabled()) button()->accessKeyPress();
}
