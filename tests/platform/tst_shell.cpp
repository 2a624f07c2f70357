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

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QDir(trashPath()).removeRecursively(); }

    void urlForWebAddressesAndPaths_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("url");
        QTest::newRow("web page") << "HTTPS://example.com/a b?x=1#top"
                                  << "https://example.com/a%20b?x=1#top";
        QTest::newRow("file with URL characters")
            << "/opt/Glossmark #1 100% été.chm"
            << "file:///opt/Glossmark%20%231%20100%25%20%C3%A9t%C3%A9.chm";
        QTest::newRow("relative path")
            << "guide.chm" << QUrl::fromLocalFile(QDir::currentPath() + "/guide.chm").toString();
    }

    void urlForWebAddressesAndPaths()
    {
        QFETCH(QString, given);
        QFETCH(QString, url);
        QCOMPARE(Shell::urlFor(given).toString(QUrl::FullyEncoded), url);
    }

    void openingAMissingFileFails()
    {
        QTemporaryDir dir;
        QVERIFY(!Shell::open(dir.filePath("Glossmark.chm")));
    }

    // The trash keeps the file and, in its .trashinfo, the original path percent-encoded as in URLs.
    void movesFilesToTheTrash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("encodedName");
        QTest::newRow("blanks and non-ASCII") << "My été.JPG" << QByteArray("My%20%C3%A9t%C3%A9.JPG");
        QTest::newRow("URL characters") << "100% #1;x=y?.jpeg" << QByteArray("100%25%20%231%3Bx%3Dy%3F.jpeg");
        QTest::newRow("looks encoded") << "%41%.jpg" << QByteArray("%2541%25.jpg");
        QTest::newRow("line break") << "a\nPath=b.jpg" << QByteArray("a%0APath%3Db.jpg");
    }

    void movesFilesToTheTrash()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, encodedName);
        QTemporaryDir dir;
        writeFile(dir.filePath(name), "picture bytes");

        QVERIFY(Shell::moveToTrash(dir.filePath(name)));
        QVERIFY(!QFile::exists(dir.filePath(name)));
        QCOMPARE(readFile(trashPath() + "/files/" + name), QByteArray("picture bytes"));
        const QByteArray info = readFile(trashPath() + "/info/" + name + ".trashinfo");
        const QByteArray path = QUrl::toPercentEncoding(dir.path(), "/") + "/" + encodedName;
        QVERIFY2(info.startsWith("[Trash Info]\nPath=" + path + "\nDeletionDate=20"), info.constData());
    }

    void onlyRegularFilesGoToTheTrash()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder"), fifo = dir.filePath("pipe.jpg");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(dir.filePath("gone.jpg"), dir.filePath("dangling.jpg")));

        for (const QString &path :
             {folder, fifo, dir.filePath("dangling.jpg"), dir.filePath("gone.jpg"), QString()})
            QVERIFY2(!Shell::moveToTrash(path), qPrintable(path));
        QVERIFY(QFileInfo(folder).isDir() && QFileInfo::exists(fifo));
        QVERIFY(!QFileInfo::exists(trashPath() + "/files"));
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
        QVERIFY(!QFile::exists(path) && QFile::exists(trashPath() + "/files/a.jpg"));
        QVERIFY(!Shell::confirmAndMoveToTrash(path)); // gone: nothing to ask about
        QCOMPARE(boxes.calls.size(), 2);
        QVERIFY(boxes.calls[0].prompt.endsWith("\na.jpg"));
        QCOMPARE(boxes.calls[0].title, QString("Delete File"));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
