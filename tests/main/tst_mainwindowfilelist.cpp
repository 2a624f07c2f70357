// Tests of the ways into the main window's file list: Open, Add Folder, drop and paste with file-manager
// data, the right button's popup, and the list's own operations.
#include "main/filedetails.h"
#include "main/form1.h"
#include "main/modpublic.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/commondialog.h"
#include "platform/folderbrowser.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

namespace {

QByteArray uriList(const QStringList &paths)
{
    QByteArray list;
    for (const QString &path : paths)
        list += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
    return list;
}

// What a file manager drops: a URI list.
void drop(Form1 *form, const QStringList &paths)
{
    QMimeData data;
    data.setData("text/uri-list", uriList(paths));
    QWidget *viewport = form->List1->viewport();
    const QPoint where(10, 10);
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &dropped);
    QVERIFY(dropped.isAccepted());
}

// What GNOME's file manager copies: the action, then one URI per line.
void copyFiles(const QStringList &paths)
{
    auto *data = new QMimeData;
    data->setData("x-special/gnome-copied-files", "copy\n" + uriList(paths).replace("\r\n", "\n").trimmed());
    QApplication::clipboard()->setMimeData(data);
}

void rightClick(Form1 *form, QPoint at)
{
    QTest::mousePress(form->List1->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(form->List1->viewport(), Qt::RightButton, Qt::NoModifier, at);
}

} // namespace

class TestMainWindowFileList : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString folder;
    MainWindowFixture::Record said;

