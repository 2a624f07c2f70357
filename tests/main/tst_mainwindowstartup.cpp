// Tests of the main window's start-up and closing: what it shows with and without a start folder, and the
// question on closing.
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main/windowfactories.h"
#include "main_helpers.h"
#include "platform/forms.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using namespace MainWindowFixture;

namespace {

// A further window that notes when its closing steps run.
class NotingWindow : public QWidget
{
public:
    // Keeps a pointer to a list the test owns and does not take ownership, so the list must live
    // as long as the window's closing can run.
    explicit NotingWindow(QStringList *closings) : closings_(closings) {}

protected:
    // The event is left accepted, so the close goes ahead; because each window appends its object
    // name, the order of the list shows the order in which the closing steps ran.
    void closeEvent(QCloseEvent *) override { closings_->append(objectName()); }

private:
    QStringList *closings_;
};

// Whether a control would be usable were it shown: a hidden menu item always reports itself disabled.
bool usable(QObject *control)
{
    // A hidden action reads as disabled, so it is shown for a moment to read its enabled state and
    // then given back its old visibility, leaving the menu as the test found it.
    if (auto *action = qobject_cast<QAction *>(control)) {
        const bool visible = action->isVisible();
        action->setVisible(true);
        const bool enabled = action->isEnabled();
        action->setVisible(visible);
        return enabled;
    }
    // Any editing control that is not an action is treated as a widget.
    return qobject_cast<QWidget *>(control)->isEnabled();
}

// The names are sorted so that comparisons do not depend on the order in which editingControls()
// returns them.
QStringList usableControls(const MainWindow *window)
{
    QStringList names;
    for (QObject *control : window->editingControls())
        if (usable(control)) names.append(control->objectName());
    names.sort();
    return names;
}

} // namespace

class TestMainWindowStartup : public QObject
{
    Q_OBJECT
    Record record_;

private slots:
    void init() { record(record_); }
    void cleanup() { reset(); }

