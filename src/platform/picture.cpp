// Picture: QImageReader over a descriptor that is known to be a regular file.
#include "platform/picture.h"

#include "platform/regularfile.h"

#include <QFile>
#include <QImageReader>

namespace PictureFile {
namespace {

// The reader owns the descriptor; the QFile only borrows it for as long as the picture is read.
struct OpenPicture
{
    explicit OpenPicture(const QString &path) : reader(path)
    {
        if (reader.isOpen())
            file.open(reader.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    }
    RegularFile::Reader reader;
    QFile file;
};

bool isVectorFormat(const QByteArray &format)
{
    return format == "svg" || format == "svgz";
}

} // namespace

std::optional<Picture> load(const QString &path)
{
    OpenPicture open(path);
    if (!open.file.isOpen()) return std::nullopt;
    QImageReader reader(&open.file);
    reader.setAutoTransform(false);
    reader.setAllocationLimit(AllocationLimitMB);
    if (isVectorFormat(reader.format())) return std::nullopt;
    Picture picture;
    picture.image = reader.read();
    if (picture.image.isNull()) return std::nullopt;
    const QByteArray format = reader.format();
    picture.type = (format == "ico" || format == "cur") ? Picture::Icon : Picture::Bitmap;
    return picture;
}

std::optional<QSize> readSize(const QString &path)
{
    OpenPicture open(path);
    if (!open.file.isOpen()) return std::nullopt;
    QImageReader reader(&open.file);
    reader.setAutoTransform(false);
    if (isVectorFormat(reader.format())) return std::nullopt;
    const QSize size = reader.size();
    if (!size.isValid()) return std::nullopt;
    return size;
}

} // namespace PictureFile
