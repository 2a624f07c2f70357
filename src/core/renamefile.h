// renameFileWithoutReplacing: the file system's rename, refusing to replace whatever holds the new name.
#pragma once

#include <QString>

// Gives the entry at `from` (a file or a symlink itself) the name `to`. Fails, touching nothing, when `to`
// names anything already (a file, a folder, a dangling symlink, the same file), or `from` does not exist.
bool renameFileWithoutReplacing(const QString &from, const QString &to);
