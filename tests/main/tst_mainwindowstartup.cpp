// Tests of the main window's start-up and closing: what it shows with and without a start folder, its
// editing controls, the settings window loaded hidden, and the question on closing.
#include "main/form1.h"
#include "main/form6.h"
#include "main/modpublic.h"
#include "main/picturebox.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/syscolors.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// A further window that notes when its closing steps run.
class NotingWindow : public QWidget
{
public:
    explicit NotingWindow(QStringList *closings) : closings_(closings) {}

protected:
    void closeEvent(QCloseEvent *) override { closings_->append(objectName()); }

private:
    QStringList *closings_;
};

QStringList rowNames(const QTreeWidget *view)
{
    QStringList names;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        names.append(view->topLevelItem(i)->text(0));
    return names;
}

// The 25 controls and menu items that work only while the list holds files.
const QStringList EditingControlNames{
    "mnuFullscreen", "mnuSave",       "mnuSaveAs",    "mnuImport",     "mnuUndo",
    "mnuCut",        "mnuCopy",       "mnuPaste",     "mnuSelectall",  "mnuFont",
    "mnuFind",       "mnuNext",       "mnuReplace",   "txtWidth",      "txtHeight",
    "cbQuick",       "SchemeButton3", "RadioButton1", "RadioButton2",  "RadioButton3",
    "RadioButton4",  "RadioButton5",  "Text1",        "SchemeButton1", "SchemeButton2"};

// Whether a control would be usable were it shown: a hidden menu item always reports itself disabled.
bool usable(QObject *control)
{
    if (auto *action = qobject_cast<QAction *>(control)) {
        const bool visible = action->isVisible();
        action->setVisible(true);
        const bool enabled = action->isEnabled();
        action->setVisible(visible);
        return enabled;
    }
    return qobject_cast<QWidget *>(control)->isEnabled();
}

} // namespace

class TestMainWindowStartup : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    MainWindowFixture::Record said;

