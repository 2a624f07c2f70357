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

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using namespace MainWindowFixture;

namespace {

QString stored(const char *key)
{
    return Settings::getSetting(Settings::ProgramName, "settings", key);
}

} // namespace

class TestMainWindowDialogs : public QObject
{
    Q_OBJECT
    Record record_;

private slots:
    void init() { record(record_); }
    void cleanup() { reset(); }

    void clearEmptiesWhatItsBoxesName_data()
    {
        QTest::addColumn<bool>("list");
        QTest::newRow("text only") << false;
        QTest::newRow("text and list") << true;
    }
    void clearEmptiesWhatItsBoxesName()
    {
        QFETCH(bool, list);
        MainWindow *form = openWith(pictures({"a.jpg", "b.jpg"}));
        form->Text1->setText("a comment");
        const QString current = SharedState::currentFilePath;
        QWidget *clear = showForm("ClearDialog");
        QVERIFY(clear);
        clear->findChild<QCheckBox *>("CheckBox2")->setChecked(list);
        emit clear->findChild<StyledButton *>("StyledButton1")->Click();
        QVERIFY(unloaded("ClearDialog"));

        QCOMPARE(form->Text1->text(), QString());
        QCOMPARE(form->List1->count(), list ? 0 : 2);
        QCOMPARE(form->ListView1->topLevelItemCount(), list ? 0 : 2);
        QCOMPARE(form->Label4->text(), QString("Total Files: %1").arg(list ? 0 : 2));
        QCOMPARE(SharedState::currentFilePath, list ? QString() : current);
        QCOMPARE(form->Picture1->picture().has_value(), !list);
        QCOMPARE(form->txtWidth->text(), list ? QString() : QString("16"));
        QCOMPARE(form->Text1->isEnabled(), !list);
    }

    void subfolderOptionIsStoredAtTheClickAndTheStartFolderOnOk()
    {
        setSetting("settings", "startpath", "/old");
        setSetting("settings", "subfolder", "0");
        open();
        auto *settings = qobject_cast<SettingsWindow *>(showForm("SettingsWindow"));
        QCOMPARE(settings->FlatEdit1->text(), QString("/old"));
        QTest::mouseClick(settings->CheckBox1, Qt::LeftButton);
        QCOMPARE(stored("subfolder"), QString("1"));
        settings->FlatEdit1->setText("/new");
        QTest::mouseClick(settings->SchemeButton2, Qt::LeftButton);
        QVERIFY(unloaded("SettingsWindow"));
        QCOMPARE(stored("startpath"), QString("/old"));
        QCOMPARE(stored("subfolder"), QString("1"));

        // OK stores the folder as typed, without looking whether it exists.
        settings = qobject_cast<SettingsWindow *>(showForm("SettingsWindow"));
        QVERIFY(settings->CheckBox1->isChecked());
        settings->FlatEdit1->setText("/nowhere/at all");
        QTest::mouseClick(settings->SchemeButton1, Qt::LeftButton);
        QVERIFY(unloaded("SettingsWindow"));
        QCOMPARE(stored("startpath"), QString("/nowhere/at all"));
    }
};

QTEST_MAIN(TestMainWindowDialogs)
#include "tst_mainwindowdialogs.moc"
