// AppContext: the application's shared state, found by a widget through the window that was given it.
#include "platform/appcontext.h"

#include <QVariant>

namespace {

// The dynamic property that carries the object on the widgets given it.
constexpr char PropertyName[] = "glossmarkAppContext";

} // namespace

AppContext::AppContext() = default;

AppContext::~AppContext()
{
    for (const QPointer<QWidget> &widget : std::as_const(m_adopted))
        if (widget) widget->setProperty(PropertyName, QVariant());
}

void AppContext::adopt(QWidget *window)
{
    window->setProperty(PropertyName, QVariant::fromValue(static_cast<void *>(this)));
    m_adopted.removeIf([](const QPointer<QWidget> &widget) { return widget.isNull(); });
    m_adopted.append(window);
}

AppContext *AppContext::of(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (const QVariant held = widget->property(PropertyName); held.isValid())
            return static_cast<AppContext *>(held.value<void *>());
    return nullptr;
}
