// ClipboardFiles: file lists read from the URI lists that file managers put on the clipboard or drop.
#include "platform/clipboardfiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace ClipboardFiles {
namespace {

// One URI per line (RFC 2483): CR LF between lines, '#' starts a comment. Only local files count; a file URL
// naming another host is a network share that cannot be read as a path here.
QStringList localFilesOf(const QList<QByteArray> &lines)
{
    QStringList files;
    for (const QByteArray &line : lines) {
        const QByteArray uri = line.trimmed();
        if (uri.isEmpty() || uri.startsWith('#')) continue;
        const QUrl url = QUrl::fromEncoded(uri);
        if (!url.isValid() || !url.isLocalFile()) continue;
        if (!url.host().isEmpty() && url.host() != QLatin1String("localhost")) continue;
        files.append(url.path(QUrl::FullyDecoded));
    }
    return files;
}

} // namespace

std::optional<QStringList> fromMimeData(const QMimeData *data)
{
    if (!data) return std::nullopt;

    if (data->hasFormat(QStringLiteral("text/uri-list"))) {
        const QStringList files = localFilesOf(data->data(QStringLiteral("text/uri-list")).split('\n'));
        if (!files.isEmpty()) return files;
    }

    // GNOME's own format: the first line says whether the files were copied or cut, the URIs follow.
    const QString gnome = QStringLiteral("x-special/gnome-copied-files");
    if (data->hasFormat(gnome)) {
        QList<QByteArray> lines = data->data(gnome).split('\n');
        const QByteArray action = lines.isEmpty() ? QByteArray() : lines.takeFirst().trimmed();
        if (action == "copy" || action == "cut") {
            const QStringList files = localFilesOf(lines);
            if (!files.isEmpty()) return files;
        }
    }
    return std::nullopt;
}

std::optional<QStringList> fromClipboard()
{
    return fromMimeData(QGuiApplication::clipboard()->mimeData());
}

} // namespace ClipboardFiles
