// TestFiles: reading back what the code under test left on disk.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace TestFiles {

// The file's bytes, or "missing" when it cannot be read.
inline QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// The desktop's trash of the test's own home (freedesktop.org Trash).
inline QString trash()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + "/Trash";
}

} // namespace TestFiles
