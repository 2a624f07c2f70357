// WindowSubclasser: lets a control see chosen events of a widget before or after the widget's own event().
#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class WindowSubclasser : public QObject
{
public:
    // When a registered event reaches the callback: after the widget's own event(), before it, or both.
    enum When { After = 1, Before = 2, BeforeAndAfter = 3 };
    // Registering this event type makes every event reach the callback at that step.
    static constexpr int AllEvents = -1;

    // before: whether the widget's own event() is still to come. A before callback may set handled, so the
    // widget's own event() and the after step are skipped; result holds what the widget's event() returned
    // (false before it). An event with an after step counts as handled either way: it has been dispatched
    // to the widget's own event(). One with only a before step that is not handled goes on as usual.
    using Callback =
        std::function<void(bool before, bool &handled, bool &result, QWidget *window, QEvent *event)>;

    explicit WindowSubclasser(Callback callback);
    ~WindowSubclasser() override;

    // Starts seeing the events of window; returns its index in the table (a freed index is reused).
    int start(QWidget *window);
    // Registers an event type (or AllEvents) for a window already started; a type registered twice stays
    // once.
    void addEvent(QWidget *window, int eventType, When when);
    void stop(QWidget *window);
    void stopAll();
    bool isStarted(const QWidget *window) const { return indexOf(window) >= 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Record
    {
        QPointer<QWidget> window;
        QList<int> before;
        QList<int> after;
        bool allBefore = false;
        bool allAfter = false;
    };

    int indexOf(const QObject *window) const;

    Callback m_callback;
    QList<Record> m_table;
};
