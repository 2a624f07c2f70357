// Tests of reading pictures: the size a header declares, what its decode costs, pictures no decode could
// afford, and decodes waiting for each other's memory.
#include "core/imagescale.h"
#include "core/picture.h"
#include "core/picturebudget.h"

#include "fixtures.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

QByteArray encoded(const char *format, bool progressive = false)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

// The JPEG's frame header made to declare width x height with every component at full resolution (4:4:4),
// over the small picture's data.
QByteArray declaring(QByteArray bytes, int width, int height)
{
    const qsizetype frame = bytes.indexOf(QByteArray::fromHex(bytes.contains("\xFF\xC2") ? "ffc2" : "ffc0"));
    uchar *p = reinterpret_cast<uchar *>(bytes.data()) + frame + 4;
    p[1] = uchar(height >> 8), p[2] = uchar(height), p[3] = uchar(width >> 8), p[4] = uchar(width);
    for (int i = 0; i < p[5]; ++i)
        p[7 + 3 * i] = 0x11;
    return bytes;
}

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT
    PictureBudget::Budget budget_{PictureBudget::Bytes}; // the program's, as its application object holds it
private slots:
    void headerSizeIsTheDecodersSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = encoded("JPEG");
        const qsizetype frame = jpeg.indexOf(QByteArray::fromHex("ffc0"));
        QTest::newRow("baseline") << jpeg;
        QTest::newRow("EXIF segment before the tables")
            << jpeg.left(2) + QByteArray::fromHex("ffe1000a457869660000aabb") + jpeg.mid(2);
        QTest::newRow("zero width") << QByteArray(jpeg).replace(frame + 7, 2, QByteArray(2, '\0'));
        QTest::newRow("cut off before the scan") << jpeg.left(jpeg.indexOf(QByteArray::fromHex("ffda")));
        QTest::newRow("PNG under a JPEG name") << encoded("PNG");
        QTest::newRow("empty") << QByteArray();
    }
    void headerSizeIsTheDecodersSize()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = writeFixture(dir.filePath("picture.jpg"), bytes);
        QCOMPARE(PictureFile::readSize(path).value_or(QSize()), QImageReader(path).size());
    }

    // libjpeg keeps every coefficient of a progressive picture, 6 bytes a pixel at 4:4:4, whatever the
    // decoded size: 16000 x 16000 takes 1.5 GB for a thumbnail. The same frame in one pass decodes in rows.
    void refusesWhatNoDecodeCouldAfford_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        QTest::newRow("progressive 16000 x 16000") << declaring(encoded("JPEG", true), 16000, 16000) << false;
        QTest::newRow("baseline 16000 x 16000") << declaring(encoded("JPEG"), 16000, 16000) << true;
        QTest::newRow("progressive 4000 x 3000") << declaring(encoded("JPEG", true), 4000, 3000) << true;
    }
    void refusesWhatNoDecodeCouldAfford()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        const std::optional<PictureBudget::JpegFrame> frame = PictureFile::jpegFrame(bytes);
        QVERIFY(frame);
        const qint64 cost = PictureBudget::decodeCost(frame, true, frame->size, frame->size / 8);
        QCOMPARE(cost <= PictureBudget::Bytes, loads);
        QTemporaryDir dir;
        const QString path = writeFixture(dir.filePath("picture.jpg"), bytes);
        const auto reduced = PictureFile::loadReduced(path, budget_, [](QSize own) { return own / 8; });
        QCOMPARE(bool(reduced), loads);
        if (!loads) QCOMPARE(ImageScale::resizeFile(path, budget_, 100, 100), ImageScale::Outcome::TooLarge);
        QCOMPARE(budget_.inUse(), 0);
    }

    // A reservation that does not fit waits for the memory given back; one larger than the budget is refused
    // at once; a thread that holds one is never made to wait for itself.
    void reservationsWaitForRoom()
    {
        PictureBudget::Budget budget(100);
        std::optional<PictureBudget::Reservation> first(std::in_place, 60, budget);
        QVERIFY(first->granted());
        QVERIFY(!PictureBudget::Reservation(101, budget).granted());
        QVERIFY(PictureBudget::Reservation(60, budget).granted());
        bool secondGranted = false;
        std::thread second([&] { secondGranted = PictureBudget::Reservation(60, budget).granted(); });
        QTRY_COMPARE(budget.waiting(), 1);
        QCOMPARE(budget.inUse(), 60);
        first.reset();
        second.join();
        QVERIFY(secondGranted);
        QCOMPARE(budget.inUse(), 0);
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