    // A null folder writes no start-path setting at all; the other row names a folder that does
    // not exist.
    void withoutAStartFolderNothingCanBeEdited_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("no settings") << QString();
        QTest::newRow("folder gone") << "/nowhere/at all";
    }
    void withoutAStartFolderNothingCanBeEdited()
    {
        QFETCH(QString, folder);
        // isNull, not isEmpty, tells the no-settings row apart.
        if (!folder.isNull()) setSetting("settings", "startpath", folder);
        MainWindow *window = open();
        QCOMPARE(window->fileList()->count(), 0);
        QCOMPARE(window->fileCountLabel()->text(), QString("Total Files: 0"));
        QCOMPARE(control<QComboBox>(window, "quickSizeBox")->currentText(), QString("100%"));
        QVERIFY(usableControls(window).isEmpty());
        // Enabling everything must make all 25 controls usable, which shows that the empty list
        // above came from disabling and not from controls that usableControls cannot see.
        window->setEditingControlsEnabled(true);
        QStringList all{"fullScreenAction", "saveAction",   "saveAsAction", "importAction",
                        "undoAction",       "cutAction",    "copyAction",   "pasteAction",
                        "selectAllAction",  "fontAction",   "findAction",   "findNextAction",
                        "replaceAction",    "widthBox",     "heightBox",    "quickSizeBox",
                        "resizeButton",     "tagSelector1", "tagSelector2", "tagSelector3",
                        "tagSelector4",     "tagSelector5", "tagText",      "previousPictureButton",
                        "nextPictureButton"};
        all.sort();
        QCOMPARE(usableControls(window), all);
        QVERIFY(record_.messages.isEmpty());
    }

    void startFolderFillsTheList_data()
    {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("onceShown");
        // The folder alone includes hidden files; the scan of subfolders leaves them out.
        QTest::newRow("folder alone") << "0" << QStringList{".hidden.jpg", "a.jpg", "b.JPEG"} << false;
        QTest::newRow("with subfolders") << "1" << QStringList{"a.jpg", "b.JPEG", "sub/e.jpg"} << false;
        // As the program starts: the window is painted before the folder is read.
        QTest::newRow("read once shown") << "1" << QStringList{"a.jpg", "b.JPEG", "sub/e.jpg"} << true;
    }
    void startFolderFillsTheList()
    {
        QFETCH(QString, subfolder);
        QFETCH(QStringList, expected);
        QFETCH(bool, onceShown);
        // Beside the pictures, a text file and a named pipe with a picture extension are put in
        // the folder; no row expects c.Jpg, d.txt or pipe.jpg in the list.
        for (const char *name : {"a.jpg", "b.JPEG", ".hidden.jpg", "c.Jpg", "sub/e.jpg"})
            Fixtures::writePicture(path(name), 40, 30);
        Fixtures::writeText(path("d.txt"));
        QVERIFY(Fixtures::makeFifo(path("pipe.jpg")));
        // An empty name gives the test folder itself as the start path.
        setSetting("settings", "startpath", path(""));
        setSetting("settings", "subfolder", subfolder);

        MainWindow *window = nullptr;
        // Here the window is built by its factory rather than by open(): after
        // restoreSettings(true) the list is still empty, and QTRY_COMPARE runs the event loop
        // until the three files appear after show().
        if (onceShown) {
            WindowFactories::registerMainLibrary();
            window = Forms::form<MainWindow>(QStringLiteral("MainWindow"));
            window->restoreSettings(true);
            QCOMPARE(window->fileList()->count(), 0);
            window->show();
            QTRY_COMPARE(window->fileList()->count(), 3);
        } else {
            window = open();
        }
        const QStringList listed = paths(expected);
        QCOMPARE(Fixtures::entries(window->fileList()), listed);
        // One details row per file, the newest on top.
        QCOMPARE(window->detailsView()->topLevelItemCount(), listed.size());
        // Rows run in reverse of the list: for a.jpg, b.JPEG and sub/e.jpg, row 0 is e.jpg, row 1
        // is b.JPEG and row 2 is a.jpg.
        for (int i = 0; i < listed.size(); ++i)
            QCOMPARE(window->detailsView()->topLevelItem(i)->text(0),
                     QFileInfo(listed[listed.size() - 1 - i]).fileName());
        QCOMPARE(window->fileCountLabel()->text(), QString("Total Files: 3"));
        QCOMPARE(window->selectedIndex(), 0);
        QCOMPARE(SharedState::currentFilePath, listed.first());
        QVERIFY(window->previewBox()->picture());
        // The same 25 controls that the previous test enables by hand become usable once a file is
        // loaded.
        QCOMPARE(usableControls(window).size(), 25);
    }

    void closingAsksOnlyWhenTheTextChanged_data()
    {
        // A null typed text means nothing is typed, and the answer column then goes unused because
        // no question is asked.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::addColumn<bool>("exitMenu");
        QTest::newRow("unchanged, close box") << QString() << MsgBox::Ok << false;
        QTest::newRow("unchanged, exit menu") << QString() << MsgBox::Ok << true;
        // No file has been chosen, so the stored text reads as "": any text differs, even a blank.
        QTest::newRow("changed, cancel") << " " << MsgBox::Cancel << false;
        QTest::newRow("changed, no from the menu") << " " << MsgBox::No << true;
    }
    void closingAsksOnlyWhenTheTextChanged()
    {
        QFETCH(QString, typed);
        QFETCH(MsgBox::Result, answer);
        QFETCH(bool, exitMenu);
        QStringList closings;
        // Both factories capture closings by reference, so every further window writes into this
        // one list.
        for (const char *name : {"Later1", "Later2"})
            Forms::registerFactory(name, [&closings] { return new NotingWindow(&closings); });
        record_.answer = answer;
        MainWindow *window = open();
        Forms::form("Later1")->show();
        Forms::form("Later2")->show();
        window->tagText()->setPlainText(typed);
        // The QPointer turns null once the window is deleted, which lets the wait below check for
        // deletion without reading a dangling pointer.
        QPointer<MainWindow> guard(window);
        if (exitMenu)
            control<QAction>(window, "exitAction")->trigger();
        else
            window->close();

        const bool asked = !typed.isNull();
        QCOMPARE(said(record_),
                 asked ? QStringList{"Do you want to save the changes? | Glossmark 1.0"} : QStringList());
        if (asked) QCOMPARE(record_.messages[0].style, MsgBox::YesNoCancel | MsgBox::Question);
        // Cancel keeps everything; No ends at once, running no other window's closing steps.
        QCOMPARE(record_.ends, answer == MsgBox::Cancel ? 0 : 1);
        // Without a question, every further window runs its closing steps, newest first: Later2
        // and then Later1.
        QCOMPARE(closings, asked ? QStringList() : (QStringList{"Later2", "Later1"}));
        if (asked) {
            QVERIFY(window->isVisible());
            QCOMPARE(Forms::count(), 4);
            QCOMPARE(window->tagText()->text(), typed);
        } else {
            QCOMPARE(Forms::count(), 0);
            // The window is deleted only after control returns to the event loop, so this polls
            // rather than checking once.
            QTRY_VERIFY(guard.isNull());
        }
    }
};

QTEST_MAIN(TestMainWindowStartup)
#include "tst_mainwindowstartup.moc"
