// Tests of the progress bar's arithmetic: value and percentage, colour mixing and the styles' geometry.
#include "controls/progressbar/progressgeometry.h"
#include "controls/progressbar/progressmath.h"
#include "platform/syscolors.h"

#include <QTest>

using OptionalInt = std::optional<qint32>;
Q_DECLARE_METATYPE(GdiRect)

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
    }
    void valuesBecomePercentagesHalfToEven()
    {
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, percentage);
        QCOMPARE(ProgressMath::percentageForValue(value, max, 0), OptionalInt(percentage));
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

    void largestProductStillConverts()
    {
        QCOMPARE(ProgressMath::percentageForValue(21474836, 1, 0), OptionalInt(2147483600));
    }

    void clampLowersOnlyAbove100()
    {
        QCOMPARE(ProgressMath::clampedPercentage(150), 100);
        QCOMPARE(ProgressMath::clampedPercentage(100), 100);
        QCOMPARE(ProgressMath::clampedPercentage(-30), -30);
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
    }

    void whiteStaysWhiteAtEveryAmount()
    {
        for (int amount = 0; amount <= 255; ++amount)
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

    void singleFillEdges()
    {
        QCOMPARE(ProgressGeometry::scaledEdge(50, 200), 100);
        QCOMPARE(ProgressGeometry::scaledEdge(50, 199), 100);
        QCOMPARE(ProgressGeometry::scaledEdge(100, 101, 101), 100);
        QCOMPARE(ProgressGeometry::scaledEdge(-1, 200), -2);
        QCOMPARE(ProgressGeometry::scaledEdge(-2147483600, 200), -2);
        QCOMPARE(ProgressGeometry::glassMiddle(20), 8);
        QCOMPARE(ProgressGeometry::glassMiddle(22), 10);
        QCOMPARE(ProgressGeometry::glassMiddle(17), 7);
    }

    void chunkFillSnapsToWholeSteps_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<GdiRect>("fill");
        QTest::newRow("chunks 49") << 0 << 49 << false << GdiRect{3, 0, 99, 17};
        QTest::newRow("chunks 0") << 0 << 0 << false << GdiRect{3, 0, 3, 17};
        QTest::newRow("chunks negative") << 0 << -40 << false << GdiRect{3, 0, 3, 17};
        QTest::newRow("band 98") << 1 << 98 << false << GdiRect{3, 0, 199, 17};
        QTest::newRow("band 100") << 1 << 100 << false << GdiRect{3, 0, 203, 17};
        QTest::newRow("vertical chunks 50") << 0 << 50 << true << GdiRect{3, 52, 200, 100};
        QTest::newRow("vertical chunks 0") << 0 << 0 << true << GdiRect{3, 100, 200, 100};
        QTest::newRow("vertical band 100") << 1 << 100 << true << GdiRect{3, -2, 200, 100};
    }
    void chunkFillSnapsToWholeSteps()
    {
        QFETCH(int, style);
        QFETCH(int, percentage);
        QFETCH(bool, vertical);
        QFETCH(GdiRect, fill);
        QCOMPARE(ProgressGeometry::chunkFill(percentage, 200, vertical ? 100 : 17, vertical, style), fill);
    }

    void horizontalChunksShowAtLeastOneChunk()
    {
        QCOMPARE(ProgressGeometry::visibleChunkRight(3), 12);
        QCOMPARE(ProgressGeometry::visibleChunkRight(14), 12);
        QCOMPARE(ProgressGeometry::visibleChunkRight(15), 15);
        QCOMPARE(ProgressGeometry::bandRight(199, 200), 195);
        QCOMPARE(ProgressGeometry::bandRight(203, 200), 199);
        QCOMPARE(ProgressGeometry::bandRight(196, 200), 196);
    }

    void marqueeTrailsTheFillAtLowPercentages()
    {
        QCOMPARE(ProgressGeometry::marqueeLeft(12, 0, 0), -33);
        QCOMPARE(ProgressGeometry::marqueeLeft(12, 1, 0), -21);
        QCOMPARE(ProgressGeometry::marqueeLeft(12, 2, 0), -9);
        QCOMPARE(ProgressGeometry::marqueeLeft(203, 2, 100), 227);
        // 50 x 45 / 100 = 22.5 goes to the even 22.
        QCOMPARE(ProgressGeometry::marqueeLeft(100, 0, 50), 78);
    }

    void gapsFollowEveryChunk()
    {
        QList<int> columns;
        for (int x = 10; x <= 98; x += 8)
            columns.append(x);
        QCOMPARE(ProgressGeometry::chunkGaps(GdiRect{3, 0, 99, 17}, false), columns);
        QCOMPARE(ProgressGeometry::chunkGaps(GdiRect{3, 0, 12, 17}, false), QList<int>{10});
        QList<int> rows;
        for (int y = 98; y >= 58; y -= 8)
            rows.append(y);
        QCOMPARE(ProgressGeometry::chunkGaps(GdiRect{3, 52, 200, 100}, true), rows);
    }

    void percentTextAndItsPlace()
    {
        QCOMPARE(ProgressGeometry::percentText(45, 3), QStringLiteral("45 %"));
        QCOMPARE(ProgressGeometry::percentText(-5, 12), QStringLiteral("-5 %"));
        QCOMPARE(ProgressGeometry::percentText(45, 2), QStringLiteral("Gathering Required Information"));
        // 100 - 12.5 = 87.5 and 8.5 - 6 = 2.5 both go to the even neighbour.
        QCOMPARE(ProgressGeometry::centredText(200, 17, 25, 12), (GdiRect{88, 2, 113, 14}));
    }
};

QTEST_MAIN(TestProgressMath)
#include "tst_progressmath.moc"
