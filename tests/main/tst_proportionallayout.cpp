// Tests of the proportional layout: factors, hidden tab pages, control arrays and real controls resized.
#include "main/proportionallayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace modPublic;

namespace {

// A window of 400 x 300 pixels (6000 x 4500 twips) with a few controls, as a form is designed.
struct DesignedForm
{
    // The window is the form handed to resizeControls; its 400 x 300 pixel size is recorded as
    // 6000 x 4500 twips, 15 twips to the pixel.
    QWidget window;
    QLineEdit *text = new QLineEdit(&window);
    QLabel *label = new QLabel(&window);
    QLabel *first = new QLabel(&window);
    QLabel *second = new QLabel(&window);

    explicit DesignedForm(const QString &name)
    {
        window.setObjectName(name);
        window.resize(400, 300);
        text->setObjectName("Text1");
        text->setGeometry(20, 40, 200, 24);
        label->setObjectName("Label4");
        // The record keeps this left as 150 twips (10 px) without the page offset. After a resize
        // the scaled 10 px is placed back past the 5000 px offset, so double width gives 20 - 5000
        // = -4980.
        label->setGeometry(-4990, 10, 100, 20); // on a hidden tab page: 150 twips - 75000
        for (QLabel *member : {first, second})
            member->setObjectName("lblArray");
        // Both members share one object name and differ only in Index; the lookup test expects
        // them on consecutive entries, first before second.
        first->setProperty("Index", 0);
        second->setProperty("Index", 1);
        first->setGeometry(10, 100, 50, 20);
        second->setGeometry(10, 200, 50, 20);
    }
    // The list includes a name no control on the window carries, so every call also runs with a
    // name that matches nothing.
    void resizeAll() { resizeControls(&window, {"Text1", "Label4", "lblArray", "Missing"}); }
};

} // namespace

class TestProportionalLayout : public QObject
{
    Q_OBJECT
private slots:
    void factorIsAWholePercentage_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("factor");
        QTest::newRow("double") << 12000.0 << 6000 << 200;
        // 1507 / 1000 is 150.7 percent; the factor drops the fraction rather than rounding up to
        // 151.
        QTest::newRow("150.7 percent truncates") << 1507.0 << 1000 << 150;
        QTest::newRow("half") << 2250.0 << 4500 << 50;
        QTest::newRow("unchanged") << 4500.0 << 4500 << 100;
        QTest::newRow("minimised") << 0.0 << 4500 << 0;
        // A recorded size of zero gives the neutral factor 100 rather than any quotient.
        QTest::newRow("recorded without a size") << 4500.0 << 0 << 100;
    }
    void factorIsAWholePercentage()
    {
        QFETCH(double, current);
        QFETCH(int, recorded);
        QFETCH(int, factor);
        QCOMPARE(scaleFactor(current, recorded), factor);
    }

    void firstCallRecordsTheDesignAndMovesNothing()
    {
        DesignedForm form("FirstCall");
        form.resizeAll();
        QCOMPARE(form.text->geometry(), QRect(20, 40, 200, 24));
        const LayoutRecord &window = formRecord(FindForm(&form.window));
        QCOMPARE(window.scaleWidth, 6000);
        QCOMPARE(window.scaleHeight, 4500);
        QCOMPARE(controlRecord(FindControl(form.label, "FirstCall")).left, 150);
        // The second member's top of 200 px is recorded as 200 x 15 = 3000 twips.
        QCOMPARE(controlRecord(FindControl(form.second, "FirstCall")).top, 3000);
    }

    void controlsFollowTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("text");
        QTest::addColumn<QRect>("second");
        QTest::addColumn<int>("hiddenLeft");
        QTest::newRow("twice as wide")
            << QSize(800, 300) << QRect(40, 40, 400, 24) << QRect(20, 200, 100, 20) << -4980;
        QTest::newRow("half as high")
            << QSize(400, 150) << QRect(20, 20, 200, 12) << QRect(10, 100, 50, 10) << -4990;
        // 603 / 400 is 150.75 percent, truncated to 150, so 20 px becomes 30 and 200 becomes 300
        // rather than 301.
        QTest::newRow("150.7 percent wide")
            << QSize(603, 300) << QRect(30, 40, 300, 24) << QRect(15, 200, 75, 20) << -4985;
        // A zero window gives factor 0: every control collapses to zero, and the hidden label
        // keeps only its -5000 px page offset.
        QTest::newRow("minimised") << QSize(0, 0) << QRect(0, 0, 0, 0) << QRect(0, 0, 0, 0) << -5000;
    }
    void controlsFollowTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, text);
        QFETCH(QRect, second);
        QFETCH(int, hiddenLeft);
        // Each row gets its own form name, so the first resizeAll records this row's design
        // instead of finding a record kept under an earlier row's name.
        DesignedForm form(QString("Follow %1").arg(QTest::currentDataTag()));
        form.resizeAll();
        form.window.resize(size);
        // The second call sets each control from its recorded position scaled by the new size; for
        // example, Text1's left of 20 px at twice the width becomes 40.
        form.resizeAll();
        QCOMPARE(form.text->geometry(), text);
        QCOMPARE(form.second->geometry(), second);
        QCOMPARE(form.label->x(), hiddenLeft);
        // Always measured against the first layout, so going back restores it exactly.
        form.window.resize(400, 300);
        form.resizeAll();
        QCOMPARE(form.text->geometry(), QRect(20, 40, 200, 24));
        QCOMPARE(form.first->geometry(), QRect(10, 100, 50, 20));
    }

    void controlArrayMembersAreToldApart()
    {
        DesignedForm form("Arrays");
        // FindControl is queried only after GetFactorX has run on the window; the lookups below
        // expect the form to be known as Arrays.
        GetFactorX(&form.window);
        QCOMPARE(FindControl(form.first, "Arrays") + 1, FindControl(form.second, "Arrays"));
        // An unknown form name gives -1, even for a control that exists.
        QCOMPARE(FindControl(form.text, "Elsewhere"), -1);
        QLabel stranger;
        stranger.setObjectName("Text1");
        // A label outside the window with the same object name resolves to Text1's entry, so the
        // lookup goes by form name and control name, not by widget.
        QCOMPARE(FindControl(&stranger, "Arrays"), FindControl(form.text, "Arrays"));
    }
};

QTEST_MAIN(TestProportionalLayout)
#include "tst_proportionallayout.moc"
