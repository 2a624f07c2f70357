// FileDetails: what the details view shows of a file, computed without any window.
#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <optional>

namespace FileDetails {

// One row of the details view.
struct DetailsRow
{
    QString name;
    int32_t width = 0;
    int32_t height = 0;
    QString sizeText;
    QString modified;
};

// The row of the file at path. Width and height come from the picture's header; a file that cannot be read
// as a picture shows lastPictureSize, the size last read. No row when the file itself cannot be found.
std::optional<DetailsRow> detailsRow(const QString &path, QSize lastPictureSize);

// A byte count as " bytes", " KB", " MB", " GB" or " TB" text, with the locale's decimal separator.
QString formatSize(qint64 size);

// The locale's short date and long time (without time zone); midnight shows the date alone.
QString formatModified(const QDateTime &modified);

} // namespace FileDetails
