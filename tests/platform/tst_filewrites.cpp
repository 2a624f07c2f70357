// Tests of the copy, the whole-file write and the rename that never replaces: real files in a temporary
// folder.
#include "common/testfiles.h"
#include "platform/copyfile.h"
#include "platform/renamefile.h"
#include "platform/writefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace TestFiles;

namespace {

// Every byte value, NULs and CR LF among them, so nothing can be lost to a text conversion.
QByteArray pictureBytes()
{
    QByteArray bytes("\xFF\xD8\xFF\xE0\r\n", 6);
    for (int i = 0; i < 3000; ++i)
        bytes.append(char(i * 7));
    return bytes;
}

} // namespace

class TestFileWrites : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_source;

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
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
        write("photo.jpg", pictureBytes());
        m_source = path("photo.jpg");
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(m_source).constData(), old, 0), 0);
    }

    void copiesBytesDateAndPermissions_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("new target") << false;
        QTest::newRow("older target replaced") << true;
    }

    void copiesBytesDateAndPermissions()
    {
        QFETCH(bool, targetExists);
        QFile::setPermissions(m_source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        if (targetExists) write("copy.jpg", "older and longer than nothing");
        if (targetExists) QFile::setPermissions(path("copy.jpg"), QFile::ReadOwner | QFile::WriteOwner);

        QVERIFY(copyFileAtomically(m_source, path("copy.jpg")));
        QCOMPARE(contentOf(path("copy.jpg")), pictureBytes());
        QCOMPARE(contentOf(m_source), pictureBytes());
        QCOMPARE(QFileInfo(path("copy.jpg")).lastModified(), QFileInfo(m_source).lastModified());
        // A replaced target keeps its own permissions, a new one takes the source's.
        const auto expected = targetExists ? QFile::ReadOwner | QFile::WriteOwner
                                           : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
        QCOMPARE(QFile::permissions(path("copy.jpg")) & ~(QFile::ReadUser | QFile::WriteUser), expected);
        QCOMPARE(entries(), (QStringList{"copy.jpg", "photo.jpg"}));
    }

    void neverCopiesAFileOntoItself_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("same path") << "photo.jpg";
        QTest::newRow("other spelling") << "./sub/../photo.jpg";
        QTest::newRow("symlink to it") << "link.jpg";
        QTest::newRow("hard link") << "hard.jpg";
    }

    void neverCopiesAFileOntoItself()
    {
        QFETCH(QString, target);
        QVERIFY(QDir(m_dir.path()).mkdir("sub"));
        QVERIFY(QFile::link(m_source, path("link.jpg")));
        QCOMPARE(
            ::link(QFile::encodeName(m_source).constData(), QFile::encodeName(path("hard.jpg")).constData()),
            0);
        QVERIFY(!copyFileAtomically(m_source, path(target)));
        QCOMPARE(contentOf(m_source), pictureBytes());
        QCOMPARE(entries(), (QStringList{"hard.jpg", "link.jpg", "photo.jpg", "sub"}));
    }

    void writesThroughASymlinkedTarget()
    {
        write("real.jpg", "older");
        QVERIFY(QFile::link(path("real.jpg"), path("copy.jpg")));
        QVERIFY(copyFileAtomically(m_source, path("copy.jpg")));
        QVERIFY(QFileInfo(path("copy.jpg")).isSymLink());
        QCOMPARE(contentOf(path("real.jpg")), pictureBytes());
    }

    void refusesWhatItCannotOrMustNotWrite_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::newRow("read-only target") << "photo.jpg"
                                          << "readonly.jpg";
        QTest::newRow("folder as target") << "photo.jpg"
                                          << "sub";
        QTest::newRow("FIFO as target") << "photo.jpg"
                                        << "pipe.jpg";
        QTest::newRow("dangling symlink as target") << "photo.jpg"
                                                    << "dangling.jpg";
        QTest::newRow("missing folder") << "photo.jpg"
                                        << "nowhere/photo.jpg";
        QTest::newRow("missing source") << "gone.jpg"
                                        << "copy.jpg";
        QTest::newRow("FIFO as source") << "pipe.jpg"
                                        << "copy.jpg";
        QTest::newRow("folder as source") << "sub"
                                          << "copy.jpg";
    }

    void refusesWhatItCannotOrMustNotWrite()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QVERIFY(QDir(m_dir.path()).mkdir("sub"));
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.jpg")).constData(), 0600), 0);
        QVERIFY(QFile::link(path("gone.jpg"), path("dangling.jpg")));
        write("readonly.jpg", "keep me");
        QFile::setPermissions(path("readonly.jpg"), QFile::ReadOwner);
        const QStringList before = entries();

        QVERIFY(!copyFileAtomically(path(source), path(target)));
        QCOMPARE(entries(), before);
        QCOMPARE(contentOf(path("readonly.jpg")), QByteArray("keep me"));
        QCOMPARE(contentOf(m_source), pictureBytes());
        QVERIFY(QFileInfo(path("dangling.jpg")).isSymLink());
    }

    void newFilesTakeTheUmaskOrTheGivenMode()
    {
        const mode_t mask = ::umask(027);
        QVERIFY(writeFileAtomically(path("notes.txt"), "text"));
        QVERIFY(writeFileAtomically(path("private.txt"), "text", 0600));
        ::umask(mask);
        QCOMPARE(QFileInfo(path("notes.txt")).permissions() & QFile::ReadGroup, QFile::ReadGroup);
        QVERIFY(!(QFileInfo(path("notes.txt")).permissions() & (QFile::WriteGroup | QFile::ReadOther)));
        QVERIFY(!(QFileInfo(path("private.txt")).permissions() & QFile::ReadGroup));
        QCOMPARE(contentOf(path("notes.txt")), QByteArray("text"));
    }

    void renamesOnlyToAFreeName_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<QByteArray>("targetContent");
        QTest::newRow("free name") << "holiday.jpg" << true << pictureBytes();
        QTest::newRow("existing file") << "other.jpg" << false << QByteArray("other");
        QTest::newRow("existing folder") << "sub" << false << QByteArray("missing");
        QTest::newRow("dangling symlink") << "dangling.jpg" << false << QByteArray("missing");
        QTest::newRow("its own name") << "photo.jpg" << false << pictureBytes();
    }

    void renamesOnlyToAFreeName()
    {
        QFETCH(QString, target);
        QFETCH(bool, renamed);
        QFETCH(QByteArray, targetContent);
        write("other.jpg", "other");
        QVERIFY(QDir(m_dir.path()).mkdir("sub"));
        QVERIFY(QFile::link(path("gone.jpg"), path("dangling.jpg")));

        QCOMPARE(renameFileWithoutReplacing(m_source, path(target)), renamed);
        QCOMPARE(contentOf(path(target)), targetContent);
        QCOMPARE(contentOf(m_source), renamed ? QByteArray("missing") : pictureBytes());
        QVERIFY(QDir(path("sub")).isEmpty());
        QVERIFY(QFileInfo(path("dangling.jpg")).isSymLink());
    }
};

QTEST_MAIN(TestFileWrites)
#include "tst_filewrites.moc"
