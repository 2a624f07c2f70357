// Tests of the numeric helpers: half-to-even rounding, checked conversions and twips.
#include "platform/numeric.h"

#include <QTest>

class TestNumeric : public QObject
{
    Q_OBJECT
private slots:
    // Ties go to the even neighbour whatever their sign (0.5 to 0, 2.5 to 2, -2.5 to -2); 66.67 is
    // no tie and rounds to the nearer 67.
    void roundsTiesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("16.5") << 16.5 << 16.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("66.67") << 66.67 << 67.0;
    }
    void roundsTiesToEven()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(Numeric::roundHalfEven(value), expected);
    }

    void singlePrecisionStaysSingle()
    {
        // 0.1f * 25 is exactly 2.5 in single precision, but 2.5000000372529 in double.
        const float product = 0.1f * 25.0f;
        // The float product is exactly 2.5, so the tie goes to 2; the double product lies just
        // above 2.5 and goes to 3.
        QCOMPARE(Numeric::roundHalfEven(product), 2.0f);
        QCOMPARE(Numeric::roundHalfEven(double(0.1f) * 25.0), 3.0);
    }

    void conversionsFailOutsideTheirRange()
    {
        QCOMPARE(Numeric::toInt16(32767.4), std::optional<int16_t>(32767));
        // 32767.4 rounds to 32767, which fits; 32767.5 rounds to the even 32768, one past the
        // int16 maximum, so the result is empty, while -32768.5 rounds to the even -32768, which
        // fits.
        QCOMPARE(Numeric::toInt16(32767.5), std::optional<int16_t>());
        QCOMPARE(Numeric::toInt16(-32768.5), std::optional<int16_t>(-32768));
        QCOMPARE(Numeric::toInt32(2147483648.0), std::optional<int32_t>());
        QCOMPARE(Numeric::toInt32(std::nan("")), std::optional<int32_t>());
        // Truncation drops the fraction toward zero, giving -3, where rounding would give -4.
        QCOMPARE(Numeric::truncToInt16(-3.9), std::optional<int16_t>(-3));
    }

    // At 96 dots per inch, 1440 twips per inch make 15 twips per pixel, so 1500 twips give 100
    // pixels and 22.5 twips give 1.5 pixels, shown as 2.
    void fifteenTwipsPerPixelAt96Dpi()
    {
        QCOMPARE(Numeric::twipsPerPixelX(), 15);
        QCOMPARE(Numeric::twipsPerPixelY(), 15);
        QCOMPARE(Numeric::twipsToPixelsX(1500), 100);
        QCOMPARE(Numeric::twipsToPixelsY(22.5), 2);
        QCOMPARE(Numeric::pixelsToTwipsX(10), 150.0);
    }
};

QTEST_MAIN(TestNumeric)
#include "tst_numeric.moc"
