// modPublic: the variables that the main window, its dialogs and the folder tools share.
#pragma once

#include "platform/imagefile.h"

#include <QString>
#include <array>
#include <cstdint>

namespace modPublic {

// The file whose tags are read and written and that the resize panel rewrites.
inline QString TagFilePath;
// The picture in the preview, and the one the full-screen view shows.
inline QString PreviewFilePath;
// The file that copy, delete and rename act on.
inline QString CurrentFilePath;
// Pixel size of the picture last loaded by the picture loader.
inline int32_t PictureWidth = 0;
inline int32_t PictureHeight = 0;
// The Comments text last read by a tag reader.
inline QString TagCommentText;
// The chosen tag's text as stored in the file, read when the main window closes.
inline QString SavedTagText;
// Results of the folder pickers ("" when cancelled).
inline QString SelectedFolder;
inline QString BrowsedFolder;
inline QString CopyTargetFolder;
// The tag (1 to 5, selector order) last chosen on the comment search.
inline int SearchField = 0;
// The list position from which the main window's picture stepping starts.
inline int32_t PreviewIndex = 0;

// The tag numbers in the order of every tag selector: Comments, Title, Subject, Author, Keywords.
inline constexpr std::array<int, 5> SelectorTags{ImageFile::XPComment, ImageFile::XPTitle,
                                                 ImageFile::XPSubject, ImageFile::XPAuthor,
                                                 ImageFile::XPKeywords};

} // namespace modPublic
