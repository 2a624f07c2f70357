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
    QString label;
    QStringList *closings = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        closings->append(label);
        if (refuse) event->ignore();
    }
};

} // namespace

class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Forms::setEndHandler([this] { ++ends; });
        for (const auto &[window, label] :
             {std::pair{Forms::Window::About, "A"}, {Forms::Window::Clear, "C"}})
            Forms::registerFactory(window, [this, label] {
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
        auto *c = static_cast<Window *>(Forms::form(Forms::Window::Clear));
        QWidget *a = Forms::form(Forms::Window::About);
        QCOMPARE(Forms::form(Forms::Window::About), a);
        QCOMPARE(Forms::loadedForm(Forms::Window::Settings), nullptr);
        QCOMPARE(Forms::loaded(), (QList<QWidget *>{c, a}));
        a->show();
        c->refuse = true;
        QVERIFY(!Forms::unload(c));
        QVERIFY(a->close());
        QTRY_COMPARE(Forms::count(), 1);
        QCOMPARE(ends, 0);
        c->refuse = false;
        QVERIFY(Forms::unload(c));
        QCOMPARE(ends, 1);
        QCOMPARE(closings, (QStringList{"C", "A", "C"}));
    }

private:
    int ends = 0;
    QStringList closings;
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
