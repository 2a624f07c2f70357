// Tests of the progress bar's arithmetic: value and percentage, and the colour mixing of its styles.
#include "controls/progressbar/progressgeometry.h"
#include "controls/progressbar/progressmath.h"
#include "platform/syscolors.h"

#include <QTest>

using OptionalInt = std::optional<qint32>;

class TestProgressMath : public QObject
{
    Q_OBJECT
private slots:
    void valuesBecomePercentagesHalfToEven_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("percentage");
        const int eighths[] = {12, 25, 38, 50, 62, 75, 88, 100};
        for (int v = 1; v <= 8; ++v)
            QTest::addRow("%d of 8", v) << 8 << v << eighths[v - 1];
        QTest::newRow("1 of 3") << 3 << 1 << 33;
        QTest::newRow("2 of 3") << 3 << 2 << 67;
        QTest::newRow("above max") << 10 << 15 << 150;
        QTest::newRow("negative") << 10 << -3 << -30;
        QTest::newRow("largest product") << 1 << 21474836 << 2147483600;
    }
    void valuesBecomePercentagesHalfToEven()
    {
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, percentage);
        QCOMPARE(ProgressMath::percentageForValue(value, max, 0), OptionalInt(percentage));
        // Read back after the redraw has lowered the percentage to 100.
        const int shown = ProgressMath::clampedPercentage(percentage);
        QCOMPARE(ProgressMath::valueForPercentage(shown, max, 0), OptionalInt(qMin(value, max)));
    }

    void minimumShiftsThePercentageAndDividesOnTheWayBack()
    {
        QCOMPARE(ProgressMath::percentageForValue(50, 100, 10), OptionalInt(60));
        QCOMPARE(ProgressMath::valueForPercentage(60, 100, 10), OptionalInt(6));
        QCOMPARE(ProgressMath::valueForPercentage(60, 100, -10), OptionalInt(60));
    }

    void failingArithmeticGivesNoPercentage_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        QTest::newRow("max 0") << 5 << 0 << 0;
        QTest::newRow("0 of max 0") << 0 << 0 << 0;
        QTest::newRow("product overflows") << 21474837 << 1 << 0;
        QTest::newRow("negative product overflows") << -21474837 << 1 << 0;
        QTest::newRow("result overflows") << 21474836 << 1 << 100;
    }
    void failingArithmeticGivesNoPercentage()
    {
        QFETCH(int, value);
        QFETCH(int, max);
        QFETCH(int, min);
        QCOMPARE(ProgressMath::percentageForValue(value, max, min), OptionalInt());
    }

    void lightenMixesTowardsWhite_data()
    {
        QTest::addColumn<uint>("color");
        QTest::addColumn<int>("amount");
        QTest::addColumn<uint>("expected");
        QTest::newRow("green 100") << 0x0000FF00u << 100 << 0x0064FF64u;
        QTest::newRow("green 180") << 0x0000FF00u << 180 << 0x00B4FFB4u;
        QTest::newRow("0 drops the top byte") << 0x12345678u << 0 << 0x00345678u;
        QTest::newRow("255 is white") << 0x00123456u << 255 << 0x00FFFFFFu;
        // (255 - 150) * 0x80 / 255 = 52.7, truncated before 150 is added.
        QTest::newRow("quotient truncates") << 0x00000080u << 150 << 0x009696CAu;
    }
    void lightenMixesTowardsWhite()
    {
        QFETCH(uint, color);
        QFETCH(int, amount);
        QFETCH(uint, expected);
        QCOMPARE(ProgressMath::lightenColor(color, amount), expected);
        QCOMPARE(ProgressMath::lightenColor(0x00FFFFFF, amount), 0x00FFFFFFu);
    }

    void blendWeighsTheFirstColourByAmount()
    {
        SysColors::reset();
        QCOMPARE(ProgressMath::blendColors(0x00123456, 0x00ABCDEF, 255), 0x00123456u);
        QCOMPARE(ProgressMath::blendColors(0x00123456, 0x00ABCDEF, 0), 0x00ABCDEFu);
        // 200 / 255 of 0xFF is 200.0; 100 / 255 of 0x80 is 50.196.
        QCOMPARE(ProgressMath::blendColors(0x008000FF, 0, 200), 0x006400C8u);
        QCOMPARE(ProgressMath::blendColors(0x00000080, 0, 100), 0x00000032u);
        SysColors::set(SysColors::ButtonFace, 0x00102030);
        QCOMPARE(ProgressMath::blendColors(0x8000000F, 0x00FFFFFF, 255), 0x00102030u);
    }

    void glassHalvesRoundToEven()
    {
        QCOMPARE(ProgressGeometry::glassMiddle(20), 8);
        QCOMPARE(ProgressGeometry::glassMiddle(22), 10);
    }
};

QTEST_MAIN(TestProgressMath)
#include "tst_progressmath.moc"
