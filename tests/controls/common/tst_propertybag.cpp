// Tests of the property bag: defaults, order and case of the keys.
#include "controls/common/propertybag.h"

#include <QFont>
#include <QTest>

class TestPropertyBag : public QObject
{
    Q_OBJECT
private slots:
    void valueEqualToItsDefaultIsNotStored()
    {
        PropertyBag bag;
        bag.writeProperty("Style", 3, 3);
        bag.writeProperty("Caption", QString(), QString(""));
        bag.writeProperty("Enabled", false, true);
        QCOMPARE(bag.keys(), QStringList{"Enabled"});
        QCOMPARE(bag.readProperty("Style", 3).toInt(), 3);
        QCOMPARE(bag.readProperty("Caption", "StyledButton").toString(), "StyledButton");
    }

    void withoutDefaultEveryValueIsStored()
    {
        PropertyBag bag;
        bag.writeProperty("ToolTipIcon", 0);
        bag.writeProperty("Font", QFont());
        QCOMPARE(bag.keys(), (QStringList{"ToolTipIcon", "Font"}));
        QCOMPARE(bag.readProperty("Font").value<QFont>(), QFont());
    }

    void keysKeepTheirFirstPlaceAndMatchWithoutCase()
    {
        PropertyBag bag{{"Icon", QVariant()}, {"Style", 5}, {"USeCustomColors", true}};
        bag.writeProperty("style", 7, 3);
        QCOMPARE(bag.keys(), (QStringList{"Icon", "Style", "USeCustomColors"}));
        QCOMPARE(bag.readProperty("STYLE", 3).toInt(), 7);
        QVERIFY(bag.readProperty("usecustomcolors", false).toBool());
        QVERIFY(bag.contains("icon"));
        // Writing the default again removes the entry, so a later read gives the read default.
        bag.writeProperty("Style", 3, 3);
        QVERIFY(!bag.contains("Style"));
        QCOMPARE(bag.readProperty("Style", 0).toInt(), 0);
    }

    void numbersCompareByValueWithTheirDefault()
    {
        PropertyBag bag;
        bag.writeProperty("IconSize", QVariant::fromValue<qint16>(16), 16);
        QVERIFY(bag.isEmpty());
    }
};

QTEST_MAIN(TestPropertyBag)
#include "tst_propertybag.moc"
