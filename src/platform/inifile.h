// IniFile: writing one value of a private INI file, keeping every other line of the file as it was.
#pragma once

#include <QString>

namespace IniFile {

// Writes, replaces or deletes one value: an empty key deletes the whole section, an empty value deletes the
// key, otherwise key=value is set, the section and the file being made as needed. Section and key names
// match without regard to case. Every line it does not change keeps its bytes, its own line break included
// (also bytes that are not UTF-8, and a last line without a break, unless a line is added behind it); a line
// it writes is UTF-8 and ends as the file's first line does. The file is replaced atomically, the writes of
// every instance of the program taking turns from the read to the rename, so that none loses another's
// value; a file that exists but cannot be read is left alone, and a symlink that another user made on the
// way to it is not followed. An empty fileName selects defaultFilePath(). Nonzero on success, 0 on any
// failure (a folder that cannot be written, for one); nothing is ever shown.
int writeValue(const QString &section, const QString &key, const QString &value,
               const QString &fileName = QString());

// The program's own INI file: its folder, then its executable name with ".ini". Worked out once.
QString defaultFilePath();

} // namespace IniFile
