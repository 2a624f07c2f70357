// PictureRendering: picture loading and scaled drawing on top of the platform's decoder.
#include "main/picturerendering.h"

#include "main/sharedstate.h"
#include "platform/bgr.h"
#include "platform/numeric.h"

#include <QPainter>

namespace PictureRendering {
namespace {

Picture render(const QImage &image, QSize box, quint32 backColor, bool keepAspect)
{
    Picture result;
    result.image = QImage(box, QImage::Format_RGB32);
    result.image.fill(Bgr::toQColor(backColor));
    const QRect place = placeInBox(image.size(), box, keepAspect);
    QPainter painter(&result.image);
    // Qt's smooth scaling averages all the source pixels that each target pixel covers when it reduces; a
    // painter's bilinear draw samples only four of them and turns fine detail into moire.
    painter.drawImage(place.topLeft(),
                      image.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return result;
}

} // namespace

QRect placeInBox(QSize imageSize, QSize box, bool keepAspect)
{
    if (!keepAspect || imageSize.isEmpty() || box.isEmpty()) return QRect(QPoint(0, 0), box);
    const double ratio = double(imageSize.width()) / imageSize.height();
    const double boxRatio = double(box.width()) / box.height();
    int drawW = box.width(), drawH = box.height();
    if (boxRatio < ratio)
        drawH = int(Numeric::roundHalfEven(box.width() / ratio));
    else
        drawW = int(Numeric::roundHalfEven(box.height() * ratio));
    const int left = int(Numeric::roundHalfEven((box.width() - drawW) / 2.0));
    const int top = int(Numeric::roundHalfEven((box.height() - drawH) / 2.0));
    return QRect(left, top, drawW, drawH);
}

std::optional<Picture> loadPicture(const QString &fileName, int &width, int &height, quint32 backColor,
                                   bool keepAspect)
{
    const std::optional<Picture> decoded = PictureFile::load(fileName);
    if (!decoded) return std::nullopt;
    width = decoded->image.width();
    height = decoded->image.height();
    SharedState::pictureSize = QSize(width, height);
    // An opaque picture at its own size needs no drawing: this spares a second full-size copy.
    if (!decoded->image.hasAlphaChannel()) {
        Picture opaque;
        opaque.image = decoded->image.convertToFormat(QImage::Format_RGB32);
        return opaque;
    }
    return render(decoded->image, QSize(width, height), backColor, keepAspect);
}

std::optional<Picture> scaledPicture(const std::optional<Picture> &source, int width, int height,
                                     quint32 backColor, bool keepAspect)
{
    if (!source || source->image.isNull()) return std::nullopt;
    if (source->type != Picture::Bitmap && source->type != Picture::Icon) return std::nullopt;
    if (width <= 0 || height <= 0) return std::nullopt;
    return render(source->image, QSize(width, height), backColor, keepAspect);
}

bool readPictureSize(const QString &fileName)
{
    const std::optional<QSize> size = PictureFile::readSize(fileName);
    if (!size) return false;
    SharedState::pictureSize = *size;
    return true;
}

} // namespace PictureRendering
