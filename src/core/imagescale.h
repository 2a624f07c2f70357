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

// The picture scaled by that rule with smooth interpolation; a null image where the size is empty.
QImage scale(const QImage &image, int maxWidth, int maxHeight, std::optional<bool> preserveAspectRatio = {});

// The size at which to decode a picture of `source` pixels that is then scaled to `target`: libjpeg reduces
// to a half, a quarter or an eighth while it decodes, many times faster than decoding it all. Its reduction
// keeps detail a smooth scale averages away (and rings at sharp edges), so it stops at twice the target and
// leaves the last halving at least to the smooth scale, whose averaging then decides what the picture shows.
// Only sizes it divides exactly: for any other the reader would resample what libjpeg gives it once more.
QSize decodingSize(QSize source, QSize target);
// The same for a batch of photos, for a quarter of the memory or less and much of the decode's time: a half
// where it still covers a quarter more than the target in both directions, a quarter or an eighth where it
// covers twice the target. A half drops only the finest octave of detail; below twice the target, the whole
// decode's smooth scale still lets through much of the two or three octaves a further reduction drops, and
// on photos of fine texture the pictures part. Scaled as scaledJpeg does, its picture stays within 40 dB
// PSNR of the whole decode's on camera photos.
QSize coveringDecodingSize(QSize source, QSize target);
// One of the two rules above, or another that gives the size to decode a picture of `source` pixels at.
using DecodingRule = QSize (*)(QSize source, QSize target);

// Decodes a picture held in memory at its own size, without rotating it by its Exif orientation. A null
// image when it cannot be decoded or would need more memory than the decoder allows.
QImage decode(const QByteArray &data);

enum class Outcome {
    Resized,
    NotFound,    // missing, vanished, or not a regular file
    ReadOnly,    // its owner has no write permission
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
// scaled by the rule above and encoded again at quality 90, then checked by decoding it. Where the reduction
// leaves less than twice the new size, the reduced pixels are averaged over a smooth curve through them, not
// each as flat, which keeps the detail inside each nearer to where the whole decode has it.
// The decode and the pictures made beside it wait for their share of budget first.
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
