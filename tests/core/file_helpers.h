// Fixtures of files made at test time: pictures of one colour, text that is no picture, FIFOs.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace Fixtures {

// Writes a width x height JPEG (or any format Qt writes) of one colour; the path back.
QString writePicture(const QString &path, int width, int height, QColor color = Qt::red,
                     const char *format = "JPEG");
// Writes text bytes that are no picture.
QString writeText(const QString &path, const QByteArray &bytes = "not a picture");
// The size a picture file declares; invalid where it is none.
QSize pictureSize(const QString &path);
// Makes a FIFO; false where the file system cannot hold one.
bool makeFifo(const QString &path);

// Makes shared a folder that anyone may write, of another user's (FolderOwner), and in it, to the pictures
// of their names in the folder private beside it, the links "mine.jpg" of this user's, "owners.jpg" of the
// folder owner's, "planted.jpg" of a stranger's and, in the stranger's own folder "theirs" there,
// "theirs/own.jpg" of the stranger's; false where they cannot be made (it takes root).
inline constexpr unsigned FolderOwner = 1234, Stranger = 4321;
bool plantLinks(const QString &shared);

// While it lives, the permission bits of files and folders, and who may give a file to which owner and
// group, bind this thread as they bind any user, also where it runs as root: root's capabilities that
// override them are set aside. why() says why they could
// not be, and is empty where the bits bind.
class PermissionBitsBind
{
public:
    PermissionBitsBind();
    ~PermissionBitsBind();
    PermissionBitsBind(const PermissionBitsBind &) = delete;
    PermissionBitsBind &operator=(const PermissionBitsBind &) = delete;
    const QString &why() const { return m_why; }

private:
    bool m_setAside = false;
    QString m_why;
};

} // namespace Fixtures
