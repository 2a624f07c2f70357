// Tests of the atomic file replacement: the new content or the untouched original, never anything between.
#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

class TestAtomicFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    const QByteArray m_original = QByteArray("original content\n").repeated(100);

    QString fileWith(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList folderEntries() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private slots:
    void init()
    {
        for (const QString &name : folderEntries())
            QFile::remove(m_dir.filePath(name));
    }

    void replacesTheContentAndKeepsPermissions()
    {
        const QString path = fileWith("photo.jpg", m_original);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QByteArray seen;
        QVERIFY(replaceFileAtomically(path, "new", [&](const QByteArray &bytes) {
            seen = bytes;
            return true;
        }));
        QCOMPARE(contentOf(path), QByteArray("new"));
        QCOMPARE(seen, QByteArray("new"));
        QCOMPARE(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                               QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(folderEntries(), QStringList{"photo.jpg"});
    }

    void writesThroughASymlink()
    {
        const QString target = fileWith("target.jpg", m_original);
        const QString link = m_dir.filePath("link.jpg");
        QVERIFY(QFile::link(target, link));
        QVERIFY(replaceFileAtomically(link, "through"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(contentOf(target), QByteArray("through"));
    }

    void failuresLeaveTheOriginal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("owner may not write") << "read-only";
        QTest::newRow("verification refuses") << "refused";
        QTest::newRow("disk full") << "full";
    }
    void failuresLeaveTheOriginal()
    {
        QFETCH(QString, kind);
        const QString folder = m_dir.filePath("sub");
        QDir().mkpath(folder);
        const QString path = fileWith("sub/photo.jpg", m_original);
        std::function<bool(const QByteArray &)> verify;
        rlimit oldLimit{};
        if (kind == "read-only") QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
        if (kind == "refused") verify = [](const QByteArray &) { return false; };
        if (kind == "full") {
            // A file-size limit makes the write fail as a full disk would.
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &oldLimit);
            rlimit small = oldLimit;
            small.rlim_cur = 1000;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        const bool replaced = replaceFileAtomically(path, QByteArray(5000, 'n'), verify);
        if (kind == "full") ::setrlimit(RLIMIT_FSIZE, &oldLimit);
        QVERIFY(!replaced);
        QCOMPARE(contentOf(path), m_original);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"photo.jpg"});
        QDir(folder).removeRecursively();
    }

    void touchesNothingButRegularFiles()
    {
        const QString missing = m_dir.filePath("gone.jpg");
        QVERIFY(!replaceFileAtomically(missing, "x"));
        QVERIFY(!QFile::exists(missing));

        const QString dangling = m_dir.filePath("dangling.jpg");
        QVERIFY(QFile::link(missing, dangling));
        QVERIFY(!replaceFileAtomically(dangling, "x"));
        QVERIFY(!QFile::exists(missing));

        const QString fifo = m_dir.filePath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!replaceFileAtomically(fifo, "x"));
        QVERIFY(!replaceFileAtomically(m_dir.path(), "x"));
    }
};

QTEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
