// TagSaving: writing a tag from a window's text box, and telling the user why it failed.
#pragma once

#include <QString>

class QWidget;

namespace TagSaving {

// Writes text into the tag of the file at path. When the write fails the user is told why, in a message over
// parent, and false is returned; the caller keeps the text.
bool saveOrSayWhy(const QString &path, int tag, const QString &text, QWidget *parent);

} // namespace TagSaving
