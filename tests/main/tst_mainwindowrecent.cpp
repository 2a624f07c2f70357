// Tests of Open and the recent-file list: what Open adds, what a restart restores, and an entry whose file is
// gone.
#include "main/mainwindow.h"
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
    // a cancel or a file that does not exist adds nothing, and an entry whose file is gone says so.
    void openPutsTheFileOnTopOfFour()
    {
        const QStringList opened{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};
        MainWindow *window = openEach(opened);
        for (const QString &file : {QString(), path("missing.jpg")}) {
            answer = file;
            control<QAction>(window, "openAction")->trigger();
        }
        QCOMPARE(Fixtures::entries(window->fileList()), paths(opened));
        QVERIFY(record_.messages.isEmpty());
        const QStringList shown = paths({"e.jpg", "d.jpg", "c.jpg", "b.jpg"});
        QCOMPARE(shownEntries(window), shown);
        window = restart(window);
        QVERIFY(window);
        QCOMPARE(shownEntries(window), shown);
        QVERIFY(QFile::remove(path("d.jpg")));
        window->recentFileActions()[1]->trigger();
        QCOMPARE(said(record_), QStringList{" Invalid file. | File not found"});
        QCOMPARE(window->fileList()->count(), 0);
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
};

QTEST_MAIN(TestMainWindowRecent)
#include "tst_mainwindowrecent.moc"
