// Tests of the details row: size texts, dates and the pixel size of files that cannot be read.
#include "main/filedetails.h"
#include "main_helpers.h"

#include <QTemporaryDir>
#include <QTest>

class TestFileDetails : public QObject
{
    Q_OBJECT
private slots:
    void sizeText_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        const QList<QPair<qint64, const char *>> rows{{-5, "-5 bytes"},
                                                      {0, "0 bytes"},
                                                      {1023, "1023 bytes"},
                                                      {1024, "1.00 KB"},
                                                      {1536, "1.50 KB"},
                                                      {10234, "9.99 KB"},
                                                      {10239, "10.00 KB"},
                                                      {10240, "10.0 KB"},
                                                      {102399, "100.0 KB"},
                                                      {102400, "100 KB"},
                                                      {500000, "488 KB"},
                                                      {1023999, "999 KB"},
                                                      {1024000, "0.98 MB"},
                                                      {5242880, "5.00 MB"},
                                                      {1048576000, "0.98 GB"},
                                                      {107374182400, "100 GB"},
                                                      {1073741824000, "0.98 TB"},
                                                      {1099511627776, "1.00 TB"},
                                                      {5497558138880000, "5000.00 TB"}};
        for (const auto &[size, text] : rows)
            QTest::newRow(text) << size << QString(text);
    }
    void sizeText()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(FileDetails::FormatSize(size), text);
    }

    void midnightShowsTheDateAlone()
    {
        const QDate day(2024, 3, 9);
        const QString midnight = FileDetails::formatModified(QDateTime(day, QTime(0, 0)));
        QCOMPARE(midnight, QLocale().toString(day, QLocale::ShortFormat));
        QCOMPARE(FileDetails::formatModified(QDateTime(day, QTime(21, 5, 7))), midnight + " 21:05:07");
    }

    void aFileThatIsNoPictureShowsTheSizeReadBefore()
    {
        QTemporaryDir dir;
        const std::optional<FileDetails::DetailsRow> picture =
            FileDetails::detailsRow(Fixtures::writePicture(dir.path() + "/photo.jpg", 640, 480));
        QCOMPARE(picture->name, QString("photo.jpg"));
        QCOMPARE(QSize(picture->width, picture->height), QSize(640, 480));
        const std::optional<FileDetails::DetailsRow> text =
            FileDetails::detailsRow(Fixtures::writeText(dir.path() + "/notes.jpg", "0123456789"));
        QCOMPARE(QSize(text->width, text->height), QSize(640, 480));
        QCOMPARE(text->sizeText, QString("10 bytes"));
        QVERIFY(!FileDetails::detailsRow(dir.path() + "/vanished.jpg"));
    }
};

QTEST_GUILESS_MAIN(TestFileDetails)
#include "tst_filedetails.moc"
