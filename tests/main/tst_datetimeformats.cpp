// Tests of the date and time texts, in the locale's names and separators, and of the "Date & Time" window
// inserting one at the caret.
#include "main/datetimedialog.h"
#include "main/datetimeformats.h"
#include "main_helpers.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {
// The fixed moment, 5 March 2009 at 14:07:09, has a day and a month that differ and an hour past
// noon. The rows below show that "m" writes the month inside a date pattern (3) and the minutes
// after an hour (07), and that 14 becomes 02 in the 12-hour form.
const QDateTime Moment(QDate(2009, 3, 5), QTime(14, 7, 9));
}

class TestDateTimeFormats : public QObject
{
    Q_OBJECT
private slots:
    void patternsWriteTheMoment_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale german(QLocale::German, QLocale::Germany), finnish(QLocale::Finnish, QLocale::Finland);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        // The German date separator "." replaces each "/". "d" and "m" write no leading zero, so 5
        // March 2009 gives 5.3.09.
        QTest::newRow("the locale's separator") << Moment << "d/m/yy" << german << "5.3.09";
        // AM/PM is always written in English, whatever the locale's own markers.
        QTest::newRow("time separator, English marker")
            << Moment << "hh:mm:ss AM/PM" << finnish << "02.07.09 PM";
        // Hour 0 in the 12-hour form is written as 12. Single letters drop the leading zeros, so
        // 00:05:03 gives 12:5:3 AM.
        QTest::newRow("midnight") << QDateTime(Moment.date(), QTime(0, 5, 3)) << "h:m:s AM/PM" << us
                                  << "12:5:3 AM";
    }
    void patternsWriteTheMoment()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, pattern);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(DateTimeFormats::format(moment, pattern, locale), text);
    }

    void theWindowInsertsTheChosenTextAtTheCaretAndCloses()
    {
        // The default locale is set to the United Kingdom so that row 3 of the list writes the day
        // before the month: 05/03/2009.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QPlainTextEdit text;
        text.setPlainText("Taken on XXX.");
        // Selects the three X's, from offset 9 with length 3, so the inserted text must replace
        // that selection.
        Fixtures::selectText(&text, 9, 3);
        // The dialog deletes itself on close, so a QPointer is used to see it become null rather
        // than a pointer that would dangle.
        QPointer<DateTimeDialog> dialog = new DateTimeDialog(&text, Moment);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        auto *list = dialog->findChild<QListWidget *>("formatList");
        QCOMPARE(list->count(), 15);
        list->setCurrentRow(3);
        emit list->itemDoubleClicked(list->item(3));
        QCOMPARE(text.toPlainText(), "Taken on 05/03/2009.");
        // The caret ends just after the insertion: 9 plus the 10 characters of "05/03/2009" gives
        // 19.
        QCOMPARE(text.textCursor().position(), 19);
        // Delete-on-close happens later in the event loop, so the check polls until the pointer is
        // null.
        QTRY_VERIFY(dialog.isNull());
    }
};

QTEST_MAIN(TestDateTimeFormats)
#include "tst_datetimeformats.moc"
