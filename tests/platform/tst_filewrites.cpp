// Tests of the file copy on real files in a temporary folder: the bytes exactly, or nothing touched.
#include "core/fixtures.h"
#include "platform/copyfile.h"

#include "common/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using TestFiles::contentOf;

class TestFileWrites : public QObject
{
    Q_OBJECT
private slots:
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
