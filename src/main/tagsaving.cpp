// TagSaving: the one message a failed tag save shows, wherever the text was edited.
#include "main/tagsaving.h"

#include "platform/imagefile.h"
#include "platform/msgbox.h"
#include "platform/settings.h"

namespace {

// Each known failure becomes the clause shown after the colon. WriteError and None leave the
// switch, like any value it does not name, and get the general clause at the end.
QString whyNotWritten(ImageFile::TagWriteFailure failure)
{
    using enum ImageFile::TagWriteFailure;
    switch (failure) {
    case ReadOnly:
        return QStringLiteral("the file is read-only");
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
    case WriteError:
    case None:
        break;
    }
    return QStringLiteral("the file could not be written (is the disk full?)");
}

} // namespace

namespace TagSaving {

bool saveOrSayWhy(const QString &path, int tag, const QString &text, QWidget *parent)
{
    const ImageFile::TagWriteResult written = ImageFile::writeXpTag(path, tag, text);
    // A TagWriteResult reads as true when the write succeeded; its failure field is consulted only
    // otherwise.
    if (written) return true;
    // A single OK-only message, modal to parent, names the path and the reason; false then tells
    // the caller nothing was saved.
    MsgBox::show(QStringLiteral(" The changes could not be saved to \"%1\": %2.")
                     .arg(path, whyNotWritten(written.failure)),
                 MsgBox::OkOnly | MsgBox::Information, Settings::ApplicationTitle, parent);
    return false;
}

} // namespace TagSaving
