// DateTimeFormats: a small writer for the date and time patterns, taking names and separators from a locale.
#include "main/datetimeformats.h"

namespace DateTimeFormats {
namespace {

// Any letter counts as part of a field, including letters that a locale format quotes as literal
// text.
bool isField(QChar c)
{
    return c.isLetter();
}

// What stands between the first two fields of a locale's format ("dd/MM/yyyy" gives "/", "H.mm" gives ".").
QString separatorOf(const QString &localeFormat, const QString &fallback)
{
    // Skips what comes before the first field, then that field, then gathers what follows up to
    // the next letter, dropping quote marks: "HH'h'mm" stops at the quoted h with nothing
    // gathered, so the fallback is returned.
    qsizetype i = 0;
    while (i < localeFormat.size() && !isField(localeFormat[i]))
        ++i;
    while (i < localeFormat.size() && isField(localeFormat[i]))
        ++i;
    QString separator;
    for (; i < localeFormat.size() && !isField(localeFormat[i]); ++i)
        if (localeFormat[i] != u'\'') separator += localeFormat[i];
    return separator.isEmpty() ? fallback : separator;
}

QString padded(int value, int width)
{
    // The width is a minimum and never cuts: 7 with width 2 gives "07", 2024 with width 2 stays
    // "2024".
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

const QStringList &patterns()
{
    static const QStringList list{
        QStringLiteral("d/m/yy"),
        QStringLiteral("d/m/yyyy"),
        QStringLiteral("dd/mm/yy"),
        QStringLiteral("dd/mm/yyyy"),
        QStringLiteral("dd-mmm-yy"),
        QStringLiteral("dd-mmm-yyyy"),
        QStringLiteral("dd-mmmm-yy"),
        QStringLiteral("dd-mmmm-yyyy"),
        QStringLiteral("ddd, mmm dd , yy"),
        QStringLiteral("ddd, mmmm dd, yyyy"),
        QStringLiteral("dddd, mmmm dd, yyyy"),
        QStringLiteral("dd, mmmm, yyyy"),
        QStringLiteral("h:m:s AM/PM"),
        QStringLiteral("hh:mm:ss AM/PM"),
        QStringLiteral("hh:mm:ss"),
    };
    return list;
}

QString dateSeparator(const QLocale &locale)
{
    // A short date that names its month (as the C locale's does) has no separator for numbers.
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    // The check also matches MMMM, so any short date with a month name gets "/".
    if (shortDate.contains(QLatin1String("MMM"))) return QStringLiteral("/");
    return separatorOf(shortDate, QStringLiteral("/"));
}

QString timeSeparator(const QLocale &locale)
{
    return separatorOf(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":"));
}

QString format(const QDateTime &moment, const QString &pattern, const QLocale &locale)
{
    static const QString AmPm = QStringLiteral("AM/PM");
    const QDate date = moment.date();
    const QTime time = moment.time();
    // One AM/PM anywhere puts every hour in the pattern on the 12-hour clock.
    const bool twelveHour = pattern.contains(AmPm, Qt::CaseInsensitive);
    QString out;
    bool afterHour = false; // an m that follows an hour stands for the minute
    for (qsizetype i = 0; i < pattern.size();) {
        // AM/PM is matched in any case at each position before letter runs are read, and is always
        // written in upper case.
        if (pattern.mid(i, AmPm.size()).compare(AmPm, Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += AmPm.size();
            continue;
        }
        const QChar c = pattern[i].toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        // A run is one letter in either case, counted up to 4: in "dd-mmm-yy" the dd run is 2
        // (padded day) and mmm is 3 (short month name), and "ddddd" acts as dddd.
        const int n = int(std::min<qsizetype>(run, 4));
        const QLocale::FormatType nameLength = n == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
        if (c == u'd') {
            out += n <= 2 ? padded(date.day(), n) : locale.dayName(date.dayOfWeek(), nameLength);
        } else if (c == u'm' && afterHour) {
            out += padded(time.minute(), std::min(n, 2));
            afterHour = false;
        } else if (c == u'm') {
            out += n <= 2 ? padded(date.month(), n) : locale.monthName(date.month(), nameLength);
        } else if (c == u'y') {
            // One or two y's give two digits (2024 gives "24"); three or more give four.
            out += n <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
        } else if (c == u'h') {
            // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
            const int hour = twelveHour ? (time.hour() + 11) % 12 + 1 : time.hour();
            out += padded(hour, std::min(n, 2));
            afterHour = true;
        } else if (c == u's') {
            out += padded(time.second(), std::min(n, 2));
        } else {
            // Every other character, letters included, is copied one by one; only each "/" and ":"
            // is swapped for the locale's separator.
            for (qsizetype k = 0; k < run; ++k)
                out += c == u'/'   ? dateSeparator(locale)
                       : c == u':' ? timeSeparator(locale)
                                   : QString(pattern[i + k]);
            i += run;
            continue;
        }
        i += run;
    }
    return out;
}

QStringList texts(const QDateTime &moment, const QLocale &locale)
{
    QStringList list;
    // One text per pattern, so an index in this list is the same index in patterns().
    for (const QString &pattern : patterns())
        list.append(format(moment, pattern, locale));
    return list;
}

} // namespace DateTimeFormats
