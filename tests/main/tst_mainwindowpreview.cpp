// Tests of selecting an entry, the preview and its picture stepping, the full-screen command and the tag
// text: reading into the text box, the selector, Save, Import and the question on closing.
#include "main/form1.h"
#include "main/modpublic.h"
#include "main/picturebox.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/commondialog.h"
#include "platform/forms.h"
#include "platform/imagefile.h"
#include "platform/msgbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "controls/schemebutton/schemebutton.h"

namespace {

QString tag(const QString &path, int number)
{
    return ImageFile::readXpTag(path, number).text;
}

} // namespace

class TestMainWindowPreview : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QStringList files;
    Form1 *form = nullptr;
    MainWindowFixture::Record said;

    // Five pictures of different sizes in the list, entry i being i.jpg of (10 + i) x (20 + i) pixels.
    void openWithFivePictures()
    {
        files.clear();
        static int run = 0;
        const QString folder = dir.path() + QString("/run%1").arg(++run);
        for (int i = 0; i < 5; ++i)
            files.append(Fixtures::writePicture(folder + QString("/%1.jpg").arg(i), 10 + i, 20 + i));
        form = MainWindowFixture::open();
        for (const QString &file : files)
            form->AddFileToList(file);
        form->setEditingControlsEnabled(true);
    }
    QSize sizeBoxes() const { return QSize(form->txtWidth->text().toInt(), form->txtHeight->text().toInt()); }

