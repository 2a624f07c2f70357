// DateTimeFormats: the date and time texts offered for insertion, in the user's names and separators.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace DateTimeFormats {

// The twelve date patterns, then the three time patterns, in the order they are listed.
const QStringList &patterns();

// A moment written by a pattern: d dd ddd dddd day, m mm mmm mmmm month (minutes after an hour), yy yyyy
// year, h hh hour, s ss second, AM/PM for "AM" or "PM" and a 12-hour clock. "/" and ":" become the
// locale's date and time separators and the names are the locale's; every other character stands for itself.
QString format(const QDateTime &moment, const QString &pattern, const QLocale &locale = QLocale());

// The moment written by every pattern, in order.
QStringList texts(const QDateTime &moment, const QLocale &locale = QLocale());

// The separators the locale puts between the parts of its short date and short time.
QString dateSeparator(const QLocale &locale);
QString timeSeparator(const QLocale &locale);

} // namespace DateTimeFormats
