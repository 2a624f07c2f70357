// Picture: decoded pictures and their pixel sizes, read only from regular files.
#pragma once

#include "core/picturebudget.h"
#include "core/regularfile.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// A picture as the windows hold it: the pixels and the kind of picture they came from.
struct Picture
{
    enum Type { Bitmap = 1, Metafile = 2, Icon = 3, EnhancedMetafile = 4 };
    QImage image;
    int type = Bitmap;
    QSize ownSize; // the picture's size in its file, where image is a reduction of it
};

namespace PictureFile {

// Pictures whose decoded pixels would need more than this are refused (decompression bombs).
inline constexpr int AllocationLimitMB = 1024;
// Sets that limit, one value shared by every picture reader of the program. The application object sets it
// as it is made; a call before that sets it once, from any thread.
void limitDecoderAllocation();

// Watches, on the calling thread and while it lives, for the JPEG decoder's warnings that a picture's data
// ran out before the picture did: libjpeg then fills in the rest in grey and reports no failure.
class MissingDataWatch
{
public:
    MissingDataWatch();
    ~MissingDataWatch();
    MissingDataWatch(const MissingDataWatch &) = delete;
    MissingDataWatch &operator=(const MissingDataWatch &) = delete;

    bool sawMissingData() const { return m_seen; }

private:
    friend struct DecoderMessages;
    MissingDataWatch *m_outer;
    bool m_seen = false;
};

// Decodes the file at its own size, without turning it by its EXIF orientation. No value for anything that
// is not a regular file, is no bitmap or icon picture, is damaged or is too large to decode. Every decode
// here waits for its share of the decode budget (the program's, as its caller hands it on), and one that the
// budget could never hold is refused as too large.
std::optional<Picture> load(const QString &path, PictureBudget::Budget &budget);

// A picture decoded for a small drawing, and the size it has in its file.
struct ReducedPicture
{
    QImage image;
    QSize ownSize;
};
// Decodes the file as load() does, but at the size decodeSize gives for the picture's own size (an invalid
// size: its own), so that a JPEG decoder skips most of the work. A picture whose own size load() would
// refuse is refused here too, however small the decoded size.
std::optional<ReducedPicture> loadReduced(const QString &path, PictureBudget::Budget &budget,
                                          const std::function<QSize(QSize)> &decodeSize);

// JPEG data decoded from top to bottom one row at a time, by libjpeg directly and reduced as it decodes, so
// that the whole picture is never held: a scale can take each row as it comes. Only colour (YCbCr or RGB)
// and grey pictures; the others (CMYK) are left to the reader of whole pictures.
class JpegRows
{
public:
    // Starts decoding at `size`: the picture's own, or a half, a quarter or an eighth of it exactly. The data
    // are read where they are, and must outlive the reader.
    JpegRows(const QByteArray &data, QSize size);
    ~JpegRows();
    JpegRows(const JpegRows &) = delete;
    JpegRows &operator=(const JpegRows &) = delete;

    // Whether decoding started: false for data that are no such JPEG or not at that size.
    bool isOpen() const { return m_open; }
    // One byte a pixel; else four, as QImage::Format_RGB32 holds them.
    bool isGrey() const;
    // The next row, or null where the data turn out damaged or all rows were read.
    const uchar *nextRow();
    // Whether the data ran out before the picture did: libjpeg fills in what is missing in grey.
    bool sawMissingData() const;

private:
    struct Decoder;
    std::unique_ptr<Decoder> m_decoder;
    bool m_open = false;
};

// The frame header of the JPEG data, read as the decoder reads it up to its first scan; no value for data
// that are no JPEG, or one the decoder would read in a way of its own (other frame types, damage).
std::optional<PictureBudget::JpegFrame> jpegFrame(const QByteArray &data);

// The picture's pixel size, from its header alone (nothing is decoded). No value where load() could not
// even start: not a regular file, or no picture format recognised.
std::optional<QSize> readSize(const QString &path);
// The same, and the file as it was opened in version (where it could be opened as a regular file at all;
// otherwise version is left as it is).
std::optional<QSize> readSize(const QString &path, RegularFile::Version &version);

} // namespace PictureFile
