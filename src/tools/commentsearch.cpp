// CommentSearch: listing, splitting and matching, each file's tag read once and nothing else kept but hits.
#include "tools/commentsearch.h"

#include <QFileInfo>

namespace CommentSearch {

// "\r\n" pairs become spaces before the split; a lone '\r', a lone '\n' or a tab stays inside a
// word. For "a\r\nb  c" there are 3 spaces, so 4 pieces are counted and "a", "b", "c" are kept.
// More pieces than MaxPieces give an empty list, which matches nothing.
QStringList splitWords(const QString &text)
{
    QString blanked = text;
    blanked.replace(QLatin1String("\r\n"), QLatin1String(" "));
    if (blanked.count(u' ') + 1 > MaxPieces) return {};
    return blanked.split(u' ', Qt::SkipEmptyParts);
}

// Exact comparison; search lowers both sides when the query is not case-sensitive.
bool anyKeywordMatches(const QStringList &keywords, const QStringList &words)
{
    for (const QString &keyword : keywords)
        for (const QString &word : words)
            if (keyword == word) return true;
    return false;
}

// A missing folder visits nothing. A visitor that returns false ends the walk early in the
// single-folder branch; in the recursive one non-JPEG names return true, so they are skipped
// without ending the walk.
void forEachJpegFile(const QString &folder, bool includeSubfolders, const FolderScan::Visitor &visit)
{
    if (!QFileInfo(folder).isDir()) return;
    if (!includeSubfolders) {
        for (const QString &path : FolderScan::jpegFilesOfFolder(FolderScan::withTrailingSlash(folder)))
            if (!visit(path)) return;
        return;
    }
    FolderScan::visitFolder(folder, QStringLiteral("*.*"), true, [&visit](const QString &path) {
        return !FolderScan::isJpegFileName(path) || visit(path);
    });
}

// An empty keyword text is reported before the folder is checked.
Result search(const Query &query)
{
    Result result;
    if (query.keywords.isEmpty()) {
        result.outcome = Outcome::NoKeywords;
        return result;
    }
    if (!QFileInfo(query.folder).isDir()) {
        result.outcome = Outcome::NoFolder;
        return result;
    }
    // Built once: the keyword text is the same for every file.
    const QStringList keywords = splitWords(query.caseSensitive ? query.keywords : query.keywords.toLower());
    forEachJpegFile(query.folder, query.includeSubfolders, [&](const QString &path) {
        // Each path was just listed as a regular file.
        const ImageFile::TagRead read = ImageFile::readXpTag(path, query.tag, RegularFile::Check::Listed);
        // A file whose tag could not be loaded is listed as unreadable, is not counted in
        // filesRead, and the walk goes on.
        if (read.status == ImageFile::TagStatus::NotLoaded) {
            result.unreadable.append(path);
            return true;
        }
        ++result.filesRead;
        const QString text = query.caseSensitive ? read.text : read.text.toLower();
        if (anyKeywordMatches(keywords, splitWords(text))) result.hits.append(path);
        return true;
    });
    return result;
}

} // namespace CommentSearch
