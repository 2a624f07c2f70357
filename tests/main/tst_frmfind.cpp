// Tests of the find dialog as a user sees it: what opening chooses, the replace row, edits in the text box.
#include "main/frmfind.h"

#include "controls/styledbutton/styledbutton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Owns a text box and a find dialog opened on it.
struct Fixture
{
    QPlainTextEdit text;
    frmFind *dialog = nullptr;

    explicit Fixture(const QString &content, int selStart = 0, int selLength = 0)
    {
        text.setPlainText(content);
        select(selStart, selLength);
        // The text box is shown so that focus can move back to it after a find.
        text.show();
        dialog = new frmFind(&text);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    }
    // The destructor body runs before the members are destroyed, so the dialog goes before the
    // text box it was given.
    ~Fixture() { delete dialog; }

    void select(int start, int length)
    {
        QTextCursor c = text.textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        text.setTextCursor(c);
    }
    template <typename T> T *child(const char *name) const { return dialog->findChild<T *>(name); }
    // Buttons are named StyledButton1_ followed by an index. These tests use 0 as Find Next, 2 as
    // Replace and 3 as Replace All.
    StyledButton *button(int i) const
    {
        return child<StyledButton>(qPrintable(QString("StyledButton1_%1").arg(i)));
    }
    void click(int i) const
    {
        // Emitting Click directly would reach even a disabled button, so the check stands in for a
        // user's click.
        QVERIFY(button(i)->isEnabled());
        emit button(i)->Click();
    }
    // Writes the selection as start+length, for example "4+3".
    QString selected() const
    {
        return QString("%1+%2")
            .arg(text.textCursor().selectionStart())
            .arg(text.textCursor().selectionEnd() - text.textCursor().selectionStart());
    }
};

} // namespace

class TestFrmFind : public QObject
{
    Q_OBJECT
private slots:
    void openingWithoutASelection()
    {
        Fixture f("some text");
        QVERIFY(f.dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(f.dialog->windowTitle(), "Find");
        QVERIFY(f.child<QRadioButton>("Option1_0")->isChecked());
        // Option1_2, the selected-text choice, is disabled with no selection, and Find Next is
        // disabled with no find text.
        QVERIFY(!f.child<QRadioButton>("Option1_2")->isEnabled());
        QCOMPARE(f.child<QLineEdit>("Text1")->text(), "");
        QVERIFY(!f.button(0)->isEnabled());
        QCOMPARE(f.child<QComboBox>("Combo1")->currentText(), "All");
    }

    void openingWithASelectionSearchesIt()
    {
        // Selecting "two" at 4 fills the find text with it and chooses the selected-text option.
        Fixture f("one two one", 4, 3);
        QVERIFY(f.child<QRadioButton>("Option1_2")->isChecked());
        QCOMPARE(f.child<QLineEdit>("Text1")->text(), "two");
        QVERIFY(f.button(0)->isEnabled());
        f.child<QLineEdit>("Text1")->clear();
        QVERIFY(!f.button(0)->isEnabled());
    }

    void replaceExpandsFirst()
    {
        Fixture f("abc");
        auto *replaceWith = f.child<QLineEdit>("Text2");
        QVERIFY(!replaceWith->isVisible() && !f.button(3)->isVisible());
        // The dialog is 122 high when collapsed and 154 when expanded. Frame1 moves from 32 to 66.
        QCOMPARE(f.dialog->height(), 122);
        // The first Replace click only reveals the replace row and leaves the text untouched.
        f.click(2);
        QVERIFY(replaceWith->isVisible() && f.button(3)->isVisible());
        QCOMPARE(f.button(2)->caption(), "&Replace");
        QCOMPARE(f.dialog->height(), 154);
        QCOMPARE(f.child<QWidget>("Frame1")->y(), 66);
        QCOMPARE(f.text.toPlainText(), "abc");
        f.dialog->ShowReplaceControls(false);
        QCOMPARE(f.button(2)->caption(), "&Replace...");
        QCOMPARE(f.child<QWidget>("Frame1")->y(), 32);
    }

    void findNextSelectsInTheTextBox()
    {
        Fixture f("one two one two");
        f.child<QLineEdit>("Text1")->setText("TWO");
        f.child<QComboBox>("Combo1")->setCurrentIndex(1);
        f.click(0);
        // "TWO" matches ignoring case at 4 and then at 12. A third click finds nothing and leaves
        // 12+3 selected.
        QCOMPARE(f.selected(), "4+3");
        QTRY_VERIFY(f.text.hasFocus());
        f.click(0);
        QCOMPARE(f.selected(), "12+3");
        f.click(0);
        QCOMPARE(f.selected(), "12+3");
    }

    void replaceAndReplaceAllEditTheText()
    {
        Fixture f("cat Cat cat", 0, 3);
        // Switches to the whole-text option so that the edits are not confined to the selection.
        f.child<QRadioButton>("Option1_0")->setChecked(true);
        f.click(2);
        f.child<QLineEdit>("Text2")->setText("dog");
        f.child<QComboBox>("Combo1")->setCurrentIndex(1);
        // Replaces the selected "cat" at 0 and selects the next match, "Cat" at 4, since case is
        // ignored.
        f.click(2);
        QCOMPARE(f.text.toPlainText(), "dog Cat cat");
        QCOMPARE(f.selected(), "4+3");
        f.click(3);
        QCOMPARE(f.text.toPlainText(), "dog dog dog");
        // A single undo brings back the text from before Replace All, so Replace All is one undo
        // step.
        f.text.undo();
        QCOMPARE(f.text.toPlainText(), "dog Cat cat");
    }
};

QTEST_MAIN(TestFrmFind)
#include "tst_frmfind.moc"
