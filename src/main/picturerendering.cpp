// PictureRendering: picture loading and scaled drawing on top of the picture decoder.
#include "main/picturerendering.h"

#include "core/imagescale.h"
#include "core/numeric.h"
#include "platform/bgr.h"

#include <QPainter>

namespace PictureRendering {
namespace {

// Makes a box-sized RGB32 canvas filled with backColor and draws the image smooth-scaled into the
// place placeInBox gives; without keepAspect that place is the whole box, so the image is
// stretched.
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

// Fits the image's ratio into the box and centres it. Example: 400x200 into 300x300 has ratio 2
// above the box's 1, so height becomes 300/2=150, width stays 300, top is (300-150)/2=75:
// rectangle 0,75,300x150. An empty size or no keepAspect gives the whole box.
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

// width and height receive the file's own pixel size, not the decoded one; an empty box decodes at
// full size, otherwise the decoder picks a reduced size through decodingSizeForBox.
std::optional<Picture> loadPicture(const QString &fileName, PictureBudget::Budget &budget, int &width,
                                   int &height, quint32 backColor, bool keepAspect, QSize box)
{
    std::optional<Picture> decoded;
    if (box.isEmpty()) {
        decoded = PictureFile::load(fileName, budget);
        if (decoded) decoded->ownSize = decoded->image.size();
    } else if (const auto reduced = PictureFile::loadReduced(
                   fileName, budget, [box](QSize ownSize) { return decodingSizeForBox(ownSize, box); })) {
        decoded = Picture{reduced->image, Picture::Bitmap, reduced->ownSize};
    }
    if (!decoded) return std::nullopt;
    width = decoded->ownSize.width();
    height = decoded->ownSize.height();
    // An opaque picture as decoded needs no drawing: this spares a second copy.
    Picture result;
    if (!decoded->image.hasAlphaChannel())
        result.image = decoded->image.convertToFormat(QImage::Format_RGB32);
    else
        result = render(decoded->image, decoded->image.size(), backColor, keepAspect);
    result.ownSize = decoded->ownSize;
    return result;
}

QSize decodingSizeForBox(QSize ownSize, QSize box)
{
    const QSize fitted = ImageScale::scaledSize(ownSize, box.width(), box.height());
    return fitted.isEmpty() ? ownSize : ImageScale::decodingSize(ownSize, fitted);
}

// A full-size picture serves any box; a reduced one only while it is at least as large, in each
// dimension, as the decoding size the new box would ask for.
bool servesBox(const Picture &picture, QSize box)
{
    if (picture.image.size() == picture.ownSize) return true;
    const QSize wanted = decodingSizeForBox(picture.ownSize, box);
    return picture.image.width() >= wanted.width() && picture.image.height() >= wanted.height();
}

std::optional<Picture> scaledPicture(const std::optional<Picture> &source, int width, int height,
                                     quint32 backColor, bool keepAspect)
{
    // A missing or null image, a type other than Bitmap or Icon, or a side of zero or less gives
    // std::nullopt, which leaves the preview box empty.
    if (!source || source->image.isNull()) return std::nullopt;
    if (source->type != Picture::Bitmap && source->type != Picture::Icon) return std::nullopt;
    if (width <= 0 || height <= 0) return std::nullopt;
    return render(source->image, QSize(width, height), backColor, keepAspect);
}

} // namespace PictureRendering
