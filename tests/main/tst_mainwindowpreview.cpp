// Tests of selecting an entry, the preview and its picture stepping, and the tag text: reading into the
// text box, the selector, Save, Import and the question on closing.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/commondialog.h"
#include "platform/imagefile.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace MainWindowFixture;

namespace {

QString tag(const QString &path, int number)
{
    return ImageFile::readXpTag(path, number).text;
}

} // namespace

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

    void aClickedEntryShowsItsPictureAndTagText()
    {
        ImageFile::writeXpTag(files[3], ImageFile::XPComment, "third\r\nline");
        QTest::mouseClick(window->fileList()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          window->fileList()->visualItemRect(window->fileList()->item(3)).center());
        QCOMPARE(window->selectedIndex(), 3);
        QCOMPARE(SharedState::previewFilePath, files[3]);
        QCOMPARE(SharedState::tagFilePath, files[3]);
        QCOMPARE(sizeBoxes(), QSize(13, 23));
        QCOMPARE(window->tagText()->toPlainText(), QString("third\nline"));
        QCOMPARE(window->tagText()->text(), QString("third\r\nline"));
        // The picture is fitted into the preview: the tall picture fills its height, centred on white.
        const QImage shown = window->previewBox()->picture()->image;
        QCOMPARE(shown.size(), window->previewBox()->size());
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2).red(), 254);
        QCOMPARE(shown.pixelColor(2, shown.height() / 2), QColor(Qt::white));
        // The text read back counts as unchanged.
        QVERIFY(window->close());
        QVERIFY(record_.messages.isEmpty());
    }

    void steppingWrapsAroundTheList_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("previousButton");
        QTest::addColumn<int>("shown");
        // "Previous picture" moves to the following entry, "Next picture" to the preceding one.
        QTest::newRow("previous from the last") << 4 << true << 0;
        QTest::newRow("next from the first") << 0 << false << 4;
    }
    void steppingWrapsAroundTheList()
    {
        QFETCH(int, selected);
        QFETCH(bool, previousButton);
        QFETCH(int, shown);
        window->selectFile(2);
        window->selectFile(selected);
        QTest::mouseClick(previousButton ? control<SchemeButton>(window, "previousPictureButton")
                                         : control<SchemeButton>(window, "nextPictureButton"),
                          Qt::LeftButton);
        QCOMPARE(SharedState::previewIndex, shown);
        QCOMPARE(SharedState::previewFilePath, files[shown]);
        // Only "Next picture" refills the size boxes; neither changes the selected file.
        QCOMPARE(sizeBoxes(),
                 previousButton ? QSize(10 + selected, 20 + selected) : QSize(10 + shown, 20 + shown));
        QCOMPARE(window->selectedIndex(), selected);
        QCOMPARE(SharedState::tagFilePath, files[selected]);
    }

    // After stepping, the selector still reads the file that Save writes, so no tag moves between files;
    // a tag chosen through an assistive tool's Toggle is read as a clicked one is.
    void selectorAndSaveNameTheSameFileAfterStepping()
    {
        ImageFile::writeXpTag(files[1], ImageFile::XPTitle, "title of 1");
        window->selectFile(0);
        emit control<SchemeButton>(window, "previousPictureButton")->Click();
        QCOMPARE(SharedState::previewFilePath, files[1]);
        window->tagText()->setText("stale");
        QAccessibleInterface *title =
            QAccessible::queryAccessibleInterface(control<QRadioButton>(window, "tagSelector2"));
        QVERIFY(title && title->actionInterface());
        title->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(window->tagText()->text(), QString());

        window->tagText()->setPlainText("new title\nsecond line");
        control<QAction>(window, "saveAction")->trigger();
        QCOMPARE(tag(files[0], ImageFile::XPTitle), QString("new title\r\nsecond line"));
        QCOMPARE(tag(files[1], ImageFile::XPTitle), QString("title of 1"));
        QCOMPARE(ImageFile::readXpTag(files[0], ImageFile::XPComment).status, ImageFile::TagStatus::Absent);
    }

    // The list keeps one entry selected: a click below the last entry or a Ctrl+click on the selected one
    // leaves the selection, the preview and the file that Save writes as they were, and an assistive tool's
    // Toggle on another entry moves the selection there.
    void theListKeepsOneEntrySelected_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("selected");
        QTest::newRow("click below the last entry") << "below" << 3;
        QTest::newRow("ctrl+click on the selected entry") << "ctrl" << 3;
        QTest::newRow("accessibility toggle on another entry") << "toggle" << 1;
    }
    void theListKeepsOneEntrySelected()
    {
        QFETCH(QString, gesture);
        QFETCH(int, selected);
        window->selectFile(3);
        QListWidget *list = window->fileList();
        if (gesture == "below")
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(5, list->viewport()->height() - 3));
        if (gesture == "ctrl")
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(list->item(3)).center());
        if (gesture == "toggle") {
            QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(list)->child(1);
            QVERIFY(entry && entry->actionInterface());
            entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QTRY_COMPARE(list->selectedItems().size(), 1);
        QCOMPARE(window->selectedIndex(), selected);
        QVERIFY(window->previewBox()->picture());
        QCOMPARE(SharedState::tagFilePath, files[selected]);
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
        QCOMPARE(record_.messages.size(), 1);
        const MsgBox::Call failed = record_.messages.first();
        QCOMPARE(failed.prompt,
                 QString(" The changes could not be saved to \"%1\": %2.").arg(files[2], reason));
        QCOMPARE(failed.title, QString("Glossmark 1.0"));
        QCOMPARE(failed.style, MsgBox::OkOnly | MsgBox::Information);
        QCOMPARE(window->tagText()->text(), text);
        QCOMPARE(TestFiles::contentOf(files[2]), before);

        record_.answer = MsgBox::Yes;
        QVERIFY(!window->close());
        QCOMPARE(record_.messages.size(), 3); // the question, then the failure again
        QCOMPARE(record_.messages[2].prompt, failed.prompt);
        QCOMPARE(record_.ends, 0);
        QVERIFY(window->isVisible());
        QCOMPARE(window->tagText()->text(), text);
    }

    // The closing question compares exactly: letter case and trailing blanks count.
    void closingComparesExactly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        QTest::newRow("as stored") << "Harbour" << false;
        QTest::newRow("letter case") << "harbour" << true;
        QTest::newRow("trailing blank") << "Harbour " << true;
    }
    void closingComparesExactly()
    {
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        ImageFile::writeXpTag(files[3], ImageFile::XPComment, "Harbour");
        window->selectFile(3);
        window->tagText()->setPlainText(typed);
        record_.answer = MsgBox::Cancel;
        QCOMPARE(window->close(), !asked);
        QCOMPARE(record_.messages.size(), asked ? 1 : 0);
    }

    // The closing question compares with the tag of the file that is selected now, whatever an earlier
    // closing read.
    void aCancelledClosingLeavesNothingForTheNextFile()
    {
        ImageFile::writeXpTag(files[1], ImageFile::XPComment, "comment of 1");
        window->selectFile(1);
        window->tagText()->setPlainText("edited");
        record_.answer = MsgBox::Cancel;
        QVERIFY(!window->close());
        QCOMPARE(record_.messages.size(), 1);
        window->selectFile(4);
        QCOMPARE(window->tagText()->text(), QString());
        QVERIFY(window->close());
        QCOMPARE(record_.messages.size(), 1);
        QCOMPARE(ImageFile::readXpTag(files[4], ImageFile::XPComment).status, ImageFile::TagStatus::Absent);
    }

    void importShowsAnotherFilesTagAndClosingThenSavesIt()
    {
        const QString other = Fixtures::writePicture(path("other.jpg"), 8, 8);
        ImageFile::writeXpTag(other, ImageFile::XPComment, "imported");
        CommonDialog::setResponder([&](CommonDialog::Kind, CommonDialog &dialog) {
            dialog.fileName = other;
            return dialog.dialogTitle == "Import Comments from JPEG file";
        });
        window->selectFile(2);
        control<QAction>(window, "importAction")->trigger();
        QCOMPARE(window->tagText()->text(), QString("imported"));
        QCOMPARE(ImageFile::readXpTag(files[2], ImageFile::XPComment).status, ImageFile::TagStatus::Absent);

        record_.answer = MsgBox::Yes;
        QVERIFY(!window->close());
        QCOMPARE(said(record_), QStringList{"Do you want to save the changes? | Glossmark 1.0"});
        QCOMPARE(record_.ends, 1);
        QCOMPARE(tag(files[2], ImageFile::XPComment), QString("imported"));
    }
};

QTEST_MAIN(TestMainWindowPreview)
#include "tst_mainwindowpreview.moc"
