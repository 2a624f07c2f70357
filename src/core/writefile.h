// writeFileAtomically: writing a whole file, new or existing, so that it is never seen partly written.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

class WriteBatch;

// Makes content the whole file at path. An existing regular file (through a symlink: its target) is replaced
// by replaceFileAtomically and keeps its permissions. A missing one is written, flushed and read back under a
// temporary name in the same folder and then takes the name only if it is still free, so nothing that
// appeared meanwhile is replaced; it gets the permission bits newFileMode, or where that is negative those
// the umask gives a new file. Returns false on any failure, with nothing changed: a read-only file, a folder,
// a FIFO or a dangling symlink at path, a folder that is missing or not writable.
bool writeFileAtomically(const QString &path, const QByteArray &content, int newFileMode = -1);

// The same for a name in a folder the program fills (a batch's destination): a symlink at path is never
// followed but replaced by the new file, whatever it points to (another user may have put it there); a
// regular file there is replaced as above. The new file gets the permission bits newFileMode or the umask's.
// batch, where given, is the batch the write belongs to (see WriteBatch).
bool writeEntryAtomically(const QString &path, const QByteArray &content, int newFileMode = -1,
                          WriteBatch *batch = nullptr);

// The permission bits a new file gets from the umask.
mode_t umaskedFileMode();

// Whether this user can make files in the folder: not where it cannot be opened (it, or a folder above it,
// does not let this user in), nor where it cannot be written.
enum class FolderAccess { Writable, CannotOpen, CannotWrite };
FolderAccess folderAccess(const QString &folder);
