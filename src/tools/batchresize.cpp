// BatchResize: the listing, the input checks and the pipelined file loop of a batch resize.
#include "tools/batchresize.h"

#include "core/imagescale.h"
#include "core/picture.h"
#include "core/regularfile.h"
#include "core/writefile.h"
#include "main/resizepanel.h"
#include "tools/batchfiles.h"
#include "tools/lookahead.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace BatchResize {

QStringList listFiles(const QString &source, int subfolders, bool *tooManyOpen)
{
    return BatchFiles::jpegFiles(source, source + u'/', subfolders, tooManyOpen);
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

// Takes from the regular file at path (not through a symlink) the permission bits that allowed lacks; false
// where it keeps some. A file with other names (hard links) keeps them: those are not the run's to change.
bool narrowPermissions(const QString &path, mode_t allowed)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 07777 & ~allowed) == 0)
        return true;
    return st.st_nlink == 1 &&
           ::fchmodat(AT_FDCWD, name.constData(), st.st_mode & allowed, AT_SYMLINK_NOFOLLOW) == 0;
}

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
        const bool resized = scaled.outcome == ImageScale::Outcome::Resized;
        return {resized ? scaled.content : QByteArray(), false, scaled.outcome, file.status().st_mode & 0777};
    } catch (const std::bad_alloc &) {
        return {{}, false, ImageScale::Outcome::TooLarge}; // a picture that does not fit into memory
    }
}

// Whether path is a symlink of another user's in a sticky folder of another user's, which lets only its
// owner (or the folder's) remove or replace it.
bool isOthersLinkInStickyFolder(const QString &path)
{
    struct stat link, folder;
    return ::lstat(QFile::encodeName(path).constData(), &link) == 0 && S_ISLNK(link.st_mode) &&
           link.st_uid != ::geteuid() &&
           ::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &folder) == 0 &&
           (folder.st_mode & S_ISVTX) && folder.st_uid != ::geteuid();
}

} // namespace

Run::Run(QStringList files, QString destination, QSize size, PictureBudget::Budget &budget, int threads,
         ImageScale::DecodingRule decodeAt)
    : m_files(std::move(files)), m_destination(std::move(destination)), m_umasked(umaskedFileMode())
{
    // The destination may be the source folder, or a subfolder of it that the listing went through: a
    // source is never replaced, nor the tree being read written into. The first write fails at the first
    // source found there, before anything is written.
    const QString destinationFolder = QFileInfo(m_destination).canonicalFilePath();
    qsizetype inDestination = 0;
    for (qsizetype i = 0; i < m_files.size() && !destinationFolder.isEmpty(); ++i) {
        if (QFileInfo(QFileInfo(m_files.at(i)).canonicalFilePath()).path() != destinationFolder) continue;
        if (inDestination++ == 0) m_heldSource = i;
    }
    m_allInDestination = inDestination == m_files.size();
    if (m_heldSource >= 0) return; // no picture is made for a run refused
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
    if (m_heldSource >= 0) { // the first write, refused
        m_next = m_heldSource;
        m_failed = true;
        m_failure = Failure::DestinationIsSource;
        return FileOutcome::Failed;
    }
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
    if (keepExisting && (existing.exists() || existing.isSymLink())) {
        ++m_kept;
        outcome = FileOutcome::Skipped;
        return Failure::None;
    }
    if (picture.content.isEmpty()) {
        m_notResized = picture.outcome;
        return Failure::Source;
    }
    // A symlink there is a name like any other, replaced by the new picture and never followed; a file is
    // replaced with its mode, less the bits the picture may not have.
    const mode_t permissions = m_umasked & picture.permissions;
    if (!narrowPermissions(target, permissions) ||
        !writeEntryAtomically(target, picture.content, int(permissions), &m_batch))
        return Failure::NotWritten;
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
        if (m_allInDestination)
            return QStringLiteral(" The destination folder \"%1\" is the folder of the pictures to resize: "
                                  "choose another destination folder.")
                .arg(m_destination);
        return QStringLiteral(" The destination folder \"%1\" holds \"%2\", one of the pictures to resize: "
                              "choose another destination folder.")
            .arg(m_destination, QFileInfo(source).canonicalFilePath());
    case Failure::NotWritten:
        switch (folderAccess(m_destination)) {
        case FolderAccess::CannotOpen:
            return QStringLiteral(" The destination folder \"%1\" cannot be opened.").arg(m_destination);
        case FolderAccess::CannotWrite:
            return QStringLiteral(" The destination folder \"%1\" cannot be written.").arg(m_destination);
        case FolderAccess::Writable:
            break;
        }
        if (isOthersLinkInStickyFolder(target))
            return QStringLiteral(" The resized picture could not be written to \"%1\": it is a link that "
                                  "another user made there, and the folder lets only them replace it.")
                .arg(target);
        return QStringLiteral(" The resized picture could not be written to \"%1\".").arg(target);
    case Failure::Source:
    case Failure::None:
        break;
    }
    return QStringLiteral(" The picture \"%1\" could not be resized: %2.")
        .arg(source, ResizePanel::whyNotResized(m_notResized));
}

} // namespace BatchResize
