// Tests of the atomic file replacement: the new content or the untouched original, never anything between.
#include "fixtures.h"
#include "platform/atomicfile.h"

#include "common/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
// The id that serves as the second user and as that user's group. Giving a file to it or switching
// to it needs root, so the tests that use it skip without root.
constexpr uid_t Nobody = 65534;
}

// Each replace case checks the whole outcome at once. The target holds either the new head
// followed by the picture tail, or its original bytes, and the folder lists the same entries as
// before the call.
class TestAtomicFile : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // A tail past what one read takes, carried over from this file's descriptor.
    QByteArray m_picture;
    // Opened once in initTestCase. Its descriptor is read from offset 4, past the "head" prefix,
    // so the tail written is exactly m_picture.
    std::optional<RegularFile::Reader> m_source;

private slots:
    void initTestCase()
    {
        // Byte i is the low byte of 31*i + i/977, so the tail does not repeat over a short period
        // and a chunk out of place changes the bytes. For example, i = 1000 gives 31001, stored as
        // 25.
        m_picture.resize(300000);
        for (qsizetype i = 0; i < m_picture.size(); ++i)
            m_picture[i] = char(i * 31 + i / 977);
        m_source.emplace(writeFixture(m_dir.filePath("source.jpg"), "head" + m_picture));
    }

    // The first four kinds must succeed. Each refused kind is paired with the WriteFailure the
    // call must report.
    void replacesOrLeavesAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<WriteFailure>("failure");
        for (const char *kind : {"regular file", "symlink", "longest name", "another user's"})
            QTest::newRow(kind) << kind << WriteFailure::None;
        const std::pair<const char *, WriteFailure> refused[] = {
            {"read-only", WriteFailure::ReadOnly},
            {"verification refuses", WriteFailure::Refused},
            {"source shorter than said", WriteFailure::WriteError},
            {"disk full", WriteFailure::WriteError},
            {"missing", WriteFailure::Vanished},
            {"fifo", WriteFailure::Vanished}};
        for (const auto &[kind, failure] : refused)
            QTest::newRow(kind) << kind << failure;
    }
    void replacesOrLeavesAlone()
    {
        QFETCH(QString, kind);
        QFETCH(WriteFailure, failure);
        const QByteArray original = QByteArray("original content\n").repeated(100);
        // 5 + (NAME_MAX - 9) + 4 characters, so the name is exactly NAME_MAX bytes long.
        TargetFile target(kind, original,
                          kind == "longest name" ? "photo" + QString(NAME_MAX - 9, u'x') + ".jpg"
                                                 : "photo.jpg");
        if (kind == "another user's") { // only root may give a file away, and root must not take it
            if (::geteuid() != 0) QSKIP("needs root");
            QCOMPARE(::chown(QFile::encodeName(target.file).constData(), Nobody, Nobody), 0);
        }
        // Taken before the call so that the listing afterwards can be compared with it, whatever
        // the outcome.
        const QStringList entries = target.entries();
        // For "source shorter than said" the bool adds 1 to the length. The descriptor then ends
        // one byte before the promised size, which must give WriteError.
        const FileContent content{"new head", m_source->descriptor(), 4,
                                  m_picture.size() + (kind == "source shorter than said")};
        QByteArray verified;
        // The verifier records the head it was handed and refuses only in the "verification
        // refuses" case.
        const WriteResult result = replaceFileAtomically(target.path, content, [&](const QByteArray &head) {
            verified = head;
            return kind != "verification refuses";
        });
        target.full.reset();

        QCOMPARE(result.failure, failure);
        // The result converts to bool. On success the file is the new head plus the picture; on
        // any failure it is the original bytes.
        QCOMPARE(TestFiles::contentOf(target.file), result ? "new head" + m_picture : original);
        QCOMPARE(target.entries(), entries);
        QCOMPARE(QFileInfo(target.path).isSymLink(), kind == "symlink");
        // The checks below apply only to a successful write. The verifier saw only the head, never
        // the tail. The mode is TargetFile::Mode, and the owner stays Nobody even though root
        // wrote the file.
        if (!result) return;
        QCOMPARE(verified, QByteArray("new head"));
        QCOMPARE(QFile::permissions(target.file), TargetFile::Mode);
        QCOMPARE(QFileInfo(target.file).ownerId(), kind == "another user's" ? Nobody : ::geteuid());
    }

    // The whole mode, setuid and setgid included, extended attributes and an ACL that lets a group write.
    void keepsTheFilesOwnAttributes()
    {
        QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(writeFixture(dir.filePath("photo.jpg"), "old"));
        // Version 2, then tag, permissions and id of: owner, group, group 65534, mask, others.
        const QByteArray acl = QByteArray::fromHex("02000000"
                                                   "01000600ffffffff04000400ffffffff"
                                                   "08000600feff0000"
                                                   "10000600ffffffff20000000ffffffff");
        // If either attribute cannot be set, the file system cannot show whether they survive, so
        // the test is skipped.
        if (::setxattr(name.constData(), "user.note", "kept", 4, 0) != 0 ||
            ::setxattr(name.constData(), "system.posix_acl_access", acl.constData(), acl.size(), 0) != 0)
            QSKIP("the file system keeps no extended attributes");
        // 06760 sets setuid, setgid, rwx for the owner and rw for the group.
        QCOMPARE(::chmod(name.constData(), 06760), 0);
        // Reads the note, the ACL and the mode bits. A failed getxattr returns -1, which is
        // clamped to an empty array, so a lost attribute shows as a mismatch rather than a bad
        // length.
        const auto attributes = [&] {
            char note[16] = {}, rights[64] = {};
            const ssize_t noteSize = ::getxattr(name.constData(), "user.note", note, sizeof note);
            const ssize_t aclSize =
                ::getxattr(name.constData(), "system.posix_acl_access", rights, sizeof rights);
            struct stat st;
            ::stat(name.constData(), &st);
            return std::tuple(QByteArray(note, std::max<ssize_t>(noteSize, 0)),
                              QByteArray(rights, std::max<ssize_t>(aclSize, 0)), st.st_mode & 07777);
        };
        const auto before = attributes();
        QVERIFY(replaceFileAtomically(QFile::decodeName(name), "new"));
        QCOMPARE(TestFiles::contentOf(QFile::decodeName(name)), QByteArray("new"));
        QCOMPARE(attributes(), before);
    }

    // Another user who may not write the file cannot replace it through a folder he may write, nor take it
    // over; nor can its owner give it to a group he is not in.
    void refusesWhatTheUserMayNotKeep_data()
    {
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<gid_t>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<WriteFailure>("failure");
        QTest::newRow("another user's") << uid_t(0) << gid_t(0) << 0644 << WriteFailure::ReadOnly;
        QTest::newRow("another user's in my group, writable by all")
            << uid_t(0) << gid_t(Nobody) << 0666 << WriteFailure::ReadOnly;
        QTest::newRow("own, in a foreign group") << Nobody << gid_t(0) << 0644 << WriteFailure::ReadOnly;
        QTest::newRow("own") << Nobody << gid_t(Nobody) << 0644 << WriteFailure::None;
    }
    void refusesWhatTheUserMayNotKeep()
    {
        QFETCH(uid_t, owner);
        QFETCH(gid_t, group);
        QFETCH(int, mode);
        QFETCH(WriteFailure, failure);
        // Root is needed to give the file away and for the child to become Nobody.
        if (::geteuid() != 0) QSKIP("needs root, to act as two users");
        // Outside the test's own temporary folder, which only its owner may enter.
        QTemporaryDir dir("/tmp/glossmark-users-XXXXXX");
        // The folder must be writable by all, so that the child, as Nobody, could create and
        // rename a temporary beside the file.
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0); // anyone may rename in it
        const QString path = writeFixture(dir.filePath("photo.jpg"), "old");
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(::chown(name.constData(), owner, group), 0);
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);

        // The child's exit status carries the WriteFailure as an int; 99 means it could not drop
        // to Nobody. Supplementary groups are cleared first, and the gid is set before the uid,
        // because after setresuid the process can no longer change its groups.
        const pid_t child = ::fork();
        if (child == 0) {
            const bool dropped = ::setgroups(0, nullptr) == 0 && ::setresgid(Nobody, Nobody, Nobody) == 0 &&
                                 ::setresuid(Nobody, Nobody, Nobody) == 0;
            ::_exit(dropped ? int(replaceFileAtomically(path, "new").failure) : 99);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WriteFailure(WEXITSTATUS(status)), failure);
        QCOMPARE(TestFiles::contentOf(path), QByteArray(failure == WriteFailure::None ? "new" : "old"));
        // Owner and group stay as set in every row, refused or not.
        QCOMPARE(QFileInfo(path).ownerId(), owner);
        QCOMPARE(QFileInfo(path).groupId(), group);
    }

    // Between our read and our rename another program appends to, rewrites or replaces the file, or
    // puts a symlink in its place: its change stays.
    void keepsAnotherProgramsChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<WriteFailure>("failure");
        for (const char *change : {"appended", "rewritten", "replaced", "symlink"})
            QTest::newRow(change) << change << WriteFailure::Changed;
        QTest::newRow("deleted") << "deleted" << WriteFailure::Vanished;
    }
    void keepsAnotherProgramsChange()
    {
        QFETCH(QString, change);
        QFETCH(WriteFailure, failure);
        // With during = false the change happens before the call. With during = true it happens
        // inside the verifier, after the temporary is written and before the rename.
        for (const bool during : {false, true}) { // before the call, or while the temporary is written
            QTemporaryDir dir;
            const QString path = writeFixture(dir.filePath("photo.jpg"), "original");
            const QString other = writeFixture(dir.filePath("other.jpg"), "original");
            // The version read before any change is passed to the call, which must find the file
            // no longer matching it.
            const RegularFile::Version read = RegularFile::Reader(path).version();
            QByteArray changed;
            const auto makeChange = [&] {
                QFile file(path);
                // The comma operator opens the file in append mode and then writes one byte.
                // file.close() below flushes it.
                if (change == "appended") file.open(QIODevice::Append), file.write("+");
                if (change == "rewritten") { // the same size, a later time
                    // The access time is left alone and the modification time moves 5 seconds
                    // later. The size is unchanged, so only the time shows the rewrite.
                    const struct timespec later[2] = {{0, UTIME_OMIT}, {read.modified.tv_sec + 5, 0}};
                    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0);
                }
                if (change == "replaced") QFile::remove(path), QFile::copy(other, path);
                if (change == "symlink") QFile::remove(path), QFile::link(other, path);
                if (change == "deleted") QFile::remove(path);
                file.close();
                // Records whatever the other program left at the path, which the call must leave
                // exactly as it is.
                changed = TestFiles::contentOf(path);
                return true;
            };
            if (!during) makeChange();
            const WriteResult result = replaceFileAtomically(
                path, "ours", [&](const QByteArray &) { return !during || makeChange(); }, read);
            QCOMPARE(result.failure, failure);
            QCOMPARE(TestFiles::contentOf(path), changed);
            // For "symlink" the link points to other.jpg, so this also shows that the write did
            // not go through the new link.
            QCOMPARE(TestFiles::contentOf(other), QByteArray("original"));
            QCOMPARE(QFileInfo(path).isSymLink(), change == "symlink");
        }
    }

    // Temporaries a killed write left behind are removed by a later write in their folder, once they are
    // old enough that no running write can own them; nothing else is.
    void removesStaleTemporaries()
    {
        QTemporaryDir dir;
        const QString path = writeFixture(dir.filePath("photo.jpg"), "old");
        const QStringList names{".photo.jpg.glossmark-a1B2c3", ".other.jpg.glossmark-Zz9yY8",
                                ".photo.jpg.glossmark-fresh1", ".photo.jpg.a1B2c3",
                                ".notes.glossmark-a1B2c3x"};
        for (int i = 0; i < names.size(); ++i) {
            const QByteArray name = QFile::encodeName(writeFixture(dir.filePath(names[i]), "left over"));
            // Entry 2 is 60 seconds old and every other entry is two hours old.
            const struct timespec age[2] = {{0, UTIME_OMIT}, {::time(nullptr) - (i == 2 ? 60 : 2 * 3600), 0}};
            QCOMPARE(::utimensat(AT_FDCWD, name.constData(), age, 0), 0);
        }
        QVERIFY(replaceFileAtomically(path, "new"));
        // Only entries 0 and 1 go: both are old, carry "glossmark-" and a six-character suffix,
        // and one belongs to another file. "fresh1" is too young, ".photo.jpg.a1B2c3" lacks
        // "glossmark-", and "a1B2c3x" has seven characters. QDir::Hidden is needed because the
        // temporaries' names start with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({".notes.glossmark-a1B2c3x", ".photo.jpg.a1B2c3", ".photo.jpg.glossmark-fresh1",
                              "photo.jpg"}));
    }
};

QTEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
