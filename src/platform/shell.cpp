// Shell: the desktop's default programs through xdg-open, and the freedesktop.org Trash.
#include "platform/shell.h"

#include "core/atomicfile.h"
#include "core/regularfile.h"
#include "platform/appcontext.h"
#include "platform/msgbox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace Shell {
namespace {

bool isWebAddress(const QString &text)
{
    return text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// The freedesktop.org Trash specification keeps the original path percent-encoded, as in URLs, but Qt 6.4
// writes it raw, so a name with '%' in it would be restored under a wrong name by file managers. The entry is
// corrected in place; an entry that is already encoded is left alone.
void encodeTrashedPath(const QString &originalPath, const QString &pathInTrash)
{
    const QFileInfo trashed(pathInTrash);
    const QString infoPath = trashed.dir().filePath(QStringLiteral("../info/") + trashed.fileName() +
                                                    QStringLiteral(".trashinfo"));
    const std::optional<QByteArray> read = RegularFile::readAll(infoPath);
    if (!read) return;
    const QByteArray &text = *read;

    // The value may hold line breaks of its own, so it ends only at the last field.
    const qsizetype start = text.indexOf("\nPath=");
    const qsizetype end = text.lastIndexOf("\nDeletionDate=");
    if (start < 0 || end < start) return;
    const QByteArray raw = text.mid(start + 6, end - start - 6);
    const QString value = QString::fromUtf8(raw);
    const QByteArray encoded = QUrl::toPercentEncoding(value, "/");
    if (encoded == raw) return;
    if (value != originalPath && !originalPath.endsWith(QLatin1Char('/') + value)) return;

    replaceFileAtomically(infoPath, text.left(start + 6) + encoded + text.mid(end));
}

// Qt 6.4 reports success when it cannot set up the home trash, having moved the file into a "files" folder
// under the working folder instead; so the home trash must stand before Qt is asked.
bool homeTrashAvailable()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return !dataHome.isEmpty() && QDir().mkpath(dataHome + QStringLiteral("/Trash"));
}

} // namespace

QUrl urlFor(const QString &pathOrUrl)
{
    if (isWebAddress(pathOrUrl)) return QUrl(pathOrUrl, QUrl::TolerantMode);
    if (pathOrUrl.isEmpty()) return QUrl();
    return QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
}

bool open(const QString &pathOrUrl, const QWidget *from)
{
    if (const AppContext *app = AppContext::of(from); app && app->openHandler)
        return app->openHandler(pathOrUrl);
    const QUrl url = urlFor(pathOrUrl);
    if (!url.isValid()) return false;
    // The desktop's opener reports success once it has started, so a missing file is caught here.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return false;
    return QDesktopServices::openUrl(url);
}

bool moveToTrash(const QString &path)
{
    // Only regular files: a folder, a FIFO or a device is never something the user meant to delete here.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !homeTrashAvailable()) return false;
    QString pathInTrash;
    if (!QFile::moveToTrash(info.absoluteFilePath(), &pathInTrash)) return false;
    encodeTrashedPath(info.absoluteFilePath(), pathInTrash);
    return true;
}

bool confirmAndMoveToTrash(const QString &path, QWidget *parent)
{
    if (!QFileInfo(path).isFile()) return false;
    const QString prompt = QStringLiteral("Are you sure you want to move this file to the Trash?\n\n") +
                           QFileInfo(path).fileName();
    if (MsgBox::show(prompt, MsgBox::YesNo | MsgBox::Exclamation, QStringLiteral("Delete File"), parent) !=
        MsgBox::Yes)
        return false;
    return moveToTrash(path);
}

} // namespace Shell
