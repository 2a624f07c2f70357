// FileDetails: file name, pixel size, size text and date of one details row.
#include "main/filedetails.h"

#include "core/picture.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace FileDetails {
namespace {

// The locale's long time format can name the time zone ("t"), which the general date form leaves out.
QString timeFormatWithoutZone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        kept.append(c);
    }
    return kept.trimmed();
}

QString decimals(const QLocale &locale, double value, int places)
{
    return locale.toString(value, 'f', places);
}

} // namespace

QString formatSize(qint64 size)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    constexpr qint64 KB = 1024, MB = KB * 1024, GB = MB * 1024;
    constexpr double TB = 1099511627776.0;
    struct Step
    {
        qint64 below;
        qint64 unit;
        int places; // -1: whole units, rounded down
        const char *suffix;
    };
    static constexpr Step steps[] = {
        {10 * KB, KB, 2, " KB"}, {100 * KB, KB, 1, " KB"}, {1000 * KB, KB, -1, " KB"},
        {10 * MB, MB, 2, " MB"}, {100 * MB, MB, 1, " MB"}, {1000 * MB, MB, -1, " MB"},
        {10 * GB, GB, 2, " GB"}, {100 * GB, GB, 1, " GB"}, {1000 * GB, GB, -1, " GB"},
    };
    if (size < KB) return locale.toString(size) + QStringLiteral(" bytes");
    for (const Step &step : steps) {
        if (size >= step.below) continue;
        const double units = double(size) / double(step.unit);
        const QString number = step.places < 0 ? locale.toString(qint64(std::floor(units)))
                                               : decimals(locale, units, step.places);
        return number + QLatin1String(step.suffix);
    }
    return decimals(locale, double(size) / TB, 2) + QStringLiteral(" TB");
}

QString formatModified(const QDateTime &modified)
{
    const QLocale locale;
    // A list fill formats a date per file: the time format is worked out once per locale, and a day's text
    // once for the files of that day that come one after another. These are a cache of what the locale
    // gives, per thread, not state of the program: dropping them changes no text.
    static thread_local QLocale formatLocale;
    static thread_local QString timeFormat = timeFormatWithoutZone(formatLocale);
    static thread_local QDate lastDay;
    static thread_local QString lastDayText;
    if (locale != formatLocale) {
        formatLocale = locale;
        timeFormat = timeFormatWithoutZone(locale);
        lastDay = QDate();
    }
    const QDate day = modified.date();
    if (day != lastDay || !day.isValid()) {
        lastDay = day;
        lastDayText = locale.toString(day, QLocale::ShortFormat);
    }
    if (modified.time() == QTime(0, 0)) return lastDayText;
    return lastDayText + QLatin1Char(' ') + locale.toString(modified.time(), timeFormat);
}

namespace {

DetailsRow rowOf(const QString &path, QSize pictureSize, qint64 size, const QDateTime &modified)
{
    DetailsRow row;
    row.name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    row.width = pictureSize.width();
    row.height = pictureSize.height();
    row.sizeText = formatSize(size);
    row.modified = formatModified(modified);
    return row;
}

} // namespace

std::optional<DetailsRow> detailsRow(const QString &path, QSize lastPictureSize)
{
    // The file as the size read opened it gives its size and date without looking it up again.
    RegularFile::Version opened; // inode 0: not opened
    const QSize pictureSize = PictureFile::readSize(path, opened).value_or(lastPictureSize);
    if (opened.inode != 0) {
        const qint64 msecs = qint64(opened.modified.tv_sec) * 1000 + opened.modified.tv_nsec / 1000000;
        return rowOf(path, pictureSize, opened.size, QDateTime::fromMSecsSinceEpoch(msecs));
    }
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    return rowOf(path, pictureSize, info.size(), info.lastModified());
}

} // namespace FileDetails
