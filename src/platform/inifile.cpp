// IniFile: a line-preserving editor of private INI files, saved through the atomic writer.
#include "platform/inifile.h"

#include "core/regularfile.h"
#include "core/writefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace IniFile {
namespace {

// "[name]" gives name; anything else is no section header. Lines are matched as UTF-8, whatever their bytes.
std::optional<QString> sectionName(const QByteArray &line)
{
    const QString trimmed = QString::fromUtf8(line).trimmed();
    const qsizetype close = trimmed.indexOf(u']');
    if (!trimmed.startsWith(u'[') || close < 0) return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

bool isKeyLine(const QByteArray &line, const QString &key)
{
    if (line.trimmed().startsWith(';')) return false;
    const qsizetype equals = line.indexOf('=');
    return equals >= 0 &&
           QString::fromUtf8(line.left(equals)).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

// A line's bytes and its own line break: "\r\n", "\n", or none for a last line without one.
struct Line
{
    QByteArray text;
    QByteArray lineBreak;
};

QList<Line> splitLines(const QByteArray &text)
{
    QList<Line> lines;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype newline = text.indexOf('\n', from);
        const qsizetype end = newline < 0 ? text.size() : newline + 1;
        const QByteArray line = text.mid(from, end - from);
        const qsizetype breakSize = line.endsWith("\r\n") ? 2 : line.endsWith('\n') ? 1 : 0;
        lines.append({line.chopped(breakSize), line.right(breakSize)});
        from = end;
    }
    return lines;
}

// The file's bytes after the change. A line written takes the line break of the file's first line.
QByteArray withValue(const QByteArray &text, const QString &section, const QString &key, const QString &value)
{
    QList<Line> lines = splitLines(text);
    const QByteArray lineBreak =
        lines.isEmpty() || lines.first().lineBreak.isEmpty() ? QByteArray("\n") : lines.first().lineBreak;
    const auto written = [&](const QString &line) { return Line{line.toUtf8(), lineBreak}; };

    // The section runs from its header to the next header.
    qsizetype start = -1, end = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionName(lines[i].text);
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
        if (!value.isEmpty()) lines << written(u'[' + section + u']') << written(keyLine);
    } else {
        qsizetype found = -1, lastFilled = start;
        for (qsizetype i = start + 1; i < end; ++i) {
            if (found < 0 && isKeyLine(lines[i].text, key)) found = i;
            if (!lines[i].text.trimmed().isEmpty()) lastFilled = i;
        }
        if (value.isEmpty()) {
            if (found >= 0) lines.removeAt(found);
        } else if (found >= 0) {
            lines[found].text = keyLine.toUtf8();
        } else {
            lines.insert(lastFilled + 1, written(keyLine));
        }
    }
    QByteArray result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A last line without a break that is last no more gets one.
        const bool needsBreak = lines[i].lineBreak.isEmpty() && i + 1 < lines.size();
        result += lines[i].text + (needsBreak ? lineBreak : lines[i].lineBreak);
    }
    return result;
}

} // namespace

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
    QByteArray text;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        // A file that cannot be read whole is never replaced by one that lacks its lines.
        const std::optional<QByteArray> content = RegularFile::readAll(path);
        if (!content) return 0;
        text = *content;
    }
    const QByteArray changed = withValue(text, section, key, value);
    if (changed == text) return 1;
    return writeFileAtomically(path, changed) ? 1 : 0;
}

} // namespace IniFile
