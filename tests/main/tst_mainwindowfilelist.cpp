// Tests of the ways into the main window's file list: the start folder, Add Folder, a drop with file-manager
// data, Open and the recent files; and the size texts of its details rows.
#include "main/filedetails.h"
#include "main/mainwindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/commondialog.h"
#include "platform/folderbrowser.h"
#include "platform/settings.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <fcntl.h>
#include <unistd.h>

using namespace MainWindowFixture;

namespace {

// The captions of the recent files the user can see, newest first; none while "Recent Files" is disabled.
QStringList shownRecentFiles(const MainWindow *window)
{
    QStringList captions;
    if (!control<QMenu>(window, "recentFilesMenu")->isEnabled()) return captions;
    for (const QAction *entry : window->recentFileActions())
        if (entry->isVisible()) captions.append(entry->text());
    return captions;
}

} // namespace

class TestMainWindowFileList : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
    Record record_;

private slots:
    void init() { record(app_, record_); }
    void cleanup() { reset(app_); }

    // Without a start folder the list is empty and nothing can be edited. The folder alone includes hidden
    // files.
    void startFolderFillsTheList_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("no settings") << false;
        QTest::newRow("folder alone") << true;
    }
    void startFolderFillsTheList()
    {
        QFETCH(bool, folder);
        pictures({"a.jpg", "b.JPEG", ".hidden.jpg", "c.Jpg", "sub/e.jpg"});
        QVERIFY(Fixtures::makeFifo(path("pipe.jpg")));
        if (folder) Settings::saveSetting(Settings::ProgramName, "settings", "startpath", path(""));
        Settings::saveSetting(Settings::ProgramName, "settings", "subfolder", "0");
        MainWindow *window = open(app_);
        const QStringList listed = folder ? paths({".hidden.jpg", "a.jpg", "b.JPEG"}) : QStringList();
        QCOMPARE(Fixtures::entries(window->fileList()), listed);
        // One details row per file, the newest on top.
        QCOMPARE(window->detailsView()->topLevelItemCount(), listed.size());
        if (folder) QCOMPARE(window->detailsView()->topLevelItem(0)->text(0), QString("b.JPEG"));
        QCOMPARE(window->fileCountLabel()->text(), QString("Total Files: %1").arg(listed.size()));
        QCOMPARE(shared(app_).currentFilePath(), listed.value(0));
        QCOMPARE(window->tagText()->isEnabled(), folder);
        QVERIFY(record_.messages.isEmpty());
    }

    // Add Folder reads the folder as the check box says. A name that is not UTF-8 cannot be listed: the fill
    // ends by saying how many files it left out.
    void addFolderReadsTheFolderAsTheCheckBoxSays_data()
    {
        QTest::addColumn<Qt::CheckState>("subfolders");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("said");
        QTest::newRow("with subfolders")
            << Qt::Checked << QStringList{"a.jpg", "b.JPEG", "S/e.jpg"}
            << "1 file could not be read because its name is not UTF-8. | Glossmark 1.0";
        QTest::newRow("grey reads nothing")
            << Qt::PartiallyChecked << QStringList{} << " No files found. Please try again. | Error";
        // The message depends on the whole list: a folder without JPEG files added to a listed file.
        QTest::newRow("nothing added to a listed file")
            << Qt::PartiallyChecked << QStringList{"listed.jpg"} << QString();
    }
    void addFolderReadsTheFolderAsTheCheckBoxSays()
    {
        QFETCH(Qt::CheckState, subfolders);
        QFETCH(QStringList, expected);
        QFETCH(QString, said);
        pictures({"a.jpg", "b.JPEG", "c.Jpg", ".h.jpg", "S/e.jpg"});
        const int fd = ::open(QFile::encodeName(path("")) + "/b\xff\xfe.jpg", O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        app_.folderBrowserResponder = [](const QString &prompt, const QString &) {
            return prompt == "Glossmark - Please select a folder to add JPEG files." ? path("") : QString();
        };
        MainWindow *window = open(app_);
        if (expected == QStringList{"listed.jpg"}) drop(window, pictures(expected));
        window->selectFile(-1);
        control<QCheckBox>(window, "includeSubfoldersBox")->setCheckState(subfolders);
        // The rows of a folder go in at once: one insertion per file would move all rows below it each time.
        int insertions = 0;
        connect(window->detailsView()->model(), &QAbstractItemModel::rowsInserted, this,
                [&] { ++insertions; });
        control<QAction>(window, "folder")->trigger();
        QCOMPARE(insertions, subfolders == Qt::Checked ? 1 : 0);
        QCOMPARE(Fixtures::entries(window->fileList()), paths(expected));
        QCOMPARE(MainWindowFixture::said(record_), said.isEmpty() ? QStringList() : QStringList{said});
        QCOMPARE(window->tagText()->isEnabled(), !expected.isEmpty());
    }

    void dropTakesJpegFilesAndFoldersInOrder()
    {
        const QString single = Fixtures::writePicture(path("single.jpg"), 10, 10);
        const QString text = Fixtures::writeText(path("readme.txt"));
        const QStringList inFolder = pictures({"A/one.jpg", "A/two.jpg"});
        pictures({"A/deeper/three.jpg"});
        MainWindow *window = open(app_);
        // A FIFO with a JPEG name is listed but never opened: nothing blocks.
        const QString pipe = path("pipe.jpg");
        QVERIFY(Fixtures::makeFifo(pipe));
        drop(window, {single, text, path("A"), pipe});
        QCOMPARE(Fixtures::entries(window->fileList()), QStringList{single} + inFolder + QStringList{pipe});
        QCOMPARE(window->selectedIndex(), 3);
        QCOMPARE(shared(app_).tagFilePath(), pipe);
    }

    // Open lists the file, selects it and puts it on top of the four recent files, which a restart restores;
    // a cancel or a file that does not exist adds nothing, and an entry whose file is gone says so.
    void openPutsTheFileOnTopOfFourRecentFiles()
    {
        QString answer;
        app_.commonDialogResponder = [&answer](CommonDialog::Kind, CommonDialog &dialog) {
            dialog.fileName = answer;
            return !answer.isEmpty();
        };
        MainWindow *window = open(app_);
        const QStringList opened = pictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
        for (const QString &file : opened + QStringList{QString(), path("missing.jpg")}) {
            answer = file;
            control<QAction>(window, "openAction")->trigger();
        }
        QCOMPARE(Fixtures::entries(window->fileList()), opened);
        QVERIFY(record_.messages.isEmpty());
        const QStringList shown = paths({"e.jpg", "d.jpg", "c.jpg", "b.jpg"});
        QCOMPARE(shownRecentFiles(window), shown);
        window = restart(window);
        QVERIFY(window);
        QCOMPARE(shownRecentFiles(window), shown);
        QVERIFY(QFile::remove(path("d.jpg")));
        window->recentFileActions()[1]->trigger();
        QCOMPARE(said(record_), QStringList{" Invalid file. | File not found"});
        QCOMPARE(window->fileList()->count(), 0);
    }

    // The stored list is read up to its first gap; what lies beyond stays in the store.
    void aGapEndsTheStoredRecentFiles()
    {
        for (const char *key : {"0", "2"})
            Settings::saveSetting(Settings::ApplicationTitle, "MRUFiles", key, path(QString(key) + ".jpg"));
        MainWindow *window = open(app_);
        QCOMPARE(shownRecentFiles(window), QStringList{path("0.jpg")});
        QVERIFY(restart(window));
        QCOMPARE(Settings::getSetting(Settings::ApplicationTitle, "MRUFiles", "2"), path("2.jpg"));
    }

    // The details rows' sizes, at the edges of each unit and number of decimals.
    void detailsSizeText_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        const QList<QPair<qint64, const char *>> rows{
            {0, "0 bytes"},       {1024, "1.00 KB"},       {10239, "10.00 KB"},
            {10240, "10.0 KB"},   {102399, "100.0 KB"},    {102400, "100 KB"},
            {1024000, "0.98 MB"}, {1048576000, "0.98 GB"}, {5497558138880000, "5000.00 TB"}};
        for (const auto &[size, text] : rows)
            QTest::newRow(text) << size << QString(text);
    }
    void detailsSizeText()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(FileDetails::formatSize(size), text);
    }
};

QTEST_MAIN(TestMainWindowFileList)
#include "tst_mainwindowfilelist.moc"
