// Tests of the atomic file replacement: the new content or the untouched original, never anything between.
#include "core/atomicfile.h"
#include "fixtures.h"

#include "common/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
// The user and group id the child of the "another user's" row takes on.
constexpr uid_t Nobody = 65534;

// Holds the lock of a running write on the temporary at path, through file's own open file description, and
// dates it ageSeconds back.
bool holdLock(QFile &file, const QString &path, int ageSeconds)
{
    file.setFileName(path);
    // The access time stays as it is and the modified time goes ageSeconds back, so the temporary
    // looks old though its lock is held.
    const struct timespec age[2] = {{0, UTIME_OMIT}, {::time(nullptr) - ageSeconds, 0}};
    // LOCK_NB makes a lock held elsewhere fail at once instead of blocking; the lock lasts while
    // file stays open.
    return file.open(QIODevice::ReadOnly) && ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0 &&
           ::futimens(file.handle(), age) == 0;
}
} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT
private slots:
    void guardsTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<WriteFailure>("failure");
        QTest::addColumn<QByteArray>("content"); // the file's afterwards
        QTest::newRow("another user's, writable by all")
            << "another user's" << WriteFailure::Ownership << QByteArray("old");
        QTest::newRow("setuid mode and an extended attribute")
            << "attributes" << WriteFailure::None << QByteArray("new");
        QTest::newRow("another program appends while we write")
            << "changed" << WriteFailure::Changed << QByteArray("old+");
        QTest::newRow("another program rewrites it in place and sets its date back")
            << "date set back" << WriteFailure::Changed << QByteArray("odd");
        QTest::newRow("temporaries a killed write left")
            << "stale" << WriteFailure::None << QByteArray("new");
        QTest::newRow("vanished") << "vanished" << WriteFailure::Vanished << QByteArray("missing");
    }
    void guardsTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(WriteFailure, failure);
        QFETCH(QByteArray, content);
        // Outside the test's own temporary folder, which only its owner may enter.
        QTemporaryDir dir("/tmp/glossmark-atomic-XXXXXX");
        const QString path = writeFixture(dir.filePath("photo.jpg"), "old");
        const QByteArray name = QFile::encodeName(path);
        // Reads user.note, up to 16 bytes, empty where absent since the -1 size clamps to 0, and
        // the mode's permission and special bits, so the state before and after the write can be
        // compared.
        const auto attributes = [&] {
            char note[16] = {};
            const ssize_t size = ::getxattr(name.constData(), "user.note", note, sizeof note);
            struct stat st = {};
            ::stat(name.constData(), &st);
            return std::pair(QByteArray(note, std::max<ssize_t>(size, 0)), st.st_mode & 07777);
        };
        // A killed write's, just made; a running write's (its lock held), old; not ours.
        const QStringList stale{".photo.jpg.glossmark-a1B2c3", ".photo.jpg.glossmark-runs01",
                                ".photo.jpg.a1B2c3"};
        QFile running;
        if (kind == "attributes") {
            if (::setxattr(name.constData(), "user.note", "kept", 4, 0) != 0)
                QSKIP("the file system keeps no extended attributes");
            // 06760 sets setuid and setgid, with read, write and execute for the owner and read
            // and write for the group; the row expects mode and attribute to survive the
            // replacement.
            QCOMPARE(::chmod(name.constData(), 06760), 0);
        }
        if (kind == "stale") {
            for (const QString &temporary : stale)
                writeFixture(dir.filePath(temporary), "left over");
            // The "runs01" temporary stays locked and dated 7200 seconds back; the listing checked
            // at the end expects it kept, the unlocked "a1B2c3" one removed and the one without
            // "glossmark" in its name untouched.
            QVERIFY(holdLock(running, dir.filePath(stale[1]), 7200));
        }
        const auto before = attributes();
        // The version is read before any change, and replaceFileAtomically is handed it to compare
        // with the file.
        const RegularFile::Version read = RegularFile::Reader(path).version();
        // The file goes after its version is read, so the write finds it vanished since.
        if (kind == "vanished") QFile::remove(path);
        WriteResult result;
        if (kind == "another user's") { // root's file, in a folder anyone may rename in
            if (::geteuid() != 0) QSKIP("needs root, to act as two users");
            QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
            QCOMPARE(::chmod(name.constData(), 0666), 0);
            // The child drops to Nobody while the parent stays root to check the owner afterwards;
            // groups go first and the user id last, since root's right to change ids ends with
            // setresuid. The exit code carries the failure, and 99 means the ids could not be
            // dropped.
            const pid_t child = ::fork();
            if (child == 0) {
                const bool dropped = ::setgroups(0, nullptr) == 0 &&
                                     ::setresgid(Nobody, Nobody, Nobody) == 0 &&
                                     ::setresuid(Nobody, Nobody, Nobody) == 0;
                ::_exit(dropped ? int(replaceFileAtomically(path, "new").failure) : 99);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            result.failure = WriteFailure(WEXITSTATUS(status));
            // The file stays root's, with "old" in it, as the row expects.
            QCOMPARE(QFileInfo(path).ownerId(), 0u);
        } else {
            result = replaceFileAtomically(
                path, "new",
                [&](const QByteArray &) {
                    // While the write runs, another writer appends "+" (giving "old+"), or
                    // overwrites the three bytes with "odd" and then puts the modified time read
                    // earlier back, so that only the content differs from that version.
                    if (kind == "changed" || kind == "date set back") {
                        QFile file(path);
                        file.open(kind == "changed" ? QIODevice::Append : QIODevice::ReadWrite);
                        file.write(kind == "changed" ? "+" : "odd");
                    }
                    if (kind == "date set back") {
                        const struct timespec times[2] = {{0, UTIME_OMIT}, read.modified};
                        ::utimensat(AT_FDCWD, name.constData(), times, 0);
                    }
                    return true;
                },
                read);
        }
        QCOMPARE(result.failure, failure);
        QCOMPARE(TestFiles::contentOf(path), content);
        if (kind == "attributes") QCOMPARE(attributes(), before);
        if (kind == "stale")
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                     QStringList({".photo.jpg.a1B2c3", ".photo.jpg.glossmark-runs01", "photo.jpg"}));
    }

    // A disk that temporaries filled: a killed run's (its lock free, however young) are removed and the
    // write is made again; a running write's (its lock held, however old) stay, and the failure says the
    // disk is full.
    void makesRoomOnAFullDisk()
    {
        // Once with the filler's lock free, so it can be removed, and once with it held, so it
        // must stay.
        for (const bool running : {false, true}) {
            // A 1 MiB tmpfs, mounted anew each pass and unmounted when the pass ends.
            const ScratchFileSystem disk("tmpfs", {"size=1m"});
            if (!disk.why().isEmpty()) QSKIP(qPrintable(disk.why()));
            const QDir dir(disk.path());
            const QString path = writeFixture(dir.filePath("photo.jpg"), "old");
            const QString filler = dir.filePath(".photo.jpg.glossmark-F1ll3r");
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly));
            const QByteArray chunk(64 * 1024, 'f');
            // 64 KiB chunks until a write or flush falls short, which fills the disk.
            while (fill.write(chunk) == chunk.size() && fill.flush()) {
            }
            fill.close();
            QFile writer;
            if (running) QVERIFY(holdLock(writer, filler, 7200));

            // 200 KiB fit only once the filler is gone.
            const QByteArray content(200 * 1024, 'n');
            QCOMPARE(replaceFileAtomically(path, content).failure,
                     running ? WriteFailure::DiskFull : WriteFailure::None);
            QCOMPARE(TestFiles::contentOf(path), running ? QByteArray("old") : content);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                     (running ? QStringList{".photo.jpg.glossmark-F1ll3r", "photo.jpg"}
                              : QStringList{"photo.jpg"}));
        }
    }
};

QTEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
