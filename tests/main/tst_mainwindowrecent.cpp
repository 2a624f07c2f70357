// Tests of Open and the recent-file list: what Open adds, what a restart restores, and a click on an entry.
#include "main/mainwindow.h"
#include "main/sharedstate.h"
#include "main_helpers.h"
#include "platform/commondialog.h"
#include "platform/settings.h"

#include <QAction>
#include <QFile>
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

    // Open lists the file, selects it and puts it on top of the four recent files, which a restart restores;
    // a cancel or a file that does not exist adds nothing.
    void openPutsTheFileOnTopOfFour()
    {
        const QStringList opened{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};
        MainWindow *window = openEach(opened);
        for (const QString &file : {QString(), path("missing.jpg")}) {
            answer = file;
            control<QAction>(window, "openAction")->trigger();
        }
        QCOMPARE(Fixtures::entries(window->fileList()), paths(opened));
        QCOMPARE(SharedState::currentFilePath, path("e.jpg"));
        QVERIFY(record_.messages.isEmpty());
        const QStringList shown = paths({"e.jpg", "d.jpg", "c.jpg", "b.jpg"});
        QCOMPARE(shownEntries(window), shown);
        window = restart(window);
        QVERIFY(window);
        QCOMPARE(shownEntries(window), shown);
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

    void anEntryWhoseFileIsGoneSaysSo()
    {
        MainWindow *window = openEach({"a.jpg", "b.jpg"});
        QVERIFY(QFile::remove(path("a.jpg")));
        window->recentFileActions()[1]->trigger();
        QCOMPARE(said(record_), QStringList{" Invalid file. | File not found"});
        QCOMPARE(Fixtures::entries(window->fileList()), paths({"a.jpg", "b.jpg"}));
    }
};

QTEST_MAIN(TestMainWindowRecent)
#include "tst_mainwindowrecent.moc"
