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
    // User event 0 is handled before the widget sees it, user event 1 seen after, with the widget's result;
    // registering twice changes nothing, and once stopped the widget handles everything itself again.
    void callbackSeesRegisteredEventsAroundTheWidget()
    {
        QStringList log;
        LoggingWidget w(&log);
        WindowSubclasser hook([&](bool before, bool &handled, bool &result, QWidget *, QEvent *e) {
            if (e->type() < QEvent::User) return;
            const int user = int(e->type()) - QEvent::User;
            log << QStringLiteral("%1 %2 result %3")
                       .arg(before ? "before" : "after")
                       .arg(user)
                       .arg(int(result));
            handled = before && user == 0;
        });
        hook.start(&w);
        hook.addEvent(&w, QEvent::User, WindowSubclasser::BeforeAndAfter);
        hook.addEvent(&w, QEvent::User + 1, WindowSubclasser::BeforeAndAfter);
        hook.addEvent(&w, QEvent::User + 1, WindowSubclasser::BeforeAndAfter);
        const auto send = [&w] {
            for (int user : {0, 1}) {
                QEvent e(QEvent::Type(QEvent::User + user));
                QApplication::sendEvent(&w, &e);
            }
        };
        send();
        QCOMPARE(log, (QStringList{"before 0 result 0", "before 1 result 0", "own 1", "after 1 result 1"}));
        hook.stop(&w);
        log.clear();
        send();
        QCOMPARE(log, (QStringList{"own 0", "own 1"}));
    }
};

QTEST_MAIN(TestMessageHook)
#include "tst_messagehook.moc"
