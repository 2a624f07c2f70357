// Tests of the recent-file list: what Open does to it, what the store holds across a restart, and what a
// click on an entry adds to the file list.
#include "main/form1.h"
#include "main/modpublic.h"
#include "main/picturebox.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/commondialog.h"
#include "platform/settings.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using Store = QMap<QString, QString>; // key -> path

// The captions of the entries the user can see, newest first; none while "Recent Files" is disabled.
QStringList shownEntries(const Form1 *form)
{
    QStringList captions;
    if (!form->mnurecent->isEnabled()) return captions;
    for (const QAction *entry : form->mnuMRU)
        if (entry->isVisible()) captions.append(entry->text());
    return captions;
}

void writeStore(const Store &store)
{
    for (auto i = store.begin(); i != store.end(); ++i)
        Settings::saveSetting(Settings::ApplicationTitle, "MRUFiles", i.key(), i.value());
}

Store readStore()
{
    Store store;
    for (int i = 0; i < 8; ++i) {
        const QString value =
            Settings::getSetting(Settings::ApplicationTitle, "MRUFiles", QString::number(i));
        if (!value.isEmpty()) store.insert(QString::number(i), value);
    }
    return store;
}

} // namespace

class TestMainWindowRecent : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    MainWindowFixture::Record said;
    QString answer;

    QString picture(const QString &name) { return Fixtures::writePicture(dir.filePath(name), 20, 10); }

    void openEach(Form1 *form, const QStringList &names)
    {
        for (const QString &name : names) {
            answer = picture(name);
            form->mnuOpen->trigger();
        }
    }

private slots:
    void init()
    {
        MainWindowFixture::record(said);
        CommonDialog::setResponder([this](CommonDialog::Kind, CommonDialog &dialog) {
            dialog.fileName = answer;
            return true;
        });
    }
    void cleanup()
    {
        MainWindowFixture::reset();
        QFile::remove(Settings::settingsFilePath(Settings::ApplicationTitle));
    }

    void openPutsTheFileOnTop_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("five files keep the last four")
            << QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}
            << QStringList{"e.jpg", "d.jpg", "c.jpg", "b.jpg"};
        QTest::newRow("another letter case moves the entry and takes its case")
            << QStringList{"a.jpg", "b.jpg", "A.JPG"} << QStringList{"A.JPG", "b.jpg"};
        QTest::newRow("the top one again changes nothing")
            << QStringList{"a.jpg", "b.jpg", "b.jpg"} << QStringList{"b.jpg", "a.jpg"};
        QTest::newRow("an older one comes up, the rest shift down")
            << QStringList{"a.jpg", "b.jpg", "c.jpg", "a.jpg"} << QStringList{"a.jpg", "c.jpg", "b.jpg"};
    }
    void openPutsTheFileOnTop()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, shown);
        Form1 *form = MainWindowFixture::open();
        QVERIFY(shownEntries(form).isEmpty());
        openEach(form, opened);
        QStringList expected;
        for (const QString &name : shown)
            expected.append(dir.filePath(name));
        QCOMPARE(shownEntries(form), expected);

        form = MainWindowFixture::restart(form);
        QVERIFY(form);
        QCOMPARE(shownEntries(form), expected);
    }

    void theStoreIsReadToItsFirstGap_data()
    {
        QTest::addColumn<Store>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<Store>("afterClosing");
        QTest::newRow("nothing stored writes nothing") << Store{} << QStringList{} << Store{};
        QTest::newRow("a gap hides what follows, which stays stored")
            << Store{{"0", "/p/a.jpg"}, {"2", "/p/c.jpg"}} << QStringList{"/p/a.jpg"}
            << Store{{"0", "/p/a.jpg"}, {"2", "/p/c.jpg"}};
        QTest::newRow("a value repeated in another case merges into the lower key")
            << Store{{"0", "/p/a.jpg"}, {"1", "/p/A.jpg"}, {"2", "/p/b.jpg"}}
            << QStringList{"/p/a.jpg", "/p/b.jpg"}
            << Store{{"0", "/p/a.jpg"}, {"1", "/p/b.jpg"}, {"2", "/p/b.jpg"}};
        QTest::newRow("six values keep the four lowest keys")
            << Store{{"0", "/0"}, {"1", "/1"}, {"2", "/2"}, {"3", "/3"}, {"4", "/4"}, {"5", "/5"}}
            << QStringList{"/0", "/1", "/2", "/3"}
            << Store{{"0", "/0"}, {"1", "/1"}, {"2", "/2"}, {"3", "/3"}, {"4", "/4"}, {"5", "/5"}};
    }
    void theStoreIsReadToItsFirstGap()
    {
        QFETCH(Store, stored);
        QFETCH(QStringList, shown);
        QFETCH(Store, afterClosing);
        writeStore(stored);
        Form1 *form = MainWindowFixture::open();
        QCOMPARE(shownEntries(form), shown);
        QVERIFY(MainWindowFixture::restart(form));
        QCOMPARE(readStore(), afterClosing);
    }

    void clickingAnEntryAddsItsFileAgain()
    {
        Form1 *form = MainWindowFixture::open();
        openEach(form, {"a.jpg", "b.jpg"});
        const QString a = dir.filePath("a.jpg"), b = dir.filePath("b.jpg");
        form->mnuMRU[1]->trigger();
        QCOMPARE(Fixtures::entries(form->List1), (QStringList{a, b, a}));
        QCOMPARE(form->ListIndex(), 2);
        QCOMPARE(modPublic::TagFilePath, a);
        QCOMPARE(form->ListView1->topLevelItemCount(), 3);
        QCOMPARE(form->Label4->text(), QString("Total Files: 3"));
        QVERIFY(form->Picture1->picture());
        QVERIFY(form->Text1->isEnabled());
        QCOMPARE(shownEntries(form), (QStringList{b, a}));
        QVERIFY(said.messages.isEmpty());
    }

    void clickingAnEntryWhoseFileIsGoneChangesNothing()
    {
        Form1 *form = MainWindowFixture::open();
        openEach(form, {"a.jpg", "b.jpg"});
        const QString a = dir.filePath("a.jpg"), b = dir.filePath("b.jpg");
        QVERIFY(QFile::remove(a));
        form->mnuMRU[1]->trigger();
        QCOMPARE(said.messages.size(), 1);
        QCOMPARE(said.messages[0].prompt, QString(" Invalid file."));
        QCOMPARE(said.messages[0].title, QString("File not found"));
        QCOMPARE(said.messages[0].style, MsgBox::Information);
        QCOMPARE(Fixtures::entries(form->List1), (QStringList{a, b}));
        QCOMPARE(shownEntries(form), (QStringList{b, a}));
    }
};

QTEST_MAIN(TestMainWindowRecent)
#include "tst_mainwindowrecent.moc"
