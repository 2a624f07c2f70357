// Module8: the file copy of the Copy File command.
#pragma once

#include <QString>

namespace Module8 {

// What a directory lookup of a path finds: a regular file that is not hidden (its name does not start with
// a dot). Folders, devices, FIFOs and hidden files are not found.
bool isNormalFile(const QString &path);

// Copies source to target, replacing an existing target, when source is a normal file; otherwise tells the
// user that the name is not valid. The caller judges the outcome by looking for the target afterwards.
void CopyFileChecked(const QString &source, const QString &target);

} // namespace Module8
