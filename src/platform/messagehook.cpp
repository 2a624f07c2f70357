// WindowSubclasser: one event filter per widget; the filter dispatches the event to the widget itself, so the
// callback can run on both sides of the widget's own handling.
#include "platform/messagehook.h"

WindowSubclasser::WindowSubclasser(Callback callback) : m_callback(std::move(callback)) {}

WindowSubclasser::~WindowSubclasser()
{
    stopAll();
}

int WindowSubclasser::indexOf(const QObject *window) const
{
    if (!window) return -1;
    for (int i = int(m_table.size()) - 1; i >= 0; --i)
        if (m_table[i].window == window) return i;
    return -1;
}

int WindowSubclasser::start(QWidget *window)
{
    if (!window) return -1;
    int index = indexOf(window);
    if (index >= 0) return index;
    index = -1;
    for (int i = int(m_table.size()) - 1; i >= 0 && index < 0; --i)
        if (!m_table[i].window) index = i;
    if (index < 0) {
        m_table.append(Record{});
        index = int(m_table.size()) - 1;
    }
    m_table[index] = Record{window, {}, {}, false, false};
    window->installEventFilter(this);
    return index;
}

void WindowSubclasser::addEvent(QWidget *window, int eventType, When when)
{
    const int index = indexOf(window);
    if (index < 0) return;
    Record &record = m_table[index];
    const auto add = [eventType](QList<int> &table, bool &all) {
        if (eventType == AllEvents)
            all = true;
        else if (!table.contains(eventType))
            table.append(eventType);
    };
    if (when & Before) add(record.before, record.allBefore);
    if (when & After) add(record.after, record.allAfter);
}

void WindowSubclasser::stop(QWidget *window)
{
    const int index = indexOf(window);
    if (index < 0) return;
    window->removeEventFilter(this);
    m_table[index] = Record{};
}

void WindowSubclasser::stopAll()
{
    for (int i = int(m_table.size()) - 1; i >= 0; --i)
        if (m_table[i].window) stop(m_table[i].window);
}

bool WindowSubclasser::eventFilter(QObject *watched, QEvent *event)
{
    const int index = indexOf(watched);
    if (index < 0 || !watched->isWidgetType()) return false;
    const Record &record = m_table[index];
    const bool before = record.allBefore || record.before.contains(int(event->type()));
    const bool after = record.allAfter || record.after.contains(int(event->type()));
    if (!before && !after) return false;

    // The widget may go away inside its own handling or inside a callback.
    QPointer<QWidget> window = static_cast<QWidget *>(watched);
    bool handled = false;
    bool result = false;
    if (before) m_callback(true, handled, result, window, event);
    if (handled || !window) return true;
    // With nothing to do afterwards the event goes on its way, past the widget's other filters too: a
    // scroll area's viewport, for one, is handled by its area's filter, not by its own event().
    if (!after) return false;
    result = static_cast<QObject *>(window.data())->event(event);
    if (window && indexOf(window) >= 0) m_callback(false, handled, result, window, event);
    // The event has been dispatched here; letting it through would hand it to the widget a second time.
    return true;
}
