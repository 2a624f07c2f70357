// Tests of the property bag: defaults, order and case of the keys.
#include "controls/common/propertybag.h"

#include <QFont>
#include <QTest>

class TestPropertyBag : public QObject
{
    Q_OBJECT
private slots:
    void storesOnlyWhatDiffersFromTheDefault()
    {
        PropertyBag bag;
        bag.writeProperty("Style", 3, 3);
        bag.writeProperty("Caption", QString(), QString(""));
        bag.writeProperty("IconSize", QVariant::fromValue<qint16>(16), 16);
        bag.writeProperty("Enabled", false, true);
        bag.writeProperty("Font", QFont()); // no default: always stored
        QCOMPARE(bag.keys(), (QStringList{"Enabled", "Font"}));
        QCOMPARE(bag.readProperty("Caption", "StyledButton").toString(), "StyledButton");
    }

    void keysKeepTheirFirstPlaceAndMatchWithoutCase()
    {
        PropertyBag bag{{"Icon", QVariant()}, {"Style", 5}, {"USeCustomColors", true}};
        bag.writeProperty("style", 7, 3);
        QCOMPARE(bag.keys(), (QStringList{"Icon", "Style", "USeCustomColors"}));
        QCOMPARE(bag.readProperty("STYLE", 3).toInt(), 7);
        // Writing the default again removes the entry.
        bag.writeProperty("Style", 3, 3);
        QVERIFY(!bag.contains("Style"));
    }
};

QTEST_MAIN(TestPropertyBag)
#include "tst_propertybag.moc"
