// Test fixtures: files written into a test's temporary folder, and the odd places a write may be aimed at.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

// Makes bytes the whole file at path, owner read and write only; returns path.
inline QString writeFixture(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write a fixture");
    return path;
}

// While it lives, no file may grow past a small size: writes fail as they would on a full disk.
class DiskFull
{
public:
    DiskFull()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~DiskFull() { ::setrlimit(RLIMIT_FSIZE, &m_saved); }
    DiskFull(const DiskFull &) = delete;
    DiskFull &operator=(const DiskFull &) = delete;

private:
    rlimit m_saved{};
};

// A folder of its own with one file (mode 0640, 0440 for kind "read-only") and the path a write is aimed at:
// "symlink" to the file, "missing", "fifo", else the file itself. For "disk full" writes fail until `full` is
// reset.
struct TargetFile
{
    QTemporaryDir dir;
    QString file;
    QString path = file;
    std::optional<DiskFull> full;
    static constexpr QFile::Permissions Mode =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;

    TargetFile(const QString &kind, const QByteArray &content, const QString &name = "photo.jpg")
        : file(writeFixture(dir.filePath(name), content))
    {
        QFile::setPermissions(
            file, kind == "read-only" ? QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup : Mode);
        if (kind == "symlink") QFile::link(file, path = dir.filePath("link.jpg"));
        if (kind == "missing") path = dir.filePath("gone.jpg");
        if (kind == "fifo") ::mkfifo(QFile::encodeName(path = dir.filePath("pipe")).constData(), 0600);
        if (kind == "disk full") full.emplace();
    }
    // Everything in the folder, hidden files included: what a failed write must leave as it was.
    QStringList entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};
