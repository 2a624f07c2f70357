// SharedState: the variables that the main window, its dialogs and the folder tools share.
#pragma once

#include "core/imagefile.h"

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

namespace SharedState {

// The file whose tags are read and written and that the resize panel rewrites.
inline QString tagFilePath;
// The picture in the preview, and the one the full-screen view shows.
inline QString previewFilePath;
// The file that copy, delete and rename act on.
inline QString currentFilePath;
// Pixel size of the picture last loaded by the picture loader.
inline QSize pictureSize{0, 0};
// The Comments text last read by a tag reader.
inline QString tagCommentText;
// The tag (1 to 5, selector order) last chosen on the comment search.
inline int searchField = 0;
// The list position from which the main window's picture stepping starts.
inline int32_t previewIndex = 0;

// The tag numbers in the order of every tag selector: Comments, Title, Subject, Author, Keywords.
inline constexpr std::array<int, 5> SelectorTags{ImageFile::XPComment, ImageFile::XPTitle,
                                                 ImageFile::XPSubject, ImageFile::XPAuthor,
                                                 ImageFile::XPKeywords};

} // namespace SharedState
