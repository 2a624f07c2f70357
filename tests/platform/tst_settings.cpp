// Tests of the settings store: file location, missing values and immediate writes.
#include "platform/settings.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void missingValueReadsEmptyOrDefault()
    {
        QCOMPARE(Settings::getSetting("glossmark", "settings", "startpath"), QString());
        QCOMPARE(Settings::getSetting("glossmark", "settings", "startpath", "x"), QString("x"));
    }

    void savedValueLandsInTheApplicationsFileAtOnce()
    {
        Settings::saveSetting(Settings::ProgramName, "settings", "startpath", "/photos/2024");
        const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + "/glossmark/glossmark.ini";
        QCOMPARE(Settings::settingsFilePath(Settings::ProgramName), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("[settings]"));
        QVERIFY(text.contains("startpath=/photos/2024"));
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "settings", "startpath"),
                 QString("/photos/2024"));
    }

    void applicationNamesKeepSeparateFiles()
    {
        Settings::saveSetting(Settings::ApplicationTitle, "MRUFiles", "0", "/a.jpg");
        QVERIFY(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/glossmark/Glossmark 1.0.ini"));
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "MRUFiles", "0"), QString());
        QCOMPARE(Settings::getSetting(Settings::ApplicationTitle, "MRUFiles", "0"), QString("/a.jpg"));
    }

    void valuesWithSeparatorsSurvive()
    {
        const QString value = "/photos/a, b; c=d/ümlaut";
        Settings::saveSetting(Settings::ProgramName, "settings", "startpath", value);
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "settings", "startpath"), value);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
