// Thumbnails: the box drawing, reduced decoding and the worker threads that load ahead.
#include "tools/thumbnails.h"

#include "platform/bgr.h"
#include "platform/picture.h"
#include "platform/syscolors.h"

#include <QDir>
#include <QPainter>
#include <QThread>
#include <cmath>

namespace Thumbnails {
namespace {

// The largest picture inside the box: one pixel of frame on each side.
constexpr int Inside = BoxSize - 2;

std::optional<Thumbnail> thumbnailOf(const QImage &picture, QSize ownSize, QRgb background)
{
    return Thumbnail{drawThumbnail(picture, ownSize, background), pictureRect(ownSize).size()};
}

} // namespace

QRect pictureRect(QSize ownSize)
{
    const int srcW = ownSize.width(), srcH = ownSize.height();
    float scale = 1.0f;
    if (srcW > Inside || srcH > Inside) scale = srcW > srcH ? float(Inside) / srcW : float(Inside) / srcH;
    const int w = int(std::nearbyintf(float(srcW) * scale));
    const int h = int(std::nearbyintf(float(srcH) * scale));
    return QRect((BoxSize - w) / 2, (BoxSize - h) / 2, w, h);
}

QRgb buttonFace()
{
    return Bgr::toQRgb(SysColors::translate(0x8000000F));
}

QImage drawThumbnail(const QImage &picture, QSize ownSize, QRgb background)
{
    QImage box(BoxSize, BoxSize, QImage::Format_RGB32);
    box.fill(background);
    const QRect place = pictureRect(ownSize);
    QPainter painter(&box);
    if (!place.isEmpty()) {
        const QImage scaled =
            picture.size() == place.size()
                ? picture
                : picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(place.topLeft(), scaled);
    }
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
        const QSize reduced(ownSize.width() / factor, ownSize.height() / factor);
        if (reduced.width() >= 2 * drawn.width() && reduced.height() >= 2 * drawn.height()) return reduced;
    }
    return QSize();
}

std::optional<Thumbnail> makeThumbnail(const QString &path, QRgb background)
{
    const std::optional<PictureFile::ReducedPicture> picture = PictureFile::loadReduced(
        path, [](QSize ownSize) { return decodeSize(ownSize, pictureRect(ownSize).size()); });
    if (!picture) return std::nullopt;
    return thumbnailOf(picture->image, picture->ownSize, background);
}

std::optional<Thumbnail> makeThumbnailFromFullDecode(const QString &path, QRgb background)
{
    const std::optional<Picture> picture = PictureFile::load(path);
    if (!picture) return std::nullopt;
    return thumbnailOf(picture->image, picture->image.size(), background);
}

namespace {
const QStringList ViewerPatterns{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.jpe")};
}

QStringList viewerNames(const QString &folder)
{
    if (folder.isEmpty()) return {};
    return QDir(folder).entryList(ViewerPatterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool isViewerName(const QString &name)
{
    return QDir::match(ViewerPatterns, name);
}

Loader::Loader(const QStringList &paths, QRgb background, bool fullDecode, std::function<void()> made)
    : m_paths(paths), m_ahead(
                          paths.size(),
                          [this, background, fullDecode](qsizetype i) {
                              const QString &path = m_paths.at(i);
                              return fullDecode ? makeThumbnailFromFullDecode(path, background)
                                                : makeThumbnail(path, background);
                          },
                          QThread::idealThreadCount(), std::move(made))
{
}

std::optional<Thumbnail> Loader::take(int i)
{
    if (i < 0 || i >= m_paths.size()) return std::nullopt;
    return m_ahead.take(i);
}

std::optional<std::optional<Thumbnail>> Loader::tryTake(int i)
{
    if (i < 0 || i >= m_paths.size()) return std::optional<Thumbnail>();
    return m_ahead.tryTake(i);
}

} // namespace Thumbnails
