// FolderPickers: the folder-browse dialog with each command's prompt and start folder. Each returns the
// chosen folder without surrounding blanks, or nothing when the user cancels.
#pragma once

#include <QString>
#include <optional>

namespace FolderPickers {

// CSIDL number of the user's documents folder.
inline constexpr int CsidlPersonal = 5;
// The special folder's path with a trailing "/", or "" when unknown or not there.
QString specialFolderPath(int csidl);

std::optional<QString> browseForThumbnailFolder();
std::optional<QString> browseForJpegFolder();
std::optional<QString> browseForCopyFolder();
std::optional<QString> browseForSearchFolder();
std::optional<QString> browseForInputFolder();
std::optional<QString> browseForOutputFolder();
std::optional<QString> browseForFolder();
std::optional<QString> browseForStartupFolder();

} // namespace FolderPickers
