// Tests of the small windows opened on the main window: date and time and find work on its tag text, Clear
// empties it, and the settings window stores the start folder and the subfolder option when it should.
#include "controls/common/bgr.h"
#include "controls/schemebutton/schemebutton.h"
#include "controls/styledbutton/styledbutton.h"
#include "main/form1.h"
#include "main/form6.h"
#include "main/modpublic.h"
#include "main/picturebox.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/folderbrowser.h"
#include "platform/forms.h"
#include "platform/settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

QString stored(const char *key)
{
    return Settings::getSetting(Settings::ProgramName, "settings", key);
}

void selectText(QPlainTextEdit *box, int start, int length)
{
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
}

// Shows the window of that name as the menus do; null when it is not the expected kind.
template <typename Window = QWidget> Window *showForm(const char *name)
{
    auto *window = qobject_cast<Window *>(Forms::form(QString::fromLatin1(name)));
    if (window) window->show();
    return window;
}

void moveOver(QWidget *widget)
{
    const QPointF at(widget->width() / 2, widget->height() / 2);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

bool closedAndGone(const char *name)
{
    return QTest::qWaitFor([name] { return !Forms::loadedForm(QString::fromLatin1(name)); });
}

} // namespace

class TestMainWindowDialogs : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    MainWindowFixture::Record said;

    Form1 *openWithFiles(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths.append(Fixtures::writePicture(dir.filePath(QString("f%1.jpg").arg(i)), 40, 30));
        Form1 *form = MainWindowFixture::open();
        form->List1_OLEDragDrop(paths);
        return form;
    }

