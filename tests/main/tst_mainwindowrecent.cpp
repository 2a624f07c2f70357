// Tests of Open and the recent-file list: what Open adds, what a restart restores, and a click on an entry.
#include "main/mainwindow.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/commondialog.h"
#include "platform/settings.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>

using namespace MainWindowFixture;

namespace {

// The captions of the entries the user can see, newest first; none while "Recent Files" is disabled.
QStringList shownEntries(const MainWindow *window)
{
    QStringList captions;
    if (!control<QMenu>(window, "recentFilesMenu")->isEnabled()) return captions;
    for (const QAction *entry : window->recentFileActions())
        if (entry->isVisible()) captions.append(entry->text());
    return captions;
}

} // namespace

class TestMainWindowRecent : public QObject
{
    Q_OBJECT
    Record record_;
    QString answer;

    MainWindow *openEach(const QStringList &names)
    {
        MainWindow *window = open();
        for (const QString &name : names) {
            answer = Fixtures::writePicture(path(name), 20, 10);
            control<QAction>(window, "openAction")->trigger();
        }
        return window;
    }

private slots:
    void init()
    {
        record(record_);
        CommonDialog::setResponder([this](CommonDialog::Kind, CommonDialog &dialog) {
            dialog.fileName = answer;
            return !answer.isEmpty();
        });
    }
    void cleanup() { reset(); }

    // Open lists any existing file, also one listed already or without a JPEG name, selects it and puts it
    // on top of the recent files, where another letter case moves the entry and takes its case; a cancel or
    // a file that does not exist adds nothing. A restart restores the recent files.
    void openListsTheFileAndPutsItOnTop_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("five files keep the last four")
            << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}
            << QStringList{"e.jpg", "d.jpg", "c.jpg", "b.jpg"};
        QTest::newRow("another letter case moves the entry and takes its case")
            << QStringList{"a.jpg", "b.jpg", "c.jpg", "A.JPG"} << QStringList{"A.JPG", "c.jpg", "b.jpg"};
        QTest::newRow("a listed file again, and one without a JPEG name")
            << QStringList{"a.jpg", "photo.picture", "a.jpg"} << QStringList{"a.jpg", "photo.picture"};
    }
    void openListsTheFileAndPutsItOnTop()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, shown);
        MainWindow *window = openEach(opened);
        for (const QString &file : {QString(), path("missing.jpg")}) {
            answer = file;
            control<QAction>(window, "openAction")->trigger();
        }
        QCOMPARE(Fixtures::entries(window->fileList()), paths(opened));
        QCOMPARE(window->selectedIndex(), opened.size() - 1);
        QCOMPARE(SharedState::currentFilePath, path(opened.last()));
        QCOMPARE(window->fileCountLabel()->text(), QString("Total Files: %1").arg(opened.size()));
        QVERIFY(window->tagText()->isEnabled());
        QVERIFY(record_.messages.isEmpty());
        QCOMPARE(shownEntries(window), paths(shown));
        window = restart(window);
        QVERIFY(window);
        QCOMPARE(shownEntries(window), paths(shown));
    }

    // The stored list is read up to its first gap; what lies beyond stays in the store.
    void aGapEndsTheStoredList()
    {
        for (const char *key : {"0", "2"})
            Settings::saveSetting(Settings::ApplicationTitle, "MRUFiles", key, path(QString(key) + ".jpg"));
        MainWindow *window = open();
        QCOMPARE(shownEntries(window), QStringList{path("0.jpg")});
        QVERIFY(restart(window));
        QCOMPARE(Settings::getSetting(Settings::ApplicationTitle, "MRUFiles", "2"), path("2.jpg"));
    }

    void clickingAnEntryAddsItsFileOrSaysItIsGone()
    {
        MainWindow *window = openEach({"a.jpg", "b.jpg"});
        const QString a = path("a.jpg"), b = path("b.jpg");
        window->recentFileActions()[1]->trigger();
        QCOMPARE(Fixtures::entries(window->fileList()), (QStringList{a, b, a}));
        QCOMPARE(SharedState::tagFilePath, a);
        QCOMPARE(shownEntries(window), (QStringList{b, a}));
        QVERIFY(record_.messages.isEmpty());

        QVERIFY(QFile::remove(a));
        window->recentFileActions()[1]->trigger();
        QCOMPARE(said(record_), QStringList{" Invalid file. | File not found"});
        QCOMPARE(Fixtures::entries(window->fileList()), (QStringList{a, b, a}));
        QCOMPARE(shownEntries(window), (QStringList{b, a}));
    }
};

QTEST_MAIN(TestMainWindowRecent)
#include "tst_mainwindowrecent.moc"
