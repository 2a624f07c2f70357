// BatchEdit: one text written into one XP tag of every JPEG file of a folder, file by file, without windows.
#pragma once

#include "core/atomicfile.h"
#include "core/imagefile.h"

#include <QString>
#include <QStringList>

namespace BatchEdit {

// The JPEG files of a run over the folder as typed (see BatchFiles), the folder alone with its names after
// one "/".
QStringList listFiles(const QString &folder, int subfolders, bool *tooManyOpen = nullptr);

// One run over its files, in order; it ends at the first file that cannot be written, which keeps its
// former content, and nothing after it is touched. The files ahead of the next one are written under
// temporary names while it waits for the disk (see ImageFile::TagWrites), but none takes its new content
// before writeNext comes to it: a run destroyed between two writes waits for those and renames none.
class Run
{
public:
    explicit Run(QStringList files) : m_files(std::move(files)) {}

    qsizetype count() const { return m_files.size(); }
    // The index of the file the next write takes.
    qsizetype next() const { return m_next; }
    const QString &nextPath() const { return m_files.at(m_next); }
    bool atEnd() const { return m_next >= m_files.size() || m_failed; }
    bool failed() const { return m_failed; }
    // Why the file that ended the run was not written; None while no file failed.
    ImageFile::TagWriteFailure failure() const { return m_failure; }
    // The files passed over so far because they are reached through a symlink that another user made.
    qsizetype foreignLinks() const { return m_foreignLinks; }

    // Writes text into the tag of the next file and moves on; false when the file could not be written,
    // which ends the run. A file reached through another user's link is passed over, not written.
    bool writeNext(int tag, const QString &text);

private:
    QStringList m_files;
    qsizetype m_next = 0;
    bool m_failed = false;
    ImageFile::TagWriteFailure m_failure = ImageFile::TagWriteFailure::None;
    qsizetype m_foreignLinks = 0;
    // Each file's data is synced as it is written, its folder once when the run ends.
    WriteBatch m_batch;
    // The writes begun ahead, of files m_next to m_begun - 1, with the tag and text they write.
    ImageFile::TagWrites m_writes{m_batch};
    qsizetype m_begun = 0;
    int m_tag = 0;
    QString m_text;
};

} // namespace BatchEdit
