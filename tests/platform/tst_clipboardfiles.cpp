// Tests of reading file lists from clipboard and drop data as file managers write them.
#include "platform/clipboardfiles.h"

#include <QMimeData>
#include <QTest>

class TestClipboardFiles : public QObject
{
    Q_OBJECT
private slots:
    void readsFileLists_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected"); // {"none"} for no file list
        const QString uris = "text/uri-list", gnome = "x-special/gnome-copied-files";
        // "%2B%25%23" must decode once to "+%#", not again. "%C3%A9" is the UTF-8 encoding of é.
        QTest::newRow("CR LF, encoded blanks, UTF-8 and '%'")
            << uris
            << QByteArray("file:///home/ann/My%20Photos/%C3%A9t%C3%A9.jpg\r\nfile:///b%2B%25%23.JPG\r\n")
            << QStringList{"/home/ann/My Photos/été.jpg", "/b+%#.JPG"};
        // "#" lines are comments. A host other than localhost makes an address non-local, so only
        // /d.jpg is read, even though its line has no newline at the end.
        QTest::newRow("comments and non-local addresses skipped")
            << uris
            << QByteArray("# x\nhttps://example.com/x.jpg\nfile://server/c.jpg\nfile://localhost/d.jpg")
            << QStringList{"/d.jpg"};
        QTest::newRow("no local file at all")
            << uris << QByteArray("https://example.com/x.jpg\r\n") << QStringList{"none"};
        // The first line of the GNOME format, "copy", names the operation and is not a path.
        QTest::newRow("gnome copy") << gnome << QByteArray("copy\nfile:///a%20b.jpg")
                                    << QStringList{"/a b.jpg"};
    }
    void readsFileLists()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QMimeData data;
        data.setData(format, bytes);
        // fromMimeData returns no value when no local file is found. That case is mapped to
        // {"none"} so it can be compared with the expected list.
        QCOMPARE(ClipboardFiles::fromMimeData(&data).value_or(QStringList{"none"}), expected);
    }
};

QTEST_MAIN(TestClipboardFiles)
#include "tst_clipboardfiles.moc"
