// Tests of the file copy on real files in a temporary folder: the bytes exactly, or nothing touched.
#include "common/testfiles.h"
#include "platform/copyfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace TestFiles;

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
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QStringList entries() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private slots:
    // Fixtures: photo.jpg dated 2001, other.jpg, a folder, a FIFO, a read-only file and a dangling symlink.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(path("sub")));
        write("photo.jpg", m_bytes);
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path("photo.jpg")).constData(), old, 0), 0);
        write("other.jpg", "other");
        write("readonly.jpg", "keep me");
        QFile::setPermissions(path("readonly.jpg"), QFile::ReadOwner);
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.jpg")).constData(), 0600), 0);
        QVERIFY(QFile::link(path("gone.jpg"), path("dangling.jpg")));
    }

    void copiesTheBytesAndTheDate_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("new file") << "copy.jpg";
        QTest::newRow("older file replaced") << "other.jpg";
        QTest::newRow("through a symlink") << "link.jpg";
    }

    void copiesTheBytesAndTheDate()
    {
        QFETCH(QString, target);
        QVERIFY(QFile::link(path("other.jpg"), path("link.jpg")));
        QStringList expected = entries() << target;
        expected.removeDuplicates();
        expected.sort();
        QVERIFY(copyFileAtomically(path("photo.jpg"), path(target)));
        QCOMPARE(contentOf(path(target)), m_bytes);
        QCOMPARE(contentOf(path("photo.jpg")), m_bytes);
        QCOMPARE(QFileInfo(path(target)).lastModified(), QFileInfo(path("photo.jpg")).lastModified());
        QVERIFY(QFileInfo(path("link.jpg")).isSymLink());
        QCOMPARE(entries(), expected); // no temporary file is left
    }

    void refusesWhatItMustNotWrite_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::newRow("onto itself, other spelling") << "photo.jpg"
                                                     << "./sub/../photo.jpg";
        QTest::newRow("onto a hard link to itself") << "photo.jpg"
                                                    << "hard.jpg";
        QTest::newRow("read-only target") << "photo.jpg"
                                          << "readonly.jpg";
        QTest::newRow("FIFO as target") << "photo.jpg"
                                        << "pipe.jpg";
        QTest::newRow("dangling symlink as target") << "photo.jpg"
                                                    << "dangling.jpg";
        QTest::newRow("FIFO as source") << "pipe.jpg"
                                        << "copy.jpg";
    }

    void refusesWhatItMustNotWrite()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QCOMPARE(::link(QFile::encodeName(path("photo.jpg")).constData(),
                        QFile::encodeName(path("hard.jpg")).constData()),
                 0);
        const QStringList before = entries();
        QVERIFY(!copyFileAtomically(path(source), path(target)));
        QCOMPARE(entries(), before);
        QCOMPARE(contentOf(path("readonly.jpg")), QByteArray("keep me"));
        QCOMPARE(contentOf(path("photo.jpg")), m_bytes);
        QVERIFY(QDir(path("sub")).isEmpty());
    }
};

QTEST_MAIN(TestFileWrites)
#include "tst_filewrites.moc"
