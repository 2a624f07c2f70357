// Tests of the main window's start-up: what it shows with and without a start folder.
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main/windowfactories.h"
#include "main_helpers.h"
#include "platform/forms.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using namespace MainWindowFixture;

class TestMainWindowStartup : public QObject
{
    Q_OBJECT
    Record record_;

private slots:
    void init() { record(record_); }
    void cleanup() { reset(); }

    // Without a start folder the list is empty and nothing can be edited. The folder alone includes hidden
    // files, the scan of subfolders leaves them out; as the program starts, the window is painted before the
    // folder is read.
    void startFolderFillsTheList_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("onceShown");
        const QStringList deep{"a.jpg", "b.JPEG", "sub/e.jpg"};
        QTest::newRow("no settings") << QString() << "1" << QStringList() << false;
        QTest::newRow("folder gone") << "/nowhere/at all"
                                     << "1" << QStringList() << false;
        QTest::newRow("folder alone") << ""
                                      << "0" << QStringList{".hidden.jpg", "a.jpg", "b.JPEG"} << false;
        QTest::newRow("with subfolders") << ""
                                         << "1" << deep << false;
        QTest::newRow("read once shown") << ""
                                         << "1" << deep << true;
    }
    void startFolderFillsTheList()
    {
        QFETCH(QString, folder);
        QFETCH(QString, subfolder);
        QFETCH(QStringList, expected);
        QFETCH(bool, onceShown);
        for (const char *name : {"a.jpg", "b.JPEG", ".hidden.jpg", "c.Jpg", "sub/e.jpg"})
            Fixtures::writePicture(path(name), 40, 30);
        Fixtures::writeText(path("d.txt"));
        QVERIFY(Fixtures::makeFifo(path("pipe.jpg")));
        if (!folder.isNull()) setSetting("settings", "startpath", folder.isEmpty() ? path("") : folder);
        setSetting("settings", "subfolder", subfolder);

        MainWindow *window = nullptr;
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
        // One details row per file, the newest on top, its size read from the file.
        QCOMPARE(window->detailsView()->topLevelItemCount(), listed.size());
        for (int i = 0; i < listed.size(); ++i) {
            const QTreeWidgetItem *row = window->detailsView()->topLevelItem(i);
            QCOMPARE(row->text(0), QFileInfo(listed[listed.size() - 1 - i]).fileName());
            QCOMPARE(row->text(1) + "x" + row->text(2), QString("40x30"));
        }
        QCOMPARE(window->fileCountLabel()->text(), QString("Total Files: %1").arg(listed.size()));
        QCOMPARE(window->selectedIndex(), listed.isEmpty() ? -1 : 0);
        QCOMPARE(SharedState::currentFilePath, listed.value(0));
        QCOMPARE(window->previewBox()->picture().has_value(), !listed.isEmpty());
        for (QWidget *editing :
             {static_cast<QWidget *>(window->tagText()), control<QWidget>(window, "resizeButton"),
              control<QWidget>(window, "tagSelector1")})
            QCOMPARE(editing->isEnabled(), !listed.isEmpty());
        QCOMPARE(control<QAction>(window, "saveAction")->isEnabled(), !listed.isEmpty());
        QCOMPARE(control<QComboBox>(window, "quickSizeBox")->currentText(), QString("100%"));
        QVERIFY(record_.messages.isEmpty());
    }
};

QTEST_MAIN(TestMainWindowStartup)
#include "tst_mainwindowstartup.moc"
