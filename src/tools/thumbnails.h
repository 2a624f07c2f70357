// Thumbnails: drawing a picture into the thumbnail box, loading pictures for it with reduced
// decoding, ahead of the caller on worker threads, and the thumbnail viewer's listing of a folder.
#pragma once

#include "core/picturebudget.h"
#include "tools/lookahead.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

class AppContext;

namespace Thumbnails {

inline constexpr int BoxSize = 128;
// The box the windows draw in: 128 pixels at the design font and 96 dpi, and larger in step with the cells
// that show its middle where the font or the DPI makes them larger. Asked on the user-interface thread only.
int windowBoxSize();

// Where a picture of that own size lands in a box of that size: never enlarged; otherwise fitted to the box
// less two pixels by its longer side (a square one by its height), halves to even, centred with the offsets
// rounded down.
QRect pictureRect(QSize ownSize, int box = BoxSize);

// The colour of the box: the system button-face colour of app (null: the palette's). Asked on the
// user-interface thread only.
QRgb buttonFace(AppContext *app);

// The thumbnail: the box (box x box pixels) in the background colour, the picture (whose own size is ownSize;
// the image may have been decoded smaller) smoothly scaled into pictureRect, and a one-pixel black frame just
// outside it on all four sides.
QImage drawThumbnail(const QImage &picture, QSize ownSize, QRgb background, int box = BoxSize);

// The size to decode a picture at for drawing it at drawnSize: the smallest of its halvings (1/2, 1/4, 1/8,
// as JPEG decoders skip work for) that keeps at least twice the drawn size; an invalid size for its own.
QSize decodeSize(QSize ownSize, QSize drawnSize);

struct Thumbnail
{
    QImage image;    // the box, 128 x 128 unless made for another size
    QSize drawnSize; // the picture's size inside it
};

// The file's thumbnail, decoded within budget; nothing where the picture loader cannot load the file.
std::optional<Thumbnail> makeThumbnail(const QString &path, PictureBudget::Budget &budget, QRgb background,
                                       int box = BoxSize);
// The same from a decode at the picture's own size: the slow way, kept to measure the fast one against.
std::optional<Thumbnail> makeThumbnailFromFullDecode(const QString &path, PictureBudget::Budget &budget,
                                                     QRgb background, int box = BoxSize);

// The names (not paths) of the folder's files that the viewer shows: regular, not hidden, matching
// *.jpg, *.jpeg or *.jpe in any letter case, in name order without regard to case.
QStringList viewerNames(const QString &folder);
// The name test of that listing.
bool isViewerName(const QString &name);

// Thumbnails made before, kept for files that have not changed since: each is found by the file's path and
// by its size, modification and change times as they were when it was made (and by the box's colour and
// size), so a file written meanwhile is made anew. At most `bytes` of pictures are held, three bytes a pixel.
// To make room, the thumbnail used longest ago goes first, but never one the rebuild under way has used: a
// rebuild over more files than fit keeps those it met first instead of dropping each just before the next
// rebuild needs it. Safe to use from any thread.
class Cache
{
public:
    static constexpr qint64 DefaultBytes = qint64(128) * 1024 * 1024; // 2,730 thumbnails of 128
    explicit Cache(qint64 bytes = DefaultBytes) : m_bytes(bytes) {}
    Cache(const Cache &) = delete;
    Cache &operator=(const Cache &) = delete;

    // Starts a rebuild: the thumbnails used from now on under the mark it gives stay while it lasts.
    quint64 beginRebuild();
    // The file's thumbnail on that background in a box of that size from the cache where the file is
    // unchanged, else the one made now (kept where it fits).
    std::optional<Thumbnail> thumbnail(const QString &path, QRgb background, int box, quint64 rebuild,
                                       const std::function<std::optional<Thumbnail>()> &make);
    qint64 heldBytes() const;

private:
    struct Entry
    {
        QByteArray stamp;
        QImage box; // RGB888: the thumbnails are opaque
        QSize drawnSize;
        quint64 lastUse = 0;
    };
    // Called with the mutex held.
    void markUsed(std::unordered_map<QString, Entry>::iterator entry);

    const qint64 m_bytes;
    mutable std::mutex m_mutex;
    std::unordered_map<QString, Entry> m_entries;
    std::map<quint64, QString> m_byUse; // oldest use first
    qint64 m_held = 0;
    quint64 m_uses = 0;
};

// Makes the thumbnails of a list of files on worker threads, a bounded number ahead of the one the caller
// takes next, so that the caller gets them in list order without waiting for each decode.
class Loader
{
public:
    // Each picture is decoded within budget. made, where given, runs on a worker thread each time a
    // thumbnail is made. With a cache, a file found unchanged there is not decoded again, and what is made
    // is kept there. The thumbnails are boxes of that size.
    Loader(const QStringList &paths, PictureBudget::Budget &budget, QRgb background, bool fullDecode = false,
           std::function<void()> made = {}, Cache *cache = nullptr, int box = BoxSize);

    // The thumbnail of file i, waiting for it where it is not made yet. Files are taken in rising order.
    std::optional<Thumbnail> take(int i);
    // The same without waiting: no value while file i is still being made, else what take(i) gives.
    std::optional<std::optional<Thumbnail>> tryTake(int i);

private:
    // Only read by the workers: at(), never operator[], whose detach would race while the caller still
    // shares the list. Declared first, so that it outlives the workers.
    const QStringList m_paths;
    const quint64 m_rebuild; // the cache's mark, taken before any worker starts
    LookAhead<std::optional<Thumbnail>> m_ahead;
};

} // namespace Thumbnails
