// BatchFiles: what the two batch runs share: the JPEG files they work through, gathered from their folder,
// and what they say of the links they pass over.
#pragma once

#include <QString>
#include <QStringList>

namespace BatchFiles {

// With subfolders 0 the JPEG files of the folder alone (hidden files included), each as folderPath and its
// name; with 1 those of the folder and all its subfolders in scan order; any other value, or a folder that
// does not exist, gives nothing. tooManyOpen, where given, is set where a folder could not be read for want
// of a descriptor (see FolderScan::visitFolder).
QStringList jpegFiles(const QString &folder, const QString &folderPath, int subfolders,
                      bool *tooManyOpen = nullptr);
// What a run says instead of starting when the listing of folder met too many files open.
QString tooManyOpenNote(const QString &folder);

// What the end of a run says about the files it passed over because they are links that another user made.
QString foreignLinksNote(qsizetype count);

} // namespace BatchFiles
