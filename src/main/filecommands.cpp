// FileCommands: the copy, delete and rename commands over the main window's file list.
#include "main/filecommands.h"

#include "core/regularfile.h"
#include "main/sharedstate.h"
#include "platform/copyfile.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "platform/shell.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace FileCommands {
namespace {

// What a directory lookup of a path finds: a regular file that is not hidden (its name does not start with
// a dot). Folders, devices, FIFOs and hidden files are not found.
bool isNormalFile(const QString &path)
{
    return RegularFile::isRegularFile(path) && !QFileInfo(path).fileName().startsWith(QLatin1Char('.'));
}

// Copies source to target, replacing an existing target, when source is a normal file; otherwise tells the
// user that the name is not valid. The caller judges the outcome by looking for the target afterwards.
void copyChecked(const QString &source, const QString &target, QWidget *parent)
{
    if (isNormalFile(source))
        copyFileAtomically(source, target);
    else
        MsgBox::show(QLatin1Char('"') + source + QStringLiteral("\" is not valid file name."), MsgBox::OkOnly,
                     Settings::ApplicationTitle, parent);
}

} // namespace

void copyFile(FileListHost &host, const QString &currentFilePath,
              const std::function<std::optional<QString>(QWidget *)> &browseForCopyFolder)
{
    const int count = host.fileList()->count();
    if (RegularFile::isRegularFile(currentFilePath)) {
        const std::optional<QString> folder = browseForCopyFolder(host.hostWindow());
        if (!folder) return;
        const QString separator = folder->endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
        const QString target = *folder + separator + QFileInfo(currentFilePath).fileName();
        copyChecked(currentFilePath, target, host.hostWindow());
        if (isNormalFile(target))
            MsgBox::show(QStringLiteral(" Finished copying the file."), MsgBox::OkOnly | MsgBox::Information,
                         QStringLiteral("File Copy"), host.hostWindow());
        else
            MsgBox::show(QStringLiteral(" Error copying the file."), MsgBox::OkOnly | MsgBox::Critical,
                         QStringLiteral("Error"), host.hostWindow());
    }
    if (count == 0)
        MsgBox::show(QStringLiteral(" No file to Copy."), MsgBox::OkOnly | MsgBox::Information,
                     QStringLiteral("Error"), host.hostWindow());
}

void deleteFile(FileListHost &host, SharedState &shared)
{
    const QString currentFilePath = shared.currentFilePath();
    if (currentFilePath.isEmpty()) {
        MsgBox::show(QStringLiteral(" No file to Delete."), MsgBox::OkOnly | MsgBox::Information,
                     QStringLiteral("Error"), host.hostWindow());
        return;
    }
    if (RegularFile::isRegularFile(currentFilePath) &&
        Shell::confirmAndMoveToTrash(currentFilePath, host.hostWindow()) &&
        !QFileInfo(currentFilePath).exists()) {
        host.removeCurrentFromList();
        shared.setCurrentFilePath(QString());
        if (host.fileList()->count() == 0) {
            host.clearFileList();
            host.setEditingControlsEnabled(false);
        } else {
            host.selectFile(0);
            host.fileCountLabel()->setVisible(true);
            host.setEditingControlsEnabled(true);
        }
    }
    host.showFileCount();
}

bool canRename(FileListHost &host)
{
    if (host.fileList()->count() > 0) return true;
    MsgBox::show(QStringLiteral(" No file to Rename."), MsgBox::OkOnly | MsgBox::Information,
                 QStringLiteral("Error"), host.hostWindow());
    return false;
}

} // namespace FileCommands
