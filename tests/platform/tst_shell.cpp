// Tests of the shell stand-in: what open() hands to the desktop and moving real files to the trash.
#include "platform/shell.h"

#include "common/scriptedmsgbox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>

namespace {

QString trashPath()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + "/Trash";
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The original path of every trashed file, read from its .trashinfo, mapped to the bytes kept in the trash.
QMap<QString, QByteArray> trashContents()
{
    QMap<QString, QByteArray> contents;
    const QDir info(trashPath() + "/info");
    for (const QString &name : info.entryList({"*.trashinfo"}, QDir::Files)) {
        const QByteArray encoded = readFile(info.filePath(name));
        const int at = encoded.indexOf("\nPath=") + 6;
        const QString path = QUrl::fromPercentEncoding(encoded.mid(at, encoded.indexOf('\n', at) - at));
        const QString kept = trashPath() + "/files/" + name.chopped(QString(".trashinfo").size());
        contents.insert(path, QFile::exists(kept) ? readFile(kept) : QByteArray("missing"));
    }
    return contents;
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        Shell::setOpenHandler({});
        QDir(trashPath()).removeRecursively();
    }

    void urlForWebAddressesAndPaths_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("url");
        QTest::newRow("web page") << "https://example.com/a b?x=1#top"
                                  << "https://example.com/a%20b?x=1#top";
        QTest::newRow("plain http, upper case scheme") << "HTTP://example.com/"
                                                       << "http://example.com/";
        QTest::newRow("file with blanks, '#' and '%'")
            << "/opt/glossmark/Glossmark #1 100%.chm"
            << "file:///opt/glossmark/Glossmark%20%231%20100%25.chm";
        QTest::newRow("non-ASCII name") << "/photos/été.jpg"
                                        << "file:///photos/%C3%A9t%C3%A9.jpg";
        QTest::newRow("relative path")
            << "guide.chm"
            << QUrl::fromLocalFile(QDir::currentPath()).toString(QUrl::FullyEncoded) + "/guide.chm";
    }

    void urlForWebAddressesAndPaths()
    {
        QFETCH(QString, given);
        QFETCH(QString, url);
        QCOMPARE(Shell::urlFor(given).toString(QUrl::FullyEncoded), url);
    }

    void openGoesThroughTheHandler()
    {
        QStringList opened;
        Shell::setOpenHandler([&opened](const QString &what) {
            opened.append(what);
            return what.startsWith("https");
        });
        QVERIFY(Shell::open("https://example.com/"));
        QVERIFY(!Shell::open("/opt/glossmark/Glossmark.chm"));
        QCOMPARE(opened, QStringList({"https://example.com/", "/opt/glossmark/Glossmark.chm"}));
    }

    void openingAMissingFileFails()
    {
        QTemporaryDir dir;
        QVERIFY(!Shell::open(dir.filePath("Glossmark.chm")));
        QVERIFY(!Shell::open(QString()));
    }

    void movesFilesToTheTrash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("encodedName");
        QTest::newRow("plain") << "a.jpg" << QByteArray("a.jpg");
        QTest::newRow("blanks and non-ASCII")
            << "My été photo.JPG" << QByteArray("My%20%C3%A9t%C3%A9%20photo.JPG");
        QTest::newRow("URL characters") << "100% #1;x=y?.jpeg" << QByteArray("100%25%20%231%3Bx%3Dy%3F.jpeg");
        QTest::newRow("looks encoded") << "%41%.jpg" << QByteArray("%2541%25.jpg");
        QTest::newRow("line break") << "a\nPath=b.jpg" << QByteArray("a%0APath%3Db.jpg");
    }

    void movesFilesToTheTrash()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, encodedName);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        writeFile(path, "picture bytes");

        QVERIFY(Shell::moveToTrash(path));
        QVERIFY(!QFile::exists(path));
        const QMap<QString, QByteArray> trash = trashContents();
        QCOMPARE(trash.keys(), QStringList{path});
        QCOMPARE(trash.value(path), QByteArray("picture bytes"));
        const QByteArray info = readFile(trashPath() + "/info/" + name + ".trashinfo");
        QVERIFY(info.startsWith("[Trash Info]\nPath=/"));
        QVERIFY(info.contains(QUrl::toPercentEncoding(dir.path(), "/") + "/" + encodedName +
                              "\nDeletionDate=20"));
    }

    void filesOfTheSameNameKeepSeparatePlaces()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("other"));
        const QString first = dir.filePath("a.jpg"), second = dir.filePath("other/a.jpg");
        writeFile(first, "first");
        writeFile(second, "second");
        QVERIFY(Shell::moveToTrash(first));
        QVERIFY(Shell::moveToTrash(second));
        const QMap<QString, QByteArray> expected{{first, "first"}, {second, "second"}};
        QCOMPARE(trashContents(), expected);
    }

    void onlyRegularFilesGoToTheTrash()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder"), fifo = dir.filePath("pipe.jpg");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(dir.filePath("gone.jpg"), dir.filePath("dangling.jpg")));

        for (const QString &path :
             {folder, fifo, dir.filePath("dangling.jpg"), dir.filePath("missing.jpg"), QString()})
            QVERIFY2(!Shell::moveToTrash(path), qPrintable(path));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QFileInfo::exists(fifo));
        QVERIFY(trashContents().isEmpty());
    }

    void deleteAsksFirst()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.jpg");
        writeFile(path, "x");
        ScriptedMsgBox boxes({MsgBox::No, MsgBox::Yes});

        QVERIFY(!Shell::confirmAndMoveToTrash(path));
        QVERIFY(QFile::exists(path));
        QVERIFY(Shell::confirmAndMoveToTrash(path));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(trashContents().keys(), QStringList{path});

        QCOMPARE(boxes.calls.size(), 2);
        QVERIFY(boxes.calls[0].prompt.endsWith("\na.jpg"));
        QCOMPARE(boxes.calls[0].title, QString("Delete File"));
        QCOMPARE(boxes.calls[0].style & 0x7, MsgBox::YesNo);

        // Nothing to ask about when the file is gone.
        QVERIFY(!Shell::confirmAndMoveToTrash(path));
        QCOMPARE(boxes.calls.size(), 2);
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
