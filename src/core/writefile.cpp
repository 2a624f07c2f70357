// writeFileAtomically: replaceFileAtomically for existing files, a verified temporary renamed in for new
// ones.
#include "core/writefile.h"

#include "core/atomicfile.h"
#include "core/renamefile.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

mode_t umaskedFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &content, int newFileMode)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return false;
    struct stat st;
    if (::stat(name.constData(), &st) == 0) return bool(replaceFileAtomically(path, content));
    if (errno != ENOENT) return false;
    const mode_t mode = newFileMode >= 0 ? mode_t(newFileMode) & 07777 : umaskedFileMode();
    return bool(writeThroughTemporary(
        path, FileContent{content},
        [&](int fd) { return ::fchmod(fd, mode) == 0 ? WriteFailure::None : WriteFailure::WriteError; }, {},
        [&](const QByteArray &temporary) {
            return renameFileWithoutReplacing(QFile::decodeName(temporary), path) ? WriteFailure::None
                                                                                  : WriteFailure::Changed;
        }));
}
