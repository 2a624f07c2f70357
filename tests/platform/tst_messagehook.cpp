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

} // namespace

class TestMessageHook : public QObject
{
    Q_OBJECT
private slots:
    // User event 0 registered twice, before and after; the callback may handle it before the widget does.
    void callbackSeesRegisteredEventsAroundTheWidget_data()
    {
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("passed on") << false
                                   << QStringList{"before 0 result 0", "own 0", "after 0 result 1", "own 1"};
        QTest::newRow("handled before skips the widget and the after step")
            << true << QStringList{"before 0 result 0", "own 1"};
    }
    void callbackSeesRegisteredEventsAroundTheWidget()
    {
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
        hook.addEvent(&w, QEvent::User, WindowSubclasser::BeforeAndAfter);
        hook.addEvent(&w, QEvent::User, WindowSubclasser::BeforeAndAfter);
        for (int offset : {0, 1}) {
            QEvent e(QEvent::Type(QEvent::User + offset));
            QApplication::sendEvent(&w, &e);
        }
        QTEST(log, "expected");

        // Stopped, the widget handles everything itself again.
        hook.stop(&w);
        log.clear();
        QEvent e(QEvent::User);
        QApplication::sendEvent(&w, &e);
        QCOMPARE(log, QStringList{"own 0"});
    }
};

QTEST_MAIN(TestMessageHook)
#include "tst_messagehook.moc"
