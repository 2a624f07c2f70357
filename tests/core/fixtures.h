// Test fixtures: files written into a test's temporary folder.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Makes bytes the whole file at path, owner read and write only; returns path.
inline QString writeFixture(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write a fixture");
    return path;
}
