// Thumbnails: the box drawing, reduced decoding and the worker threads that load ahead.
#include "tools/thumbnails.h"

#include "core/numeric.h"
#include "core/picture.h"
#include "platform/bgr.h"
#include "platform/syscolors.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace Thumbnails {
namespace {

// drawnSize comes from the own size, not from the decoded image, so a picture decoded at a halving
// reports the same place as one decoded in full.
std::optional<Thumbnail> thumbnailOf(const QImage &picture, QSize ownSize, QRgb background, int box)
{
    return Thumbnail{drawThumbnail(picture, ownSize, background, box), pictureRect(ownSize, box).size()};
}

} // namespace

// BoxSize * 15 is 1920 twips, which the conversion turns into pixels at the screen's current
// scale.
int windowBoxSize()
{
    // The box's share of the cell stays what it is at 15 twips per pixel.
    return Numeric::twipsToPixelsX(BoxSize * 15);
}

QRect pictureRect(QSize ownSize, int box)
{
    // The largest picture inside the box: one pixel of frame on each side.
    const int inside = box - 2;
    const int srcW = ownSize.width(), srcH = ownSize.height();
    float scale = 1.0f;
    // Only a side larger than the inside shrinks the picture, and then by its longer side; a
    // square one takes the height branch. With 400 x 300 in a 128 box, the inside is 126 and the
    // scale is 126 / 400 = 0.315, giving 126 x 94.5.
    if (srcW > inside || srcH > inside) scale = srcW > srcH ? float(inside) / srcW : float(inside) / srcH;
    // nearbyintf rounds halves to even under the default rounding mode, so 94.5 becomes 94, and
    // the integer-halved offsets give QRect(1, 17, 126, 94).
    const int w = int(std::nearbyintf(float(srcW) * scale));
    const int h = int(std::nearbyintf(float(srcH) * scale));
    return QRect((box - w) / 2, (box - h) / 2, w, h);
}

QRgb buttonFace(AppContext *app)
{
    return Bgr::toQRgb(SysColors::get(app, SysColors::ButtonFace));
}

QImage drawThumbnail(const QImage &picture, QSize ownSize, QRgb background, int boxSize)
{
    QImage box(boxSize, boxSize, QImage::Format_RGB32);
    box.fill(background);
    const QRect place = pictureRect(ownSize, boxSize);
    QPainter painter(&box);
    // A zero own size leaves place empty: no picture is drawn, but the frame below still is.
    if (!place.isEmpty()) {
        // An image already decoded at the place's size is drawn as it is. Any other image is
        // stretched to that size, ignoring its own aspect, because place already keeps the aspect
        // of the own size.
        const QImage scaled =
            picture.size() == place.size()
                ? picture
                : picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(place.topLeft(), scaled);
    }
    // The frame lies one pixel outside place: for QRect(1, 17, 126, 94) its sides are columns 0
    // and 127 and rows 16 and 111, all inside the 128 box.
    const int left = place.left() - 1, top = place.top() - 1;
    const int right = place.left() + place.width(), bottom = place.top() + place.height();
    painter.fillRect(QRect(left, top, right - left + 1, 1), Qt::black);
    painter.fillRect(QRect(left, bottom, right - left + 1, 1), Qt::black);
    painter.fillRect(QRect(left, top, 1, bottom - top + 1), Qt::black);
    painter.fillRect(QRect(right, top, 1, bottom - top + 1), Qt::black);
    return box;
}

QSize decodeSize(QSize ownSize, QSize drawn)
{
    // Rounded down, the decoder still chooses the halving asked for; it then trims the odd pixel.
    for (int factor : {8, 4, 2}) {
        // The coarsest halving is tried first. For 4000 x 3000 drawn at 126 x 94, the eighth, 500
        // x 375, already keeps 252 x 188. For 400 x 300, every halving is too small (200 x 150 at
        // 2), so the result is the invalid size.
        const QSize reduced(ownSize.width() / factor, ownSize.height() / factor);
        if (reduced.width() >= 2 * drawn.width() && reduced.height() >= 2 * drawn.height()) return reduced;
    }
    return QSize();
}

std::optional<Thumbnail> makeThumbnail(const QString &path, PictureBudget::Budget &budget, QRgb background,
                                       int box)
{
    // The callback receives the picture's own size before anything is decoded, so pictureRect is
    // worked out on the full dimensions.
    const std::optional<PictureFile::ReducedPicture> picture = PictureFile::loadReduced(
        path, budget, [box](QSize ownSize) { return decodeSize(ownSize, pictureRect(ownSize, box).size()); });
    if (!picture) return std::nullopt;
    return thumbnailOf(picture->image, picture->ownSize, background, box);
}

std::optional<Thumbnail> makeThumbnailFromFullDecode(const QString &path, PictureBudget::Budget &budget,
                                                     QRgb background, int box)
{
    const std::optional<Picture> picture = PictureFile::load(path, budget);
    if (!picture) return std::nullopt;
    return thumbnailOf(picture->image, picture->image.size(), background, box);
}

