// BatchFiles: the folder alone or the scan with subfolders, both through the JPEG name test, and the note
// on the links a run passed over.
#include "tools/batchfiles.h"

#include "core/folderscan.h"

#include <QFileInfo>

namespace BatchFiles {

QStringList jpegFiles(const QString &folder, const QString &folderPath, int subfolders, bool *tooManyOpen)
{
    if (!QFileInfo(folder).isDir()) return {};
    if (subfolders == 0) return FolderScan::jpegFilesOfFolder(folderPath, tooManyOpen);
    if (subfolders == 1) return FolderScan::jpegFilesUnder(folder, tooManyOpen);
    return {};
}

QString tooManyOpenNote(const QString &folder)
{
    return QStringLiteral(" The folder \"%1\" could not be read whole: too many files are open at once. No "
                          "file was written.")
        .arg(folder);
}

QString foreignLinksNote(qsizetype count)
{
    if (count == 1) return QStringLiteral("1 file was left out because it is a link that another user made.");
    return QStringLiteral("%1 files were left out because they are links that other users made.").arg(count);
}

} // namespace BatchFiles
