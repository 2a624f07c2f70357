// Tests of the registry of loaded windows: single instances, loading order, closing and the end of the
// program.
#include "platform/forms.h"

#include <QCloseEvent>
#include <QTest>

namespace {

class Window : public QWidget
{
public:
    bool refuse = false;
    QStringList *closings = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (closings) closings->append(objectName());
        if (refuse) event->ignore();
    }
};

} // namespace

class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        ends = 0;
        Forms::setEndHandler([this] { ++ends; });
        for (const char *name : {"A", "B", "C"})
            Forms::registerFactory(name, [this] {
                auto *w = new Window;
                w->closings = &closings;
                return w;
            });
        closings.clear();
    }
    void cleanup()
    {
        for (QWidget *w : Forms::loaded())
            delete w;
    }

    void loadsOnceOnFirstUseWithoutShowing()
    {
        QWidget *a = Forms::form("A");
        QVERIFY(a);
        QCOMPARE(Forms::form("A"), a);
        QVERIFY(!a->isVisible());
        QCOMPARE(a->objectName(), QString("A"));
        QCOMPARE(Forms::loadedForm("B"), nullptr);
        QCOMPARE(Forms::form("unknown"), nullptr);
        QCOMPARE(Forms::count(), 1);
    }

    void keepsLoadingOrder()
    {
        QWidget *c = Forms::form("C");
        QWidget *a = Forms::form("A");
        QWidget *b = Forms::form("B");
        QCOMPARE(Forms::loaded(), (QList<QWidget *>{c, a, b}));
    }

    void unloadRunsClosingStepsAndForgetsTheWindow()
    {
        QWidget *a = Forms::form("A");
        Forms::form("B")->show();
        QVERIFY(Forms::unload(a));
        QCOMPARE(closings, QStringList{"A"});
        QCOMPARE(Forms::count(), 1);
        QCOMPARE(Forms::loadedForm("A"), nullptr);
        QCOMPARE(ends, 0);
    }

    void aRefusingWindowStaysLoaded()
    {
        auto *a = static_cast<Window *>(Forms::form("A"));
        a->refuse = true;
        QVERIFY(!Forms::unload(a));
        QCOMPARE(Forms::count(), 1);
        a->refuse = false;
    }

    void theProgramEndsWhenTheLastWindowCloses()
    {
        QWidget *a = Forms::form("A");
        QWidget *b = Forms::form("B");
        b->show();
        QVERIFY(b->close()); // the close box, not unload()
        QTRY_COMPARE(Forms::count(), 1);
        QCOMPARE(ends, 0);
        QVERIFY(Forms::unload(a));
        QCOMPARE(ends, 1);
    }

    void aClosedWindowIsCreatedAgainOnNextUse()
    {
        QPointer<QWidget> a = Forms::form("A");
        QVERIFY(Forms::unload(a));
        QTRY_VERIFY(a.isNull());
        QVERIFY(Forms::form("A"));
    }

private:
    int ends = 0;
    QStringList closings;
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
