// Module6: the folder scan, and the readings of a folder that every way of gathering JPEG files uses.
#pragma once

#include <QString>
#include <QStringList>

namespace Module6 {

// "" for "", the path itself when it ends in "/", otherwise the path with "/" appended.
QString AddTrailingBackslash(const QString &path);

// Appends to files the full paths of the folder's files that match pattern ("*.*" matches every name), then,
// when recurse is set, those of each subfolder in turn, depth first, each level in name order. Hidden
// entries (names starting with a dot) and anything that is not a regular file or folder are left out;
// symlinked folders are not followed, so there are no loops. path receives its trailing "/".
void ScanFolder(QStringList &files, QString &path, const QString &pattern, bool recurse);

// The files of the folder alone: every regular file, hidden ones included, in name order, each path being
// folder & name exactly as given (the caller supplies the separator).
QStringList FolderFiles(const QString &folder);

// The JPEG files as the file list takes them from a folder: of the folder alone (folder & name), or with
// its subfolders through the scan.
QStringList JpegFilesOfFolder(const QString &folder);
QStringList JpegFilesUnder(const QString &folder);

} // namespace Module6
