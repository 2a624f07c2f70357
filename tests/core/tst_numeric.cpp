// Tests of the numeric helpers: half-to-even rounding, in single precision where asked, and checked
// conversions that round first.
#include "core/numeric.h"

#include <QTest>

class TestNumeric : public QObject
{
    Q_OBJECT
private slots:
    void roundsTiesToEven()
    {
        QCOMPARE(Numeric::roundHalfEven(0.5), 0.0);
        QCOMPARE(Numeric::roundHalfEven(-2.5), -2.0);
        // 0.1f * 25 is exactly 2.5 in single precision, but 2.5000000372529 in double.
        QCOMPARE(Numeric::roundHalfEven(0.1f * 25.0f), 2.0f);
        QCOMPARE(Numeric::roundHalfEven(double(0.1f) * 25.0), 3.0);
        QCOMPARE(Numeric::toInt16(-32768.5), std::optional<int16_t>(-32768));
        QCOMPARE(Numeric::toInt16(32767.5), std::optional<int16_t>());
        QCOMPARE(Numeric::toInt32(std::nan("")), std::optional<int32_t>());
    }
};

QTEST_MAIN(TestNumeric)
#include "tst_numeric.moc"
