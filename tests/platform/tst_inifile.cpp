// Tests of the INI writer: one value changes and every other line keeps its place.
#include "platform/inifile.h"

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
        // The sections around [main] must come through unchanged, including [Other], which holds a
        // key of the same name, Maximized.
        const QString head = "; mine\n[Other]\nMaximized=x\n", tail = "\n[End]\nk=v\n";
        const QString file = head + "[main]\nMAXIMIZED = False\nLast Path=/a\n" + tail;
        const auto row = [&](const char *name, const QString &section, const QString &key,
                             const QString &value, const QString &after, const QString &before = {}) {
            // A row that gives no before passes a null QString, so it falls back to the shared
            // file.
            QTest::newRow(name) << (before.isNull() ? file : before) << section << key << value << after;
        };
        // The matched line is rewritten in the caller's spelling, with no spaces around the equals
        // sign.
        row("replaced, names matched without case", "Main", "Maximized", "True",
            head + "[main]\nMaximized=True\nLast Path=/a\n" + tail);
        // The new key goes after Last Path, ahead of the blank line that precedes [End].
        row("added after the section's last line", "Main", "Window Position", "1, 2, 3, 4",
            head + "[main]\nMAXIMIZED = False\nLast Path=/a\nWindow Position=1, 2, 3, 4\n" + tail);
        row("empty value deletes the key", "Main", "last path", "",
            head + "[main]\nMAXIMIZED = False\n" + tail);
        // The missing section is appended at the end, and its lines use the file's CRLF line
        // breaks.
        row("new section at the end, line breaks kept", "Main", "Maximized", "False",
            "[A]\r\nk=v\r\n[Main]\r\nMaximized=False\r\n", "[A]\r\nk=v\r\n");
    }
    void changesOneValueAndKeepsTheOtherLines()
    {
        QFETCH(QString, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, after);
        // withValue works on the whole text in memory and returns the new text.
        QCOMPARE(IniFile::withValue(before, section, key, value), after);
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
