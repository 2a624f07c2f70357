// ImageScale: the one scale recipe for pictures, and rewriting a JPEG file at a new size with its metadata.
#pragma once

#include "core/picturebudget.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace ImageScale {

// The size a picture of `source` pixels takes when scaled into a box of maxWidth x maxHeight. Keeping the
// aspect ratio (the default when the caller leaves it unset) gives the largest size of the picture's own
// proportions that fits the box, enlarging as well as reducing; without it the result is the box itself.
// An empty size when the source or the box has no area.
QSize scaledSize(QSize source, int maxWidth, int maxHeight, std::optional<bool> preserveAspectRatio = {});

// The picture resampled to exactly `size` with a Lanczos kernel of three lobes, the sharpest of the common
// filters that does not alias: reducing, it keeps what the new size can show. Grey stays grey, a picture with
// alpha keeps it, any other comes out as opaque 32-bit RGB. A null image where the size is empty.
QImage resampled(const QImage &image, QSize size);
// The picture scaled by that rule and resampled so; a null image where the size is empty.
QImage scale(const QImage &image, int maxWidth, int maxHeight, std::optional<bool> preserveAspectRatio = {});

// The size at which to decode a picture of `source` pixels that is then scaled to `target`: libjpeg reduces
// to a half, a quarter or an eighth while it decodes, many times faster than decoding it all. Its reduction
// is no low-pass filter: it drops the octaves above its new size unevenly and lets part of them through into
// the blocks' edges, so it stops at twice the target, where all it touches lies beyond what the target can
// show, and leaves the rest to the Lanczos filter. Only sizes it divides exactly: for any other the reader
// would resample what libjpeg gives it once more.
QSize decodingSize(QSize source, QSize target);
// That rule, or another that gives the size to decode a picture of `source` pixels at.
using DecodingRule = QSize (*)(QSize source, QSize target);

// Decodes a picture held in memory at its own size, without rotating it by its Exif orientation. A null
// image when it cannot be decoded or would need more memory than the decoder allows.
QImage decode(const QByteArray &data);

enum class Outcome {
    Resized,
    NotFound,    // missing, vanished, or not a regular file
    ReadOnly,    // its owner has no write permission
    Ownership,   // its owner or group is one this user cannot give the resized file
    NotAPicture, // not a JPEG that decodes
    TooLarge,    // decoding it would take more memory than the program's decode budget holds
    Incomplete,  // the file ends before its picture does: what is missing would come out grey
    InvalidSize, // width or height below 1, or more pixels than the decoder reads back
    NotFaithful, // the new file would not show the scaled picture as it is (its colours, say)
    NotSaved,    // the new content could not be stored; the file is unchanged
    DiskFull,    // no room on the disk for the new content; the file is unchanged
};

// Whether `decoded`, read back from a newly written JPEG, shows `expected` within what JPEG's own loss
// explains: the same size, and the same mean colours across the picture's parts.
bool showsSamePicture(const QImage &decoded, const QImage &expected);

struct ScaledJpeg
{
    Outcome outcome = Outcome::NotAPicture;
    QByteArray content; // the new file, when Resized
    QImage picture;     // the scaled picture it holds
};

// The JPEG file content `original`, decoded once (reduced as it is decoded, at the size decodeAt gives),
// scaled by the rule above and encoded again at quality 90, then checked by decoding it. A colour or grey
// JPEG is scaled a few rows at a time as it is decoded, so a batch of camera photos holds none of them whole;
// others (CMYK) are decoded whole first. The decode and the pictures made beside it wait for their share of
// budget first.
// Every APPn and COM segment of the original comes over in its order (Exif with the XP tags, XMP, ICC
// profile, comments), and so does what follows the end of its picture (a vendor trailer, further pictures).
// What would no longer describe the new file is set to match: the Exif PixelXDimension and PixelYDimension
// fields, where present, take the new size, a Multi-Picture index the new place of the pictures it lists,
// Adobe's colour transform the new data, and an ICC profile of another colour space than theirs (CMYK) is
// dropped. A picture whose file ends early, or whose data stop short of it even where an end marker follows,
// is refused rather than saved with its missing part filled in.
ScaledJpeg scaledJpeg(const QByteArray &original, PictureBudget::Budget &budget, int maxWidth, int maxHeight,
                      std::optional<bool> preserveAspectRatio = {}, DecodingRule decodeAt = decodingSize);

// Rewrites the JPEG file at `path` as exactly width x height pixels, atomically: the new content goes to a
// temporary file in the same folder, read back and checked to be the content checked to show the scaled
// picture, that then replaces the old one. A symlink is written through to its target. On every outcome but
// Resized the file is left byte for byte as it was.
Outcome resizeFile(const QString &path, PictureBudget::Budget &budget, int width, int height);

} // namespace ImageScale
