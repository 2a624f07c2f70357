// Tests of the settings store: file location, missing values and immediate writes.
#include "platform/settings.h"

#include <QFile>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void savedValueLandsInTheApplicationsFileAtOnce()
    {
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "settings", "startpath", "x"), QString("x"));
        // Separators that an INI file would otherwise turn into a list or a new key.
        const QString value = "/photos/a, b; c=d/ümlaut";
        Settings::saveSetting(Settings::ProgramName, "settings", "startpath", value);
        const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + "/glossmark/glossmark.ini";
        QCOMPARE(Settings::settingsFilePath(Settings::ProgramName), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[settings]\nstartpath="));
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "settings", "startpath"), value);
    }

    void applicationNamesKeepSeparateFiles()
    {
        Settings::saveSetting(Settings::ApplicationTitle, "MRUFiles", "0", "/a.jpg");
        QVERIFY(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/glossmark/Glossmark 1.0.ini"));
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "MRUFiles", "0"), QString());
        QCOMPARE(Settings::getSetting(Settings::ApplicationTitle, "MRUFiles", "0"), QString("/a.jpg"));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
