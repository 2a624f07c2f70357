// BatchEdit: the listing and the file loop of a batch tag write.
#include "tools/batchedit.h"

#include "core/folderscan.h"
#include "core/imagefile.h"
#include "tools/batchfiles.h"

namespace BatchEdit {

QStringList listFiles(const QString &folder, int subfolders, bool *tooManyOpen)
{
    return BatchFiles::jpegFiles(folder, FolderScan::withTrailingSlash(folder), subfolders, tooManyOpen);
}

bool Run::writeNext(int tag, const QString &text)
{
    if (atEnd()) return false;
    // A tag or text changed during the run applies from this file on.
    if (tag != m_tag || text != m_text) {
        m_writes.discard();
        m_tag = tag;
        m_text = text;
        m_begun = m_next;
    }
    while (m_begun < m_files.size() && m_writes.begin(m_files.at(m_begun), tag, text))
        ++m_begun;
    const ImageFile::TagWriteResult result = m_writes.finishOldest();
    const bool passedOver = result.failure == ImageFile::TagWriteFailure::ForeignLink;
    m_foreignLinks += passedOver ? 1 : 0;
    const bool written = result || passedOver;
    m_failure = passedOver ? ImageFile::TagWriteFailure::None : result.failure;
    if (written)
        ++m_next;
    else
        m_failed = true;
    if (atEnd()) {
        m_writes.discard();
        m_batch.flush();
    }
    return written;
}

} // namespace BatchEdit
