// Tests of the shell services: moving real files to the trash.
#include "core/fixtures.h"
#include "platform/shell.h"

#include "common/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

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
        QTest::newRow("URL characters") << "100% #1;x=y?.jpeg" << QByteArray("100%25%20%231%3Bx%3Dy%3F.jpeg");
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

    // Where the home trash cannot be made, the file stays where it was.
    void refusalsLeaveEverythingWhereItWas()
    {
        QTemporaryDir dir;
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
