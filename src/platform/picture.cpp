// Picture: QImageReader over a descriptor that is known to be a regular file.
#include "platform/picture.h"

#include "platform/regularfile.h"

#include <QFile>
#include <QImageReader>

namespace PictureFile {
namespace {

bool isVectorFormat(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

// The descriptor owns the file; the QFile only borrows it for as long as the picture is read.
struct OpenPicture
{
    explicit OpenPicture(const QString &path) : descriptor(path)
    {
        if (descriptor.isOpen())
            file.open(descriptor.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
        reader.setDevice(&file);
        reader.setAutoTransform(false);
        reader.setAllocationLimit(AllocationLimitMB);
    }
    // A regular file in a format that is read as pixels.
    bool isPicture() { return file.isOpen() && !isVectorFormat(reader.format()); }

    RegularFile::Reader descriptor;
    QFile file;
    QImageReader reader;
};

} // namespace

std::optional<Picture> load(const QString &path)
{
    OpenPicture open(path);
    if (!open.isPicture()) return std::nullopt;
    QImageReader &reader = open.reader;
    Picture picture;
    picture.image = reader.read();
    if (picture.image.isNull()) return std::nullopt;
    const QByteArray format = reader.format();
    picture.type = (format == "ico" || format == "cur") ? Picture::Icon : Picture::Bitmap;
    return picture;
}

std::optional<ReducedPicture> loadReduced(const QString &path, const std::function<QSize(QSize)> &decodeSize)
{
    OpenPicture open(path);
    if (!open.isPicture()) return std::nullopt;
    QImageReader &reader = open.reader;
    ReducedPicture picture;
    picture.ownSize = reader.size();
    if (picture.ownSize.isValid()) {
        constexpr qint64 limit = qint64(AllocationLimitMB) * 1024 * 1024;
        if (qint64(picture.ownSize.width()) * picture.ownSize.height() * 4 > limit) return std::nullopt;
        const QSize size = decodeSize(picture.ownSize);
        if (size.isValid() && size != picture.ownSize) reader.setScaledSize(size);
    }
    picture.image = reader.read();
    if (picture.image.isNull()) return std::nullopt;
    if (!picture.ownSize.isValid()) picture.ownSize = picture.image.size();
    return picture;
}

std::optional<QSize> readSize(const QString &path)
{
    OpenPicture open(path);
    if (!open.isPicture()) return std::nullopt;
    const QSize size = open.reader.size();
    if (!size.isValid()) return std::nullopt;
    return size;
}

} // namespace PictureFile
