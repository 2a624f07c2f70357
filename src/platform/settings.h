// Settings: the per-user settings store, string values by application name, section and key.
#pragma once

#include <QString>

#include <optional>

namespace Settings {

// Application names: the program's own settings, and the recent-file list kept under the title.
inline const QString ProgramName = QStringLiteral("glossmark");
inline const QString ApplicationTitle = QStringLiteral("Glossmark 1.0");

// A missing value reads as "" (or as the given default).
QString getSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
// Stores the value and writes it to disk at once.
void saveSetting(const QString &appName, const QString &section, const QString &key, const QString &value);
// Before the program reads its settings: a file of appName that holds no settings the program could read
// (bytes that are not text, or far more than settings fill) would read as nothing but defaults and be
// replaced by the next save. It is kept under another name, "<file>.unreadable", and the message to show the
// user once is returned; nothing where the file is readable or not there.
std::optional<QString> keepUnreadableAside(const QString &appName);
// Where the values of an application name are kept: $XDG_CONFIG_HOME/glossmark/<appName>.ini.
QString settingsFilePath(const QString &appName);

} // namespace Settings
