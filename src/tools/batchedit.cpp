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

bool Run::writeNext(int tag, const QString &text)
{
    if (atEnd()) return false;
    const QString &path = files_.at(next_);
    bool written;
    {
        const FolderSyncs::Scope batch(folderSyncs_);
        const ImageFile::TagWriteResult result = ImageFile::writeXpTag(path, tag, text);
        written = bool(result);
        failure_ = result.failure;
    }
    if (written)
        ++next_;
    else
        failed_ = true;
    if (atEnd()) folderSyncs_.flush();
    return written;
}

} // namespace BatchEdit
