// FolderPickers: one run of the folder-browse dialog shared by every command that asks for a folder.
#include "main/folderpickers.h"

#include "main/sharedstate.h"
#include "platform/folderbrowser.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A drive's root on Windows is the file system's root here.
const QString RootFolder = QStringLiteral("/");

QString trimBlanks(QString text)
{
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The dialog opens on the start folder (with its trailing "/"; an unknown one becomes "/"). The answer is
// the chosen folder without surrounding blanks, or "".
QString runPicker(const QString &prompt, QString startFolder, int flags = 0)
{
    if (!startFolder.endsWith(QLatin1Char('/'))) startFolder += QLatin1Char('/');
    return trimBlanks(FolderBrowser::browse(nullptr, prompt, startFolder, flags));
}

QString documentsFolder()
{
    return FolderPickers::specialFolderPath(FolderPickers::CsidlPersonal);
}

void pickInto(QString &result, const QString &prompt, const QString &startFolder)
{
    result = runPicker(prompt, startFolder);
}

} // namespace

namespace FolderPickers {

QString specialFolderPath(int csidl)
{
    if (csidl != CsidlPersonal) return QString();
    // The desktop names a documents folder whether or not the user has one: one that is not there is not
    // found.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() || !QFileInfo(folder).isDir() ? QString() : folder + QLatin1Char('/');
}

void browseForThumbnailFolder()
{
    pickInto(SharedState::selectedFolder, "Glossmark  - Please select a folder to view thumbnails.",
             documentsFolder());
}

void browseForJpegFolder()
{
    pickInto(SharedState::selectedFolder, "Glossmark - Please select a folder to add JPEG files.",
             RootFolder);
}

void browseForCopyFolder()
{
    const QString chosen =
        runPicker("Make a copy of the file.", RootFolder,
                  FolderBrowser::ReturnOnlyFileSystemFolders | FolderBrowser::NewFolderButton);
    if (!chosen.isEmpty()) SharedState::copyTargetFolder = chosen;
}

void browseForSearchFolder()
{
    pickInto(SharedState::browsedFolder, "Glossmark  - Please select a folder to search comments.",
             documentsFolder());
}

void browseForInputFolder()
{
    pickInto(SharedState::selectedFolder, "Glossmark  - Please select input folder.", documentsFolder());
}

void browseForOutputFolder()
{
    pickInto(SharedState::selectedFolder, "Glossmark  - Please select output folder.", documentsFolder());
}

void browseForFolder()
{
    pickInto(SharedState::selectedFolder, "Glossmark  - Please select a folder.", documentsFolder());
}

void browseForStartupFolder()
{
    pickInto(SharedState::selectedFolder, "Glossmark  - Please select startup folder.", documentsFolder());
}

} // namespace FolderPickers
