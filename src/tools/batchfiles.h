// BatchFiles: what the two batch runs share: the JPEG files they work through, gathered from their folder,
// and what they say of the links they pass over.
#pragma once

#include <QString>
#include <QStringList>

namespace BatchFiles {

// With subfolders 0 the JPEG files of the folder alone (hidden files included), each as folderPath and its
// name; with 1 those of the folder and all its subfolders in scan order; any other value, or a folder that
// does not exist, gives nothing.
QStringList jpegFiles(const QString &folder, const QString &folderPath, int subfolders);

// What the end of a run says about the files it passed over because they are links that another user made.
QString foreignLinksNote(qsizetype count);

} // namespace BatchFiles
