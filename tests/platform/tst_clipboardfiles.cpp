// Tests of reading file lists from clipboard and drop data as file managers write them.
#include "platform/clipboardfiles.h"

#include <QMimeData>
#include <QTest>

using MaybeFiles = std::optional<QStringList>;
Q_DECLARE_METATYPE(MaybeFiles)

namespace QTest {
template <> char *toString(const MaybeFiles &files)
{
    return qstrdup(files ? qPrintable("[" + files->join("|") + "]") : "no file list");
}
} // namespace QTest

class TestClipboardFiles : public QObject
{
    Q_OBJECT
private slots:
    void readsFileLists_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<MaybeFiles>("expected");
        const QString uris = "text/uri-list", gnome = "x-special/gnome-copied-files";
        QTest::newRow("CR LF, encoded blanks, UTF-8 and '%'")
            << uris
            << QByteArray("file:///home/ann/My%20Photos/%C3%A9t%C3%A9.jpg\r\nfile:///b%2B%25%23.JPG\r\n")
            << MaybeFiles(QStringList{"/home/ann/My Photos/été.jpg", "/b+%#.JPG"});
        QTest::newRow("comments, LF, no final line break")
            << uris << QByteArray("# from a file manager\nfile:///a.jpg\n#file:///b.jpg\nfile:///c.txt")
            << MaybeFiles(QStringList{"/a.jpg", "/c.txt"});
        QTest::newRow("non-local addresses skipped")
            << uris
            << QByteArray("https://example.com/x.jpg\r\nfile://server/c.jpg\r\nfile://localhost/d.jpg")
            << MaybeFiles(QStringList{"/d.jpg"});
        QTest::newRow("no local file at all")
            << uris << QByteArray("# x\r\nhttps://example.com/x.jpg\r\n") << MaybeFiles();
        QTest::newRow("gnome copy") << gnome << QByteArray("copy\nfile:///a%20b.jpg\nfile:///%E6%97%A5.jpeg")
                                    << MaybeFiles(QStringList{"/a b.jpg", "/日.jpeg"});
        QTest::newRow("gnome without action")
            << gnome << QByteArray("file:///a.jpg\nfile:///b.jpg") << MaybeFiles();
    }

    void readsFileLists()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(MaybeFiles, expected);
        QMimeData data;
        data.setData(format, bytes);
        QCOMPARE(ClipboardFiles::fromMimeData(&data), expected);
    }
};

QTEST_MAIN(TestClipboardFiles)
#include "tst_clipboardfiles.moc"