private slots:
    void init()
    {
        MainWindowFixture::record(said);
        openWithFivePictures();
    }
    void cleanup() { MainWindowFixture::reset(); }

    void selectingAnEntryMakesItTheCurrentFile()
    {
        ImageFile::writeXpTag(files[3], ImageFile::XPComment, "third\r\nline");
        QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, Qt::NoModifier,
                          form->List1->visualItemRect(form->List1->item(3)).center());
        QCOMPARE(form->ListIndex(), 3);
        QCOMPARE(modPublic::PreviewFilePath, files[3]);
        QCOMPARE(modPublic::TagFilePath, files[3]);
        QCOMPARE(modPublic::CurrentFilePath, files[3]);
        QCOMPARE(modPublic::PreviewIndex, 3);
        QCOMPARE(sizeBoxes(), QSize(13, 23));
        QCOMPARE(form->Text1->text(), QString("third\r\nline"));
        QCOMPARE(form->Text1->toPlainText(), QString("third\nline"));
        QCOMPARE(modPublic::TagCommentText, QString("third\r\nline"));
        QVERIFY(form->mnuFullscreen->isEnabled());
        // The picture is fitted into the preview: the tall picture fills its height, centred on white.
        const QImage shown = form->Picture1->picture()->image;
        QCOMPARE(shown.size(), form->Picture1->size());
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2).red(), 254);
        QCOMPARE(shown.pixelColor(2, shown.height() / 2), QColor(Qt::white));
    }

    void aFileThatIsNoPictureKeepsTheSizeAndTheText()
    {
        form->selectEntry(1);
        form->Text1->setText("kept");
        const QString text = Fixtures::writeText(dir.path() + "/broken.jpg");
        form->AddFileToList(text);
        form->selectEntry(5);
        QVERIFY(!form->Picture1->picture());
        QCOMPARE(sizeBoxes(), QSize(11, 21));
        QCOMPARE(modPublic::TagFilePath, text);
        QCOMPARE(modPublic::CurrentFilePath, text);
        QCOMPARE(form->Text1->text(), QString("kept"));
    }

    void steppingWrapsAroundTheList_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("previousButton");
        QTest::addColumn<int>("shown");
        // "Previous picture" moves to the following entry, "Next picture" to the preceding one.
        QTest::newRow("previous from 3") << 3 << true << 4;
        QTest::newRow("previous from the last") << 4 << true << 0;
        QTest::newRow("next from 3") << 3 << false << 2;
        QTest::newRow("next from the first") << 0 << false << 4;
    }
    void steppingWrapsAroundTheList()
    {
        QFETCH(int, selected);
        QFETCH(bool, previousButton);
        QFETCH(int, shown);
        form->selectEntry(2);
        form->selectEntry(selected);
        QTest::mouseClick(previousButton ? form->SchemeButton1 : form->SchemeButton2, Qt::LeftButton);
        QCOMPARE(modPublic::PreviewIndex, shown);
        QCOMPARE(modPublic::PreviewFilePath, files[shown]);
        QCOMPARE(QSize(modPublic::PictureWidth, modPublic::PictureHeight), QSize(10 + shown, 20 + shown));
        // Only "Next picture" refills the size boxes; neither changes the selected file.
        QCOMPARE(sizeBoxes(),
                 previousButton ? QSize(10 + selected, 20 + selected) : QSize(10 + shown, 20 + shown));
        QCOMPARE(form->ListIndex(), selected);
        QCOMPARE(modPublic::TagFilePath, files[selected]);
        QVERIFY(form->Picture1->picture());
    }

    void selectorShowsThePreviewedFileWhileSaveWritesTheSelectedOne()
    {
        ImageFile::writeXpTag(files[0], ImageFile::XPTitle, "title of 0");
        ImageFile::writeXpTag(files[1], ImageFile::XPTitle, "title of 1");
        form->selectEntry(0);
        QCOMPARE(form->Text1->text(), QString());
        form->SchemeButton1_Click();
        form->RadioButton[1]->click();
        QCOMPARE(form->Text1->text(), QString("title of 1"));
        QVERIFY(modPublic::TagCommentText.isEmpty());

        form->Text1->setPlainText("new title\nsecond line");
        form->mnuSave->trigger();
        QCOMPARE(tag(files[0], ImageFile::XPTitle), QString("new title\r\nsecond line"));
        QCOMPARE(tag(files[1], ImageFile::XPTitle), QString("title of 1"));
        QCOMPARE(ImageFile::readXpTag(files[0], ImageFile::XPComment).status, ImageFile::TagStatus::Absent);
    }

    void anAbsentTagEmptiesTheTextAndAVanishedFileIsNotRecreated()
    {
        form->selectEntry(0);
        form->Text1->setText("typed");
        form->selectEntry(1);
        QCOMPARE(form->Text1->text(), QString());
        QVERIFY(QFile::remove(files[1]));
        // Saving into the vanished file neither recreates it nor says anything.
        form->SaveSelectedTag();
        QVERIFY(!QFile::exists(files[1]));
        QVERIFY(said.messages.isEmpty());
    }

    void importShowsAnotherFilesTagAndClosingThenAsks()
    {
        const QString other = Fixtures::writePicture(dir.path() + "/other.jpg", 8, 8);
        ImageFile::writeXpTag(other, ImageFile::XPComment, "imported");
        CommonDialog seen;
        CommonDialog::setResponder([&](CommonDialog::Kind, CommonDialog &dialog) {
            seen = dialog;
            dialog.fileName = other;
            return true;
        });
        form->selectEntry(2);
        form->mnuImport->trigger();
        QCOMPARE(seen.dialogTitle, QString("Import Comments from JPEG file"));
        QCOMPARE(seen.initDir, QString());
        QCOMPARE(form->Text1->text(), QString("imported"));
        QCOMPARE(modPublic::TagCommentText, QString("imported"));
        QCOMPARE(ImageFile::readXpTag(files[2], ImageFile::XPComment).status, ImageFile::TagStatus::Absent);

        said.answer = MsgBox::Yes;
        QVERIFY(!form->close());
        QCOMPARE(said.messages.size(), 1);
        QCOMPARE(said.messages[0].prompt, QString("Do you want to save the changes?"));
        QCOMPARE(said.ends, 1);
        QCOMPARE(tag(files[2], ImageFile::XPComment), QString("imported"));
    }

    void closingWithTheStoredTextAsksNothing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        QTest::newRow("absent and empty") << QString() << QString() << false;
        QTest::newRow("equal with line breaks") << "a\r\nb"
                                                << "a\nb" << false;
        QTest::newRow("lone line feed kept") << "a\nb" << QString() << false;
        QTest::newRow("letter case") << "Text"
                                     << "text" << true;
        QTest::newRow("trailing blank") << "Text"
                                        << "Text " << true;
    }
    void closingWithTheStoredTextAsksNothing()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        if (!stored.isNull()) ImageFile::writeXpTag(files[0], ImageFile::XPComment, stored);
        form->selectEntry(0);
        if (!typed.isNull()) form->Text1->setPlainText(typed);
        said.answer = MsgBox::Cancel;
        QCOMPARE(form->close(), !asked);
        QCOMPARE(said.messages.size(), asked ? 1 : 0);
    }

    void fullScreenShowsThePreviewedPictureOrSaysItCannot()
    {
        form->selectEntry(1);
        form->SchemeButton1_Click();
        form->mnuFullscreen->trigger();
        QVERIFY(said.messages.isEmpty());
        QWidget *fullScreen = Forms::loadedForm("FullScreen");
        QVERIFY(fullScreen && fullScreen->isVisible());
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(12, 22));
        fullScreen->close();

        modPublic::PreviewFilePath = Fixtures::writeText(dir.path() + "/not-a-picture.jpg");
        form->mnuFullscreen->trigger();
        QCOMPARE(said.messages.size(), 1);
        QCOMPARE(said.messages[0].prompt,
                 QString(" This version does not support viewing of a large picture. "
                         "Please check for latest version."));
        QCOMPARE(said.messages[0].title, QString("Glossmark 1.0"));
        QVERIFY(QApplication::clipboard()->image().isNull());
    }
};

QTEST_MAIN(TestMainWindowPreview)
#include "tst_mainwindowpreview.moc"
