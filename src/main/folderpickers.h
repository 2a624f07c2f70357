// FolderPickers: the folder-browse dialog with each command's prompt and start folder. Each leaves its
// answer in a shared folder string of SharedState, "" when cancelled (the copy picker keeps its string then).
#pragma once

#include <QString>

namespace FolderPickers {

// CSIDL number of the user's documents folder.
inline constexpr int CsidlPersonal = 5;
// The special folder's path with a trailing "/", or "" when unknown or not there.
QString specialFolderPath(int csidl);

void browseForThumbnailFolder(); // selectedFolder
void browseForJpegFolder();      // selectedFolder
void browseForCopyFolder();      // copyTargetFolder, unchanged on cancel
void browseForSearchFolder();    // browsedFolder
void browseForInputFolder();     // selectedFolder
void browseForOutputFolder();    // selectedFolder
void browseForFolder();          // selectedFolder
void browseForStartupFolder();   // selectedFolder

} // namespace FolderPickers
