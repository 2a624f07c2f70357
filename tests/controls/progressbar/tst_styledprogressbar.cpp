// Tests of the progress bar control: its value, its property bag and what screen readers see.
#include "controls/common/propertybag.h"
#include "controls/progressbar/styledprogressbar.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QTest>

class TestStyledProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void init() { SysColors::reset(); }

    void aRefusedValueChangesNothing()
    {
        StyledProgressBar bar;
        bar.resize(200, 17);
        bar.setMax(10);
        bar.setValue(5);
        // Max and Min take effect with the next value; a value the arithmetic refuses changes nothing.
        const QImage before = bar.backBuffer().surface().image();
        bar.setMax(0);
        bar.setValue(3);
        bar.setMax(1);
        bar.setValue(21474837);
        QCOMPARE(bar.percentage(), 50);
        QCOMPARE(bar.backBuffer().surface().image(), before);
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
