// Tests of the size texts of the details rows, at the edges of each unit and number of decimals.
#include "main/filedetails.h"

#include <QTest>

class TestFileDetails : public QObject
{
    Q_OBJECT
private slots:
    void sizeText_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        const QList<QPair<qint64, const char *>> rows{
            {0, "0 bytes"},       {1024, "1.00 KB"},       {10239, "10.00 KB"},
            {10240, "10.0 KB"},   {102399, "100.0 KB"},    {102400, "100 KB"},
            {1024000, "0.98 MB"}, {1048576000, "0.98 GB"}, {5497558138880000, "5000.00 TB"}};
        for (const auto &[size, text] : rows)
            QTest::newRow(text) << size << QString(text);
    }
    void sizeText()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(FileDetails::formatSize(size), text);
    }
};

QTEST_GUILESS_MAIN(TestFileDetails)
#include "tst_filedetails.moc"
