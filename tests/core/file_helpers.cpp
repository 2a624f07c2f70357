// Fixtures of files made at test time.
#include "file_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Fixtures {

QString writePicture(const QString &path, int width, int height, QColor color, const char *format)
{
    // The parent folders are made first, so fixtures may name nested paths; a failed save is not
    // reported, and the path comes back either way.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    image.save(path, format);
    return path;
}

QString writeText(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Where the open fails nothing is written, and the path is still returned.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

QSize pictureSize(const QString &path)
{
    return QImageReader(path).size();
}

bool makeFifo(const QString &path)
{
    // Mode 0600 lets only the owner read and write the FIFO.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool plantLinks(const QString &shared)
{
    const QByteArray folder = QFile::encodeName(shared), theirs = folder + "/theirs";
    // The shared folder is opened to every user and given to FolderOwner, and "theirs" is given to
    // Stranger; chown takes root, so without it this returns false here.
    if (!QDir().mkpath(shared + "/theirs") || ::chmod(folder.constData(), 0777) != 0 ||
        ::chown(folder.constData(), FolderOwner, 0) != 0 || ::chown(theirs.constData(), Stranger, 0) != 0)
        return false;
    // Each link points into "private" beside shared, at the target named by its own file name, so
    // "theirs/own.jpg" points at private/own.jpg.
    const QByteArray pictures = QFile::encodeName(QFileInfo(shared).absolutePath()) + "/private/";
    for (const auto &[name, owner] :
         {std::pair("mine.jpg", ::geteuid()), std::pair("owners.jpg", FolderOwner),
          std::pair("planted.jpg", Stranger), std::pair("theirs/own.jpg", Stranger)}) {
        const QByteArray link = folder + '/' + name;
        // lchown gives the link itself, not its target, to the listed owner, so the targets need
        // not exist.
        if (::symlink(pictures + QFileInfo(name).fileName().toUtf8(), link.constData()) != 0 ||
            ::lchown(link.constData(), owner, 0) != 0)
            return false;
    }
    return true;
}

namespace {

// The capabilities by which root reads, searches and writes whatever the permission bits say, replaces
// other users' entries in sticky folders, and gives a file to any owner and group.
constexpr unsigned PermissionOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER) | (1u << CAP_CHOWN);

bool setEffective(bool overriding)
{
    // Version 3 takes two data structs, one for capabilities 0 to 31 and one for 32 to 63; the
    // four used here all lie below 32, so only data[0] changes.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    // Setting aside clears the four from the effective set but leaves them permitted; turning them
    // on again restores only those still permitted.
    data[0].effective = overriding ? data[0].effective | (data[0].permitted & PermissionOverrides)
                                   : data[0].effective & ~PermissionOverrides;
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PermissionBitsBind::PermissionBitsBind()
{
    // A user other than root is already bound by the bits, so nothing is set aside and why() stays
    // empty.
    if (::geteuid() != 0) return;
    m_setAside = setEffective(false);
    if (!m_setAside)
        m_why = QStringLiteral("runs as root, and cannot set aside root's right to pass over "
                               "permission bits");
}

PermissionBitsBind::~PermissionBitsBind()
{
    // Capabilities are raised again only when setting them aside succeeded.
    if (m_setAside) setEffective(true);
}

} // namespace Fixtures
