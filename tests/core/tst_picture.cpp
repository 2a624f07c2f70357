// Tests of the picture size read from a header: the same size, or none, as the decoder's own header read.
#include "core/picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray encoded(const char *format)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

// The JPEG with the bytes at the first occurrence of marker, plus offset, replaced by with.
QByteArray patched(const QByteArray &jpeg, const char *marker, int offset, const char *with)
{
    QByteArray bytes = jpeg;
    const qsizetype at = bytes.indexOf(QByteArray::fromHex(marker));
    const QByteArray replacement = QByteArray::fromHex(with);
    return at < 0 ? QByteArray() : bytes.replace(at + offset, replacement.size(), replacement);
}

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT
private slots:
    void headerSizeIsTheDecodersSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = encoded("JPEG");
        QTest::newRow("baseline") << jpeg;
        QTest::newRow("EXIF segment before the tables")
            << jpeg.left(2) + QByteArray::fromHex("ffe1000a457869660000aabb") + jpeg.mid(2);
        QTest::newRow("zero width") << patched(jpeg, "ffc0", 7, "0000");
        QTest::newRow("cut off before the scan") << jpeg.left(jpeg.indexOf(QByteArray::fromHex("ffda")));
        QTest::newRow("PNG under a JPEG name") << encoded("PNG");
        QTest::newRow("empty") << QByteArray();
    }
    void headerSizeIsTheDecodersSize()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath("picture.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QSize decoders = QImageReader(file.fileName()).size();
        const std::optional<QSize> read = PictureFile::readSize(file.fileName());
        QCOMPARE(read.value_or(QSize()), decoders);
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
