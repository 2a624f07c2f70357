// Tests of the progress bar control: its properties, the clamp of its redraw, its property bag, its back
// buffer and what screen readers see.
#include "controls/common/propertybag.h"
#include "controls/progressbar/styledprogressbar.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

class TestStyledProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void init() { SysColors::reset(); }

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
        bar.resize(200, 17);
        bar.setMax(10);
        bar.setValue(5);
        const QImage before = bar.backBuffer().surface().image();
        bar.setMax(0);
        bar.setValue(3);
        bar.setMax(1);
        bar.setValue(21474837);
        QCOMPARE(bar.percentage(), 50);
        QCOMPARE(bar.backBuffer().surface().image(), before);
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

    void bagRoundTripKeepsEveryProperty()
    {
        StyledProgressBar saved;
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(Qt::red);
        saved.setFont(QFont("DejaVu Serif", 13));
        saved.setBrushStyle(2);
        saved.setColor(0x00123456);
        saved.setImage(tile);
        saved.setOrientation(1);
        saved.setScrolling(9);
        saved.setShowText(true);
        saved.setValue(45);
        PropertyBag bag;
        saved.writeProperties(bag);
        QCOMPARE(bag.keys(), (QStringList{"Font", "BrushStyle", "Color", "Image", "Orientation", "Scrolling",
                                          "ShowText", "Value"}));
        StyledProgressBar loaded;
        loaded.readProperties(bag);
        PropertyBag again;
        loaded.writeProperties(again);
        QCOMPARE(again.keys(), bag.keys());
        for (const QString &key : bag.keys())
            QCOMPARE(again.readProperty(key), bag.readProperty(key));
        QCOMPARE(loaded.percentage(), 45);
    }

    void hostBagRestoresItsBar()
    {
        // What every host window stores.
        const PropertyBag bag{
            {"Font", QFont("MS Sans Serif")}, {"BrushStyle", 0}, {"Color", 0xFFFFFF}, {"Scrolling", 3}};
        StyledProgressBar bar;
        bar.readProperties(bag);
        QCOMPARE(bar.scrolling(), 3);
        QCOMPARE(bar.color(), 0x00FFFFFFu);
        QCOMPARE(bar.brushStyle(), 0);
        QCOMPARE(bar.font().family(), QStringLiteral("MS Sans Serif"));
        PropertyBag again;
        bar.writeProperties(again);
        QCOMPARE(again.keys(), (QStringList{"Font", "BrushStyle", "Color", "Scrolling"}));
    }

    void newBarAndEmptyBagHaveTheirOwnDefaults()
    {
        SysColors::set(SysColors::Highlight, 0x00332211);
        SysColors::set(SysColors::ButtonFace, 0x00102030);
        StyledProgressBar bar;
        QCOMPARE(bar.color(), 0x00332211u);
        QCOMPARE(bar.brushStyle(), 0);
        bar.setColor(0x8000000F);
        QCOMPARE(bar.color(), 0x00102030u);
        bar.readProperties(PropertyBag());
        QCOMPARE(bar.brushStyle(), 4);
        QCOMPARE(bar.color(), 0x00332211u);
    }

    void storedPercentageComesBackAsAValue()
    {
        // With Max 200 the bar halves at each load.
        StyledProgressBar bar;
        bar.setMax(200);
        bar.setValue(100);
        PropertyBag bag;
        bar.writeProperties(bag);
        StyledProgressBar loaded;
        loaded.readProperties(bag);
        QCOMPARE(loaded.percentage(), 25);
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

    void hostsRunShowsOnScreen()
    {
        QWidget host;
        StyledProgressBar bar(&host);
        bar.setGeometry(0, 0, 300, 30);
        host.show();
        bar.resize(200, 17);
        QCOMPARE(bar.backBuffer().size(), QSize(300, 30));
        bar.readProperties(PropertyBag{{"Scrolling", 3}, {"Color", 0xFFFFFF}, {"BrushStyle", 0}});
        // The hosts set these by name.
        QVERIFY(bar.setProperty("Max", 4));
        QVERIFY(bar.setProperty("Color", 0x0000FF00u));
        QVERIFY(bar.setProperty("Value", 2));
        QImage shown = bar.grab().toImage();
        QCOMPARE(shown.size(), QSize(200, 17));
        QCOMPARE(shown.pixel(99, 8), qRgb(0xB4, 0xFF, 0xB4));
        QCOMPARE(shown.pixel(100, 8), qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(shown.pixel(0, 8), qRgb(0x64, 0xFF, 0x64));
        bar.setValue(6);
        QCOMPARE(bar.grab().toImage().pixel(199, 8), qRgb(0xB4, 0xFF, 0xB4));
        bar.setValue(0);
        bar.setColor(0x00FFFFFF);
        shown = bar.grab().toImage();
        QCOMPARE(shown.pixel(0, 8), qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(shown.pixel(100, 8), qRgb(0xFF, 0xFF, 0xFF));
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
