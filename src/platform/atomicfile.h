// AtomicFile: replacing a user's file so that it is never left missing, empty or partly written.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

// Replaces the content of the existing regular file at path with content.
// The new bytes go to a temporary file in the same folder, are flushed and read back; verify (when given)
// sees the bytes as read back and may refuse them; only then is the temporary renamed over the file and the
// change synced to disk. The file keeps its permission bits, and its owner where the system allows. A symlink
// is written through to its target. A missing file is not created, a file whose owner has no write permission
// is not touched (whoever runs the program), and on any failure, or a refusal, the original stays
// byte-identical and false is returned.
bool replaceFileAtomically(const QString &path, const QByteArray &content,
                           const std::function<bool(const QByteArray &)> &verify = {});

// The steps every whole-file write shares: content goes to a new hidden temporary file in path's folder (its
// name fits however long path's own name is) with the permission bits mode, is flushed and read back, and
// verify (when given) may refuse the bytes read back; then place(temporary) gives it its final name. The
// temporary is removed whenever a step fails; after a placing the folder is synced.
bool writeThroughTemporary(const QString &path, const QByteArray &content, mode_t mode,
                           const std::function<bool(const QByteArray &)> &verify,
                           const std::function<bool(const QByteArray &temporary)> &place);
