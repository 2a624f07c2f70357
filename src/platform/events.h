// Events: the one place that lets pending window events run in the middle of a long operation.
#pragma once

namespace Events {

// Runs the events that are waiting. Callers re-check afterwards that their windows still exist.
void doEvents();

} // namespace Events
