// UnreadableNames: the note in an information box under the program's title.
#include "main/unreadablenames.h"

#include "core/folderscan.h"
#include "platform/msgbox.h"
#include "platform/settings.h"

namespace UnreadableNames {

void say(int count, QWidget *parent)
{
    if (count > 0)
        MsgBox::show(FolderScan::unreadableNamesNote(count), MsgBox::OkOnly | MsgBox::Information,
                     Settings::ApplicationTitle, parent);
}

} // namespace UnreadableNames
