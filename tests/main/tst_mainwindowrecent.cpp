// Tests of the recent-file list: what Open does to it, what a restart restores, and a click on an entry.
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
            return true;
        });
    }
    void cleanup() { reset(); }

    void openPutsTheFileOnTopAndARestartRestoresTheList_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("five files keep the last four")
            << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}
            << QStringList{"e.jpg", "d.jpg", "c.jpg", "b.jpg"};
        QTest::newRow("another letter case moves the entry and takes its case")
            << QStringList{"a.jpg", "b.jpg", "c.jpg", "A.JPG"} << QStringList{"A.JPG", "c.jpg", "b.jpg"};
    }
    void openPutsTheFileOnTopAndARestartRestoresTheList()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, shown);
        MainWindow *window = openEach(opened);
        QStringList expected;
        for (const QString &name : shown)
            expected.append(path(name));
        QCOMPARE(shownEntries(window), expected);
        window = restart(window);
        QVERIFY(window);
        QCOMPARE(shownEntries(window), expected);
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
