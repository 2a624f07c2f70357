// UnreadableNames: what a fill of the file list or a run of a folder tool says, at its end, about the files
// it could not list because their names are not UTF-8.
#pragma once

class QWidget;

namespace UnreadableNames {

// A message box over parent with FolderScan's note, when count > 0.
void say(int count, QWidget *parent);

} // namespace UnreadableNames
