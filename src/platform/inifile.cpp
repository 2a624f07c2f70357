// IniFile: a line-preserving editor of private INI files, saved through the atomic writer.
#include "platform/inifile.h"

#include "core/regularfile.h"
#include "core/writefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace IniFile {
namespace {

// "[name]" gives name; anything else is no section header.
std::optional<QString> sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(u']');
    if (!trimmed.startsWith(u'[') || close < 0) return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

bool isKeyLine(const QString &line, const QString &key)
{
    if (line.trimmed().startsWith(u';')) return false;
    const qsizetype equals = line.indexOf(u'=');
    return equals >= 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

QString withValue(const QString &text, const QString &section, const QString &key, const QString &value)
{
    const QString lineBreak =
        text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty()) lines.removeLast();
    for (QString &line : lines)
        if (line.endsWith(u'\r')) line.chop(1);

    // The section runs from its header to the next header.
    qsizetype start = -1, end = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionName(lines[i]);
        if (!name) continue;
        if (start >= 0) {
            end = i;
            break;
        }
        if (name->compare(section, Qt::CaseInsensitive) == 0) start = i;
    }

    const QString keyLine = key + u'=' + value;
    if (key.isEmpty()) {
        if (start >= 0) lines.remove(start, end - start);
    } else if (start < 0) {
        if (!value.isEmpty()) lines << u'[' + section + u']' << keyLine;
    } else {
        qsizetype found = -1, lastFilled = start;
        for (qsizetype i = start + 1; i < end; ++i) {
            if (found < 0 && isKeyLine(lines[i], key)) found = i;
            if (!lines[i].trimmed().isEmpty()) lastFilled = i;
        }
        if (value.isEmpty()) {
            if (found >= 0) lines.removeAt(found);
        } else if (found >= 0) {
            lines[found] = keyLine;
        } else {
            lines.insert(lastFilled + 1, keyLine);
        }
    }
    return lines.isEmpty() ? QString() : lines.join(lineBreak) + lineBreak;
}

QString defaultFilePath()
{
    static const QString path = [] {
        QString folder = QCoreApplication::applicationDirPath();
        if (!folder.endsWith(u'/')) folder += u'/';
        return folder + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
               QStringLiteral(".ini");
    }();
    return path;
}

int writeValue(const QString &section, const QString &key, const QString &value, const QString &fileName)
{
    const QString path = fileName.isEmpty() ? defaultFilePath() : fileName;
    QString text;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        // A file that cannot be read whole is never replaced by one that lacks its lines.
        const std::optional<QByteArray> content = RegularFile::readAll(path);
        if (!content) return 0;
        text = QString::fromUtf8(*content);
    }
    const QString changed = withValue(text, section, key, value);
    if (changed == text) return 1;
    return writeFileAtomically(path, changed.toUtf8()) ? 1 : 0;
}

} // namespace IniFile
