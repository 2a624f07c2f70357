// Tests of the settings store: one file per application name, missing values and immediate writes.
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
        const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + "/glossmark/";
        QFile file(folder + "glossmark.ini");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("[settings]\nstartpath="));
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "settings", "startpath"), value);

        Settings::saveSetting(Settings::ApplicationTitle, "settings", "startpath", "/a.jpg");
        QVERIFY(QFile::exists(folder + "Glossmark 1.0.ini"));
        QCOMPARE(Settings::getSetting(Settings::ProgramName, "settings", "startpath"), value);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
