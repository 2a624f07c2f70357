// BatchEdit: the listing, the captions and the file loop of a batch tag write.
#include "tools/batchedit.h"

#include "core/folderscan.h"
#include "core/imagefile.h"
#include "tools/batchfiles.h"

namespace BatchEdit {

QStringList listFiles(const QString &folder, int subfolders)
{
    return BatchFiles::jpegFiles(folder, FolderScan::withTrailingSlash(folder), subfolders);
}

QString foreignLinksNote(qsizetype count)
{
    if (count == 1) return QStringLiteral("1 file was left out because it is a link that another user made.");
    return QStringLiteral("%1 files were left out because they are links that other users made.").arg(count);
}

bool Run::writeNext(int tag, const QString &text)
{
    if (atEnd()) return false;
    bool written;
    {
        const FolderSyncs::Scope batch(folderSyncs_);
        // A tag or text changed during the run applies from this file on.
        if (tag != tag_ || text != text_) {
            writes_.discard();
            tag_ = tag;
            text_ = text;
            begun_ = next_;
        }
        while (begun_ < files_.size() && writes_.begin(files_.at(begun_), tag, text))
            ++begun_;
        const ImageFile::TagWriteResult result = writes_.finishOldest();
        const bool passedOver = result.failure == ImageFile::TagWriteFailure::ForeignLink;
        foreignLinks_ += passedOver ? 1 : 0;
        written = result || passedOver;
        failure_ = passedOver ? ImageFile::TagWriteFailure::None : result.failure;
    }
    if (written)
        ++next_;
    else
        failed_ = true;
    if (atEnd()) {
        writes_.discard();
        folderSyncs_.flush();
    }
    return written;
}

} // namespace BatchEdit
