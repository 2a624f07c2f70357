// Tests of the progress bar control: its value and the arithmetic of its percentage and colours, its property
// bag and what screen readers see.
#include "controls/common/propertybag.h"
#include "controls/progressbar/progressmath.h"
#include "controls/progressbar/styledprogressbar.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using ProgressMath::ValueError;
Q_DECLARE_METATYPE(ValueError)

class TestStyledProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void init() { SysColors::reset(); }

    // "back" is the value read back once the redraw has lowered the percentage to 100.
    void valuesBecomePercentagesHalfToEven_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<int>("back");
        QTest::newRow("1 of 8: tie down") << 1 << 8 << 0 << 12 << 1;
        QTest::newRow("3 of 8: tie up") << 3 << 8 << 0 << 38 << 3;
        QTest::newRow("above max") << 15 << 10 << 0 << 150 << 10;
        QTest::newRow("min adds, then divides") << 50 << 100 << 10 << 60 << 6;
        QTest::newRow("negative min does not divide") << 70 << 100 << -10 << 60 << 60;
    }
    void valuesBecomePercentagesHalfToEven()
    {
        QFETCH(int, value);
        QFETCH(int, max);
        QFETCH(int, min);
        QFETCH(int, percentage);
        QCOMPARE(ProgressMath::percentageForValue(value, max, min), std::optional(percentage));
        const int shown = ProgressMath::clampedPercentage(percentage);
        QTEST(*ProgressMath::valueForPercentage(shown, max, min), "back");
    }

    void mixesColours()
    {
        // (255 - 150) * 0x80 / 255 = 52.7, truncated before 150 is added.
        QCOMPARE(ProgressMath::lightenColor(0x00000080, 150), 0x009696CAu);
        // 200 / 255 of 0xFF is 200.0; 100 / 255 of 0x80 is 50.196.
        QCOMPARE(ProgressMath::blendColors(0x008000FF, 0, 200), 0x006400C8u);
        SysColors::set(SysColors::ButtonFace, 0x00102030);
        QCOMPARE(ProgressMath::blendColors(0x8000000F, 0x00FFFFFF, 255), 0x00102030u);
    }

    // A value the arithmetic refuses changes nothing, and its error comes back to the caller.
    void aRefusedValueChangesNothing_data()
    {
        QTest::addColumn<qint32>("max");
        QTest::addColumn<qint32>("min");
        QTest::addColumn<qint32>("value");
        QTest::addColumn<ValueError>("error");
        QTest::newRow("over Max 0") << 0 << 0 << 3 << ValueError::DivisionByZero;
        QTest::newRow("0 over Max 0") << 0 << 0 << 0 << ValueError::Overflow;
        QTest::newRow("times 100 leaves 32 bits") << 1 << 0 << 21474837 << ValueError::Overflow;
        QTest::newRow("below, too") << 1 << 0 << -21474837 << ValueError::Overflow;
        QTest::newRow("the percentage leaves 32 bits") << 1 << 2147483600 << 1 << ValueError::Overflow;
    }
    void aRefusedValueChangesNothing()
    {
        QFETCH(qint32, max);
        QFETCH(qint32, min);
        QFETCH(qint32, value);
        QFETCH(ValueError, error);
        StyledProgressBar bar;
        bar.resize(200, 17);
        bar.setMax(10);
        QCOMPARE(bar.setValue(5), ValueError::None);
        const QImage before = bar.backBuffer().surface().image();
        // Max and Min take effect with the next value.
        bar.setMax(max);
        bar.setMin(min);
        QCOMPARE(bar.setValue(value), error);
        QCOMPARE(bar.percentage(), 50);
        QCOMPARE(bar.backBuffer().surface().image(), before);
    }

    // The setters of what a designer stores report it; Value and Color, set as the bar runs, do not.
    void settersReportWhatADesignerStores()
    {
        StyledProgressBar bar;
        QSignalSpy reports(&bar, &StyledProgressBar::propertyChanged);
        bar.setValue(20);
        bar.setColor(0xFF00);
        bar.setMax(50);
        bar.setMin(0);
        bar.setScrolling(3);
        bar.setOrientation(1);
        bar.setShowText(true);
        bar.setBrushStyle(2);
        bar.setImage(QImage());
        QStringList names;
        for (const QList<QVariant> &report : reports)
            names << report.first().toString();
        QCOMPARE(names, QString("Max Min Scrolling Orientation ShowText BrushStyle Image").split(' '));
    }

    void propertyBagRoundTrip()
    {
        SysColors::set(SysColors::Highlight, 0x00332211);
        StyledProgressBar bar;
        bar.readProperties(PropertyBag());
        QCOMPARE(std::pair(bar.color(), bar.brushStyle()), std::pair(0x00332211u, 4));

        // Reading a bag and writing it again gives the same bag: defaults are left out, the order kept.
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(Qt::red);
        const PropertyBag everyProperty{{"Font", QFont("DejaVu Serif", 13)},
                                        {"BrushStyle", 2},
                                        {"Color", 0x00123456u},
                                        {"Image", tile},
                                        {"Orientation", 1},
                                        {"Scrolling", 9},
                                        {"ShowText", true},
                                        {"Value", 45}};
        const PropertyBag host{
            {"Font", QFont("MS Sans Serif", 8)}, {"BrushStyle", 0}, {"Color", 0xFFFFFFu}, {"Scrolling", 3}};
        for (const PropertyBag &bag : {everyProperty, host}) {
            StyledProgressBar loaded;
            loaded.readProperties(bag);
            PropertyBag again;
            loaded.writeProperties(again);
            QCOMPARE(again.keys(), bag.keys());
            for (const QString &key : bag.keys())
                QVERIFY2(again.readProperty(key) == bag.readProperty(key), qPrintable(key));
            QCOMPARE(loaded.percentage(), bag.readProperty("Value", 0).toInt());
        }

        // The bag keeps the percentage, which comes back as a value: with Max 200 the bar halves at each
        // load.
        bar.setMax(200);
        bar.setValue(100);
        PropertyBag bag;
        bar.writeProperties(bag);
        StyledProgressBar loaded;
        loaded.readProperties(bag);
        QCOMPARE(loaded.percentage(), 25);
    }

    void screenReadersSeeAProgressBarWithItsValue()
    {
        StyledProgressBar bar;
        bar.setMax(8);
        bar.setValue(3);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&bar);
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("38 %"));
    }
};

QTEST_MAIN(TestStyledProgressBar)
#include "tst_styledprogressbar.moc"
