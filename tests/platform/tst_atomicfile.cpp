// Tests of the atomic file replacement: the new content or the untouched original, never anything between.
#include "fixtures.h"
#include "platform/atomicfile.h"

#include "common/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class TestAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesOrLeavesAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("replaced");
        for (const char *kind : {"regular file", "symlink", "longest name", "another user's"})
            QTest::newRow(kind) << kind << true;
        for (const char *kind : {"owner may not write", "verification refuses", "disk full", "missing",
                                 "dangling symlink", "fifo", "folder"})
            QTest::newRow(kind) << kind << false;
    }
    void replacesOrLeavesAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QByteArray original = QByteArray("original content\n").repeated(100);
        const QString name =
            kind == "longest name" ? "photo" + QString(NAME_MAX - 9, u'x') + ".jpg" : QString("photo.jpg");
        const QString target = writeFixture(dir.filePath(name), original);
        QString path = target;
        const auto permissions =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
        QFile::setPermissions(target, kind == "owner may not write" ? QFile::ReadOwner | QFile::ReadGroup
                                                                    : permissions);
        if (kind == "symlink" || kind == "dangling symlink") {
            path = dir.filePath("link.jpg");
            QVERIFY(QFile::link(kind == "symlink" ? target : dir.filePath("gone.jpg"), path));
        }
        if (kind == "another user's") { // only root may give a file away, and root must not take it
            if (::geteuid() != 0) QSKIP("needs root");
            QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
        }
        if (kind == "missing") path = dir.filePath("gone.jpg");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path = dir.filePath("fifo")).constData(), 0600), 0);
        if (kind == "folder") path = dir.path();
        rlimit limit{};
        if (kind == "disk full") { // a file-size limit makes the write fail as a full disk would
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &limit);
            rlimit small = limit;
            small.rlim_cur = 1000;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        QByteArray verified;
        const bool result = replaceFileAtomically(path, QByteArray(5000, 'n'), [&](const QByteArray &bytes) {
            verified = bytes;
            return kind != "verification refuses";
        });
        if (kind == "disk full") ::setrlimit(RLIMIT_FSIZE, &limit);

        QCOMPARE(result, replaced);
        QCOMPARE(TestFiles::contentOf(target), replaced ? QByteArray(5000, 'n') : original);
        if (replaced) {
            QCOMPARE(verified, QByteArray(5000, 'n'));
            QCOMPARE(QFile::permissions(target), permissions);
            if (kind == "another user's") QCOMPARE(QFileInfo(target).ownerId(), 65534u);
        }
        QVERIFY(!QFile::exists(dir.filePath("gone.jpg")));
        QCOMPARE(QFileInfo(path).isSymLink(), kind.contains("symlink"));
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(left.filter("photo").size(), 1);
    }
};

QTEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