private slots:
    void init()
    {
        MainWindowFixture::record(said);
        static int run = 0;
        folder = dir.path() + QString("/run%1").arg(++run);
    }
    void cleanup() { MainWindowFixture::reset(); }

    void openAddsAnyExistingFileAndSelectsIt()
    {
        const QString first = Fixtures::writePicture(folder + "/first.jpg", 64, 48);
        const QString typed = Fixtures::writePicture(folder + "/photo.picture", 30, 20);
        QString answer;
        CommonDialog seen;
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog &dialog) {
            if (kind != CommonDialog::Kind::Open) return false;
            seen = dialog;
            dialog.fileName = answer;
            return !answer.isEmpty();
        });
        Form1 *form = MainWindowFixture::open();
        for (const QString &path : {first, typed, first}) {
            answer = path;
            form->mnuOpen->trigger();
        }
        QCOMPARE(seen.dialogTitle, QString("Open"));
        QCOMPARE(seen.filter, QString("JPEG Files (*.jpg)(*.jpe)(*.jpeg)(*.jfif)|*.jpg;*.jpe;*.jpeg;*.jfif"));
        QVERIFY(seen.cancelError);
        QCOMPARE(Fixtures::entries(form->List1), (QStringList{first, typed, first}));
        QCOMPARE(form->ListIndex(), 2);
        QCOMPARE(modPublic::CurrentFilePath, first);
        QCOMPARE(form->ListView1->topLevelItem(0)->text(0), QString("first.jpg"));
        QCOMPARE(form->ListView1->topLevelItem(1)->text(1), QString("30"));
        QCOMPARE(form->Label4->text(), QString("Total Files: 3"));
        QVERIFY(form->mnuSave->isEnabled());

        // A cancel or a file that does not exist adds nothing.
        answer.clear();
        form->mnuOpen->trigger();
        QCOMPARE(modPublic::PreviewFilePath, QString());
        answer = folder + "/missing.jpg";
        form->mnuOpen->trigger();
        QCOMPARE(form->List1->count(), 3);
    }

    void addFolderReadsTheFolderAsTheCheckBoxSays_data()
    {
        QTest::addColumn<Qt::CheckState>("subfolders");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("alone, hidden included") << Qt::Unchecked << QStringList{".h.jpg", "a.jpg", "b.JPEG"};
        QTest::newRow("with subfolders") << Qt::Checked << QStringList{"a.jpg", "b.JPEG", "S/e.jpg"};
        QTest::newRow("grey reads nothing") << Qt::PartiallyChecked << QStringList{};
    }
    void addFolderReadsTheFolderAsTheCheckBoxSays()
    {
        QFETCH(Qt::CheckState, subfolders);
        QFETCH(QStringList, expected);
        for (const char *name : {"a.jpg", "b.JPEG", "c.Jpg", ".h.jpg", "S/e.jpg"})
            Fixtures::writePicture(folder + "/" + name, 16, 16);
        Fixtures::writeText(folder + "/d.txt");
        QString prompt;
        FolderBrowser::setResponder([&](const QString &p, const QString &) {
            prompt = p;
            return folder;
        });
        Form1 *form = MainWindowFixture::open();
        form->CheckBox1->setCheckState(subfolders);
        form->tbFolder->trigger();
        QCOMPARE(prompt, QString("Glossmark - Please select a folder to add JPEG files."));
        QStringList paths;
        for (const QString &name : expected)
            paths.append(folder + "/" + name);
        QCOMPARE(Fixtures::entries(form->List1), paths);
        if (expected.isEmpty()) {
            QCOMPARE(said.messages.size(), 1);
            QCOMPARE(said.messages[0].prompt, QString(" No files found. Please try again."));
            QCOMPARE(said.messages[0].style, MsgBox::OkOnly | MsgBox::Information);
            QCOMPARE(said.messages[0].title, QString("Error"));
            QVERIFY(!form->Text1->isEnabled());
        } else {
            QVERIFY(said.messages.isEmpty());
            QCOMPARE(form->ListIndex(), 0);
            QCOMPARE(form->Label4->text(), QString("Total Files: %1").arg(expected.size()));
        }
    }

    void addFolderWithoutPicturesOnAFilledListSelectsTheFirstEntry()
    {
        const QString picture = Fixtures::writePicture(folder + "/a.jpg", 16, 16);
        Fixtures::writePicture(folder + "/empty/sub/b.jpg", 16, 16);
        QString answer = folder + "/empty";
        FolderBrowser::setResponder([&](const QString &, const QString &) { return answer; });
        Form1 *form = MainWindowFixture::open();
        drop(form, {picture, picture});
        QCOMPARE(form->ListIndex(), 1);
        form->AddFolder();
        QVERIFY(said.messages.isEmpty());
        QCOMPARE(form->ListIndex(), 0);
        // A cancelled picker changes nothing.
        answer.clear();
        form->List1->setCurrentRow(1);
        form->AddFolder();
        QCOMPARE(form->List1->count(), 2);
        QCOMPARE(form->ListIndex(), 1);
    }

    void dropTakesJpegFilesAndFoldersInOrder()
    {
        const QString single = Fixtures::writePicture(folder + "/single.jpg", 10, 10);
        const QString text = Fixtures::writeText(folder + "/readme.txt");
        Fixtures::writePicture(folder + "/A/one.jpg", 10, 10);
        Fixtures::writePicture(folder + "/A/two.jpg", 10, 10);
        Fixtures::writePicture(folder + "/A/deeper/three.jpg", 10, 10);
        Form1 *form = MainWindowFixture::open();
        // Nothing but files that are no JPEG files leaves the no-file state.
        drop(form, {text, Fixtures::writePicture(folder + "/b.png", 4, 4, Qt::red, "PNG")});
        QCOMPARE(form->Label4->text(), QString("Total Files: 0"));
        QVERIFY(!form->mnuSave->isEnabled());
        // A FIFO with a JPEG name is listed but never opened: nothing blocks.
        const QString pipe = folder + "/pipe.jpg";
        QVERIFY(Fixtures::makeFifo(pipe));
        drop(form, {single, text, folder + "/A", pipe});
        QCOMPARE(Fixtures::entries(form->List1),
                 (QStringList{single, folder + "/A/one.jpg", folder + "/A/two.jpg", pipe}));
        QCOMPARE(form->ListIndex(), 3);
        QCOMPARE(modPublic::TagFilePath, pipe);
        QVERIFY(form->Text1->isEnabled());

        // With subfolders each dropped folder is scanned in turn.
        Fixtures::writePicture(folder + "/B/b.jpg", 10, 10);
        form->List1->clear();
        form->CheckBox1->setChecked(true);
        drop(form, {folder + "/A", folder + "/B"});
        QCOMPARE(Fixtures::entries(form->List1),
                 (QStringList{folder + "/A/one.jpg", folder + "/A/two.jpg", folder + "/A/deeper/three.jpg",
                              folder + "/B/b.jpg"}));
    }

    void pastedFilesAreAddedOnceAndTheFirstEntrySelected()
    {
        const QString kept = Fixtures::writePicture(folder + "/kept.jpg", 10, 10);
        QStringList copied;
        for (const char *name : {"x.jpg", "y.JPG", "z.jpeg"})
            copied.append(Fixtures::writePicture(folder + "/" + name, 10, 10));
        Form1 *form = MainWindowFixture::open();
        drop(form, {kept});
        copyFiles(copied + QStringList{folder + "/notes.txt"});
        form->pastefile->trigger();
        QCOMPARE(Fixtures::entries(form->List1), QStringList{kept} + copied);
        QCOMPARE(form->ListIndex(), 0);
        QCOMPARE(form->Label4->text(), QString("Total Files: 4"));
    }

    void rightButtonOffersPasteOnlyForJpegNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("offered");
        QTest::newRow("text and JPEG") << QStringList{"a.txt", "b.JPG"} << true;
        QTest::newRow("text alone") << QStringList{"a.txt"} << false;
        QTest::newRow("mixed case suffix") << QStringList{"photo.Jpg"} << false;
        QTest::newRow("plain text") << QStringList{} << false;
    }
    void rightButtonOffersPasteOnlyForJpegNames()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, offered);
        if (names.isEmpty()) {
            QApplication::clipboard()->setText("/tmp/a.jpg");
        } else {
            QStringList paths;
            for (const QString &name : names)
                paths.append(folder + "/" + name);
            copyFiles(paths);
        }
        Form1 *form = MainWindowFixture::open();
        rightClick(form, QPoint(20, 20));
        QCOMPARE(form->ListIndex(), -1);
        QCOMPARE(form->pastefile->isEnabled(), offered);
        if (offered) {
            QTRY_VERIFY(form->menu->isVisible());
            form->menu->close();
        } else {
            QVERIFY(!form->menu->isVisible());
        }
    }

    void rightButtonSelectsTheEntryUnderThePointerOrTheFirst()
    {
        QStringList pictures;
        for (int i = 0; i < 5; ++i)
            pictures.append(Fixtures::writePicture(folder + QString("/%1.jpg").arg(i), 10 + i, 10));
        Form1 *form = MainWindowFixture::open();
        drop(form, pictures);
        const QRect third = form->List1->visualItemRect(form->List1->item(2));
        rightClick(form, third.center());
        QCOMPARE(form->ListIndex(), 2);
        QCOMPARE(modPublic::CurrentFilePath, pictures[2]);
        rightClick(form, QPoint(third.center().x(), form->List1->viewport()->height() - 2));
        QCOMPARE(form->ListIndex(), 0);

        // In twips: the line between entries 3 and 4 belongs to entry 3.
        const QRect fourth = form->List1->visualItemRect(form->List1->item(4));
        const float twips = 15.0f;
        QCOMPARE(form->GetRClickedItem(form->List1, 30 * twips, fourth.top() * twips), 3);
        QCOMPARE(form->GetRClickedItem(form->ListView1, 30 * twips, fourth.top() * twips), -1);
    }
};

QTEST_MAIN(TestMainWindowFileList)
#include "tst_mainwindowfilelist.moc"
