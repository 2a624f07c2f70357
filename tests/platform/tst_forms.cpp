// Tests of the program's windows: the registry of loaded windows (single instances, loading order, closing
// and the end of the program) and the subclassing engine (which events reach the callback, when, and with
// what result).
#include "platform/appcontext.h"
#include "platform/forms.h"
#include "platform/messagehook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>

namespace {

// Logs its closing steps, and may refuse to close.
class Window : public QWidget
{
public:
    bool refuse = false;
    QString label;
    QStringList *closings = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        closings->append(label);
        if (refuse) event->ignore();
    }
};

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

class TestForms : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
private slots:
    void initTestCase()
    {
        app_.windows.setEndHandler([this] { ++ends; });
        for (const auto &[window, label] :
             {std::pair{Forms::Window::About, "A"}, {Forms::Window::Clear, "C"}})
            app_.windows.registerFactory(window, [this, label] {
                auto *w = new Window;
                w->label = QString::fromLatin1(label);
                w->closings = &closings;
                return w;
            });
    }

    // Each window loads once, on first use, in loading order; a refusing window stays loaded; the close box
    // and unload() both run the closing steps, and the program ends when the last window closes.
    void loadsOnceAndEndsWhenTheLastWindowCloses()
    {
        auto *c = static_cast<Window *>(app_.windows.form(Forms::Window::Clear));
        QWidget *a = app_.windows.form(Forms::Window::About);
        QCOMPARE(app_.windows.form(Forms::Window::About), a);
        QCOMPARE(app_.windows.loadedForm(Forms::Window::Settings), nullptr);
        QCOMPARE(app_.windows.loaded(), (QList<QWidget *>{c, a}));
        a->show();
        c->refuse = true;
        QVERIFY(!app_.windows.unload(c));
        QVERIFY(a->close());
        QTRY_COMPARE(app_.windows.count(), 1);
        QCOMPARE(ends, 0);
        c->refuse = false;
        QVERIFY(app_.windows.unload(c));
        QCOMPARE(ends, 1);
        QCOMPARE(closings, (QStringList{"C", "A", "C"}));
    }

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

private:
    int ends = 0;
    QStringList closings;
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
