// Tests of the settings files: the settings store, one file per application name written at once, and the
// INI writer, which changes one value and keeps every other line in its place and its bytes.
#include "core/fixtures.h"
#include "platform/inifile.h"
#include "platform/settings.h"

#include "common/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void savedValueLandsInTheApplicationsFileAtOnce()
    {
        // Before any save the key is absent, so the caller's default "x" comes back.
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "settings", "startpath", "x"), QString("x"));
        // Separators that an INI file would otherwise turn into a list or a new key.
        const QString value = "/photos/a, b; c=d/ümlaut";
        Settings::saveSetting(Settings::ProgramName, "settings", "startpath", value);
        const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + "/glossmark/";
        // The value is already in the file right after the save, under its section header.
        QVERIFY(TestFiles::contentOf(folder + "glossmark.ini").contains("[settings]\nstartpath="));
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "settings", "startpath"), value);

        // A save under ApplicationTitle goes to a second file named after the title, and leaves
        // the ProgramName file's value as it was.
        Settings::saveSetting(Settings::ApplicationTitle, "settings", "startpath", "/a.jpg");
        QVERIFY(QFile::exists(folder + "Glossmark 1.0.ini"));
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "settings", "startpath"), value);
    }

    // A file that holds no settings is kept under another name, with one message, before anything reads it
    // as defaults or a save replaces it; one far larger than settings is not read at all.
    void unreadableSettingsFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");
        // The explicit length 27 keeps the NUL and the byte after it, which a C string would cut
        // off; size 0 means the file is not enlarged.
        QTest::newRow("control bytes") << QByteArray("[settings]\nstartpath=/a\n\x01\x00\x9c", 27) << qint64(0);
        QTest::newRow("not UTF-8") << QByteArray("[settings]\nstartpath=/caf\xe9\n") << qint64(0);
        // 64 << 20 is 64 MiB: resize pads the short text with zero bytes up to that size.
        QTest::newRow("far larger than settings") << QByteArray("[settings]\nstartpath=/a\n") << qint64(64 << 20);
    }
    void unreadableSettingsFileIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        const QString path = Settings::settingsFilePath(Settings::ApplicationTitle);
        // The folder is made first, since writeFixture writes only the file.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(writeFixture(path, bytes));
        // Rows of size 0 skip resize; otherwise resize must succeed for the row to mean anything.
        QVERIFY(size == 0 || file.resize(size));
        // The message comes back once, when the file is moved aside; an empty optional means
        // nothing was moved.
        const std::optional<QString> said = Settings::keepUnreadableAside(Settings::ApplicationTitle);
        QCOMPARE(said.value_or("none"), QString("The settings file %1 cannot be read. It was kept as %1.unreadable, and the settings "
                               "start from their defaults.")
                           .arg(path));
        QCOMPARE(Settings::getSetting(Settings::ApplicationTitle, "settings", "startpath", "x"), "x");
        Settings::saveSetting(Settings::ApplicationTitle, "settings", "startpath", "/b");
        // The file just saved is readable, so a second call moves nothing and gives no message.
        QVERIFY(!Settings::keepUnreadableAside(Settings::ApplicationTitle));
        QCOMPARE(Settings::getSetting(Settings::ApplicationTitle, "settings", "startpath"), "/b");
        QFile aside(path + ".unreadable");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The kept file has the full size, the 64 MiB padding included, so moving it aside did not
        // shorten it; only its first bytes are compared.
        QCOMPARE(aside.size(), std::max(size, qint64(bytes.size())));
        QCOMPARE(aside.read(bytes.size()), bytes);
        // Removed so that no aside file from this row is left behind for the next.
        aside.remove();
    }

    void changesOneValueAndKeepsTheOtherLines_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // head holds another section with the same key in another case, so a change there would
        // show up as a wrong replacement.
        const QByteArray head = "; mine\n[Other]\nMaximized=x\n", tail = "\n[End]\nk=v\n";
        const QByteArray file = head + "[main]\nMAXIMIZED = False\nLast Path=/a\n" + tail;
        const auto row = [&](const char *name, const QString &section, const QString &key,
                             const QString &value, const QByteArray &after, const QByteArray &before = {}) {
            // A row that gives no before works on the shared file.
            QTest::newRow(name) << (before.isNull() ? file : before) << section << key << value << after;
        };
        // "Main" finds "[main]" and "Maximized" finds "MAXIMIZED = False"; the line is rewritten
        // as key=value with the caller's spelling and no spaces.
        row("replaced, names matched without case", "Main", "Maximized", "True",
            head + "[main]\nMaximized=True\nLast Path=/a\n" + tail);
        // The new line goes after the section's last key, ahead of the blank line that starts
        // tail.
        row("added after the section's last line", "Main", "Window Position", "1, 2, 3, 4",
            head + "[main]\nMAXIMIZED = False\nLast Path=/a\nWindow Position=1, 2, 3, 4\n" + tail);
        row("empty value deletes the key", "Main", "last path", "",
            head + "[main]\nMAXIMIZED = False\n" + tail);
        // With no [Main] section, one is appended, and its lines end in the \r\n the file already
        // uses.
        row("new section at the end, line breaks kept", "Main", "Maximized", "False",
            "[A]\r\nk=v\r\n[Main]\r\nMaximized=False\r\n", "[A]\r\nk=v\r\n");
        row("each line's own line break kept, the last line's missing one too", "Main", "k", "w",
            "; mine\r\n[Main]\nk=w\r\nLast=x", "; mine\r\n[Main]\nk=v\r\nLast=x");
        // "Last=x" gets a break added so the new line starts on its own line; both take "\n", the
        // break of the first line, "[Main]".
        row("a line added behind a last line without a break, ended as the first line", "Main", "n", "1",
            "[Main]\nk=v\r\nLast=x\nn=1\n", "[Main]\nk=v\r\nLast=x");
        // Only the changed line is encoded anew, so é becomes the two UTF-8 bytes \xc3\xa9 while
        // \xe9 and \xff\xfe elsewhere stay untouched.
        row("other lines' bytes that are not UTF-8 kept, the new one UTF-8", "Main", "Last Path",
            "/caf\u00e9", "; caf\xe9\n[Main]\nLast Path=/caf\xc3\xa9\nOld=\xff\xfe\n",
            "; caf\xe9\n[Main]\nLast Path=/\nOld=\xff\xfe\n");
    }
    void changesOneValueAndKeepsTheOtherLines()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = writeFixture(dir.filePath("glossmark.ini"), before);
        // writeValue returns 1 for a value written.
        QCOMPARE(IniFile::writeValue(section, key, value, path), 1);
        QCOMPARE(TestFiles::contentOf(path), after);
    }

    // Instances of the program that write the file at once take turns: none loses another's value.
    void iniWritesOfInstancesAtOnceAllLand()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("glossmark.ini");
        constexpr int Instances = 4, Writes = 60;
        QList<pid_t> children;
        for (int i = 0; i < Instances; ++i) {
            // Each child writes its own 60 keys and reports through its exit code whether every
            // write returned 1; _exit leaves the child without running the parent's exit handlers.
            const pid_t child = ::fork();
            if (child == 0) {
                int written = 0;
                for (int k = 0; k < Writes; ++k)
                    written += IniFile::writeValue("Main", QString("k%1_%2").arg(i).arg(k), "v", path);
                ::_exit(written == Writes ? 0 : 1);
            }
            children << child;
        }
        for (const pid_t child : children) {
            int status = -1;
            QCOMPARE(::waitpid(child, &status, 0), child);
            // A status of 0 means the child exited normally with code 0.
            QCOMPARE(status, 0);
        }
        // 4 instances times 60 writes give 240 "=v\n" lines: one write overwriting another's file
        // would leave fewer.
        QCOMPARE(TestFiles::contentOf(path).count("=v\n"), Instances * Writes);
    }

    // A link on the way to the file is followed only where this user (or the folder's owner) made it.
    void iniLinkOfAnotherUserIsNotFollowed_data()
    {
        QTest::addColumn<uint>("owner");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("own link") << uint(::geteuid()) << QByteArray("mine\n[Main]\nk=v\n");
        // 4321 stands for a user other than this one; its link is not followed, writeValue returns
        // 0 and the target keeps "mine\n".
        QTest::newRow("another user's link") << 4321u << QByteArray("mine\n");
    }
    void iniLinkOfAnotherUserIsNotFollowed()
    {
        QFETCH(uint, owner);
        QFETCH(QByteArray, after);
        // Handing a link to another user's id needs root.
        if (owner != ::geteuid() && ::geteuid() != 0) QSKIP("needs root, to give a link to another user");
        QTemporaryDir dir;
        const QString target = writeFixture(dir.filePath("private.ini"), "mine\n");
        const QByteArray link = QFile::encodeName(dir.filePath("glossmark.ini"));
        // lchown changes the owner of the link itself, not of private.ini it points to.
        QVERIFY(::symlink("private.ini", link.constData()) == 0 && ::lchown(link.constData(), owner, 0) == 0);
        QCOMPARE(IniFile::writeValue("Main", "k", "v", QFile::decodeName(link)), after == "mine\n" ? 0 : 1);
        QCOMPARE(TestFiles::contentOf(target), after);
        // The link is still a link after the write, not replaced by a regular file.
        QVERIFY(QFileInfo(QFile::decodeName(link)).isSymLink());
    }
};

// The settings tests need no GUI application, only the event-loop-free Qt core.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
