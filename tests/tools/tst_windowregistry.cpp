// Tests of the program's window registration: every window a menu or toolbar can open has its factory.
#include "main/windowfactories.h"
#include "platform/appcontext.h"
#include "platform/forms.h"
#include "tools/toolfactories.h"

#include <QTest>

class TestWindowRegistry : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
private slots:
    // A window left out of the registration would make its command silently do nothing.
    void everyWindowHasAFactory()
    {
        WindowFactories::registerMainLibrary(app_);
        ToolFactories::registerToolLibrary(app_);
        for (int i = 0; i < Forms::WindowCount; ++i) {
            const auto window = Forms::Window(i);
            QVERIFY2(app_.windows.hasFactory(window), qPrintable(Forms::objectName(window)));
            QVERIFY(!Forms::objectName(window).isEmpty());
        }
    }
};

QTEST_MAIN(TestWindowRegistry)
#include "tst_windowregistry.moc"
