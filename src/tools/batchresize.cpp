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

// The new file's content. Like a batch edit, a run follows no link that another user made: one could lead to
// a picture of this user's that the other may not see, which the run would copy into the destination. Runs
// on a worker thread.
ScaledPicture scaledPicture(const QString &path, QSize size, PictureBudget::Budget &budget,
                            ImageScale::DecodingRule decodeAt)
{
    try {
        bool withoutLinks = false;
        const RegularFile::Reader file(path, RegularFile::Check::AtOpen, &withoutLinks);
        if (!file.isOpen()) return {};
        const RegularFile::Way way = RegularFile::wayTo(path, file, withoutLinks);
        if (way == RegularFile::Way::Foreign) return {{}, true};
        if (way == RegularFile::Way::Changed) return {};
        const std::optional<QByteArray> original = file.readAll();
        if (!original) return {};
        const ImageScale::ScaledJpeg scaled =
            ImageScale::scaledJpeg(*original, budget, size.width(), size.height(), false, decodeAt);
        return {scaled.outcome == ImageScale::Outcome::Resized ? scaled.content : QByteArray()};
    } catch (const std::bad_alloc &) {
        return {}; // a picture that does not fit into memory fails like one that does not decode
    }
}

} // namespace

Run::Run(QStringList files, QString destination, QSize size, PictureBudget::Budget &budget, int threads,
         ImageScale::DecodingRule decodeAt)
    : m_files(std::move(files)), m_destination(std::move(destination))
{
    for (const QString &path : std::as_const(m_files))
        m_sourceTargets.append(QFileInfo(path).canonicalFilePath());
    std::sort(m_sourceTargets.begin(), m_sourceTargets.end());
    if (threads <= 0) threads = std::max(1, QThread::idealThreadCount());
    m_pipeline = std::make_unique<LookAhead<ScaledPicture>>(
        m_files.size(),
        [files = m_files, size, &budget, decodeAt](qsizetype i) {
            return scaledPicture(files.at(i), size, budget, decodeAt);
        },
        threads);
}

Run::~Run() = default;

FileOutcome Run::writeNext(bool keepExisting)
{
    if (atEnd()) return FileOutcome::Failed;
    FileOutcome outcome = FileOutcome::Failed;
    m_failure = write(m_pipeline->take(m_next), keepExisting, outcome);
    if (outcome == FileOutcome::Failed)
        m_failed = true;
    else
        ++m_next;
    return outcome;
}

Run::Failure Run::write(const ScaledPicture &picture, bool keepExisting, FileOutcome &outcome)
{
    const QString target = destinationPath(m_destination, m_files.at(m_next));
    outcome = FileOutcome::Failed;
    if (picture.foreignLink) {
        ++m_foreignLinks;
        outcome = FileOutcome::PassedOver;
        return Failure::None;
    }
    if (m_written.contains(target)) {
        ++m_namesTaken;
        outcome = FileOutcome::NameTaken;
        return Failure::None;
    }
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink()) {
        if (keepExisting) {
            ++m_kept;
            outcome = FileOutcome::Skipped;
            return Failure::None;
        }
        // The destination may be the source folder: a source is never replaced. A symlink there is a name
        // like any other, replaced by the new picture and never followed.
        if (!existing.isSymLink() && std::binary_search(m_sourceTargets.cbegin(), m_sourceTargets.cend(),
                                                        existing.canonicalFilePath()))
            return Failure::DestinationIsSource;
    }
    if (picture.content.isEmpty()) return Failure::Source;
    if (!writeEntryAtomically(target, picture.content, -1, &m_batch)) return Failure::NotWritten;
    m_written.insert(target);
    outcome = FileOutcome::Written;
    return Failure::None;
}

QString Run::failureMessage() const
{
    const QString &source = nextPath();
    const QString target = destinationPath(m_destination, source);
    switch (m_failure) {
    case Failure::DestinationIsSource:
        if (QFileInfo(m_destination).canonicalFilePath() == QFileInfo(source).canonicalPath())
            return QStringLiteral(" The destination folder \"%1\" is the folder of the pictures to resize: "
                                  "choose another destination folder.")
                .arg(m_destination);
        return QStringLiteral(" The destination folder \"%1\" holds \"%2\", one of the pictures to resize: "
                              "choose another destination folder.")
            .arg(m_destination, target);
    case Failure::NotWritten:
        switch (folderAccess(m_destination)) {
        case FolderAccess::CannotOpen:
            return QStringLiteral(" The destination folder \"%1\" cannot be opened.").arg(m_destination);
        case FolderAccess::CannotWrite:
            return QStringLiteral(" The destination folder \"%1\" cannot be written.").arg(m_destination);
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
