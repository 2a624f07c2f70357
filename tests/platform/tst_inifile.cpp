// Tests of the INI writer: one value changes, every other line keeps its place, and the file is written
// whole or not at all.
#include "common/testfiles.h"
#include "platform/inifile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    void changesOneValueAndKeepsTheOtherLines_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("after");
        const QString head = "; mine\n[Other]\nMaximized=x\n", tail = "\n[End]\nk=v\n";
        const QString file = head + "[main]\nMAXIMIZED = False\nLast Path=/a\n" + tail;
        const auto row = [&](const char *name, const QString &section, const QString &key,
                             const QString &value, const QString &after, const QString &before = {}) {
            QTest::newRow(name) << (before.isNull() ? file : before) << section << key << value << after;
        };
        row("replaced, names matched without case", "Main", "Maximized", "True",
            head + "[main]\nMaximized=True\nLast Path=/a\n" + tail);
        row("added after the section's last line", "Main", "Window Position", "1, 2, 3, 4",
            head + "[main]\nMAXIMIZED = False\nLast Path=/a\nWindow Position=1, 2, 3, 4\n" + tail);
        row("empty value deletes the key", "Main", "last path", "",
            head + "[main]\nMAXIMIZED = False\n" + tail);
        row("empty key deletes the section", "MAIN", "", "", head + "[End]\nk=v\n");
        row("new section at the end, line breaks kept", "Main", "Maximized", "False",
            "[A]\r\nk=v\r\n[Main]\r\nMaximized=False\r\n", "[A]\r\nk=v\r\n");
        row("deleting what is not there changes nothing", "Main", "Last Path", "", "", "");
    }
    void changesOneValueAndKeepsTheOtherLines()
    {
        QFETCH(QString, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, after);
        QCOMPARE(IniFile::withValue(before, section, key, value), after);
    }

    void writesTheFileOrNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("glossmark.ini");
        QVERIFY(IniFile::writeValue("Main", "Maximized", "True", path) != 0);
        QVERIFY(IniFile::writeValue("Main", "Window Position", "15, 30, 5190, 5670", path) != 0);
        QCOMPARE(TestFiles::contentOf(path),
                 QByteArray("[Main]\nMaximized=True\nWindow Position=15, 30, 5190, 5670\n"));

        // A folder that cannot be written: nothing, silently.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool asRoot = QFile(dir.filePath("probe")).open(QIODevice::WriteOnly);
        if (!asRoot) QCOMPARE(IniFile::writeValue("Main", "Maximized", "False", dir.filePath("new.ini")), 0);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!QFile::exists(dir.filePath("new.ini")));

        // No file name: the program's own file beside it, the same for every call.
        QCOMPARE(IniFile::defaultFilePath(), QCoreApplication::applicationFilePath() + ".ini");
        QFile::remove(IniFile::defaultFilePath());
        IniFile::writeValue("Main", "Maximized", "False");
        IniFile::writeValue("Main", "Last Path", "/x");
        QCOMPARE(TestFiles::contentOf(IniFile::defaultFilePath()),
                 QByteArray("[Main]\nMaximized=False\nLast Path=/x\n"));
        QFile::remove(IniFile::defaultFilePath());
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
