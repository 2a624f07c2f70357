// Tests of the file services on real files in a temporary folder: the copy gives the bytes exactly or touches
// nothing, and the trash keeps the file and where it was.
#include "core/fixtures.h"
#include "platform/copyfile.h"
#include "platform/shell.h"

#include "common/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>

using TestFiles::contentOf;
using TestFiles::trash;

class TestFileWrites : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QDir(trash()).removeRecursively(); }

    // The trash keeps the file and, in its .trashinfo, the original path percent-encoded as in URLs; where
    // the home trash cannot be made, the file stays where it was.
    void movesFilesToTheTrash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("encodedName"); // empty: the data folder is a file, no trash can be made
        QTest::newRow("URL characters") << "100% #1;x=y?.jpeg" << QByteArray("100%25%20%231%3Bx%3Dy%3F.jpeg");
        QTest::newRow("line break") << "a\nPath=b.jpg" << QByteArray("a%0APath%3Db.jpg");
        QTest::newRow("no trash") << "a.jpg" << QByteArray();
    }
    void movesFilesToTheTrash()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, encodedName);
        QTemporaryDir dir;
        writeFixture(dir.filePath(name), "picture bytes");
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        if (encodedName.isEmpty())
            qputenv("XDG_DATA_HOME", QFile::encodeName(writeFixture(dir.filePath("data"), "not a folder")));
        const bool moved = Shell::moveToTrash(dir.filePath(name));
        qputenv("XDG_DATA_HOME", dataHome);
        QCOMPARE(moved, !encodedName.isEmpty());
        QCOMPARE(contentOf(dir.filePath(name)), moved ? QByteArray("missing") : QByteArray("picture bytes"));
        if (!moved) return;
        QCOMPARE(contentOf(trash() + "/files/" + name), QByteArray("picture bytes"));
        const QByteArray info = contentOf(trash() + "/info/" + name + ".trashinfo");
        const QByteArray path = QUrl::toPercentEncoding(dir.path(), "/") + "/" + encodedName;
        QVERIFY2(info.startsWith("[Trash Info]\nPath=" + path + "\nDeletionDate=20"), info.constData());
    }

    // A copy onto the source itself (through a hard link) or onto a read-only file is refused with nothing
    // touched; through a symlink the older target is replaced by every byte and the source's date.
    void copiesTheBytesOrNothing()
    {
        QTemporaryDir dir;
        const auto path = [&](const char *name) { return dir.filePath(name); };
        const QByteArray bytes = QByteArray("\xFF\xD8\r\n\0\x1A", 6).repeated(500);
        writeFixture(path("photo.jpg"), bytes);
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path("photo.jpg")).constData(), old, 0), 0);
        QCOMPARE(::link(QFile::encodeName(path("photo.jpg")).constData(),
                        QFile::encodeName(path("hard.jpg")).constData()),
                 0);
        QVERIFY(QFile::link(writeFixture(path("other.jpg"), "other"), path("link.jpg")));
        QFile::setPermissions(writeFixture(path("readonly.jpg"), "keep me"), QFile::ReadOwner);

        QVERIFY(!copyFileAtomically(path("photo.jpg"), path("hard.jpg")));
        QVERIFY(!copyFileAtomically(path("photo.jpg"), path("readonly.jpg")));
        QCOMPARE(contentOf(path("photo.jpg")), bytes);
        QCOMPARE(contentOf(path("readonly.jpg")), QByteArray("keep me"));
        QVERIFY(copyFileAtomically(path("photo.jpg"), path("link.jpg")));
        QVERIFY(QFileInfo(path("link.jpg")).isSymLink());
        QCOMPARE(contentOf(path("other.jpg")), bytes);
        QCOMPARE(QFileInfo(path("other.jpg")).lastModified(), QFileInfo(path("photo.jpg")).lastModified());
    }
};

QTEST_MAIN(TestFileWrites)
#include "tst_filewrites.moc"
