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
#include "platform/forms.h"
#include "platform/imagefile.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace MainWindowFixture;

namespace {

QString tag(const QString &path, int number)
{
    return ImageFile::readXpTag(path, number).text;
}

// A further window that notes when its closing steps run.
class NotingWindow : public QWidget
{
public:
    explicit NotingWindow(QStringList *closings) : closings_(closings) {}

protected:
    void closeEvent(QCloseEvent *) override { closings_->append(objectName()); }

private:
    QStringList *closings_;
};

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

    // "Previous picture" moves to the following entry, "Next picture" to the preceding one, wrapping around;
    // only "Next picture" refills the size boxes. Neither changes the selected file: the tag selector, by an
    // assistive tool's Toggle or by the keyboard, still reads the file that Save writes.
    void steppingWrapsAroundTheList_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("previousButton");
        QTest::addColumn<int>("shown");
        QTest::newRow("previous from the last, toggle") << 4 << true << 0;
        QTest::newRow("next from the first, keyboard") << 0 << false << 4;
    }
    void steppingWrapsAroundTheList()
    {
        QFETCH(int, selected);
        QFETCH(bool, previousButton);
        QFETCH(int, shown);
        ImageFile::writeXpTag(files[shown], ImageFile::XPTitle, "title of the shown file");
        window->selectFile(2);
        window->selectFile(selected);
        auto *step =
            control<SchemeButton>(window, previousButton ? "previousPictureButton" : "nextPictureButton");
        // A button without a caption is named to assistive tools by its tooltip.
        QCOMPARE(QAccessible::queryAccessibleInterface(step)->text(QAccessible::Name),
                 previousButton ? "Previous picture" : "Next picture");
        QTest::mouseClick(step, Qt::LeftButton);
        QCOMPARE(SharedState::previewIndex, shown);
        QCOMPARE(SharedState::previewFilePath, files[shown]);
        QCOMPARE(sizeBoxes(),
                 previousButton ? QSize(10 + selected, 20 + selected) : QSize(10 + shown, 20 + shown));
        QCOMPARE(window->selectedIndex(), selected);
        QCOMPARE(SharedState::tagFilePath, files[selected]);

        window->tagText()->setText("stale");
        auto *title = control<QRadioButton>(window, "tagSelector2");
        if (previousButton) {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(title);
            QVERIFY(button && button->actionInterface());
            button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            window->activateWindow();
            control<QRadioButton>(window, "tagSelector1")->setFocus();
            QTRY_VERIFY(control<QRadioButton>(window, "tagSelector1")->hasFocus());
            QTest::keyClick(control<QRadioButton>(window, "tagSelector1"), Qt::Key_Down);
        }
        QVERIFY(title->isChecked());
        QCOMPARE(window->tagText()->text(), QString());
        window->tagText()->setPlainText("new title\nsecond line");
        control<QAction>(window, "saveAction")->trigger();
        QCOMPARE(tag(files[selected], ImageFile::XPTitle), QString("new title\r\nsecond line"));
        QCOMPARE(tag(files[shown], ImageFile::XPTitle), QString("title of the shown file"));
        // Closing compares with the saved file's tag, not the shown one's.
        QVERIFY(window->close());
        QVERIFY(record_.messages.isEmpty());
        QCOMPARE(ImageFile::readXpTag(files[selected], ImageFile::XPComment).status,
                 ImageFile::TagStatus::Absent);
    }

    // The list keeps one entry selected and reads the selected file in: a click shows the entry's picture,
    // fitted and centred on white, and its tag; a click below the last entry or a Ctrl+click on the selected
    // one leaves everything as it was; an assistive tool's Toggle on another entry moves the selection there.
    void theListKeepsOneEntrySelected_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("selected");
        QTest::newRow("click on another entry") << "click" << 3;
        QTest::newRow("click below the last entry") << "below" << 2;
        QTest::newRow("ctrl+click on the selected entry") << "ctrl" << 2;
        QTest::newRow("accessibility toggle on another entry") << "toggle" << 1;
    }
    void theListKeepsOneEntrySelected()
    {
        QFETCH(QString, gesture);
        QFETCH(int, selected);
        ImageFile::writeXpTag(files[selected], ImageFile::XPComment, "tag of the file\r\nline");
        window->selectFile(2);
        QListWidget *list = window->fileList();
        const QPoint below(5, list->viewport()->height() - 3);
        if (gesture == "click" || gesture == "below")
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              gesture == "click" ? list->visualItemRect(list->item(3)).center() : below);
        if (gesture == "ctrl")
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(list->item(2)).center());
        if (gesture == "toggle") {
            QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(list)->child(1);
            QVERIFY(entry && entry->actionInterface());
            entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QTRY_COMPARE(list->selectedItems().size(), 1);
        QCOMPARE(window->selectedIndex(), selected);
        QCOMPARE(SharedState::previewFilePath, files[selected]);
        QCOMPARE(SharedState::tagFilePath, files[selected]);
        QCOMPARE(sizeBoxes(), QSize(10 + selected, 20 + selected));
        if (gesture != "ctrl" && gesture != "below") {
            QCOMPARE(window->tagText()->toPlainText(), QString("tag of the file\nline"));
            QCOMPARE(window->tagText()->text(), QString("tag of the file\r\nline"));
        }
        // The tall picture fills the preview's height, centred on white.
        const QImage shown = window->previewBox()->picture()->image;
        QCOMPARE(shown.size(), window->previewBox()->size());
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2).red(), 254);
        QCOMPARE(shown.pixelColor(2, shown.height() / 2), QColor(Qt::white));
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

    // The closing question compares exactly, letter case and trailing blanks included, with the tag of the
    // file that is selected now, whatever an earlier cancelled closing read. Unasked, the further windows'
    // closing steps run, the last opened first; Cancel keeps everything, and No ends at once, running no
    // other window's closing steps.
    void closingComparesWithTheSelectedFile_data()
    {
        QTest::addColumn<QString>("stored"); // null: the file has no tag
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how"); // the close box, the Exit item, or the close box after a closing
                                          // cancelled on another file's edited tag
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::addColumn<bool>("asked");
        QTest::newRow("as stored") << "Harbour"
                                   << "Harbour"
                                   << "box" << MsgBox::Cancel << false;
        QTest::newRow("as stored, exit menu") << "Harbour"
                                              << "Harbour"
                                              << "menu" << MsgBox::Cancel << false;
        QTest::newRow("letter case") << "Harbour"
                                     << "harbour"
                                     << "box" << MsgBox::Cancel << true;
        QTest::newRow("trailing blank, No from the menu") << "Harbour"
                                                          << "Harbour "
                                                          << "menu" << MsgBox::No << true;
        QTest::newRow("no tag, a blank") << QString() << " "
                                         << "box" << MsgBox::Cancel << true;
        QTest::newRow("no tag, after a cancelled closing") << QString() << ""
                                                           << "cancelled" << MsgBox::Cancel << false;
    }
    void closingComparesWithTheSelectedFile()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(MsgBox::Result, answer);
        QFETCH(bool, asked);
        ImageFile::writeXpTag(files[1], ImageFile::XPComment, "comment of 1");
        if (!stored.isNull()) ImageFile::writeXpTag(files[3], ImageFile::XPComment, stored);
        QStringList closings;
        for (const char *name : {"Later1", "Later2"}) {
            Forms::registerFactory(name, [&closings] { return new NotingWindow(&closings); });
            Forms::form(name)->show();
        }
        record_.answer = MsgBox::Cancel;
        if (how == "cancelled") {
            window->selectFile(1);
            window->tagText()->setPlainText("edited");
            QVERIFY(!window->close());
            record_.messages.clear();
        }
        window->selectFile(3);
        QCOMPARE(window->tagText()->text(), QString(stored));
        window->tagText()->setPlainText(typed);
        record_.answer = answer;
        QPointer<MainWindow> guard(window);
        if (how == "menu")
            control<QAction>(window, "exitAction")->trigger();
        else
            window->close();

        QCOMPARE(said(record_),
                 asked ? QStringList{"Do you want to save the changes? | Glossmark 1.0"} : QStringList());
        if (asked) QCOMPARE(record_.messages[0].style, MsgBox::YesNoCancel | MsgBox::Question);
        QCOMPARE(record_.ends, asked && answer == MsgBox::Cancel ? 0 : 1);
        QCOMPARE(closings, asked ? QStringList() : (QStringList{"Later2", "Later1"}));
        QCOMPARE(Forms::count(), asked ? 4 : 0);
        if (!asked) QTRY_VERIFY(guard.isNull());
        if (asked) QCOMPARE(window->tagText()->text(), typed);
        QCOMPARE(tag(files[3], ImageFile::XPComment), QString(stored));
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
