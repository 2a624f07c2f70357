// FolderScan: the folder scan, the JPEG name test, and the readings of a folder that every way of gathering
// JPEG files uses.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace FolderScan {

// True when the name (a file name or a full path) ends exactly, letter case included, in jpg, JPG, jpe, JPE,
// jpeg, JPEG, JFIF or jfif. No dot is needed: "xjpg" passes, "a.Jpg" does not.
bool isJpegFileName(const QString &name);

// "" for "", the path itself when it ends in "/", otherwise the path with "/" appended.
QString withTrailingSlash(const QString &path);

// Appends to files the full paths of the folder's files that match pattern ("*.*" matches every name), then,
// when recurse is set, those of each subfolder in turn, depth first, each level in name order. Hidden
// entries (names starting with a dot) and anything that is not a regular file or folder are left out;
// symlinked folders are not followed, so there are no loops. path receives its trailing "/".
void scanFolder(QStringList &files, QString &path, const QString &pattern, bool recurse);
// The same scan handing each path to visit as it is found, so that only one folder's names are held at a
// time; a false from visit ends the scan. False when the scan was ended so. Where tooManyOpen is given, it
// is set when a folder could not be opened because this program (or the whole system) has as many files
// open as it may: the scan then missed that folder's files.
using Visitor = std::function<bool(const QString &path)>;
bool visitFolder(const QString &path, const QString &pattern, bool recurse, const Visitor &visit,
                 bool *tooManyOpen = nullptr);

// The files of the folder alone: every regular file, hidden ones included, in name order, each path being
// folder & name exactly as given (the caller supplies the separator). tooManyOpen as above.
QStringList folderFiles(const QString &folder, bool *tooManyOpen = nullptr);

// The JPEG files as the file list takes them from a folder: of the folder alone (folder & name), or with
// its subfolders through the scan. tooManyOpen as above.
QStringList jpegFilesOfFolder(const QString &folder, bool *tooManyOpen = nullptr);
QStringList jpegFilesUnder(const QString &folder, bool *tooManyOpen = nullptr);

// The files that no scan can list: under folder (and with recurse its subfolders, symlinks not followed),
// the regular files, not hidden, whose names nameTest takes and whose names, or the name of a folder on their
// way, are not UTF-8. A path of Qt's cannot hold such a name, so no tool can open these files: they are
// counted from the folder's own listing so that a run can say so at its end.
int filesWithUnreadableNames(const QString &folder, bool recurse,
                             const std::function<bool(const QString &name)> &nameTest = isJpegFileName);
// What a run says at its end about them, when count > 0.
QString unreadableNamesNote(int count);

} // namespace FolderScan
