// Tests of the file copy on real files in a temporary folder: the bytes exactly, or nothing touched.
#include "fixtures.h"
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

    QTemporaryDir m_dir;
    // Every byte value, NULs and CR LF among them, so nothing can be lost to a text conversion.
    const QByteArray m_bytes = [] {
        QByteArray bytes("\xFF\xD8\r\n", 4);
        for (int i = 0; i < 3000; ++i)
            bytes.append(char(i * 7));
        return bytes;
    }();

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    // photo.jpg dated 2001 with a hard link to it, other.jpg and a symlink to it, a read-only file, a FIFO, a
    // huge file.
    void initTestCase()
    {
        writeFixture(path("photo.jpg"), m_bytes);
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path("photo.jpg")).constData(), old, 0), 0);
        QCOMPARE(::link(QFile::encodeName(path("photo.jpg")).constData(),
                        QFile::encodeName(path("hard.jpg")).constData()),
                 0);
        QVERIFY(QFile::link(writeFixture(path("other.jpg"), "other"), path("link.jpg")));
        QFile::setPermissions(writeFixture(path("readonly.jpg"), "keep me"), QFile::ReadOwner);
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.jpg")).constData(), 0600), 0);
        QFile huge(path("huge.jpg")); // sparse: larger than any memory, yet it takes no space
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 40));
    }

    // A copy onto the source itself, from what is no regular file or too large to read, onto what may not be
    // written: refused, with nothing touched. A new target, and an older one replaced through a symlink.
    void copiesTheBytesOrNothing()
    {
        QStringList expected = entries();
        const std::pair<QString, QString> refused[] = {{"photo.jpg", "hard.jpg"},
                                                       {"pipe.jpg", "copy.jpg"},
                                                       {"huge.jpg", "copy.jpg"},
                                                       {"photo.jpg", "readonly.jpg"}};
        for (const auto &[source, target] : refused)
            QVERIFY2(!copyFileAtomically(path(source), path(target)), qPrintable(target));
        QCOMPARE(entries(), expected);
        QCOMPARE(contentOf(path("readonly.jpg")), QByteArray("keep me"));
        for (const QString &target : {"copy.jpg", "link.jpg"}) {
            QVERIFY(copyFileAtomically(path("photo.jpg"), path(target)));
            QCOMPARE(contentOf(path(target)), m_bytes);
            QCOMPARE(QFileInfo(path(target)).lastModified(), QFileInfo(path("photo.jpg")).lastModified());
        }
        QCOMPARE(contentOf(path("photo.jpg")), m_bytes);
        QVERIFY(QFileInfo(path("link.jpg")).isSymLink());
        expected << "copy.jpg";
        expected.sort();
        QCOMPARE(entries(), expected);
    }
};

QTEST_MAIN(TestFileWrites)
#include "tst_filewrites.moc"
