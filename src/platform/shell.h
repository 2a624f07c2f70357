// Shell: opening documents and web pages with the desktop's programs, and moving files to the trash.
#pragma once

#include <QString>
#include <functional>

namespace Shell {

// Opens a file with its default program, or a web address in the browser; false when nothing could open it.
// Linux has no "edit" verb: editing opens with the default program too.
bool open(const QString &pathOrUrl);

// Moves a file to the desktop's trash (freedesktop.org Trash); false when it could not be moved.
bool moveToTrash(const QString &path);

// Tests install a seam for open(): it receives what would be opened and returns the result.
using OpenHandler = std::function<bool(const QString &)>;
void setOpenHandler(OpenHandler handler);

} // namespace Shell
