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
        QCOMPARE(a->objectName(), QString("A"));
        QCOMPARE(Forms::loadedForm("B"), nullptr);
        QCOMPARE(Forms::form("unknown"), nullptr);
        QCOMPARE(Forms::loaded(), (QList<QWidget *>{c, a}));
    }

    // A refusing window stays loaded; the close box and unload() both run the closing steps.
    void theProgramEndsWhenTheLastWindowCloses()
    {
        auto *a = static_cast<Window *>(Forms::form("A"));
        QWidget *b = Forms::form("B");
        b->show();
        a->refuse = true;
        QVERIFY(!Forms::unload(a));
        QVERIFY(b->close());
        QTRY_COMPARE(Forms::count(), 1);
        QCOMPARE(ends, 0);
        a->refuse = false;
        QVERIFY(Forms::unload(a));
        QCOMPARE(ends, 1);
        QCOMPARE(closings, (QStringList{"A", "B", "A"}));
    }

private:
    int ends = 0;
    QStringList closings;
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
