// Module8: the checked file copy.
#include "main/module8.h"

#include "platform/copyfile.h"
#include "platform/msgbox.h"
#include "platform/regularfile.h"
#include "platform/settings.h"

#include <QFileInfo>

namespace Module8 {

// Both tests must pass: RegularFile judges the kind of entry, and a name starting with a dot
// counts as hidden, so ".jpg" alone is refused.
bool isNormalFile(const QString &path)
{
    return RegularFile::isRegularFile(path) && !QFileInfo(path).fileName().startsWith(QLatin1Char('.'));
}

// The copy's own outcome is not checked here; the message appears only when the source fails
// isNormalFile, before any copy is tried.
void CopyFileChecked(const QString &source, const QString &target)
{
    if (isNormalFile(source))
        copyFileAtomically(source, target);
    else
        MsgBox::show(QLatin1Char('"') + source + QStringLiteral("\" is not valid file name."), MsgBox::OkOnly,
                     Settings::ApplicationTitle);
}

} // namespace Module8
