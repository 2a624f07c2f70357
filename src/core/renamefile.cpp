// renameFileWithoutReplacing: renameat2 with RENAME_NOREPLACE, and a hard link where the file system lacks
// it.
#include "core/renamefile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

bool renameFileWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from), target = QFile::encodeName(to);
    if (source.isEmpty() || target.isEmpty()) return false;
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without RENAME_NOREPLACE: link() refuses an existing name too, and the old name goes
    // only once the new one stands.
    if (::link(source.constData(), target.constData()) != 0) return false;
    if (::unlink(source.constData()) != 0) {
        ::unlink(target.constData());
        return false;
    }
    return true;
}
