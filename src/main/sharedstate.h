// SharedState: what the main window and the windows it opens agree on. The main window makes the one
// instance and hands it to each window that reads or sets part of it.
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

struct SharedState
{
    // The file whose tags are read and written and that the resize panel rewrites.
    QString tagFilePath;
    // The picture in the preview, and the one the full-screen view shows.
    QString previewFilePath;
    // The file that copy, delete and rename act on.
    QString currentFilePath;
    // Pixel size of the picture last loaded for a preview or listed; the resize boxes' percentages refer
    // to it.
    QSize pictureSize{0, 0};
    // The Comments text last read into a tag text box.
    QString tagCommentText;
    // The tag last chosen on the comment search; 0 before any was.
    int searchTag = 0;
    // The list position from which the main window's picture stepping starts.
    int32_t previewIndex = 0;
};
