// Settings: QSettings in INI format, one file per application name under the organisation "glossmark".
#include "platform/settings.h"

#include <QSettings>

namespace Settings {
namespace {

QString qualifiedKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QString getSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, ProgramName, appName);
    const QVariant value = store.value(qualifiedKey(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

void saveSetting(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, ProgramName, appName);
    store.setValue(qualifiedKey(section, key), value);
    store.sync();
}

QString settingsFilePath(const QString &appName)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, ProgramName, appName).fileName();
}

} // namespace Settings