private slots:
    void init() { MainWindowFixture::record(said); }
    void cleanup() { MainWindowFixture::reset(); }

    void styledButtonsFollowThePointerAndClick_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"Dialog1", "Form11", "frmSplash", "frmFind", "Form6"})
            QTest::newRow(name) << QString(name);
    }
    void styledButtonsFollowThePointerAndClick()
    {
        QFETCH(QString, window);
        openWithFiles(1);
        QWidget *dialog = showForm(qPrintable(window));
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        int tried = 0;
        for (StyledButton *button : dialog->findChildren<StyledButton *>()) {
            if (!button->isVisible() || !button->isEnabled()) continue;
            // Only the button is under test: its window's handlers would close the window.
            QObject::disconnect(button, SIGNAL(Click()), nullptr, nullptr);
            QSignalSpy clicks(button, &StyledButton::Click);
            moveOver(button);
            // The orange inner frame is the hover look of the style these buttons are stored with.
            QCOMPARE(button->surface().pixel(2, 1), Bgr::rgb(255, 240, 207));
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(clicks.count(), 1);
            ++tried;
        }
        QVERIFY(tried >= 1);
    }

    void dateAndTimeReplacesTheSelectedTagText()
    {
        Form1 *form = openWithFiles(1);
        form->Text1->setText("Taken XX here");
        selectText(form->Text1, 6, 2);
        auto *dialog = showForm("Dialog1");
        QVERIFY(dialog);
        auto *list = dialog->findChild<QListWidget *>("List1");
        QCOMPARE(list->count(), 15);
        list->setCurrentRow(3);
        const QString chosen = list->item(3)->text();
        emit list->itemDoubleClicked(list->item(3));
        QCOMPARE(form->Text1->text(), "Taken " + chosen + " here");
        QVERIFY(closedAndGone("Dialog1"));
    }

    void findSelectsInTheTagText()
    {
        Form1 *form = openWithFiles(1);
        form->Text1->setText("one two one");
        auto *find = showForm("frmFind");
        QVERIFY(find);
        QTest::keyClicks(find->findChild<QLineEdit *>("Text1"), "one");
        emit find->findChild<StyledButton *>("StyledButton1_0")->Click();
        emit find->findChild<StyledButton *>("StyledButton1_0")->Click();
        QCOMPARE(form->Text1->textCursor().selectionStart(), 8);
        QCOMPARE(form->Text1->textCursor().selectedText(), QString("one"));
    }

    void clearEmptiesWhatItsBoxesName_data()
    {
        QTest::addColumn<bool>("list");
        QTest::newRow("text only") << false;
        QTest::newRow("text and list") << true;
    }
    void clearEmptiesWhatItsBoxesName()
    {
        QFETCH(bool, list);
        Form1 *form = openWithFiles(2);
        form->Text1->setText("a comment");
        const QString current = modPublic::CurrentFilePath;
        auto *clear = showForm("Form11");
        QVERIFY(clear);
        clear->findChild<QCheckBox *>("CheckBox2")->setChecked(list);
        emit clear->findChild<StyledButton *>("StyledButton1")->Click();
        QVERIFY(closedAndGone("Form11"));

        QCOMPARE(form->Text1->text(), QString());
        QCOMPARE(form->List1->count(), list ? 0 : 2);
        QCOMPARE(form->ListView1->topLevelItemCount(), list ? 0 : 2);
        QCOMPARE(form->Label4->text(), list ? QString("Total Files: 0") : QString("Total Files: 2"));
        QCOMPARE(modPublic::CurrentFilePath, list ? QString() : current);
        QCOMPARE(form->Picture1->picture().has_value(), !list);
        QCOMPARE(form->txtWidth->text(), list ? QString() : QString("40"));
        QCOMPARE(modPublic::PictureWidth, list ? 0 : 40);
        QCOMPARE(form->Text1->isEnabled(), !list);
        QCOMPARE(form->SchemeButton3->isEnabled(), !list);
        QCOMPARE(form->mnuSave->isEnabled(), !list);
    }

    void subfolderOptionIsStoredAtTheClickAndCancelKeepsIt()
    {
        MainWindowFixture::setSetting("settings", "startpath", "/old");
        MainWindowFixture::setSetting("settings", "subfolder", "0");
        MainWindowFixture::open();
        auto *settings = showForm<Form6>("Form6");
        QCOMPARE(settings->FlatEdit1->text(), QString("/old"));
        QTest::mouseClick(settings->CheckBox1, Qt::LeftButton);
        QCOMPARE(stored("subfolder"), QString("1"));
        settings->FlatEdit1->setText("/new");
        QTest::mouseClick(settings->SchemeButton2, Qt::LeftButton);
        QVERIFY(closedAndGone("Form6"));
        QCOMPARE(stored("startpath"), QString("/old"));
        QCOMPARE(stored("subfolder"), QString("1"));

        settings = showForm<Form6>("Form6");
        QCOMPARE(settings->FlatEdit1->text(), QString("/old"));
        QVERIFY(settings->CheckBox1->isChecked());
        QTest::mouseClick(settings->CheckBox1, Qt::LeftButton);
        QCOMPARE(stored("subfolder"), QString("0"));
    }

    void browseFillsTheStartFolder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("chosen") << "/photos/2009"
                                << "/photos/2009";
        QTest::newRow("cancelled keeps the box") << ""
                                                 << "/old";
    }
    void browseFillsTheStartFolder()
    {
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        FolderBrowser::setResponder([&](const QString &, const QString &) { return answer; });
        MainWindowFixture::setSetting("settings", "startpath", "/old");
        MainWindowFixture::open();
        auto *settings = showForm<Form6>("Form6");
        emit settings->StyledButton1->Click();
        QCOMPARE(settings->FlatEdit1->text(), shown);
        QCOMPARE(stored("startpath"), QString("/old"));
    }

    void okStoresTheStartFolderUnchecked_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("a folder that does not exist") << "/nowhere/at all";
        QTest::newRow("none") << "";
    }
    void okStoresTheStartFolderUnchecked()
    {
        QFETCH(QString, folder);
        MainWindowFixture::setSetting("settings", "startpath", "/old");
        MainWindowFixture::open();
        auto *settings = showForm<Form6>("Form6");
        settings->FlatEdit1->setText(folder);
        QTest::mouseClick(settings->SchemeButton1, Qt::LeftButton);
        QVERIFY(closedAndGone("Form6"));
        QCOMPARE(stored("startpath"), folder);
    }
};

QTEST_MAIN(TestMainWindowDialogs)
#include "tst_mainwindowdialogs.moc"
