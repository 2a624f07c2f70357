// Settings: QSettings in INI format, one file per application name under the organisation "glossmark".
#include "platform/settings.h"

#include "core/regularfile.h"
#include "core/renamefile.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace Settings {
namespace {

// Far more than the program's settings ever fill; a larger file is no settings file of the program's.
constexpr qint64 MostBytes = 1 << 20;

QString qualifiedKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// Text that a settings file can hold: UTF-8 without control characters other than tabs and line breaks.
bool isText(const QByteArray &bytes)
{
    const bool controls = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        return (uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == '\x7f';
    });
    if (controls) return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    return !decoder.hasError();
}

bool isReadable(const QString &path, const RegularFile::Reader &file)
{
    if (file.size() > MostBytes) return false;
    const std::optional<QByteArray> bytes = file.readAll();
    return bytes && isText(*bytes) && QSettings(path, QSettings::IniFormat).status() != QSettings::FormatError;
}

// The first free name of "<file>.unreadable", "<file>.unreadable-2", ... given to the file; empty where
// none could be.
QString renameAside(const QString &path)
{
    for (int i = 1; i <= 100; ++i) {
        const QString aside =
            path + QStringLiteral(".unreadable") + (i == 1 ? QString() : QStringLiteral("-%1").arg(i));
        if (renameFileWithoutReplacing(path, aside)) return aside;
    }
    return {};
}

} // namespace

std::optional<QString> keepUnreadableAside(const QString &appName)
{
    const QString path = settingsFilePath(appName);
    QString aside;
    {
        const RegularFile::Reader file(path);
        if (!file.isOpen() || isReadable(path, file)) return std::nullopt; // none yet, or none this user may read
        aside = renameAside(path);
    }
    if (aside.isEmpty())
        return QStringLiteral("The settings file %1 cannot be read. The settings start from their defaults, and "
                              "the file is left as it is.")
            .arg(path);
    return QStringLiteral("The settings file %1 cannot be read. It was kept as %2, and the settings start from "
                          "their defaults.")
        .arg(path, aside);
}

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
    // Where QSettings keeps them, worked out without opening them.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + ProgramName + u'/' +
           appName + QStringLiteral(".ini");
}

} // namespace Settings
