// TagSaving: the one message a failed tag save shows, wherever the text was edited.
#include "platform/tagsaving.h"

#include "core/imagefile.h"
#include "core/writefile.h"
#include "platform/msgbox.h"
#include "platform/settings.h"

#include <QFileInfo>

namespace {

// A file that cannot be read now is left to the write, which says why it fails.
bool changedSinceRead(const QString &path, int tag, const ImageFile::TagRead &asRead)
{
    const ImageFile::TagRead now = ImageFile::readXpTag(path, tag);
    return now.status != ImageFile::TagStatus::NotLoaded && now != asRead;
}

} // namespace

namespace TagSaving {

QString whyNotWritten(ImageFile::TagWriteFailure failure, const QString &path)
{
    using enum ImageFile::TagWriteFailure;
    // A file that cannot be reached or replaced for its folder's sake is neither gone nor read-only itself.
    if (failure == ReadOnly || failure == Vanished) {
        const QFileInfo file(path);
        const QString folder = file.absolutePath();
        const FolderAccess access = folderAccess(folder);
        if (access == FolderAccess::CannotOpen)
            return QStringLiteral("the folder \"%1\" cannot be opened").arg(folder);
        if (access == FolderAccess::CannotWrite && failure == ReadOnly && file.permission(QFile::WriteOwner))
            return QStringLiteral("the folder \"%1\" cannot be written").arg(folder);
    }
    switch (failure) {
    case ReadOnly:
        return QStringLiteral("the file is read-only");
    case Ownership:
        return QStringLiteral(
            "the file belongs to another user or group, which a rewritten copy could not keep");
    case Vanished:
        return QStringLiteral("the file is no longer there");
    case NotJpeg:
        return QStringLiteral("it is not a JPEG file that tags can be written into");
    case NoRoom:
        return QStringLiteral("the text does not fit into the file's EXIF data (64 KB)");
    case Changed:
        return QStringLiteral("another program changed the file meanwhile");
    case DiskFull:
        return QStringLiteral("the disk is full");
    case TooManyOpen:
        return QStringLiteral("too many files are open at once");
    case ForeignLink:
        return QStringLiteral("it is a link that another user made");
    case WriteError:
    case None:
        break;
    }
    return QStringLiteral("the file could not be written (is the disk full?)");
}

bool saveOrSayWhy(const QString &path, int tag, const QString &text, QWidget *parent,
                  const ImageFile::TagRead *asRead)
{
    if (asRead && changedSinceRead(path, tag, *asRead) &&
        MsgBox::show(
            QStringLiteral("%1 was changed by another program since its text was read. Replace its %2?")
                .arg(path, ImageFile::tagCaption(tag)),
            MsgBox::YesNo | MsgBox::Question, Settings::ApplicationTitle, parent) != MsgBox::Yes)
        return false;
    const ImageFile::TagWriteResult written = ImageFile::writeXpTag(path, tag, text);
    if (written) return true;
    MsgBox::show(QStringLiteral(" The changes could not be saved to \"%1\": %2.")
                     .arg(path, whyNotWritten(written.failure, path)),
                 MsgBox::OkOnly | MsgBox::Information, Settings::ApplicationTitle, parent);
    return false;
}

bool saveShownText(ShownText &shown, int tag, const QString &text, QWidget *parent)
{
    if (tag == 0) return false;
    const bool asRead = tag == shown.tag;
    if (asRead && shown.read.status == ImageFile::TagStatus::Present && text == shown.read.text) return true;
    if (!saveOrSayWhy(shown.path, tag, text, parent, asRead ? &shown.read : nullptr)) return false;
    if (asRead) {
        shown.read = {ImageFile::TagStatus::Present, text};
        shown.asShown = text;
    }
    return true;
}

bool editMayBeReplaced(ShownText &shown, const QString &text, QWidget *parent)
{
    // The answer is about the text and the file it came from as they are now. While the question is open the
    // window's queued work goes on (a thumbnail rebuild may choose another picture), so Yes saves into the
    // file the text came from, and the window goes on only where it still shows that file and tag.
    ShownText asked = shown;
    switch (MsgBox::show(QStringLiteral("Do you want to save the changes?"),
                         MsgBox::YesNoCancel | MsgBox::Question, Settings::ApplicationTitle, parent)) {
    case MsgBox::Yes:
        if (!saveShownText(asked, asked.tag, text, parent)) return false;
        break;
    case MsgBox::No:
        break;
    default:
        return false;
    }
    if (shown.path != asked.path || shown.tag != asked.tag) return false;
    asked.asShown = text;
    shown = asked;
    return true;
}

} // namespace TagSaving
