// Settings: the per-user settings store, string values by application name, section and key.
#pragma once

#include <QString>

namespace Settings {

// Application names: the program's own settings, and the recent-file list kept under the title.
inline const QString ProgramName = QStringLiteral("glossmark");
inline const QString ApplicationTitle = QStringLiteral("Glossmark 1.0");

// A missing value reads as "" (or as the given default).
QString getSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
// Stores the value and writes it to disk at once.
void saveSetting(const QString &appName, const QString &section, const QString &key, const QString &value);
// Where the values of an application name are kept: $XDG_CONFIG_HOME/glossmark/<appName>.ini.
QString settingsFilePath(const QString &appName);

} // namespace Settings