private slots:
    void init() { MainWindowFixture::record(said); }
    void cleanup() { MainWindowFixture::reset(); }

    void startsWithItsControlsAndTheSettingsWindowHidden()
    {
        Form1 *form = MainWindowFixture::open();
        QCOMPARE(form->windowTitle(), QString(" Glossmark 1.0"));
        QCOMPARE(form->cbQuick->currentText(), QString("100%"));
        QVERIFY(form->RadioButton[0]->isChecked());
        QCOMPARE(form->ListView1->headerItem()->text(4), QString("Modified"));
        QCOMPARE(form->ListView1->columnCount(), 5);

        QStringList names;
        for (QObject *control : form->EditingControls())
            names.append(control->objectName());
        names.sort();
        QStringList expected = EditingControlNames;
        expected.sort();
        QCOMPARE(names, expected);

        // The settings window is loaded after the main window, and not shown.
        auto *form6 = qobject_cast<Form6 *>(Forms::loadedForm("Form6"));
        QVERIFY(form6);
        QVERIFY(!form6->isVisible());
        QCOMPARE(Forms::loaded(), (QList<QWidget *>{form, form6}));
    }

    void settingsRestoreTheCheckBoxes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<Qt::CheckState>("state");
        QTest::newRow("missing keeps design") << "" << Qt::Unchecked;
        QTest::newRow("1 ticks") << "1" << Qt::Checked;
        QTest::newRow("0 clears") << "0" << Qt::Unchecked;
    }
    void settingsRestoreTheCheckBoxes()
    {
        QFETCH(QString, value);
        QFETCH(Qt::CheckState, state);
        if (!value.isEmpty()) {
            MainWindowFixture::setSetting("JPEG", "Resize", value);
            MainWindowFixture::setSetting("settings", "subfolder", value);
        }
        Form1 *form = MainWindowFixture::open();
        QCOMPARE(form->chkAspectRatio->checkState(), state);
        QCOMPARE(qobject_cast<Form6 *>(Forms::loadedForm("Form6"))->CheckBox1->checkState(), state);
    }

    void startFolderFillsTheList_data()
    {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("expected");
        // The folder alone includes hidden files; the scan of subfolders leaves them out. Read alone, a
        // folder stored with its separator gets a second one.
        const QStringList alone{"/.hidden.jpg", "/a.jpg", "/b.JPEG"};
        QTest::newRow("folder alone") << "0"
                                      << "" << alone;
        QTest::newRow("no setting") << ""
                                    << "" << alone;
        QTest::newRow("stored with separator") << "0"
                                               << "/" << QStringList{"//.hidden.jpg", "//a.jpg", "//b.JPEG"};
        QTest::newRow("with subfolders") << "1"
                                         << "" << QStringList{"/a.jpg", "/b.JPEG", "/sub/e.jpg"};
    }
    void startFolderFillsTheList()
    {
        QFETCH(QString, subfolder);
        QFETCH(QString, stored);
        QFETCH(QStringList, expected);
        const QString folder = dir.path() + "/start";
        Fixtures::writePicture(folder + "/a.jpg", 40, 30);
        Fixtures::writePicture(folder + "/b.JPEG", 50, 20);
        Fixtures::writePicture(folder + "/.hidden.jpg", 10, 10);
        Fixtures::writePicture(folder + "/c.Jpg", 10, 10);
        Fixtures::writeText(folder + "/d.txt");
        Fixtures::writePicture(folder + "/sub/e.jpg", 60, 60);
        MainWindowFixture::setSetting("settings", "startpath", folder + stored);
        if (!subfolder.isEmpty()) MainWindowFixture::setSetting("settings", "subfolder", subfolder);

        Form1 *form = MainWindowFixture::open();
        QStringList paths;
        for (const QString &name : expected)
            paths.append(folder + name);
        QCOMPARE(Fixtures::entries(form->List1), paths);
        QStringList newestFirst;
        for (const QString &name : expected)
            newestFirst.prepend(name.section('/', -1));
        QCOMPARE(rowNames(form->ListView1), newestFirst);
        QCOMPARE(form->Label4->text(), QString("Total Files: %1").arg(expected.size()));
        QCOMPARE(form->ListIndex(), 0);
        QCOMPARE(modPublic::CurrentFilePath, paths.first());
        QVERIFY(form->Picture1->picture());
        for (QObject *control : form->EditingControls())
            QVERIFY2(usable(control), qPrintable(control->objectName()));
    }

    void unusableStartFolderLeavesTheNoFileState_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("none") << QString();
        QTest::newRow("gone") << dir.path() + "/gone";
        QTest::newRow("no pictures")
            << Fixtures::writeText(dir.path() + "/empty/notes.txt").section('/', 0, -2);
        QTest::newRow("a file") << Fixtures::writePicture(dir.path() + "/single.jpg", 8, 8);
    }
    void unusableStartFolderLeavesTheNoFileState()
    {
        QFETCH(QString, folder);
        if (!folder.isNull()) MainWindowFixture::setSetting("settings", "startpath", folder);
        Form1 *form = MainWindowFixture::open();
        QCOMPARE(form->List1->count(), 0);
        QCOMPARE(form->Label4->text(), QString("Total Files: 0"));
        for (QObject *control : form->EditingControls())
            QVERIFY2(!usable(control), qPrintable(control->objectName()));
    }

    void closingWithTheTextUnchangedClosesEveryWindowNewestFirst_data()
    {
        QTest::addColumn<bool>("exitMenu");
        QTest::newRow("close box") << false;
        QTest::newRow("exit menu") << true;
    }
    void closingWithTheTextUnchangedClosesEveryWindowNewestFirst()
    {
        QFETCH(bool, exitMenu);
        QStringList closings;
        for (const char *name : {"Later1", "Later2"})
            Forms::registerFactory(name, [&closings] { return new NotingWindow(&closings); });
        Form1 *form = MainWindowFixture::open();
        Forms::form("Later1")->show();
        Forms::form("Later2")->show();
        for (int index : {SysColors::CaptionText, SysColors::MenuText, SysColors::Menu})
            SysColors::set(index, 0x123456);

        QPointer<Form1> guard(form);
        if (exitMenu)
            form->mnuexit->trigger();
        else
            QVERIFY(form->close());
        QVERIFY(said.messages.isEmpty());
        QCOMPARE(closings, (QStringList{"Later2", "Later1"}));
        QCOMPARE(Forms::count(), 0);
        QCOMPARE(said.ends, 1);
        QCOMPARE(SysColors::get(SysColors::CaptionText), 0xFFFFFFu);
        QCOMPARE(SysColors::get(SysColors::MenuText), 0x000000u);
        QCOMPARE(SysColors::get(SysColors::Menu), 0xFFFFFFu);
        QTRY_VERIFY(guard.isNull());
    }

    void changedTextAsksBeforeClosing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("exitMenu");
        QTest::newRow("cancel") << int(MsgBox::Cancel) << false;
        QTest::newRow("no") << int(MsgBox::No) << false;
        QTest::newRow("cancel from the menu") << int(MsgBox::Cancel) << true;
        QTest::newRow("no from the menu") << int(MsgBox::No) << true;
    }
    void changedTextAsksBeforeClosing()
    {
        QFETCH(int, answer);
        QFETCH(bool, exitMenu);
        QStringList closings;
        Forms::registerFactory("Later", [&closings] { return new NotingWindow(&closings); });
        said.answer = MsgBox::Result(answer);
        Form1 *form = MainWindowFixture::open();
        Forms::form("Later")->show();
        SysColors::set(SysColors::Menu, 0x123456);
        // No file has been chosen, so the stored text reads as "": any text differs, even a blank.
        form->Text1->setPlainText(" ");

        if (exitMenu)
            form->mnuexit->trigger();
        else
            QVERIFY(!form->close());
        QCOMPARE(said.messages.size(), 1);
        QCOMPARE(said.messages[0].prompt, QString("Do you want to save the changes?"));
        QCOMPARE(said.messages[0].style, MsgBox::YesNoCancel | MsgBox::Question);
        QCOMPARE(said.messages[0].title, QString("Glossmark 1.0"));
        // Cancel keeps everything; No ends at once, running no other window's closing steps.
        QCOMPARE(said.ends, answer == MsgBox::No ? 1 : 0);
        QVERIFY(closings.isEmpty());
        QCOMPARE(Forms::count(), 3);
        QCOMPARE(form->Text1->text(), QString(" "));
        QCOMPARE(SysColors::get(SysColors::Menu), 0x123456u);
    }
};

QTEST_MAIN(TestMainWindowStartup)
#include "tst_mainwindowstartup.moc"
