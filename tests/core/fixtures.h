// Test fixtures: files written into a test's temporary folder, and file systems of a test's own.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

// Makes bytes the whole file at path, owner read and write only; returns path.
inline QString writeFixture(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write a fixture");
    return path;
}

// A file system of its own for one test, mounted on a fresh folder while the object lives: a tmpfs with
// these mount options, or a file system of another type made in an image file with these mkfs options.
// Only root can mount; where it cannot be had, why() says so.
class ScratchFileSystem
{
public:
    ScratchFileSystem(const QString &type, const QStringList &options)
        : m_folder("/tmp/glossmark-fs-XXXXXX"), m_mountPoint(m_folder.filePath("mnt"))
    {
        QDir().mkpath(m_mountPoint);
        m_why = mount(type, options);
        m_mounted = m_why.isEmpty();
    }
    ~ScratchFileSystem()
    {
        if (m_mounted) quietly("umount", {m_mountPoint});
    }
    ScratchFileSystem(const ScratchFileSystem &) = delete;
    ScratchFileSystem &operator=(const ScratchFileSystem &) = delete;

    const QString &why() const { return m_why; }
    QString filePath(const QString &name) const { return m_mountPoint + '/' + name; }
    const QString &path() const { return m_mountPoint; }

private:
    // Makes and mounts the file system; empty where it is mounted, else why it is not.
    QString mount(const QString &type, const QStringList &options)
    {
        if (::geteuid() != 0) return "needs root, to mount a file system of its own";
        QStringList arguments{"-t", type};
        if (type == "tmpfs") {
            arguments << "-o" << options.join(',') << "glossmark";
        } else {
            const QString image = m_folder.filePath("image");
            QFile file(image);
            if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(320) << 20))
                return "cannot make an image file";
            file.close();
            if (quietly("mkfs." + type, QStringList{"-q"} + options + QStringList{image}) != 0)
                return "mkfs." + type + " is missing or failed";
            arguments << "-o"
                      << "loop" << image;
        }
        if (quietly("mount", arguments << m_mountPoint) != 0)
            return "cannot mount a " + type + " file system here";
        return {};
    }
    // The program's exit code, its output dropped; -1 where it could not run.
    static int quietly(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit) return -1;
        return process.exitCode();
    }

    QTemporaryDir m_folder;
    QString m_mountPoint;
    QString m_why;
    bool m_mounted = false;
};
