// copyFileAtomically: the source read whole, written through writeFileAtomically, its date carried over.
#include "platform/copyfile.h"

#include "core/regularfile.h"
#include "core/writefile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

bool copyFileAtomically(const QString &source, const QString &target)
{
    const QByteArray sourceName = QFile::encodeName(source), targetName = QFile::encodeName(target);
    struct stat from, to;
    if (sourceName.isEmpty() || targetName.isEmpty() || ::stat(sourceName.constData(), &from) != 0 ||
        !S_ISREG(from.st_mode))
        return false;
    // Onto itself (the same name, a link to it, a hard link): writing would only risk the one copy there is.
    if (::stat(targetName.constData(), &to) == 0 && to.st_dev == from.st_dev && to.st_ino == from.st_ino)
        return false;

    const std::optional<QByteArray> bytes = RegularFile::readAll(source);
    if (!bytes || !writeFileAtomically(target, *bytes, int(from.st_mode & 0777))) return false;
    const struct timespec times[2] = {{0, UTIME_OMIT}, from.st_mtim};
    ::utimensat(AT_FDCWD, targetName.constData(), times, 0);
    return true;
}
