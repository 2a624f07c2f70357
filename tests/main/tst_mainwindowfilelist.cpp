// Tests of the ways into the main window's file list: Open, Add Folder, and drop and paste with
// file-manager data.
#include "main/mainwindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/commondialog.h"
#include "platform/folderbrowser.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

using namespace MainWindowFixture;

class TestMainWindowFileList : public QObject
{
    Q_OBJECT
    Record record_;

private slots:
    void init() { record(record_); }
    void cleanup() { reset(); }

    void openAddsAnyExistingFileAndSelectsIt()
    {
        const QString first = Fixtures::writePicture(path("first.jpg"), 64, 48);
        const QString typed = Fixtures::writePicture(path("photo.picture"), 30, 20);
        QString answer;
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog &dialog) {
            dialog.fileName = answer;
            return kind == CommonDialog::Kind::Open && !answer.isEmpty();
        });
        MainWindow *window = open();
        for (const QString &file : {first, typed, first}) {
            answer = file;
            control<QAction>(window, "openAction")->trigger();
        }
        QCOMPARE(Fixtures::entries(window->fileList()), (QStringList{first, typed, first}));
        QCOMPARE(window->selectedIndex(), 2);
        QCOMPARE(SharedState::currentFilePath, first);
        QCOMPARE(window->detailsView()->topLevelItem(1)->text(1), QString("30"));
        QCOMPARE(window->fileCountLabel()->text(), QString("Total Files: 3"));
        QVERIFY(control<QAction>(window, "saveAction")->isEnabled());

        // A cancel or a file that does not exist adds nothing.
        for (const QString &file : {QString(), path("missing.jpg")}) {
            answer = file;
            control<QAction>(window, "openAction")->trigger();
        }
        QCOMPARE(window->fileList()->count(), 3);
        QVERIFY(record_.messages.isEmpty());
    }

    void addFolderReadsTheFolderAsTheCheckBoxSays_data()
    {
        QTest::addColumn<Qt::CheckState>("subfolders");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("alone, hidden included") << Qt::Unchecked << QStringList{".h.jpg", "a.jpg", "b.JPEG"};
        QTest::newRow("with subfolders") << Qt::Checked << QStringList{"a.jpg", "b.JPEG", "S/e.jpg"};
        QTest::newRow("grey reads nothing") << Qt::PartiallyChecked << QStringList{};
        // The message depends on the whole list: a folder without JPEG files added to a listed file.
        QTest::newRow("nothing added to a listed file") << Qt::PartiallyChecked << QStringList{"listed.jpg"};
    }
    void addFolderReadsTheFolderAsTheCheckBoxSays()
    {
        QFETCH(Qt::CheckState, subfolders);
        QFETCH(QStringList, expected);
        pictures({"a.jpg", "b.JPEG", "c.Jpg", ".h.jpg", "S/e.jpg"});
        FolderBrowser::setResponder([](const QString &prompt, const QString &) {
            return prompt == "Glossmark - Please select a folder to add JPEG files." ? path("") : QString();
        });
        MainWindow *window = open();
        if (expected == QStringList{"listed.jpg"}) drop(window, pictures(expected));
        window->selectFile(-1);
        control<QCheckBox>(window, "includeSubfoldersBox")->setCheckState(subfolders);
        control<QAction>(window, "folder")->trigger();
        QCOMPARE(Fixtures::entries(window->fileList()), paths(expected));
        QCOMPARE(said(record_), expected.isEmpty() ? QStringList{" No files found. Please try again. | Error"}
                                                   : QStringList());
        QCOMPARE(window->selectedIndex(), expected.isEmpty() ? -1 : 0);
        QCOMPARE(window->tagText()->isEnabled(), !expected.isEmpty());
    }

    void dropTakesJpegFilesAndFoldersInOrder()
    {
        const QString single = Fixtures::writePicture(path("single.jpg"), 10, 10);
        const QString text = Fixtures::writeText(path("readme.txt"));
        const QStringList inFolder = pictures({"A/one.jpg", "A/two.jpg"});
        pictures({"A/deeper/three.jpg"});
        MainWindow *window = open();
        // Nothing but files that are no JPEG files leaves the no-file state.
        drop(window, {text, Fixtures::writePicture(path("b.png"), 4, 4, Qt::red, "PNG")});
        QCOMPARE(window->fileCountLabel()->text(), QString("Total Files: 0"));
        QVERIFY(!window->tagText()->isEnabled());
        // A FIFO with a JPEG name is listed but never opened: nothing blocks.
        const QString pipe = path("pipe.jpg");
        QVERIFY(Fixtures::makeFifo(pipe));
        drop(window, {single, text, path("A"), pipe});
        QCOMPARE(Fixtures::entries(window->fileList()), QStringList{single} + inFolder + QStringList{pipe});
        QCOMPARE(window->selectedIndex(), 3);
        QCOMPARE(SharedState::tagFilePath, pipe);
        QVERIFY(window->tagText()->isEnabled());
    }

    // The right button selects the entry under the pointer (the first one below the last), and offers Paste
    // when the clipboard names a JPEG file.
    void rightButtonSelectsAndOffersPaste_data()
    {
        QTest::addColumn<int>("row"); // -1 below the last entry
        QTest::addColumn<QStringList>("clipboard");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("offered");
        QTest::newRow("entry under the pointer") << 2 << QStringList{"a.txt", "b.JPG"} << 2 << true;
        QTest::newRow("below the last entry") << -1 << QStringList{"a.txt"} << 0 << false;
        QTest::newRow("a name that only looks like JPEG") << 1 << QStringList{"photo.Jpg"} << 1 << false;
    }
    void rightButtonSelectsAndOffersPaste()
    {
        QFETCH(int, row);
        QFETCH(QStringList, clipboard);
        QFETCH(int, selected);
        QFETCH(bool, offered);
        MainWindow *window = open();
        drop(window, pictures({"0.jpg", "1.jpg", "2.jpg"}));
        copyFiles(paths(clipboard));
        QListWidget *list = window->fileList();
        const QPoint where = row < 0 ? QPoint(5, list->viewport()->height() - 3)
                                     : list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, where);
        QCOMPARE(window->selectedIndex(), selected);
        QCOMPARE(SharedState::tagFilePath, path(QString("%1.jpg").arg(selected)));
        auto *popup = control<QMenu>(window, "fileListMenu");
        QCOMPARE(popup->isVisible(), offered);
        QCOMPARE(control<QAction>(window, "pasteFilesAction")->isEnabled(), offered);
        popup->close();
    }

    void pastedFilesAreAddedAndTheFirstEntrySelected()
    {
        MainWindow *window = open();
        const QStringList kept = pictures({"kept.jpg"});
        drop(window, kept);
        const QStringList copied = pictures({"x.jpg", "y.JPG", "z.jpeg"});
        copyFiles(copied + QStringList{Fixtures::writeText(path("notes.txt"))});
        control<QAction>(window, "pasteFilesAction")->trigger();
        QCOMPARE(Fixtures::entries(window->fileList()), kept + copied);
        QCOMPARE(window->selectedIndex(), 0);
        QCOMPARE(window->fileCountLabel()->text(), QString("Total Files: 4"));
    }
};

QTEST_MAIN(TestMainWindowFileList)
#include "tst_mainwindowfilelist.moc"
