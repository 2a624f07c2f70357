// ThumbnailViewerWindow: the thumbnail viewer: the JPEG files of a folder the user picks as thumbnails, one
// tag of the clicked picture to read, edit and save, the picture's editor and its full-screen view.
#pragma once

#include "tools/thumbnailwindow.h"

class ThumbnailViewerWindow : public ThumbnailWindow
{
    Q_OBJECT
public:
    ThumbnailViewerWindow(AppContext &app, std::shared_ptr<SharedState> shared, QWidget *parent = nullptr);

    // Asks for a folder and rebuilds the grid from its JPEG files.
    void browseFolder();
    // Opens the selected picture with the desktop's program for it.
    void editSelectedFile();

    // The names the folder listed at the last rebuild, and the file of the thumbnail last clicked.
    int thumbnailFileCount() const { return m_fileCount; }
    QString selectedThumbnailPath() const { return m_selectedPath; }

private:
    // The folder with its trailing "/" ("" before the first Browse): every file is this and a bare name.
    QString folderPath() const;
    void rebuild();
    void selectThumbnail(int index);

    QString m_folder;
    int m_fileCount = 0;
    QString m_selectedPath;
};
