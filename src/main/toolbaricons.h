// ToolbarIcons: the program's own toolbar pictures, for where the desktop's icon theme has none: sharp at
// any scale of the screen, their outlines in the colour the toolbar writes its captions in.
#pragma once

#include <QString>

class QIcon;
class QPalette;

namespace ToolbarIcons {

// The picture of that name ("folder", "thumb", "font", "open", "save", "remove", "search", "help", "exit"),
// size x size pixels, drawn for the palette; a null icon for any other name.
QIcon icon(const QString &name, const QPalette &palette, int size);

} // namespace ToolbarIcons
