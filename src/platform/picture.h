// Picture: decoded pictures and their pixel sizes, read only from regular files.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// A picture as the windows hold it: the pixels and the kind of picture they came from.
struct Picture
{
    enum Type { Bitmap = 1, Metafile = 2, Icon = 3, EnhancedMetafile = 4 };
    QImage image;
    int type = Bitmap;
    QSize ownSize; // the picture's size in its file; image may be a reduction of it
};

namespace PictureFile {

// Pictures whose decoded pixels would need more than this are refused (decompression bombs).
inline constexpr int AllocationLimitMB = 1024;

// Decodes the file without turning it by its EXIF orientation: at its own size, or given a box, a JPEG
// reduced while it decodes as far as the scale recipe allows for a picture fitted into the box (the
// picture's proportions kept). No value for anything that is not a regular file, is no bitmap or icon
// picture, is damaged or is too large to decode at its own size.
std::optional<Picture> load(const QString &path, QSize box = {});

// The picture's pixel size, from its header alone (nothing is decoded). No value where load() could not
// even start: not a regular file, or no picture format recognised.
std::optional<QSize> readSize(const QString &path);

} // namespace PictureFile
