// PathParts: a full path cut into its folder, base name and extension, as the file-system object names them.
#pragma once

#include <QString>

struct PathParts
{
    QString folder;    // up to and including the last "/"
    QString baseName;  // the file name without its last extension
    QString extension; // after the last dot of the file name, without it; "" when there is none

    static PathParts of(const QString &path)
    {
        const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        if (dot < nameStart) return {path.left(nameStart), path.mid(nameStart), QString()};
        return {path.left(nameStart), path.mid(nameStart, dot - nameStart), path.mid(dot + 1)};
    }
};
