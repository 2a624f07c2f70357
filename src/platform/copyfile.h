// copyFileAtomically: the desktop's file copy, done so that neither the source nor an older target is harmed.
#pragma once

#include <QString>

// Copies the regular file `source` to `target`: the bytes exactly, with the source's modification time, and a
// new target with the source's permission bits. An existing regular target (through a symlink: its target) is
// replaced atomically and keeps its own permissions; a new target appears complete or not at all. The whole
// file is held in memory while it is copied. Returns false, with the target as it was, on any failure: the
// source is not a regular file or cannot be read, the target is read-only, a folder or anything but a regular
// file, or is the source itself (a file is never copied onto itself). The source is only ever read.
bool copyFileAtomically(const QString &source, const QString &target);
