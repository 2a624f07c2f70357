// Tests of the date and time texts: the pattern language, 12-hour clock, and the locale's names and
// separators.
#include "main/datetimeformats.h"

#include <QTest>

namespace {
const QDateTime Moment(QDate(2009, 3, 5), QTime(14, 7, 9));
}

class TestDateTimeFormats : public QObject
{
    Q_OBJECT
private slots:
    void everyPatternInOrder()
    {
        const QStringList expected{
            "5/3/09",
            "5/3/2009",
            "05/03/09",
            "05/03/2009",
            "05-Mar-09",
            "05-Mar-2009",
            "05-March-09",
            "05-March-2009",
            "Thu, Mar 05 , 09",
            "Thu, March 05, 2009",
            "Thursday, March 05, 2009",
            "05, March, 2009",
            "2:7:9 PM",
            "02:07:09 PM",
            "14:07:09",
        };
        QCOMPARE(DateTimeFormats::texts(Moment, QLocale(QLocale::English, QLocale::UnitedStates)), expected);
    }

    void twelveHourClock_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QStringList>("texts"); // the three time patterns
        QTest::newRow("midnight") << QTime(0, 5, 3) << QStringList{"12:5:3 AM", "12:05:03 AM", "00:05:03"};
        QTest::newRow("noon") << QTime(12, 0, 0) << QStringList{"12:0:0 PM", "12:00:00 PM", "12:00:00"};
        QTest::newRow("morning") << QTime(9, 30, 59) << QStringList{"9:30:59 AM", "09:30:59 AM", "09:30:59"};
        QTest::newRow("last minute") << QTime(23, 59, 0)
                                     << QStringList{"11:59:0 PM", "11:59:00 PM", "23:59:00"};
    }
    void twelveHourClock()
    {
        QFETCH(QTime, time);
        QFETCH(QStringList, texts);
        QCOMPARE(DateTimeFormats::texts(QDateTime(Moment.date(), time), QLocale::c()).mid(12), texts);
    }

    void localeGivesNamesAndSeparators()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        QCOMPARE(DateTimeFormats::format(Moment, "d/m/yy", german), "5.3.09");
        QCOMPARE(DateTimeFormats::format(Moment, "dddd, mmmm dd, yyyy", german), "Donnerstag, März 05, 2009");
        // The C locale's short date names the month, so numbers keep the usual "/".
        QCOMPARE(DateTimeFormats::format(Moment, "d/m/yy", QLocale::c()), "5/3/09");
        const QLocale finnish(QLocale::Finnish, QLocale::Finland);
        QCOMPARE(DateTimeFormats::format(Moment, "hh:mm:ss", finnish), "14.07.09");
        // AM/PM is always written in English, whatever the locale's own markers.
        QCOMPARE(DateTimeFormats::format(Moment, "hh:mm:ss AM/PM", finnish), "02.07.09 PM");
    }

    void yearsKeepTheirWidth()
    {
        const QDateTime early(QDate(2005, 1, 2), QTime(1, 2, 3));
        QCOMPARE(
            DateTimeFormats::format(early, "dd/mm/yy yyyy", QLocale(QLocale::English, QLocale::UnitedStates)),
            "02/01/05 2005");
    }
};

QTEST_MAIN(TestDateTimeFormats)
#include "tst_datetimeformats.moc"
