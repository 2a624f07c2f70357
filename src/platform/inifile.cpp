// IniFile: a line-preserving editor of private INI files, saved through the atomic writer.
#include "platform/inifile.h"

#include "core/atomicfile.h"
#include "core/regularfile.h"
#include "core/writefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

// An exclusive lock on a folder, held while it lives, so that the writers of an INI file in it (in this
// program or another instance of it) take turns from their read to their rename. The folder is locked, not
// the file: each write gives the file a new inode, which a writer waiting on the old one would not see.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0) return;
        if (RegularFile::lockFile(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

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
    const FolderLock lock(QFileInfo(path).absolutePath());
    if (!lock.held()) return 0;
    bool withoutLinks = false;
    const RegularFile::Reader file(path, RegularFile::Check::AtOpen, &withoutLinks);
    if (!file.isOpen()) {
        // Nothing there: a new file, which takes the name only while it is free. Anything else that is
        // there (a dangling link, a folder, a FIFO) is left as it is.
        if (QFileInfo(path).isSymLink() || QFileInfo::exists(path)) return 0;
        const QByteArray made = withValue({}, section, key, value);
        return made.isEmpty() || writeFileAtomically(path, made) ? 1 : 0;
    }
    // A link that another user put on the way is not followed, neither read nor written through; a file
    // that cannot be read whole is never replaced by one that lacks its lines.
    if (RegularFile::wayTo(path, file, withoutLinks) != RegularFile::Way::Trusted) return 0;
    const std::optional<QByteArray> text = file.readAll();
    if (!text) return 0;
    const QByteArray changed = withValue(*text, section, key, value);
    if (changed == *text) return 1;
    // Only the version read is replaced: a link that took its place since is not written through.
    return replaceFileAtomically(path, changed, {}, file.version()) ? 1 : 0;
}

} // namespace IniFile
