// Events: processing pending events during long loops.
#include "platform/events.h"

#include <QCoreApplication>

namespace Events {

void doEvents()
{
    QCoreApplication::processEvents();
}

} // namespace Events
