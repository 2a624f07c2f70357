// Tests of the progress bar's arithmetic: value and percentage, and the colour mixing of its styles.
#include "controls/progressbar/progressmath.h"
#include "platform/syscolors.h"

#include <QTest>

using OptionalInt = std::optional<qint32>;
// Registering std::optional<qint32> lets it serve as a data column; an empty optional marks a row
// whose value percentageForValue refuses.
Q_DECLARE_METATYPE(OptionalInt)

class TestProgressMath : public QObject
{
    Q_OBJECT
private slots:
    // "back" is the value read back once the redraw has lowered the percentage to 100.
    void valuesBecomePercentagesHalfToEven_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        QTest::addColumn<OptionalInt>("percentage");
        QTest::addColumn<int>("back");
        // 1 * 100 / 8 = 12.5, a tie that goes to the even 12; 3 * 100 / 8 = 37.5 goes up to the
        // even 38.
        QTest::newRow("1 of 8: tie down") << 1 << 8 << 0 << OptionalInt(12) << 1;
        QTest::newRow("3 of 8: tie up") << 3 << 8 << 0 << OptionalInt(38) << 3;
        // The percentage may pass 100, but clampedPercentage lowers 150 to 100 before the
        // conversion back, so the value read back is max, 10.
        QTest::newRow("above max") << 15 << 10 << 0 << OptionalInt(150) << 10;
        // (50 + 10) * 100 / 100 gives 60, and the value read back from 60 is 6, a tenth of what
        // the percentage alone would give.
        QTest::newRow("min adds, then divides") << 50 << 100 << 10 << OptionalInt(60) << 6;
        // -10 is still added, so (70 - 10) gives 60, but with a negative min the value read back
        // stays 60.
        QTest::newRow("negative min does not divide") << 70 << 100 << -10 << OptionalInt(60) << 60;
        // With no percentage the back-conversion is skipped, so the 0 in the back column is never
        // read.
        QTest::newRow("max 0") << 5 << 0 << 0 << OptionalInt() << 0;
        // 21474837 * 100 = 2147483700, which is past the qint32 limit of 2147483647.
        QTest::newRow("product overflows") << 21474837 << 1000 << 0 << OptionalInt() << 0;
        // 21474836 * 100 alone fits, but with min 100 added first, (21474836 + 100) * 100 =
        // 2147493600 does not.
        QTest::newRow("result overflows") << 21474836 << 1 << 100 << OptionalInt() << 0;
    }
    void valuesBecomePercentagesHalfToEven()
    {
        QFETCH(int, value);
        QFETCH(int, max);
        QFETCH(int, min);
        QFETCH(OptionalInt, percentage);
        QCOMPARE(ProgressMath::percentageForValue(value, max, min), percentage);
        // The optional is dereferenced only inside this guard, so the refused rows never reach
        // valueForPercentage.
        if (percentage) {
            const int shown = ProgressMath::clampedPercentage(*percentage);
            QTEST(*ProgressMath::valueForPercentage(shown, max, min), "back");
        }
    }

    void mixesColours()
    {
        // (255 - 150) * 0x80 / 255 = 52.7, truncated before 150 is added.
        QCOMPARE(ProgressMath::lightenColor(0x00000080, 150), 0x009696CAu);
        // 200 / 255 of 0xFF is 200.0; 100 / 255 of 0x80 is 50.196.
        QCOMPARE(ProgressMath::blendColors(0x008000FF, 0, 200), 0x006400C8u);
        // Resetting first keeps colours set by earlier tests out of the table the blend reads.
        SysColors::reset();
        SysColors::set(SysColors::ButtonFace, 0x00102030);
        // The expectation is the ButtonFace colour set just above, so at amount 255 the test
        // expects the first colour to be read from the system table.
        QCOMPARE(ProgressMath::blendColors(0x8000000F, 0x00FFFFFF, 255), 0x00102030u);
    }
};

QTEST_MAIN(TestProgressMath)
#include "tst_progressmath.moc"
