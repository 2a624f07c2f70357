// FolderPickers: the folder-browse dialog with each command's prompt and start folder. Each returns the
// chosen folder without surrounding blanks, or nothing when the user cancels. The dialog is modal to parent,
// the window that asks.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace FolderPickers {

// CSIDL number of the user's documents folder.
inline constexpr int CsidlPersonal = 5;
// The special folder's path with a trailing "/", or "" when unknown or not there.
QString specialFolderPath(int csidl);

std::optional<QString> browseForThumbnailFolder(QWidget *parent);
std::optional<QString> browseForJpegFolder(QWidget *parent);
std::optional<QString> browseForCopyFolder(QWidget *parent);
std::optional<QString> browseForSearchFolder(QWidget *parent);
std::optional<QString> browseForInputFolder(QWidget *parent);
std::optional<QString> browseForOutputFolder(QWidget *parent);
std::optional<QString> browseForFolder(QWidget *parent);
std::optional<QString> browseForStartupFolder(QWidget *parent);

} // namespace FolderPickers
