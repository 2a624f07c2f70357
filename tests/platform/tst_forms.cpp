// Tests of the registry of loaded windows: single instances, loading order, closing and the end of the
// program.
#include "platform/forms.h"

#include <QCloseEvent>
#include <QTest>

namespace {

// Logs its closing steps, and may refuse to close.
class Window : public QWidget
{
public:
    bool refuse = false;
    QStringList *closings = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        closings->append(objectName());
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
        closings.clear();
        Forms::setEndHandler([this] { ++ends; });
        for (const char *name : {"A", "B", "C"})
            Forms::registerFactory(name, [this] {
                auto *w = new Window;
                w->closings = &closings;
                return w;
            });
    }
    void cleanup()
    {
        for (QWidget *w : Forms::loaded())
            delete w;
    }

    void loadsOnceOnFirstUseInLoadingOrder()
    {
        QWidget *c = Forms::form("C");
        QWidget *a = Forms::form("A");
        QCOMPARE(Forms::form("A"), a);
        QVERIFY(!a->isVisible());
        QCOMPARE(a->objectName(), QString("A"));
        QCOMPARE(Forms::loadedForm("B"), nullptr);
        QCOMPARE(Forms::form("unknown"), nullptr);
        QCOMPARE(Forms::loaded(), (QList<QWidget *>{c, a}));
    }

    void unloadRunsTheClosingStepsUnlessRefused()
    {
        auto *a = static_cast<Window *>(Forms::form("A"));
        Forms::form("B")->show();
        a->refuse = true;
        QVERIFY(!Forms::unload(a));
        QCOMPARE(Forms::count(), 2);
        a->refuse = false;
        QPointer<QWidget> gone = a;
        QVERIFY(Forms::unload(a));
        QCOMPARE(closings, (QStringList{"A", "A"}));
        QCOMPARE(Forms::loadedForm("A"), nullptr);
        QCOMPARE(ends, 0);
        // A closed window is created anew on next use.
        QTRY_VERIFY(gone.isNull());
        QVERIFY(Forms::form("A"));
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

private:
    int ends = 0;
    QStringList closings;
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
