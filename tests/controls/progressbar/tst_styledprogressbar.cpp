// Tests of the progress bar control: its properties, the clamp of its redraw, its back buffer and what
// screen readers see.
#include "controls/common/propertybag.h"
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
        bar.resize(200, 17);
        bar.setMax(10);
        bar.setValue(5);
        const QImage before = bar.backBuffer().surface().image();
        bar.setMax(0);
        bar.setValue(3);
        QCOMPARE(bar.percentage(), 50);
        bar.setMax(1);
        bar.setValue(21474837);
        QCOMPARE(bar.percentage(), 50);
        QCOMPARE(bar.backBuffer().surface().image(), before);
    }

    void hostsRunShowsOnScreen()
    {
        // A host's run: style 3 from its bag, then green and the files done.
        QWidget host;
        StyledProgressBar bar(&host);
        bar.setGeometry(0, 0, 200, 17);
        host.show();
        bar.readProperties(PropertyBag{{"Scrolling", 3}, {"Color", 0xFFFFFF}, {"BrushStyle", 0}});
        bar.setMax(4);
        bar.setColor(0x0000FF00);
        bar.setValue(2);
        QImage shown = bar.grab().toImage();
        QCOMPARE(shown.pixel(99, 8), qRgb(0xB4, 0xFF, 0xB4));
        QCOMPARE(shown.pixel(100, 8), qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(shown.pixel(0, 8), qRgb(0x64, 0xFF, 0x64));
        bar.setValue(6);
        shown = bar.grab().toImage();
        QCOMPARE(bar.percentage(), 100);
        QCOMPARE(shown.pixel(199, 8), qRgb(0xB4, 0xFF, 0xB4));
        bar.setValue(0);
        bar.setColor(0x00FFFFFF);
        shown = bar.grab().toImage();
        QCOMPARE(shown.pixel(0, 8), qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(shown.pixel(100, 8), qRgb(0xFF, 0xFF, 0xFF));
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

    void bagRoundTripKeepsEveryProperty()
    {
        StyledProgressBar saved;
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(Qt::red);
        saved.setFont(QFont("DejaVu Serif", 13));
        saved.setBrushStyle(2);
        saved.setColor(0x00123456);
        saved.setImage(tile);
        saved.setMin(0);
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
        QCOMPARE(loaded.font(), saved.font());
        QCOMPARE(loaded.brushStyle(), 2);
        QCOMPARE(loaded.color(), 0x00123456u);
        QCOMPARE(loaded.image(), tile);
        QCOMPARE(loaded.max(), 100);
        QCOMPARE(loaded.orientation(), 1);
        QCOMPARE(loaded.scrolling(), 9);
        QVERIFY(loaded.showText());
        QCOMPARE(loaded.percentage(), 45);
    }

    void hostBagRestoresItsBar()
    {
        // What every host window stores: style 3, white, hatch 0 and its font.
        const PropertyBag bag{
            {"Font", QFont("MS Sans Serif")}, {"BrushStyle", 0}, {"Color", 0xFFFFFF}, {"Scrolling", 3}};
        StyledProgressBar bar;
        bar.readProperties(bag);
        QCOMPARE(bar.scrolling(), 3);
        QCOMPARE(bar.color(), 0x00FFFFFFu);
        QCOMPARE(bar.brushStyle(), 0);
        QCOMPARE(bar.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(bar.max(), 100);
        QCOMPARE(bar.percentage(), 0);
        PropertyBag again;
        bar.writeProperties(again);
        QCOMPARE(again.keys(), (QStringList{"Font", "BrushStyle", "Color", "Scrolling"}));
    }

    void emptyBagGivesTheBagDefaults()
    {
        SysColors::set(SysColors::Highlight, 0x00332211);
        StyledProgressBar bar;
        bar.setColor(0x0000FF00);
        bar.readProperties(PropertyBag());
        QCOMPARE(bar.brushStyle(), 4);
        QCOMPARE(bar.color(), 0x00332211u);
        QCOMPARE(bar.max(), 100);
    }

    void storedPercentageComesBackThroughTheValueArithmetic()
    {
        StyledProgressBar saved;
        saved.setMax(200);
        saved.setValue(100);
        QCOMPARE(saved.percentage(), 50);
        PropertyBag bag;
        saved.writeProperties(bag);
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
