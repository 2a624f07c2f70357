// CommentSearch: the comment search without its window: the JPEG files of a folder in search order, texts
// split into words, and the files whose chosen tag holds one of the keywords as a whole word.
#pragma once

#include "core/folderscan.h"
#include "core/imagefile.h"

#include <QString>
#include <QStringList>

namespace CommentSearch {

// A text that splits into more pieces than this (empty pieces counted) yields no words at all.
inline constexpr qsizetype MaxPieces = 32768;

// The words of a text: each CR LF becomes one blank, then the text is cut at every single blank and the
// empty pieces are dropped. Tabs, a lone CR or LF and all punctuation stay inside the words.
QStringList splitWords(const QString &text);

// True when any keyword equals any word, code unit by code unit.
bool anyKeywordMatches(const QStringList &keywords, const QStringList &words);

// Hands visit each JPEG file of the folder in the order the search takes them: of the folder alone (every
// regular file, hidden ones too), or with its subfolders through the folder scan (no hidden entries, each
// folder's own files before its subfolders). Nothing when the folder does not exist. A false from visit
// ends the listing.
void forEachJpegFile(const QString &folder, bool includeSubfolders, const FolderScan::Visitor &visit);

struct Query
{
    QString folder;
    QString keywords; // as typed: words separated by blanks
    int tag = ImageFile::XPComment;
    bool caseSensitive = false;
    bool includeSubfolders = false;
};

enum class Outcome { Searched, NoKeywords, NoFolder };

struct Result
{
    Outcome outcome = Outcome::Searched;
    QStringList hits; // full paths, in the order found
    // The files whose tag was read; once one was, the search compared the keywords in lower case (unless it
    // is case sensitive).
    qsizetype filesRead = 0;
    QStringList unreadable; // the files that could not be read as pictures and so were skipped
};

// The search: an empty keyword text or a folder that does not exist is refused; otherwise every listed
// file's tag is read (a file without the tag has no words) and compared. A file that cannot be read at all
// is skipped, and the search goes on with the next.
Result search(const Query &query);

} // namespace CommentSearch
