// Shell: opening documents and web pages with the desktop's programs, and moving files to the trash.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace Shell {

// Opens a file with its default program, or a web address in the browser; false when nothing could open it.
// Linux has no "edit" verb: editing opens with the default program too. The window it is asked from gives
// the application object whose seam may stand in.
bool open(const QString &pathOrUrl, const QWidget *from);

// What open() hands to the desktop: a web address as it is, anything else as the file URL of its full path.
QUrl urlFor(const QString &pathOrUrl);

// Moves a file to the desktop's trash (freedesktop.org Trash); false when it could not be moved.
bool moveToTrash(const QString &path);

// Delete to the trash as the desktop does it: asks the user first (through MsgBox, so tests answer it), then
// moves the file; false when the user declined, the path is no regular file or no trash took it.
bool confirmAndMoveToTrash(const QString &path, QWidget *parent);

// A test's seam for open(), set on the AppContext: it receives what would be opened and returns the result.
using OpenHandler = std::function<bool(const QString &)>;

} // namespace Shell
