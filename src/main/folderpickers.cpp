// Folder pickers: one run of the folder-browse dialog shared by every command that asks for a folder.
#include "main/folderpickers.h"

#include "main/modpublic.h"
#include "platform/folderbrowser.h"

#include <QStandardPaths>

namespace {

// A drive's root on the original platform is the file system's root here.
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
QString runPicker(const QString &prompt, QString startFolder)
{
    if (!startFolder.endsWith(QLatin1Char('/'))) startFolder += QLatin1Char('/');
    return trimBlanks(FolderBrowser::browse(nullptr, prompt, startFolder));
}

QString documentsFolder()
{
    return Module1::GetSpecialFolderPath(Module1::CsidlPersonal);
}

void pickInto(QString &result, const QString &prompt, const QString &startFolder)
{
    result = runPicker(prompt, startFolder);
}

} // namespace

namespace Module1 {

QString GetSpecialFolderPath(int csidl)
{
    if (csidl != CsidlPersonal) return QString();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/');
}

void BrowseForThumbnailFolder()
{
    pickInto(modPublic::SelectedFolder, "Glossmark  - Please select a folder to view thumbnails.",
             documentsFolder());
}

} // namespace Module1

void Module7::BrowseForJpegFolder()
{
    pickInto(modPublic::SelectedFolder, "Glossmark - Please select a folder to add JPEG files.", RootFolder);
}

void Module9::BrowseForCopyFolder()
{
    const QString chosen = runPicker("Make a copy of the file.", RootFolder);
    if (!chosen.isEmpty()) modPublic::CopyTargetFolder = chosen;
}

void Module10::BrowseForSearchFolder()
{
    pickInto(modPublic::BrowsedFolder, "Glossmark  - Please select a folder to search comments.",
             documentsFolder());
}

void Module11::BrowseForInputFolder()
{
    pickInto(modPublic::SelectedFolder, "Glossmark  - Please select input folder.", documentsFolder());
}

void Module12::BrowseForOutputFolder()
{
    pickInto(modPublic::SelectedFolder, "Glossmark  - Please select output folder.", documentsFolder());
}

void Module13::BrowseForFolder()
{
    pickInto(modPublic::SelectedFolder, "Glossmark  - Please select a folder.", documentsFolder());
}

void Module14::BrowseForStartupFolder()
{
    pickInto(modPublic::SelectedFolder, "Glossmark  - Please select startup folder.", documentsFolder());
}
