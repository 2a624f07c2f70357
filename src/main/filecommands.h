// FileCommands: Copy File, Delete File and Rename File on the main window's current file.
#pragma once

#include <QString>
#include <functional>

class QLabel;
class SharedState;
class QListWidget;
class QWidget;

// What the file commands need of the main window.
class FileListHost
{
public:
    virtual QWidget *hostWindow() = 0;
    virtual QListWidget *fileList() = 0;
    virtual QLabel *fileCountLabel() = 0;
    // Removes the first entry equal to the current file.
    virtual void removeCurrentFromList() = 0;
    // Empties the list and the details view and removes the preview.
    virtual void clearFileList() = 0;
    // Selects an entry as a click on it does.
    virtual void selectFile(int index) = 0;
    // The file at from, listed, now is at to; its entry is the list's last.
    virtual void fileRenamed(const QString &from, const QString &to) = 0;
    virtual void setEditingControlsEnabled(bool enabled) = 0;
    // "Total Files: " and the number of entries.
    virtual void showFileCount() = 0;

protected:
    ~FileListHost() = default;
};

namespace FileCommands {

// Copies the current file into the folder that browseForCopyFolder returns, and reports the outcome.
void copyFile(FileListHost &host, const QString &currentFilePath,
              const std::function<std::optional<QString>(QWidget *)> &browseForCopyFolder);

// Sends the current file to the trash once the user confirms, takes it out of the list and selects the first
// entry that remains; the shared current file is "" once the file has gone, until another entry is selected.
void deleteFile(FileListHost &host, SharedState &shared);

// False, after telling the user, when the list holds no file to rename.
bool canRename(FileListHost &host);

} // namespace FileCommands
