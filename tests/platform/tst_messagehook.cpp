// Tests of the window subclassing engine: which events reach the callback, when, and with what result.
#include "platform/messagehook.h"

#include <QApplication>
#include <QTest>

namespace {

// A widget that logs its own handling of events, and says it handled them.
class LoggingWidget : public QWidget
{
public:
    explicit LoggingWidget(QStringList *log) : m_log(log) {}

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User || e->type() == QEvent::User + 1) {
            *m_log << QStringLiteral("own %1").arg(int(e->type()) - QEvent::User);
            return true;
        }
        return QWidget::event(e);
    }

private:
    QStringList *m_log;
};

void send(QWidget *w, int offset)
{
    QEvent e(QEvent::Type(QEvent::User + offset));
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestMessageHook : public QObject
{
    Q_OBJECT
private slots:
    void callbackSeesRegisteredEventsAroundTheWidget_data()
    {
        QTest::addColumn<int>("registered");
        QTest::addColumn<int>("when");
        QTest::addColumn<QStringList>("expected");
        const int user = QEvent::User;
        QTest::newRow("nothing registered") << -2 << 1 << QStringList{"own 0", "own 1"};
        QTest::newRow("after") << user << 1 << QStringList{"own 0", "after 0 result 1", "own 1"};
        QTest::newRow("before") << user << 2 << QStringList{"before 0 result 0", "own 0", "own 1"};
        QTest::newRow("both") << user << 3
                              << QStringList{"before 0 result 0", "own 0", "after 0 result 1", "own 1"};
        QTest::newRow("every event") << int(WindowSubclasser::AllEvents) << 1
                                     << QStringList{"own 0", "after 0 result 1", "own 1", "after 1 result 1"};
    }
    void callbackSeesRegisteredEventsAroundTheWidget()
    {
        QFETCH(int, registered);
        QFETCH(int, when);
        QFETCH(QStringList, expected);
        QStringList log;
        LoggingWidget w(&log);
        WindowSubclasser hook([&log](bool before, bool &, bool &result, QWidget *, QEvent *e) {
            if (e->type() < QEvent::User) return;
            log << QStringLiteral("%1 %2 result %3")
                       .arg(before ? "before" : "after")
                       .arg(int(e->type()) - QEvent::User)
                       .arg(int(result));
        });
        hook.start(&w);
        if (registered != -2) {
            hook.addEvent(&w, registered, WindowSubclasser::When(when));
            hook.addEvent(&w, registered, WindowSubclasser::When(when));
        }
        send(&w, 0);
        send(&w, 1);
        QCOMPARE(log, expected);
    }

    void handledBeforeSkipsTheWidgetAndTheAfterStep()
    {
        QStringList log;
        LoggingWidget w(&log);
        WindowSubclasser hook([&log](bool before, bool &handled, bool &, QWidget *, QEvent *) {
            log << (before ? "before" : "after");
            handled = true;
        });
        hook.start(&w);
        hook.addEvent(&w, QEvent::User, WindowSubclasser::BeforeAndAfter);
        send(&w, 0);
        QCOMPARE(log, QStringList{"before"});
    }

    void stopGivesTheWidgetBackAndFreesItsPlace()
    {
        QStringList log;
        LoggingWidget first(&log);
        LoggingWidget second(&log);
        WindowSubclasser hook([&log](bool, bool &, bool &, QWidget *, QEvent *) { log << "hook"; });
        QCOMPARE(hook.start(&first), 0);
        QCOMPARE(hook.start(&second), 1);
        hook.addEvent(&first, QEvent::User, WindowSubclasser::After);
        hook.stop(&first);
        QVERIFY(!hook.isStarted(&first));
        send(&first, 0);
        QCOMPARE(log, QStringList{"own 0"});
        QCOMPARE(hook.start(&first), 0);
        send(&first, 0);
        QCOMPARE(log, (QStringList{"own 0", "own 0"}));
        hook.addEvent(nullptr, QEvent::User, WindowSubclasser::After);
        hook.stop(nullptr);
    }
};

QTEST_MAIN(TestMessageHook)
#include "tst_messagehook.moc"
