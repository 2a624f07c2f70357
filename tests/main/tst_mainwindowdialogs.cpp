// Tests of the small windows opened on the main window: Clear empties what its boxes name, and the settings
// window stores the subfolder option at the click and the start folder on OK.
#include "controls/schemebutton/schemebutton.h"
#include "controls/styledbutton/styledbutton.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/settingswindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/settings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using namespace MainWindowFixture;

namespace {

// Reads the value stored under the program's "settings" section, so a test can check what was
// written rather than what a box shows.
QString stored(const char *key)
{
    return Settings::getSetting(Settings::ProgramName, "settings", key);
}

} // namespace

// Each test opens the main window through the fixture, shows one small window by its form name,
// drives it, and then checks the main window, the accessibility interface or the stored settings.
class TestMainWindowDialogs : public QObject
{
    Q_OBJECT
    Record record_;

private slots:
    // Messages are recorded into record_ before each test function and each data row; reset() runs
    // after each, so rows do not see one another's windows.
    void init() { record(record_); }
    void cleanup() { reset(); }

    // The two rows differ only in whether Clear's file list box is ticked before OK.
    void clearEmptiesWhatItsBoxesName_data()
    {
        QTest::addColumn<bool>("list");
        QTest::newRow("text only") << false;
        QTest::newRow("text and list") << true;
    }
    // Clear always empties the tag text. With the list box ticked it also empties the list, the
    // details, the count, the current path, the preview and the width box, and disables the tag
    // text. Unticked, the two files and what they show stay.
    void clearEmptiesWhatItsBoxesName()
    {
        QFETCH(bool, list);
        MainWindow *window = openWith(pictures({"a.jpg", "b.jpg"}));
        window->tagText()->setText("a comment");
        // Taken before Clear so that the unticked row can check that the current path is
        // unchanged.
        const QString current = SharedState::currentFilePath;
        QWidget *clear = showForm("ClearDialog");
        QVERIFY(clear);
        clear->findChild<QCheckBox *>("fileListBox")->setChecked(list);
        emit clear->findChild<StyledButton *>("okButton")->Click();
        // OK must unload the dialog before the main window is checked.
        QVERIFY(unloaded("ClearDialog"));

        QCOMPARE(window->tagText()->text(), QString());
        QCOMPARE(window->fileList()->count(), list ? 0 : 2);
        QCOMPARE(window->detailsView()->topLevelItemCount(), list ? 0 : 2);
        QCOMPARE(window->fileCountLabel()->text(), QString("Total Files: %1").arg(list ? 0 : 2));
        QCOMPARE(SharedState::currentFilePath, list ? QString() : current);
        QCOMPARE(window->previewBox()->picture().has_value(), !list);
        QCOMPARE(control<QLineEdit>(window, "widthBox")->text(), list ? QString() : QString("16"));
        QCOMPARE(window->tagText()->isEnabled(), !list);
    }

    // Assistive tools see each small window as a dialog named by its title.
    void smallWindowsAreDialogsToAssistiveTools_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("settings") << "SettingsWindow"
                                  << "Settings";
        QTest::newRow("rename") << "RenameFileDialog"
                                << "Rename File";
        QTest::newRow("clear") << "ClearDialog"
                               << "Clear";
        QTest::newRow("date and time") << "DateTimeDialog"
                                       << "Date & Time";
        QTest::newRow("find") << "FindReplaceDialog"
                              << "Find";
    }
    // For each row, the form is shown by name, and its accessible interface must exist, report the
    // Dialog role and give the title as its Name.
    void smallWindowsAreDialogsToAssistiveTools()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        openWith(pictures({"a.jpg"}));
        QWidget *window = showForm(name.toLatin1().constData());
        QVERIFY(window);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Dialog);
        QCOMPARE(accessible->text(QAccessible::Name), title);
    }

    void subfolderOptionIsStoredAtTheClickAndTheStartFolderOnOk()
    {
        // Starting from "/old" and "0" makes both a stored change and a discarded change visible.
        setSetting("settings", "startpath", "/old");
        setSetting("settings", "subfolder", "0");
        open();
        auto *settings = qobject_cast<SettingsWindow *>(showForm("SettingsWindow"));
        QCOMPARE(control<QLineEdit>(settings, "startupFolderBox")->text(), QString("/old"));
        // The click alone stores "1", before either OK or Cancel is pressed.
        QTest::mouseClick(control<QCheckBox>(settings, "includeSubfoldersBox"), Qt::LeftButton);
        QCOMPARE(stored("subfolder"), QString("1"));
        control<QLineEdit>(settings, "startupFolderBox")->setText("/new");
        // Cancel leaves the typed "/new" unstored, while the subfolder option keeps the "1"
        // written at the click.
        QTest::mouseClick(control<SchemeButton>(settings, "cancelButton"), Qt::LeftButton);
        QVERIFY(unloaded("SettingsWindow"));
        QCOMPARE(stored("startpath"), QString("/old"));
        QCOMPARE(stored("subfolder"), QString("1"));

        // OK stores the folder as typed, without looking whether it exists.
        settings = qobject_cast<SettingsWindow *>(showForm("SettingsWindow"));
        // The reopened window reads the option back as ticked from the stored "1".
        QVERIFY(control<QCheckBox>(settings, "includeSubfoldersBox")->isChecked());
        // A folder that does not exist, with a space in its name, is stored unchanged.
        control<QLineEdit>(settings, "startupFolderBox")->setText("/nowhere/at all");
        QTest::mouseClick(control<SchemeButton>(settings, "okButton"), Qt::LeftButton);
        QVERIFY(unloaded("SettingsWindow"));
        QCOMPARE(stored("startpath"), QString("/nowhere/at all"));
    }
};

// QTEST_MAIN creates the application and runs each private slot, feeding each test its rows from
// the matching _data function.
QTEST_MAIN(TestMainWindowDialogs)
#include "tst_mainwindowdialogs.moc"
