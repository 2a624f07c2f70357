// Tests of the text commands: the case commands of the main window's menu, find and replace, its rules on a
// text and its selection and its dialog working on a text box; and the date and time texts, in the locale's
// names and separators, with the "Date & Time" window inserting one at the caret.
#include "controls/styledbutton/styledbutton.h"
#include "main/datetimedialog.h"
#include "main/datetimeformats.h"
#include "main/findreplace.h"
#include "main/findreplacedialog.h"
#include "main/mainwindow.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace FindReplace;

namespace {

const QDateTime Moment(QDate(2009, 3, 5), QTime(14, 7, 9));

struct Case
{
    QString text;
    Selection selection;
    Options options;
    Direction direction;
    QString presses; // f Find Next, r Replace, a Replace All
    QString replacement;
    QString selected; // after each press: the start of the selection, "caret N", or "-" for no change
    QString result;   // the text at the end
};

// Presses the buttons in turn as the dialog does: each edit is made and each new selection taken.
QString press(QString &text, Selection selection, const Case &c)
{
    State state;
    QStringList selected;
    for (QChar key : c.presses) {
        const Change change = key == 'f' ? find(text, selection, c.options, state, c.direction)
                              : key == 'r'
                                  ? replace(text, selection, c.options, c.replacement, state, c.direction)
                                  : replaceAll(text, selection, c.options, c.replacement, state);
        text = applied(text, change.edits);
        if (change.selection) selection = *change.selection;
        selected.append(!change.selection ? "-"
                        : change.found    ? QString::number(selection.start)
                                          : QString("caret %1").arg(selection.start));
    }
    return selected.join(',');
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestTextCommands : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
private slots:

    // Upper Case and Lower Case change the selected text alone, one unit for one: "ß" has no upper case of
    // one unit and stays. The lines stay as they were, and the caret ends after the text changed.
    void caseCommandsChangeTheSelection()
    {
        const struct
        {
            const char *command;
            QString text;
            int start, length;
            QString result;
        } rows[] = {
            {"upperCaseAction", "abc def", 4, 3, "abc DEF"},
            {"lowerCaseAction", "ABC DEF", 0, 5, "abc dEF"},
            {"upperCaseAction", "é straße ø", 0, 10, "É STRAßE Ø"},
            {"lowerCaseAction", "ÀΣÉ X", 0, 3, "àσé X"},
            {"upperCaseAction", "ab\ncd\nef", 1, 5, "aB\nCD\nef"},
        };
        MainWindow *window = MainWindowFixture::open(app_);
        TagTextBox *box = window->tagText();
        for (const auto &[command, text, start, length, result] : rows) {
            box->setText(text);
            Fixtures::selectText(box, start, length);
            MainWindowFixture::control<QAction>(window, command)->trigger();
            QCOMPARE(box->text(), result);
            QCOMPARE(box->textCursor().position(), start + length);
        }
    }

    void findAndReplace_data()
    {
        QTest::addColumn<Case>("c");
        const auto D = Direction::Down, U = Direction::Up, A = Direction::All;
        const Options a{"a"}, aInSelection{"a", false, true}, abc{"abc"};
        QTest::newRow("up needs the whole occurrence before the caret")
            << Case{"abab", {3, 0}, {"ab"}, U, "ff", "", "0,-", "abab"};
        QTest::newRow("all turns at each end")
            << Case{"a.a.a.a", {3, 0}, a, A, "ffffff", "", "4,6,4,2,0,2", "a.a.a.a"};
        QTest::newRow("selected text all turns inside the selection") << Case{
            "a123456789xaxa", {10, 4}, aInSelection, A, "fffff", "", "11,13,13,11,11", "a123456789xaxa"};
        QTest::newRow("replace a lower-cased match, then find the next")
            << Case{"xx ABC yy abc", {3, 3}, abc, D, "r", "def", "10", "xx def yy abc"};
        QTest::newRow("replacement holding the find text moves past it, replace all too")
            << Case{"a b a", {0, 1}, a, D, "rra", "aa", "5,caret 7,caret 0", "aaaa b aaaa"};
        QTest::newRow("replace all, exact case")
            << Case{"A a b A", {1, 3}, {"a", true}, D, "a", "x", "caret 0", "A x b A"};
        QTest::newRow("no overlap") << Case{"aaa", {0, 0}, {"aa"}, D, "a", "b", "caret 0", "ba"};
        // Ignoring case keeps the offsets: lowered as a whole, "İ" would take two units, "ß" upper-cased
        // "SS".
        QTest::newRow("offsets") << Case{"İß SS", {0, 0}, {"ss"}, D, "fa", "x", "3,caret 0", "İß x"};
        QTest::newRow("empty find text") << Case{"ab", {1, 0}, {""}, D, "fa", "x", "-,caret 0", "ab"};
    }
    void findAndReplace()
    {
        QFETCH(Case, c);
        QString text = c.text;
        QCOMPARE(press(text, c.selection, c), c.selected);
        QCOMPARE(text, c.result);
    }

    void theDialogSearchesAndEditsItsTextBox()
    {
        QPlainTextEdit text;
        text.setPlainText("cat Cat cat");
        Fixtures::selectText(&text, 4, 3);
        text.show();
        FindReplaceDialog dialog(&text);
        dialog.show();
        auto *findWhat = dialog.findChild<QLineEdit *>("findWhatBox");
        auto *replaceWith = dialog.findChild<QLineEdit *>("replaceWithBox");
        auto click = [&dialog](const char *button) {
            emit dialog.findChild<StyledButton *>(button)->Click();
        };
        // Opening with a selection searches in it, for it.
        QVERIFY(dialog.findChild<QRadioButton *>("selectedTextOption")->isChecked());
        QCOMPARE(findWhat->text(), QString("Cat"));

        dialog.findChild<QRadioButton *>("allTextOption")->setChecked(true);
        findWhat->setText("cat");
        // The first Replace only shows the replace row.
        QVERIFY(!replaceWith->isVisible());
        click("replaceButton");
        QVERIFY(replaceWith->isVisible());
        QCOMPARE(text.toPlainText(), QString("cat Cat cat"));
        replaceWith->setText("dog");
        click("replaceAllButton");
        QCOMPARE(text.toPlainText(), QString("dog dog dog"));
    }

    void patternsWriteTheMoment()
    {
        const QLocale german(QLocale::German, QLocale::Germany), finnish(QLocale::Finnish, QLocale::Finland);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(DateTimeFormats::format(Moment, "d/m/yy", german), "5.3.09"); // the locale's separator
        // AM/PM is always written in English, whatever the locale's own markers.
        QCOMPARE(DateTimeFormats::format(Moment, "hh:mm:ss AM/PM", finnish), "02.07.09 PM");
        QCOMPARE(DateTimeFormats::format(QDateTime(Moment.date(), QTime(0, 5, 3)), "h:m:s AM/PM", us),
                 "12:5:3 AM");
    }

    void theWindowInsertsTheChosenTextAtTheCaretAndCloses()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QPlainTextEdit text;
        text.setPlainText("Taken on XXX.");
        Fixtures::selectText(&text, 9, 3);
        QPointer<DateTimeDialog> dialog = new DateTimeDialog(&text, Moment);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        auto *list = dialog->findChild<QListWidget *>("formatList");
        QCOMPARE(list->count(), 15);
        list->setCurrentRow(3);
        emit list->itemDoubleClicked(list->item(3));
        QCOMPARE(text.toPlainText(), "Taken on 05/03/2009.");
        QCOMPARE(text.textCursor().position(), 19);
        QTRY_VERIFY(dialog.isNull());
    }
};

QTEST_MAIN(TestTextCommands)
#include "tst_textcommands.moc"
