// Tests of the "Date & Time" window: its list at opening, inserting at the caret, and OK with no choice.
#include "main/dialog1.h"

#include "controls/styledbutton/styledbutton.h"
#include "platform/msgbox.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

class TestDialog1 : public QObject
{
    Q_OBJECT
private slots:
    // With the United Kingdom as the default locale, the list writes dates day first, for example
    // 5/3/09 for 5 March.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    // Resets the responder after each test, because the one in okWithoutAChoiceAsksAndStaysOpen
    // captures locals that no longer exist once that test returns.
    void cleanup() { MsgBox::setResponder({}); }

    void listsTheMomentOfOpening()
    {
        QPlainTextEdit text;
        Dialog1 dialog(&text, QDateTime(QDate(2009, 3, 5), QTime(14, 7, 9)));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(dialog.windowTitle(), "Date & Time");
        auto *list = dialog.findChild<QListWidget *>("List1");
        QCOMPARE(list->count(), 15);
        // The first row is the short date with no leading zeros, and the last row is the 24-hour
        // time.
        QCOMPARE(list->item(0)->text(), "5/3/09");
        QCOMPARE(list->item(14)->text(), "14:07:09");
    }

    void doubleClickInsertsAtTheCaretAndCloses()
    {
        QPlainTextEdit text;
        text.setPlainText("Taken on XXX.");
        // Anchors at 9 and extends to 12, which selects "XXX" so the chosen text replaces it.
        QTextCursor c = text.textCursor();
        c.setPosition(9);
        c.setPosition(12, QTextCursor::KeepAnchor);
        text.setTextCursor(c);
        auto *dialog = new Dialog1(&text, QDateTime(QDate(2009, 3, 5), QTime(14, 7, 9)));
        QPointer<Dialog1> alive = dialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        auto *list = dialog->findChild<QListWidget *>("List1");
        list->setCurrentRow(3);
        emit list->itemDoubleClicked(list->item(3));
        QCOMPARE(text.toPlainText(), "Taken on 05/03/2009.");
        // 9 plus the 10 characters inserted gives the caret position 19.
        QCOMPARE(text.textCursor().position(), 19);
        QTRY_VERIFY(alive.isNull());
    }

    void okWithoutAChoiceAsksAndStaysOpen()
    {
        QPlainTextEdit text;
        text.setPlainText("unchanged");
        Dialog1 dialog(&text);
        dialog.show();
        QList<MsgBox::Call> calls;
        bool hiddenWhileAsking = false;
        // Records each message box instead of showing it. It also notes whether the dialog was
        // hidden at the moment it asked.
        MsgBox::setResponder([&](const MsgBox::Call &call) {
            calls.append(call);
            hiddenWhileAsking = !dialog.isVisible();
            return MsgBox::Ok;
        });
        // No list row is current, so OK has nothing to insert.
        emit dialog.findChild<StyledButton *>("OKButton")->Click();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].prompt, "Please select a Date or Time format.");
        QCOMPARE(calls[0].title, "Glossmark");
        QCOMPARE(calls[0].style, MsgBox::Information);
        // The dialog hides while the message is up and is visible again afterwards, with the text
        // untouched.
        QVERIFY(hiddenWhileAsking);
        QVERIFY(dialog.isVisible());
        QCOMPARE(text.toPlainText(), "unchanged");
    }
};

QTEST_MAIN(TestDialog1)
#include "tst_dialog1.moc"
