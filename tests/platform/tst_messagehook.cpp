// Tests of the window subclassing engine: which events reach the callback, when, and with what result.
#include "platform/messagehook.h"

#include <QApplication>
#include <QTest>

namespace {

// A widget that logs its own handling of two user events, and says it handled them.
class LoggingWidget : public QWidget
{
public:
    explicit LoggingWidget(QStringList *log) : m_log(log) {}

protected:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User && e->type() != QEvent::User + 1) return QWidget::event(e);
        *m_log << QStringLiteral("own %1").arg(int(e->type()) - QEvent::User);
        return true;
    }

private:
    QStringList *m_log;
};

void sendUserEvents(QWidget *w)
{
    for (int offset : {0, 1}) {
        QEvent e(QEvent::Type(QEvent::User + offset));
        QApplication::sendEvent(w, &e);
    }
}

} // namespace

class TestMessageHook : public QObject
{
    Q_OBJECT
private slots:
    // User event 0 (or every event) registered twice, at the given step; "handled" is set before the widget.
    void callbackSeesRegisteredEventsAroundTheWidget_data()
    {
        QTest::addColumn<int>("registered");
        QTest::addColumn<int>("when");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QStringList>("expected");
        const int user = QEvent::User;
        QTest::newRow("both") << user << 3 << false
                              << QStringList{"before 0 result 0", "own 0", "after 0 result 1", "own 1"};
        QTest::newRow("handled before skips the widget and the after step")
            << user << 3 << true << QStringList{"before 0 result 0", "own 1"};
        QTest::newRow("every event") << int(WindowSubclasser::AllEvents) << 1 << false
                                     << QStringList{"own 0", "after 0 result 1", "own 1", "after 1 result 1"};
    }
    void callbackSeesRegisteredEventsAroundTheWidget()
    {
        QFETCH(int, registered);
        QFETCH(int, when);
        QFETCH(bool, handled);
        QStringList log;
        LoggingWidget w(&log);
        WindowSubclasser hook([&](bool before, bool &handledNow, bool &result, QWidget *, QEvent *e) {
            if (e->type() < QEvent::User) return;
            log << QStringLiteral("%1 %2 result %3")
                       .arg(before ? "before" : "after")
                       .arg(int(e->type()) - QEvent::User)
                       .arg(int(result));
            handledNow = before && handled;
        });
        hook.start(&w);
        hook.addEvent(&w, registered, WindowSubclasser::When(when));
        hook.addEvent(&w, registered, WindowSubclasser::When(when));
        sendUserEvents(&w);
        QTEST(log, "expected");
    }

    // Started again after stop(), the widget takes the freed place without its old events.
    void stopGivesTheWidgetBack()
    {
        QStringList log;
        LoggingWidget first(&log), second(&log);
        WindowSubclasser hook([&log](bool, bool &, bool &, QWidget *, QEvent *) { log << "hook"; });
        QCOMPARE(hook.start(&first), 0);
        QCOMPARE(hook.start(&second), 1);
        hook.addEvent(&first, WindowSubclasser::AllEvents, WindowSubclasser::After);
        hook.stop(&first);
        QCOMPARE(hook.start(&first), 0);
        sendUserEvents(&first);
        QCOMPARE(log, (QStringList{"own 0", "own 1"}));
    }
};

QTEST_MAIN(TestMessageHook)
#include "tst_messagehook.moc"
