// Tests of reading file lists from clipboard and drop data as file managers write them.
#include "platform/clipboardfiles.h"

#include <QClipboard>
#include <QGuiApplication>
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

        const QString uriList = "text/uri-list";
        const QString gnome = "x-special/gnome-copied-files";
        QTest::newRow("uri list, CR LF, encoded blanks and UTF-8")
            << uriList
            << QByteArray("file:///home/ann/My%20Photos/%C3%A9t%C3%A9.jpg\r\n"
                          "file:///home/ann/b%2B%25%23.JPG\r\n")
            << MaybeFiles(QStringList{"/home/ann/My Photos/été.jpg", "/home/ann/b+%#.JPG"});
        QTest::newRow("uri list, comments, LF, no final line break")
            << uriList
            << QByteArray("# copied from a file manager\nfile:///a.jpg\n#file:///b.jpg\nfile:///c.txt")
            << MaybeFiles(QStringList{"/a.jpg", "/c.txt"});
        QTest::newRow("uri list, non-local addresses skipped")
            << uriList
            << QByteArray("https://example.com/x.jpg\r\nfile:///a.jpg\r\nsftp://host/b.jpg\r\n"
                          "file://server/share/c.jpg\r\nfile://localhost/d.jpg\r\n")
            << MaybeFiles(QStringList{"/a.jpg", "/d.jpg"});
        QTest::newRow("uri list with no local file")
            << uriList << QByteArray("https://example.com/x.jpg\r\n") << MaybeFiles();
        QTest::newRow("uri list, only a comment") << uriList << QByteArray("# nothing\r\n") << MaybeFiles();
        QTest::newRow("gnome copy")
            << gnome << QByteArray("copy\nfile:///home/ann/a%20b.jpg\nfile:///home/ann/%E6%97%A5.jpeg")
            << MaybeFiles(QStringList{"/home/ann/a b.jpg", "/home/ann/日.jpeg"});
        QTest::newRow("gnome cut, trailing line break")
            << gnome << QByteArray("cut\nfile:///a.jpg\n") << MaybeFiles(QStringList{"/a.jpg"});
        QTest::newRow("gnome without action line")
            << gnome << QByteArray("file:///a.jpg\nfile:///b.jpg") << MaybeFiles();
        QTest::newRow("gnome action only") << gnome << QByteArray("copy\n") << MaybeFiles();
        QTest::newRow("plain text naming a file")
            << "text/plain" << QByteArray("/home/ann/a.jpg") << MaybeFiles();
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

    void uriListComesBeforeGnomeList()
    {
        QMimeData data;
        data.setData("x-special/gnome-copied-files", "copy\nfile:///gnome.jpg");
        data.setData("text/uri-list", "file:///uri.jpg\r\n");
        QCOMPARE(ClipboardFiles::fromMimeData(&data), MaybeFiles(QStringList{"/uri.jpg"}));

        // A list of web addresses alone does not hide the files of the second format.
        data.setData("text/uri-list", "https://example.com/x.jpg\r\n");
        QCOMPARE(ClipboardFiles::fromMimeData(&data), MaybeFiles(QStringList{"/gnome.jpg"}));
    }

    void readsTheSystemClipboard()
    {
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile("/photos/a b.jpg"), QUrl::fromLocalFile("/photos/c.jpg")});
        QGuiApplication::clipboard()->setMimeData(data);
        QCOMPARE(ClipboardFiles::fromClipboard(),
                 MaybeFiles(QStringList{"/photos/a b.jpg", "/photos/c.jpg"}));

        QGuiApplication::clipboard()->setText("/photos/a b.jpg");
        QCOMPARE(ClipboardFiles::fromClipboard(), MaybeFiles());
    }
};

QTEST_MAIN(TestClipboardFiles)
#include "tst_clipboardfiles.moc"
