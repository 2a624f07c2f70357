// Tests of selecting an entry, the preview and its picture stepping, and the tag text: reading into the
// text box, the selector, Save, Import and the question on closing.
#include "controls/schemebutton/schemebutton.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/commondialog.h"
#include "platform/imagefile.h"

#include <QAction>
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

    void selectorShowsThePreviewedFileWhileSaveWritesTheSelectedOne()
    {
        ImageFile::writeXpTag(files[0], ImageFile::XPTitle, "title of 0");
        ImageFile::writeXpTag(files[1], ImageFile::XPTitle, "title of 1");
        window->selectFile(0);
        QCOMPARE(window->tagText()->text(), QString());
        emit control<SchemeButton>(window, "previousPictureButton")->Click();
        control<QRadioButton>(window, "tagSelector2")->click();
        QCOMPARE(window->tagText()->text(), QString("title of 1"));

        window->tagText()->setPlainText("new title\nsecond line");
        control<QAction>(window, "saveAction")->trigger();
        QCOMPARE(tag(files[0], ImageFile::XPTitle), QString("new title\r\nsecond line"));
        QCOMPARE(tag(files[1], ImageFile::XPTitle), QString("title of 1"));
        QCOMPARE(ImageFile::readXpTag(files[0], ImageFile::XPComment).status, ImageFile::TagStatus::Absent);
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
