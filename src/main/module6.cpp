// Module6: directory listings in a stable, case-insensitive name order.
#include "main/module6.h"

#include "main/module5.h"

#include <QDir>

namespace Module6 {
namespace {

constexpr QDir::SortFlags NameOrder = QDir::Name | QDir::IgnoreCase;

QStringList keepJpegNames(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths)
        if (Module5::IsJpegFileName(path)) kept.append(path);
    return kept;
}

} // namespace

QString AddTrailingBackslash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
    return path + QLatin1Char('/');
}

void ScanFolder(QStringList &files, QString &path, const QString &pattern, bool recurse)
{
    path = AddTrailingBackslash(path);
    if (path.isEmpty()) return;
    const QStringList nameFilters = pattern == QLatin1String("*.*") ? QStringList() : QStringList{pattern};
    // Without QDir::Hidden and QDir::System, dot-names, FIFOs, sockets, devices and broken links stay out.
    const QDir dir(path);
    for (const QString &name : dir.entryList(nameFilters, QDir::Files, NameOrder))
        files.append(path + name);
    if (!recurse) return;

    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, NameOrder);
    for (const QString &name : subfolders) {
        QString subfolder = path + name;
        ScanFolder(files, subfolder, pattern, true);
    }
}

QStringList FolderFiles(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, NameOrder))
        files.append(folder + name);
    return files;
}

QStringList JpegFilesOfFolder(const QString &folder)
{
    return keepJpegNames(FolderFiles(folder));
}

QStringList JpegFilesUnder(const QString &folder)
{
    QStringList files;
    QString path = folder;
    ScanFolder(files, path, QStringLiteral("*.*"), true);
    return keepJpegNames(files);
}

} // namespace Module6