namespace {
const QStringList ViewerPatterns{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpe")};
}

QStringList viewerNames(const QString &folder)
{
    // An empty path would make QDir name the current directory, so the listing is empty instead.
    if (folder.isEmpty()) return {};
    return QDir(folder).entryList(ViewerPatterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool isViewerName(const QString &name)
{
    // QDir::match tests the same three wildcards, without regard to letter case.
    return QDir::match(ViewerPatterns, name);
}

namespace {

// What tells one version of a file from another; empty where the file cannot be looked at.
QByteArray fileStamp(const QString &path)
{
    struct stat info;
    // Device and inode tell files apart, while size and both times tell versions apart. The stamp
    // is the fields' raw bytes, so two stamps are equal only where every field is equal.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    const qint64 fields[] = {qint64(info.st_dev),         qint64(info.st_ino),  qint64(info.st_size),
                             qint64(info.st_mtim.tv_sec), info.st_mtim.tv_nsec, qint64(info.st_ctim.tv_sec),
                             qint64(info.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char *>(fields), sizeof fields);
}

} // namespace

quint64 Cache::beginRebuild()
{
    // The mark is the use count as it stands, left unchanged: every use after it gets a larger
    // number, so the entries this rebuild touches all sort above the mark in m_byUse.
    const std::lock_guard lock(m_mutex);
    return m_uses;
}

void Cache::markUsed(std::unordered_map<QString, Entry>::iterator entry)
{
    // A new entry's lastUse of 0 names no key, since uses are numbered from 1, so this erase
    // removes nothing for it.
    m_byUse.erase(entry->second.lastUse);
    entry->second.lastUse = ++m_uses;
    m_byUse.emplace(entry->second.lastUse, entry->first);
}

std::optional<Thumbnail> Cache::thumbnail(const QString &path, QRgb background, int box, quint64 rebuild,
                                          const std::function<std::optional<Thumbnail>()> &make)
{
    // Taken before the decode: a change while it runs makes the next rebuild decode the file again.
    QByteArray stamp = fileStamp(path);
    // A file that stat cannot look at is made every time and never kept.
    if (stamp.isEmpty()) return make();
    // With the colour and box size appended, a thumbnail asked for on another background or at
    // another size misses. It then replaces the entry, since the map holds one entry per path.
    stamp.append(reinterpret_cast<const char *>(&background), sizeof background);
    stamp.append(reinterpret_cast<const char *>(&box), sizeof box);
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(path);
        if (found != m_entries.end() && found->second.stamp == stamp) {
            markUsed(found);
            // Entries are held as RGB888; the caller gets RGB32 again, the format drawThumbnail
            // produces.
            return Thumbnail{found->second.box.convertToFormat(QImage::Format_RGB32),
                             found->second.drawnSize};
        }
    }
    // The decode runs outside the lock, so other threads can use the cache meanwhile.
    std::optional<Thumbnail> made = make();
    if (!made) return made;
    // The kept copy costs three bytes a pixel: a 128 box holds 128 lines of 384 bytes, 49,152
    // bytes in all.
    QImage compact = made->image.convertToFormat(QImage::Format_RGB888);
    const qint64 bytes = compact.sizeInBytes();
    const std::lock_guard lock(m_mutex);
    // Any earlier entry for the same path, whether stale or added meanwhile by another thread, is
    // dropped first, so its bytes count as free room.
    if (const auto old = m_entries.find(path); old != m_entries.end()) {
        m_held -= old->second.box.sizeInBytes();
        m_byUse.erase(old->second.lastUse);
        m_entries.erase(old);
    }
    // The loop drops the lowest use numbers first and stops at the first number above the
    // rebuild's mark. With a mark of 100 and entries used at 40, 90, 101 and 102, the first two
    // may go, while 101 and 102 stay.
    while (m_held + bytes > m_bytes && !m_byUse.empty() && m_byUse.begin()->first <= rebuild) {
        const auto oldest = m_entries.find(m_byUse.begin()->second);
        m_held -= oldest->second.box.sizeInBytes();
        m_entries.erase(oldest);
        m_byUse.erase(m_byUse.begin());
    }
    // A thumbnail that still does not fit is returned all the same, only not kept.
    if (m_held + bytes > m_bytes) return made;
    const auto kept = m_entries.emplace(path, Entry{stamp, std::move(compact), made->drawnSize}).first;
    markUsed(kept);
    m_held += bytes;
    return made;
}

qint64 Cache::heldBytes() const
{
    const std::lock_guard lock(m_mutex);
    return m_held;
}

// m_rebuild is declared, and so initialised, before m_ahead, so the mark is taken before any
// worker can use the cache. Without a cache it is 0 and unused.
Loader::Loader(const QStringList &paths, PictureBudget::Budget &budget, QRgb background, bool fullDecode,
               std::function<void()> made, Cache *cache, int box)
    : m_paths(paths), m_rebuild(cache ? cache->beginRebuild() : 0),
      m_ahead(
          paths.size(),
          [this, &budget, background, fullDecode, cache, box](qsizetype i) {
              const QString &path = m_paths.at(i);
              // The workers use budget by reference, so it must outlive the Loader.
              const auto make = [&] {
                  return fullDecode ? makeThumbnailFromFullDecode(path, budget, background, box)
                                    : makeThumbnail(path, budget, background, box);
              };
              return cache ? cache->thumbnail(path, background, box, m_rebuild, make) : make();
          },
          QThread::idealThreadCount(), std::move(made))
{
}

std::optional<Thumbnail> Loader::take(int i)
{
    // An index outside the list gives no thumbnail and never reaches the look-ahead.
    if (i < 0 || i >= m_paths.size()) return std::nullopt;
    return m_ahead.take(i);
}

std::optional<std::optional<Thumbnail>> Loader::tryTake(int i)
{
    // Out of range counts as finished with no thumbnail (an engaged outer optional), so a caller
    // polling this index does not wait on it forever.
    if (i < 0 || i >= m_paths.size()) return std::optional<Thumbnail>();
    return m_ahead.tryTake(i);
}

} // namespace Thumbnails
