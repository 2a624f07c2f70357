// BatchResize: the listing, the input checks and the pipelined file loop of a batch resize.
#include "tools/batchresize.h"

#include "core/imagescale.h"
#include "core/picture.h"
#include "core/regularfile.h"
#include "core/writefile.h"
#include "main/resizepanel.h"
#include "tools/batchfiles.h"
#include "tools/lookahead.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <new>
#include <optional>

namespace BatchResize {

QStringList listFiles(const QString &source, int subfolders)
{
    return BatchFiles::jpegFiles(source, source + u'/', subfolders);
}

QString inputError(const QString &source, const QString &destination, const QString &widthText,
                   const QString &heightText)
{
    if (source.isEmpty()) return QStringLiteral(" Please select input folder.");
    if (destination.isEmpty()) return QStringLiteral(" Please select output folder.");
    if (const QString missing = ResizePanel::missingSizeMessage(widthText, heightText); !missing.isEmpty())
        return missing;
    if (!QFileInfo(destination).isDir())
        return QStringLiteral("Destination directory does not exist. Please try again.");
    return QString();
}

QString destinationPath(const QString &destination, const QString &source)
{
    return destination + u'/' + source.mid(source.lastIndexOf(u'/') + 1);
}

QString nameTakenNote(qsizetype count)
{
    if (count == 1)
        return QStringLiteral("1 picture was left out because an earlier picture of the run has its name.");
    return QStringLiteral("%1 pictures were left out because an earlier picture of the run has their name.")
        .arg(count);
}

QString keptNote(qsizetype count)
{
    if (count == 1)
        return QStringLiteral("1 picture was not written: the file of its name in the destination folder was "
                              "left as it was.");
    return QStringLiteral("%1 pictures were not written: the files of their names in the destination folder "
                          "were left as they were.")
        .arg(count);
}

namespace {

// The new file's content; empty when the source cannot be read or scaled. Runs on a worker thread.
QByteArray scaledContent(const QString &path, QSize size, ImageScale::DecodingRule decodeAt)
{
    try {
        const std::optional<QByteArray> original = RegularFile::readAll(path);
        if (!original) return {};
        const ImageScale::ScaledJpeg scaled =
            ImageScale::scaledJpeg(*original, size.width(), size.height(), false, decodeAt);
        return scaled.outcome == ImageScale::Outcome::Resized ? scaled.content : QByteArray();
    } catch (const std::bad_alloc &) {
        return {}; // a picture that does not fit into memory fails like one that does not decode
    }
}

} // namespace

Run::Run(QStringList files, QString destination, QSize size, int threads, ImageScale::DecodingRule decodeAt)
    : files_(std::move(files)), destination_(std::move(destination))
{
    for (const QString &path : std::as_const(files_))
        sourceTargets_.append(QFileInfo(path).canonicalFilePath());
    std::sort(sourceTargets_.begin(), sourceTargets_.end());
    if (threads <= 0) threads = std::max(1, QThread::idealThreadCount());
    pipeline_ = std::make_unique<LookAhead<QByteArray>>(
        files_.size(),
        [files = files_, size, decodeAt](qsizetype i) { return scaledContent(files.at(i), size, decodeAt); },
        threads);
}

Run::~Run() = default;

FileOutcome Run::writeNext(bool keepExisting)
{
    if (atEnd()) return FileOutcome::Failed;
    FileOutcome outcome = FileOutcome::Failed;
    failure_ = write(pipeline_->take(next_), keepExisting, outcome);
    if (outcome == FileOutcome::Failed)
        failed_ = true;
    else
        ++next_;
    return outcome;
}

Run::Failure Run::write(const QByteArray &content, bool keepExisting, FileOutcome &outcome)
{
    const QString target = destinationPath(destination_, files_.at(next_));
    outcome = FileOutcome::Failed;
    if (written_.contains(target)) {
        ++namesTaken_;
        outcome = FileOutcome::NameTaken;
        return Failure::None;
    }
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink()) {
        if (keepExisting) {
            ++kept_;
            outcome = FileOutcome::Skipped;
            return Failure::None;
        }
        // The destination may be the source folder: a source is never replaced. A symlink there is a name
        // like any other, replaced by the new picture and never followed.
        if (!existing.isSymLink() &&
            std::binary_search(sourceTargets_.cbegin(), sourceTargets_.cend(), existing.canonicalFilePath()))
            return Failure::DestinationIsSource;
    }
    if (content.isEmpty()) return Failure::Source;
    const FolderSyncs::Scope batch(folderSyncs_);
    if (!writeEntryAtomically(target, content)) return Failure::NotWritten;
    written_.insert(target);
    outcome = FileOutcome::Written;
    return Failure::None;
}

QString Run::failureMessage() const
{
    const QString &source = nextPath();
    const QString target = destinationPath(destination_, source);
    switch (failure_) {
    case Failure::DestinationIsSource:
        if (QFileInfo(destination_).canonicalFilePath() == QFileInfo(source).canonicalPath())
            return QStringLiteral(" The destination folder \"%1\" is the folder of the pictures to resize: "
                                  "choose another destination folder.")
                .arg(destination_);
        return QStringLiteral(" The destination folder \"%1\" holds \"%2\", one of the pictures to resize: "
                              "choose another destination folder.")
            .arg(destination_, target);
    case Failure::NotWritten:
        switch (folderAccess(destination_)) {
        case FolderAccess::CannotOpen:
            return QStringLiteral(" The destination folder \"%1\" cannot be opened.").arg(destination_);
        case FolderAccess::CannotWrite:
            return QStringLiteral(" The destination folder \"%1\" cannot be written.").arg(destination_);
        case FolderAccess::Writable:
            break;
        }
        return QStringLiteral(" The resized picture could not be written to \"%1\".").arg(target);
    case Failure::Source:
    case Failure::None:
        break;
    }
    return QStringLiteral(" The picture could not be resized: ") + source;
}

} // namespace BatchResize
