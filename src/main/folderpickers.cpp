// FolderPickers: one run of the folder-browse dialog shared by every command that asks for a folder.
#include "main/folderpickers.h"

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
// the chosen folder without surrounding blanks; an empty one is no answer.
std::optional<QString> runPicker(QWidget *parent, const QString &prompt, QString startFolder, int flags = 0)
{
    if (!startFolder.endsWith(QLatin1Char('/'))) startFolder += QLatin1Char('/');
    const QString chosen = trimBlanks(FolderBrowser::browse(parent, prompt, startFolder, flags));
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

QString documentsFolder()
{
    return FolderPickers::specialFolderPath(FolderPickers::CsidlPersonal);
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

std::optional<QString> browseForThumbnailFolder(QWidget *parent)
{
    return runPicker(parent, "Glossmark  - Please select a folder to view thumbnails.", documentsFolder());
}

std::optional<QString> browseForJpegFolder(QWidget *parent)
{
    return runPicker(parent, "Glossmark - Please select a folder to add JPEG files.", RootFolder);
}

std::optional<QString> browseForCopyFolder(QWidget *parent)
{
    return runPicker(parent, "Make a copy of the file.", RootFolder,
                     FolderBrowser::ReturnOnlyFileSystemFolders | FolderBrowser::NewFolderButton);
}

std::optional<QString> browseForSearchFolder(QWidget *parent)
{
    return runPicker(parent, "Glossmark  - Please select a folder to search comments.", documentsFolder());
}

std::optional<QString> browseForInputFolder(QWidget *parent)
{
    return runPicker(parent, "Glossmark  - Please select input folder.", documentsFolder());
}

std::optional<QString> browseForOutputFolder(QWidget *parent)
{
    return runPicker(parent, "Glossmark  - Please select output folder.", documentsFolder());
}

std::optional<QString> browseForFolder(QWidget *parent)
{
    return runPicker(parent, "Glossmark  - Please select a folder.", documentsFolder());
}

std::optional<QString> browseForStartupFolder(QWidget *parent)
{
    return runPicker(parent, "Glossmark  - Please select startup folder.", documentsFolder());
}

} // namespace FolderPickers
