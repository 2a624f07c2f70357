// Tests of the shell services: moving real files to the trash.
#include "fixtures.h"
#include "platform/shell.h"

#include "common/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>

using TestFiles::contentOf;
using TestFiles::trash;

class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QDir(trash()).removeRecursively(); }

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
        writeFixture(dir.filePath(name), "picture bytes");

        QVERIFY(Shell::moveToTrash(dir.filePath(name)));
        QVERIFY(!QFile::exists(dir.filePath(name)));
        QCOMPARE(contentOf(trash() + "/files/" + name), QByteArray("picture bytes"));
        const QByteArray info = contentOf(trash() + "/info/" + name + ".trashinfo");
        const QByteArray path = QUrl::toPercentEncoding(dir.path(), "/") + "/" + encodedName;
        QVERIFY2(info.startsWith("[Trash Info]\nPath=" + path + "\nDeletionDate=20"), info.constData());
    }

    // Only regular files go to the trash, and only where the home trash can be made.
    void refusalsLeaveEverythingWhereItWas()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder"), fifo = dir.filePath("pipe.jpg");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString &path : {folder, fifo, dir.filePath("gone.jpg")})
            QVERIFY2(!Shell::moveToTrash(path), qPrintable(path));
        QVERIFY(QFileInfo(folder).isDir() && QFileInfo::exists(fifo));
        QVERIFY(!QFileInfo::exists(trash() + "/files"));

        const QString photo = writeFixture(dir.filePath("a.jpg"), "x");
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(writeFixture(dir.filePath("data"), "not a folder")));
        const bool moved = Shell::moveToTrash(photo);
        qputenv("XDG_DATA_HOME", dataHome);
        QVERIFY(!moved);
        QCOMPARE(contentOf(photo), QByteArray("x"));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
