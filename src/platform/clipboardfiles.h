// ClipboardFiles: lists of files as file managers put them on the clipboard or drop them.
#pragma once

#include <QStringList>
#include <optional>

class QMimeData;

namespace ClipboardFiles {

// The local files named by the data, in order: text/uri-list first, then x-special/gnome-copied-files.
// No value when the data holds no file list.
std::optional<QStringList> fromMimeData(const QMimeData *data);

// The same for the system clipboard.
std::optional<QStringList> fromClipboard();

} // namespace ClipboardFiles
