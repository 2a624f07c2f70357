// Control fixtures: a control restored from a property bag into a shown window, and input sent to it
// directly.
#pragma once

#include "controls/common/propertybag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// Restores a Control from `bag` at `geometry` in `host`, shows the host and waits until it is active; the
// events of the first show pass before it returns, so that recordings start from a settled control.
template <typename Control>
Control *placeControl(QWidget &host, const PropertyBag &bag, const QRect &geometry)
{
    auto *control = new Control(&host);
    control->setGeometry(geometry);
    control->readProperties(bag);
    control->show();
    host.show();
    if (!QTest::qWaitForWindowActive(&host)) qFatal("the host window does not show");
    QCoreApplication::processEvents();
    return control;
}

// A mouse event at `pos`, delivered to the widget as the window would.
inline void sendMouse(QWidget *w, QEvent::Type type, QPoint pos = {10, 10},
                      Qt::MouseButton button = Qt::NoButton, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The pointer leaving the widget.
inline void sendLeave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}
