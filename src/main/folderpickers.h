// Folder pickers: the folder-browse dialog with each command's prompt and start folder. Each leaves its
// answer in a shared folder string of modPublic, "" when cancelled (the copy picker keeps its string then).
#pragma once

#include <QString>

namespace Module1 {
// CSIDL number of the user's documents folder.
inline constexpr int CsidlPersonal = 5;
// The special folder's path with a trailing "/", or "" when unknown.
QString GetSpecialFolderPath(int csidl);
void BrowseForThumbnailFolder(); // SelectedFolder
} // namespace Module1

namespace Module7 {
void BrowseForJpegFolder(); // SelectedFolder
}
namespace Module9 {
void BrowseForCopyFolder(); // CopyTargetFolder, unchanged on cancel
}
namespace Module10 {
void BrowseForSearchFolder(); // BrowsedFolder
}
namespace Module11 {
void BrowseForInputFolder(); // SelectedFolder
}
namespace Module12 {
void BrowseForOutputFolder(); // SelectedFolder
}
namespace Module13 {
void BrowseForFolder(); // SelectedFolder
}
namespace Module14 {
void BrowseForStartupFolder(); // SelectedFolder
}
