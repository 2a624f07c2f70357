// Tests of the JPEG marker walk: where each marker starts and ends, where the walk stops, where scan data
// end.
#include "core/jpegsegments.h"

#include <QTest>

namespace {

// Each marker as "code start pos end", a payload skipped for every marker that has one; "cut" where a
// length field does not fit the data; behind the first scan's header, where its data end.
QStringList trace(const QByteArray &bytes)
{
    JpegSegments::ByteSource source(bytes);
    JpegSegments::Walker walker(source);
    if (!walker.startsWithSoi()) return {"no soi"};
    QStringList markers;
    while (walker.next()) {
        const JpegSegments::Marker &m = walker.marker();
        if (!JpegSegments::hasNoLength(m.code) && !walker.skipPayload()) return markers << "cut";
        markers
            << QString("%1 %2 %3 %4").arg(int(m.code), 2, 16, QChar('0')).arg(m.start).arg(m.pos).arg(m.end);
        if (m.code == 0xDA)
            return markers << QString("data to %1").arg(JpegSegments::scanDataEnd(bytes, m.end));
    }
    return markers;
}

} // namespace

class TestJpegSegments : public QObject
{
    Q_OBJECT
private slots:
    void walksTheMarkers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("payload one past the end")
            << QByteArray::fromHex("ffd8 ffe10005aabb") << QStringList{"cut"};
        QTest::newRow("a length field below 2")
            << QByteArray::fromHex("ffd8 ffe10001 ffd9") << QStringList{"cut"};
        QTest::newRow("stuffed zeros and restarts belong to the data")
            << QByteArray::fromHex("ffd8 ffda0002 12ff0034ffd056ffd9")
            << QStringList{"da 2 2 6", "data to 13"};
        QTest::newRow("fill bytes before the end marker")
            << QByteArray::fromHex("ffd8 ffda0002 12ffffd9") << QStringList{"da 2 2 6", "data to 7"};
        QTest::newRow("0xFF as the last byte")
            << QByteArray::fromHex("ffd8 ffda0002 12ff") << QStringList{"da 2 2 6", "data to -1"};
    }
    void walksTheMarkers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(trace(bytes), expected);
    }
};

QTEST_MAIN(TestJpegSegments)
#include "tst_jpegsegments.moc"
