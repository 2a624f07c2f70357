// Tests of selecting an entry, the preview and its picture stepping, and the tag text: reading into the
// text box, the selector, Save and the question on closing.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "core/imagefile.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace MainWindowFixture;

class TestMainWindowPreview : public QObject
{
    Q_OBJECT
    QStringList files;
    MainWindow *window = nullptr;
    Record record_;

    QSize sizeBoxes() const
    {
        return QSize(control<QLineEdit>(window, "widthBox")->text().toInt(),
                     control<QLineEdit>(window, "heightBox")->text().toInt());
    }

private slots:
    // Five pictures in the list, entry i being i.jpg of (10 + i) x (20 + i) pixels.
    void init()
    {
        record(record_);
        files.clear();
        for (int i = 0; i < 5; ++i)
            files.append(Fixtures::writePicture(path(QString("%1.jpg").arg(i)), 10 + i, 20 + i));
        window = openWith(files);
    }
    void cleanup() { reset(); }

    // "Previous picture" moves to the following entry, wrapping around, without changing the selected file:
    // the tag an assistive tool's Toggle chooses is read from the file that Save then writes, in the bytes
    // Windows writes (UTF-16LE, ended by a null), and closing compares with that file's tag.
    void steppingKeepsTheSelectedFile()
    {
        ImageFile::writeXpTag(files[0], ImageFile::XPTitle, "title of the shown file");
        ImageFile::writeXpTag(files[4], ImageFile::XPTitle, "title of the selected file");
        window->selectFile(4);
        QTest::mouseClick(control<SchemeButton>(window, "previousPictureButton"), Qt::LeftButton);
        QCOMPARE(SharedState::previewFilePath, files[0]);
        QCOMPARE(sizeBoxes(), QSize(14, 24));
        QCOMPARE(window->selectedIndex(), 4);
        QCOMPARE(SharedState::tagFilePath, files[4]);

        auto *title = control<QRadioButton>(window, "tagSelector2");
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(title);
        QVERIFY(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(title->isChecked());
        QCOMPARE(window->tagText()->text(), QString("title of the selected file"));
        window->tagText()->setPlainText("new title\nÄ");
        control<QAction>(window, "saveAction")->trigger();
        const char16_t written[] = u"new title\r\nÄ";
        QVERIFY(TestFiles::contentOf(files[4]).contains(
            QByteArray(reinterpret_cast<const char *>(written), sizeof written)));
        QCOMPARE(ImageFile::readXpTag(files[0], ImageFile::XPTitle).text, QString("title of the shown file"));
        QVERIFY(window->close());
        QVERIFY(record_.messages.isEmpty());
    }

    // The list keeps one entry selected and reads the selected file in: a click shows the entry's picture,
    // fitted and centred on white, and its tag; a click below the last entry or a Ctrl+click on the selected
    // one leaves everything as it was.
    void theListKeepsOneEntrySelected_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("selected");
        QTest::newRow("click on another entry") << "click" << 3;
        QTest::newRow("click below the last entry") << "below" << 2;
        QTest::newRow("ctrl+click on the selected entry") << "ctrl" << 2;
    }
    void theListKeepsOneEntrySelected()
    {
        QFETCH(QString, gesture);
        QFETCH(int, selected);
        ImageFile::writeXpTag(files[selected], ImageFile::XPComment, "tag of the file\r\nline");
        window->selectFile(2);
        QListWidget *list = window->fileList();
        const QPoint where = gesture == "below" ? QPoint(5, list->viewport()->height() - 3)
                                                : list->visualItemRect(list->item(selected)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton,
                          gesture == "ctrl" ? Qt::ControlModifier : Qt::NoModifier, where);
        QTRY_COMPARE(list->selectedItems().size(), 1);
        QCOMPARE(window->selectedIndex(), selected);
        QCOMPARE(SharedState::tagFilePath, files[selected]);
        QCOMPARE(sizeBoxes(), QSize(10 + selected, 20 + selected));
        if (gesture == "click") QCOMPARE(window->tagText()->toPlainText(), QString("tag of the file\nline"));
        // The tall picture fills the preview's height, centred on white.
        const QImage shown = window->previewBox()->picture()->image;
        QCOMPARE(shown.size(), window->previewBox()->size());
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2).red(), 254);
    }

    // A save that fails says so, names the file and keeps the text; a Yes at closing then keeps the window.
    void aFailedSaveSaysWhyAndKeepsTheText_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file deleted meanwhile") << "delete" << 5 << "the file is no longer there";
        QTest::newRow("read-only file") << "read-only" << 5 << "the file is read-only";
        QTest::newRow("a PNG named .jpg")
            << "png" << 5 << "it is not a JPEG file that tags can be written into";
        QTest::newRow("too long for the EXIF segment")
            << "" << 100000 << "the text does not fit into the file's EXIF data (64 KB)";
    }
    void aFailedSaveSaysWhyAndKeepsTheText()
    {
        QFETCH(QString, damage);
        QFETCH(int, length);
        QFETCH(QString, reason);
        window->selectFile(2);
        if (damage == "delete") QFile::remove(files[2]);
        if (damage == "read-only") QFile::setPermissions(files[2], QFile::ReadOwner | QFile::ReadOther);
        if (damage == "png") Fixtures::writePicture(files[2], 8, 8, Qt::blue, "PNG");
        const QByteArray before = TestFiles::contentOf(files[2]);
        const QString text(length, QChar(u'x'));
        window->tagText()->setPlainText(text);

        control<QAction>(window, "saveAction")->trigger();
        const QString failed =
            QString(" The changes could not be saved to \"%1\": %2. | Glossmark 1.0").arg(files[2], reason);
        QCOMPARE(said(record_), QStringList{failed});
        QCOMPARE(window->tagText()->text(), text);
        QCOMPARE(TestFiles::contentOf(files[2]), before);

        record_.answer = MsgBox::Yes;
        QVERIFY(!window->close());
        QCOMPARE(said(record_).size(), 3); // the question, then the failure again
        QCOMPARE(said(record_).last(), failed);
        QCOMPARE(record_.ends, 0);
        QCOMPARE(window->tagText()->text(), text);
    }

    // The closing question compares exactly, letter case and trailing blanks included, with the tag of the
    // file that is selected now, whatever an earlier cancelled closing read (a file without a tag here);
    // Cancel keeps everything, and No ends without writing.
    void closingComparesWithTheSelectedFile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::addColumn<bool>("asked");
        const QString harbour = "Harbour";
        QTest::newRow("as stored") << harbour << harbour << MsgBox::Cancel << false;
        QTest::newRow("letter case") << harbour << harbour.toLower() << MsgBox::Cancel << true;
        QTest::newRow("trailing blank, No") << harbour << harbour + " " << MsgBox::No << true;
        QTest::newRow("after a cancelled closing") << QString() << QString() << MsgBox::Cancel << false;
    }
    void closingComparesWithTheSelectedFile()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(MsgBox::Result, answer);
        QFETCH(bool, asked);
        if (!stored.isNull()) ImageFile::writeXpTag(files[3], ImageFile::XPComment, stored);
        record_.answer = MsgBox::Cancel;
        if (stored.isNull()) {
            window->selectFile(1);
            window->tagText()->setPlainText("edited");
            QVERIFY(!window->close());
            record_.messages.clear();
        }
        window->selectFile(3);
        window->tagText()->setPlainText(typed);
        record_.answer = answer;
        control<QAction>(window, "exitAction")->trigger();
        QCOMPARE(said(record_),
                 asked ? QStringList{"Do you want to save the changes? | Glossmark 1.0"} : QStringList());
        QCOMPARE(record_.ends, asked && answer == MsgBox::Cancel ? 0 : 1);
        if (asked) QCOMPARE(window->tagText()->text(), typed);
        QCOMPARE(ImageFile::readXpTag(files[3], ImageFile::XPComment).text, stored);
    }
};

QTEST_MAIN(TestMainWindowPreview)
#include "tst_mainwindowpreview.moc"
