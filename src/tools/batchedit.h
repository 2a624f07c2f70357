// BatchEdit: one text written into one XP tag of every JPEG file of a folder, file by file, without windows.
#pragma once

#include "core/atomicfile.h"
#include "core/imagefile.h"

#include <QString>
#include <QStringList>

namespace BatchEdit {

// The JPEG files of a run over the folder as typed (see BatchFiles), the folder alone with its names after
// one "/".
QStringList listFiles(const QString &folder, int subfolders);

// What the end of a run says about the files it passed over because another user's link leads to them.
QString foreignLinksNote(qsizetype count);

// One run over its files, in order; it ends at the first file that cannot be written, which keeps its
// former content, and nothing after it is touched. The files ahead of the next one are written under
// temporary names while it waits for the disk (see ImageFile::TagWrites), but none takes its new content
// before writeNext comes to it: a run destroyed between two writes waits for those and renames none.
class Run
{
public:
    explicit Run(QStringList files) : files_(std::move(files)) {}

    qsizetype count() const { return files_.size(); }
    // The index of the file the next write takes.
    qsizetype next() const { return next_; }
    const QString &nextPath() const { return files_.at(next_); }
    bool atEnd() const { return next_ >= files_.size() || failed_; }
    bool failed() const { return failed_; }
    // Why the file that ended the run was not written; None while no file failed.
    ImageFile::TagWriteFailure failure() const { return failure_; }
    // The files passed over so far because they are reached through a symlink that another user made.
    qsizetype foreignLinks() const { return foreignLinks_; }

    // Writes text into the tag of the next file and moves on; false when the file could not be written,
    // which ends the run. A file reached through another user's link is passed over, not written.
    bool writeNext(int tag, const QString &text);

private:
    QStringList files_;
    qsizetype next_ = 0;
    bool failed_ = false;
    ImageFile::TagWriteFailure failure_ = ImageFile::TagWriteFailure::None;
    qsizetype foreignLinks_ = 0;
    // Each file's data is synced as it is written, its folder once when the run ends.
    FolderSyncs folderSyncs_;
    // The writes begun ahead, of files next_ to begun_ - 1, with the tag and text they write.
    ImageFile::TagWrites writes_;
    qsizetype begun_ = 0;
    int tag_ = 0;
    QString text_;
};

} // namespace BatchEdit
