// Tests of the progress bar control: its properties, the clamp of its redraw, its back buffer and what
// screen readers see.
#include "controls/progressbar/styledprogressbar.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>

class TestStyledProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void init() { SysColors::reset(); }

    void startsEmptyInTheHighlightColour()
    {
        SysColors::set(SysColors::Highlight, 0x00332211);
        StyledProgressBar bar;
        QCOMPARE(bar.max(), 100);
        QCOMPARE(bar.min(), 0);
        QCOMPARE(bar.value(), 0);
        QCOMPARE(bar.scrolling(), 0);
        QCOMPARE(bar.brushStyle(), 0);
        QVERIFY(!bar.showText());
        QCOMPARE(bar.color(), 0x00332211u);
    }

    void redrawLowersThePercentageTo100()
    {
        StyledProgressBar bar;
        bar.setMax(10);
        bar.setValue(15);
        QCOMPARE(bar.percentage(), 100);
        QCOMPARE(bar.value(), 10);
        bar.setValue(-3);
        QCOMPARE(bar.percentage(), -30);
    }

    void failingValueLeavesTheBarAsItWas()
    {
        StyledProgressBar bar;
        bar.setMax(10);
        bar.setValue(5);
        bar.setMax(0);
        bar.setValue(3);
        QCOMPARE(bar.percentage(), 50);
        bar.setMax(1);
        bar.setValue(21474837);
        QCOMPARE(bar.percentage(), 50);
    }

    void maxAndMinTakeEffectWithTheNextValue()
    {
        StyledProgressBar bar;
        bar.setValue(50);
        bar.setMax(200);
        bar.setMin(10);
        QCOMPARE(bar.percentage(), 50);
        bar.setValue(50);
        QCOMPARE(bar.percentage(), 35);
    }

    void colourIsKeptTranslated()
    {
        SysColors::set(SysColors::ButtonFace, 0x00102030);
        StyledProgressBar bar;
        bar.setColor(0x8000000F);
        QCOMPARE(bar.color(), 0x00102030u);
        bar.setColor(0x0000FF00);
        QCOMPARE(bar.color(), 0x0000FF00u);
    }

    void hostsSetTheirPropertiesByName()
    {
        StyledProgressBar bar;
        QVERIFY(bar.setProperty("Max", 8));
        QVERIFY(bar.setProperty("Color", 0x0000FF00u));
        QVERIFY(bar.setProperty("Value", 3));
        QCOMPARE(bar.percentage(), 38);
        QCOMPARE(bar.color(), 0x0000FF00u);
    }

    void settersReportTheirBagKeys()
    {
        StyledProgressBar bar;
        QSignalSpy spy(&bar, &StyledProgressBar::propertyChanged);
        bar.setMax(5);
        bar.setMin(1);
        bar.setScrolling(3);
        bar.setOrientation(1);
        bar.setShowText(true);
        bar.setBrushStyle(2);
        bar.setImage(QImage(4, 4, QImage::Format_RGB32));
        bar.setValue(2);
        bar.setColor(0x00FFFFFF);
        QStringList names;
        for (const QList<QVariant> &args : spy)
            names.append(args.at(0).toString());
        QCOMPARE(names,
                 (QStringList{"Max", "Min", "Scrolling", "Orientation", "ShowText", "BrushStyle", "Image"}));
    }

    void backBufferOnlyGrows_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QSize>("buffer");
        QTest::newRow("first size") << QList<QSize>{{200, 17}} << QSize(200, 17);
        QTest::newRow("shrinking keeps it") << QList<QSize>{{200, 17}, {120, 10}} << QSize(200, 17);
        QTest::newRow("wider makes it anew")
            << QList<QSize>{{200, 17}, {120, 10}, {260, 10}} << QSize(260, 10);
        QTest::newRow("taller makes it anew") << QList<QSize>{{200, 17}, {50, 30}} << QSize(50, 30);
        QTest::newRow("zero width has none") << QList<QSize>{{0, 17}} << QSize();
        QTest::newRow("zero height has none") << QList<QSize>{{200, 0}, {200, 0}} << QSize();
        QTest::newRow("zero after a buffer keeps it") << QList<QSize>{{200, 17}, {0, 0}} << QSize(200, 17);
    }
    void backBufferOnlyGrows()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(QSize, buffer);
        BackBuffer backBuffer;
        for (const QSize &size : sizes)
            backBuffer.ensure(size.width(), size.height());
        QCOMPARE(backBuffer.exists(), buffer.isValid());
        if (buffer.isValid()) QCOMPARE(backBuffer.size(), buffer);
    }

    void resizingTheBarSizesItsBuffer()
    {
        QWidget host;
        StyledProgressBar bar(&host);
        host.show();
        bar.resize(137, 17);
        QCOMPARE(bar.backBuffer().size(), QSize(137, 17));
        bar.resize(300, 40);
        QCOMPARE(bar.backBuffer().size(), QSize(300, 40));
        bar.resize(137, 17);
        QCOMPARE(bar.backBuffer().size(), QSize(300, 40));
    }

    void screenReadersSeeAProgressBarWithItsValue()
    {
        StyledProgressBar bar;
        bar.setMax(8);
        bar.setValue(3);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        QAccessibleValueInterface *values = iface->valueInterface();
        QVERIFY(values);
        QCOMPARE(values->currentValue().toInt(), 3);
        QCOMPARE(values->maximumValue().toInt(), 8);
        QCOMPARE(values->minimumValue().toInt(), 0);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("38 %"));
    }
};

QTEST_MAIN(TestStyledProgressBar)
#include "tst_styledprogressbar.moc"
