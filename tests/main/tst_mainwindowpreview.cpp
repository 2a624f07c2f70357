// Tests of selecting an entry, the preview, its picture decoded for the box and stepped through, and the tag
// text: reading into the text box, the selector, Save and the question on closing.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "controls/styledbutton/styledbutton.h"
#include "core/imagefile.h"
#include "core/picture.h"
#include "core/tiff_helpers.h"
#include "main/mainwindow.h"
#include "main/picturebox.h"
#include "main/picturerendering.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/commondialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <unistd.h>

using namespace MainWindowFixture;

class TestMainWindowPreview : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
    QStringList files;
    MainWindow *window = nullptr;
    Record record_;

private slots:
    // Five pictures in the list, entry i being i.jpg of (10 + i) x (20 + i) pixels.
    void init()
    {
        record(app_, record_);
        files.clear();
        for (int i = 0; i < 5; ++i)
            files.append(Fixtures::writePicture(path(QString("%1.jpg").arg(i)), 10 + i, 20 + i));
        window = openWith(app_, files);
    }
    void cleanup() { reset(app_); }

    // "Previous picture" moves to the following entry, wrapping around, without changing the selected file:
    // the tag an assistive tool's Toggle chooses is read from the file that Save then writes, in the bytes
    // Windows writes (UTF-16LE, ended by a null), and closing compares with that file's tag.
    void steppingKeepsTheSelectedFile()
    {
        ImageFile::writeXpTag(files[0], ImageFile::XPTitle, "title of the shown file");
        ImageFile::writeXpTag(files[4], ImageFile::XPTitle, "title of the selected file");
        window->selectFile(4);
        QTest::mouseClick(control<SchemeButton>(window, "previousPictureButton"), Qt::LeftButton);
        QCOMPARE(shared(app_).previewFilePath(), files[0]);
        QCOMPARE(sizeBoxes(window), QSize(14, 24));
        QCOMPARE(window->selectedIndex(), 4);
        QCOMPARE(shared(app_).tagFilePath(), files[4]);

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

    // Full Screen shows the previewed picture and leaves the clipboard as the user had it, Esc included.
    void fullScreenLeavesTheClipboardAlone()
    {
        QApplication::clipboard()->setText("the user's copy");
        window->selectFile(1);
        QVERIFY(activate(window));
        QTest::keyClick(window, Qt::Key_F2);
        QWidget *view = app_.windows.loadedForm(Forms::Window::FullScreen);
        QVERIFY(view && view->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QString("the user's copy"));
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(unloaded(app_, Forms::Window::FullScreen));
        QCOMPARE(QApplication::clipboard()->text(), QString("the user's copy"));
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
        QCOMPARE(shared(app_).tagFilePath(), files[selected]);
        QCOMPARE(sizeBoxes(window), QSize(10 + selected, 20 + selected));
        if (gesture == "click") QCOMPARE(window->tagText()->toPlainText(), QString("tag of the file\nline"));
        // The tall picture fills the preview's height, centred on white.
        const QImage shown = window->previewBox()->picture()->image;
        QCOMPARE(shown.size(), window->previewBox()->size());
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2).red(), 254);
    }

    // A save that fails says so, names the file and keeps the text; a Yes at closing then keeps the window.
    void aFailedSaveSaysWhyAndKeepsTheText_data()
    {
        QTest::addColumn<QString>("damage"); // none: a text too long for the file
        QTest::addColumn<QString>("reason");
        const char *rows[][3] = {
            {"file deleted meanwhile", "delete", "the file is no longer there"},
            {"read-only file", "read-only", "the file is read-only"},
            {"a file of a group this user is not in", "foreign group",
             "the file belongs to another user or group, which a rewritten copy could not keep"},
            {"folder that cannot be written", "folder 0555", "the folder \"@\" cannot be written"},
            {"folder that cannot be opened", "folder 0000", "the folder \"@\" cannot be opened"},
            {"a PNG named .jpg", "png", "it is not a JPEG file that tags can be written into"},
            {"too long for the EXIF segment", "", "the text does not fit into the file's EXIF data (64 KB)"}};
        for (const auto &[name, damage, reason] : rows)
            QTest::newRow(name) << QString(damage) << QString(reason);
    }
    void aFailedSaveSaysWhyAndKeepsTheText()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        window->selectFile(2);
        if (damage == "delete") QFile::remove(files[2]);
        if (damage == "read-only") QFile::setPermissions(files[2], QFile::ReadOwner | QFile::ReadOther);
        if (damage == "png") Fixtures::writePicture(files[2], 8, 8, Qt::blue, "PNG");
        const QByteArray before = TestFiles::contentOf(files[2]);
        const QString folder = QFileInfo(files[2]).absolutePath();
        if (damage == "foreign group") {
            if (::geteuid() != 0) QSKIP("needs root, to give the file a group this user is not in");
            QCOMPARE(::chown(QFile::encodeName(files[2]).constData(), 0, Fixtures::Stranger), 0);
        }
        std::optional<Fixtures::PermissionBitsBind> bitsBind;
        if (damage.startsWith("folder") || damage == "foreign group") {
            bitsBind.emplace();
            if (!bitsBind->why().isEmpty()) QSKIP(qPrintable(bitsBind->why()));
        }
        if (damage.startsWith("folder"))
            QFile::setPermissions(folder, damage == "folder 0555" ? QFile::ReadOwner | QFile::ExeOwner
                                                                  : QFile::Permissions());
        const auto restore = [&] {
            bitsBind.reset();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        const auto restoreOnReturn = qScopeGuard(restore);
        const QString text(damage.isEmpty() ? 100000 : 5, QChar(u'x'));
        window->tagText()->setPlainText(text);

        control<QAction>(window, "saveAction")->trigger();
        const QString failed = QString(" The changes could not be saved to \"%1\": %2. | Glossmark 1.0")
                                   .arg(files[2], reason.replace("@", folder));
        QCOMPARE(said(record_), QStringList{failed});

        record_.answer = MsgBox::Yes;
        QVERIFY(!window->close());
        QCOMPARE(said(record_).size(), 3); // the question, then the failure again
        QCOMPARE(said(record_).last(), failed);
        QCOMPARE(record_.ends, 0);
        QCOMPARE(window->tagText()->text(), text);
        restore();
        QCOMPARE(TestFiles::contentOf(files[2]), before);
    }

    // Typed text is never replaced without a word: selecting another entry (by a click, a key or an
    // assistive tool), choosing another tag and Import ask first, while the list and the tag selector still
    // show where the text came from; Yes saves into that file, No goes on, Cancel keeps the selection, the
    // tag choice and the text. A click on the entry already selected keeps the text and asks nothing.
    void typedTextIsSavedOrKeptBeforeItIsReplaced_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::addColumn<QString>("shownAfter"); // the text box's text once the gesture went on
        QTest::newRow("another entry, Yes") << "entry" << MsgBox::Yes << "comment of 3";
        QTest::newRow("another entry, Cancel") << "entry" << MsgBox::Cancel << "";
        QTest::newRow("next entry by key, No") << "key" << MsgBox::No << "comment of 3";
        QTest::newRow("next entry by key, Cancel") << "key" << MsgBox::Cancel << "";
        QTest::newRow("another entry by an assistive tool, Yes") << "tool" << MsgBox::Yes << "comment of 3";
        QTest::newRow("another tag, No") << "tag" << MsgBox::No << "title of 2";
        QTest::newRow("another tag, Cancel") << "tag" << MsgBox::Cancel << "";
        QTest::newRow("import, Yes") << "import" << MsgBox::Yes << "comment of 4";
        QTest::newRow("import, Cancel") << "import" << MsgBox::Cancel << "";
        QTest::newRow("the selected entry again") << "same" << MsgBox::Cancel << "";
    }
    void typedTextIsSavedOrKeptBeforeItIsReplaced()
    {
        QFETCH(QString, gesture);
        QFETCH(MsgBox::Result, answer);
        QFETCH(QString, shownAfter);
        for (int i = 2; i <= 4; ++i)
            ImageFile::writeXpTag(files[i], ImageFile::XPComment, QString("comment of %1").arg(i));
        ImageFile::writeXpTag(files[2], ImageFile::XPTitle, "title of 2");
        QListWidget *list = window->fileList();
        window->selectFile(2);
        window->tagText()->setFocus();
        window->tagText()->selectAll();
        const QString typed = QString::fromUtf8("typed 是");
        Fixtures::typeText(window->tagText(), typed);
        app_.commonDialogResponder = [&](CommonDialog::Kind, CommonDialog &dialog) {
            dialog.fileName = files[4];
            return true;
        };
        QStringList seenWhenAsked; // the selected and current rows, the preview's file and the tag chosen
        app_.messageBoxResponder = [&](const MsgBox::Call &call) {
            record_.messages.append(call);
            seenWhenAsked << QString("%1 %2 %3 %4")
                                 .arg(window->selectedIndex())
                                 .arg(list->currentRow())
                                 .arg(files.indexOf(shared(app_).previewFilePath()))
                                 .arg(control<QRadioButton>(window, "tagSelector1")->isChecked());
            return answer;
        };

        const auto click = [list](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
        };
        if (gesture == "entry") click(3);
        if (gesture == "same") click(2);
        if (gesture == "key") QTest::keyClick(list, Qt::Key_Down);
        if (gesture == "tool") QAccessible::queryAccessibleInterface(list)->tableInterface()->selectRow(3);
        if (gesture == "tag") Fixtures::clickOption(control<QRadioButton>(window, "tagSelector2"));
        if (gesture == "import") control<QAction>(window, "importAction")->trigger();

        const bool asked = gesture != "same", goesOn = asked && answer != MsgBox::Cancel;
        const bool anotherEntry = gesture == "entry" || gesture == "key" || gesture == "tool";
        QCOMPARE(said(record_),
                 asked ? QStringList{"Do you want to save the changes? | Glossmark 1.0"} : QStringList());
        QCOMPARE(seenWhenAsked, asked ? QStringList{"2 2 2 1"} : QStringList());
        QCOMPARE(ImageFile::readXpTag(files[2], ImageFile::XPComment).text,
                 answer == MsgBox::Yes ? typed : QString("comment of 2"));
        QCOMPARE(window->tagText()->text(), goesOn ? shownAfter : typed);
        QCOMPARE(window->selectedIndex(), anotherEntry && goesOn ? 3 : 2);
        QTRY_COMPARE(list->currentRow(), window->selectedIndex());
        QCOMPARE(control<QRadioButton>(window, "tagSelector1")->isChecked(), !(gesture == "tag" && goesOn));
        QCOMPARE(shared(app_).tagFilePath(), files[window->selectedIndex()]);
    }

    // The closing question compares exactly, letter case and trailing blanks included, with the text as it
    // was read, and offers to save only an edit of a file that the list still holds: not the text of a file
    // the Clear window took off the list, nor that of a deleted file.
    void closingAsksOnlyAboutAnEditOfAListedFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("then");
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::addColumn<bool>("asked");
        const QString harbour = "Harbour";
        QTest::newRow("as stored") << harbour << "" << MsgBox::Cancel << false;
        QTest::newRow("letter case") << harbour.toLower() << "" << MsgBox::Cancel << true;
        QTest::newRow("trailing blank, No") << harbour + " " << QString() << MsgBox::No << true;
        QTest::newRow("edited, Yes") << "Harbour at dawn" << QString() << MsgBox::Yes << true;
        QTest::newRow("text and list cleared") << harbour << "clear" << MsgBox::Yes << false;
        QTest::newRow("the only file deleted") << harbour << "delete" << MsgBox::Yes << false;
    }
    void closingAsksOnlyAboutAnEditOfAListedFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, then);
        QFETCH(MsgBox::Result, answer);
        QFETCH(bool, asked);
        ImageFile::writeXpTag(files[3], ImageFile::XPComment, "Harbour");
        if (then == "delete") {
            reset(app_);
            record(app_, record_);
            files = {Fixtures::writePicture(path("only.jpg"), 8, 8)};
            ImageFile::writeXpTag(files[0], ImageFile::XPComment, "Harbour");
            window = openWith(app_, files);
        }
        const QString file = files[then == "delete" ? 0 : 3];
        window->selectFile(then == "delete" ? 0 : 3);
        window->tagText()->setPlainText(typed);
        record_.answer = MsgBox::Yes;
        if (then == "clear") {
            control<QAction>(window, "remove")->trigger();
            QWidget *clear = app_.windows.loadedForm(Forms::Window::Clear);
            QVERIFY(clear);
            control<QCheckBox>(clear, "fileListBox")->setChecked(true);
            emit control<StyledButton>(clear, "okButton")->Click();
            QCOMPARE(window->fileList()->count(), 0);
        }
        if (then == "delete") control<QAction>(window, "deleteAction")->trigger();
        const QByteArray before = TestFiles::contentOf(file);
        record_.messages.clear();
        record_.answer = answer;
        control<QAction>(window, "exitAction")->trigger();
        QCOMPARE(said(record_),
                 asked ? QStringList{"Do you want to save the changes? | Glossmark 1.0"} : QStringList());
        QCOMPARE(record_.ends, asked && answer == MsgBox::Cancel ? 0 : 1);
        if (asked) QCOMPARE(window->tagText()->text(), typed);
        if (answer == MsgBox::Yes && asked)
            QCOMPARE(ImageFile::readXpTag(file, ImageFile::XPComment).text, typed);
        else
            QCOMPARE(TestFiles::contentOf(file), before);
    }

    // Save writes what the keys made: Tab and Shift+Tab move the focus and type nothing, and the line breaks
    // keep the form the tag was read with (LF alone stays LF; CR LF, a mixture or no tag give CR LF).
    void saveWritesTheTypedTextInTheFormItWasRead_data()
    {
        QTest::addColumn<QString>("stored"); // null: no tag
        QTest::addColumn<QString>("typed");  // at the start of the text; "\n" is Return
        QTest::addColumn<QString>("written");
        const char *rows[][4] = {{"no tag", nullptr, "Holiday\nat sea", "Holiday\r\nat sea"},
                                 {"LF alone", "a\nb\nc", "x\n", "x\na\nb\nc"},
                                 {"CR LF", "a\r\nb", "x", "xa\r\nb"},
                                 {"a mixture", "a\nb\r\nc\rd", "x", "xa\r\nb\r\nc\r\nd"},
                                 {"a mixture not edited", "a\nb\r\nc\rd", "", "a\nb\r\nc\rd"}};
        QTest::addColumn<QByteArray>("raw"); // the tag's bytes as another program stored them
        for (const auto &[name, stored, typed, written] : rows)
            QTest::newRow(name) << QString(stored) << QString(typed) << QString(written) << QByteArray();
        // Not edited, whatever bytes hold the text read: the file stays as it was.
        const std::pair<const char *, QByteArray> raw[] = {{"no closing null", QByteArray("a\0b\0", 4)},
                                                           {"text after the null", QByteArray("a\0\0\0C\0", 6)},
                                                           {"odd length", QByteArray("a\0b\0\0\0x", 7)}};
        for (const auto &[name, bytes] : raw)
            QTest::newRow(name) << QString() << QString() << QString() << bytes;
    }
    void saveWritesTheTypedTextInTheFormItWasRead()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QByteArray, raw);
        if (!stored.isNull()) QVERIFY(ImageFile::writeXpTag(files[1], ImageFile::XPComment, stored));
        if (!raw.isEmpty())
            Fixtures::writeText(files[1], TestTiff::cameraJpeg(true, {{ImageFile::XPComment, TestTiff::Byte, raw, {}}}));
        const QByteArray before = TestFiles::contentOf(files[1]);
        QVERIFY(activate(window));
        window->selectFile(1);
        TagTextBox *box = window->tagText();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        Fixtures::typeText(box, typed);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(record_.messages.isEmpty());
        if (typed.isEmpty())
            QCOMPARE(TestFiles::contentOf(files[1]), before);
        else
            QTEST(ImageFile::readXpTag(files[1], ImageFile::XPComment).text, "written");
    }

    // A tag that another program wrote after the text was read is replaced only when the user agrees.
    void saveAsksBeforeReplacingAnotherProgramsChange_data()
    {
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::newRow("No keeps the other program's text") << MsgBox::No;
        QTest::newRow("Yes replaces it") << MsgBox::Yes;
    }
    void saveAsksBeforeReplacingAnotherProgramsChange()
    {
        QFETCH(MsgBox::Result, answer);
        ImageFile::writeXpTag(files[1], ImageFile::XPTitle, "read");
        QVERIFY(activate(window));
        window->selectFile(1);
        Fixtures::clickOption(control<QRadioButton>(window, "tagSelector2"));
        window->tagText()->setFocus();
        QTest::keyClick(window->tagText(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(window->tagText(), " and typed");
        ImageFile::writeXpTag(files[1], ImageFile::XPTitle, "from another program");
        record_.answer = answer;
        QTest::keyClick(window->tagText(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(said(record_), QStringList{files[1] + " was changed by another program since its text was "
                                                       "read. Replace its Title? | Glossmark 1.0"});
        QCOMPARE(ImageFile::readXpTag(files[1], ImageFile::XPTitle).text,
                 answer == MsgBox::Yes ? QString("read and typed") : QString("from another program"));
        QCOMPARE(window->tagText()->text(), QString("read and typed"));
    }

    void fitKeepsAspectAndCentres()
    {
        // 66.67 rounds to 67; the top margin 16.5 rounds to the even 16.
        QCOMPARE(PictureRendering::placeInBox(QSize(3, 2), QSize(100, 100), true), QRect(0, 16, 100, 67));
    }

    // Reduced while decoding by a half, a quarter or an eighth, never below twice the fitted size; a picture
    // decoded whole serves any larger box too.
    void picturesAreDecodedForTheirBox_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("decoded");
        QTest::addColumn<QSize>("served");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("a quarter") << QSize(1600, 1200) << QSize(200, 200) << QSize(400, 300)
                                   << QSize(180, 120) << QByteArray("JPEG");
        QTest::newRow("size not divisible") << QSize(1601, 1200) << QSize(100, 100) << QSize(1601, 1200)
                                            << QSize(100, 100) << QByteArray("JPEG");
        // The formats a photo collection holds besides JPEG load whole.
        QTest::newRow("TIFF") << QSize(8, 6) << QSize(4, 3) << QSize(8, 6) << QSize(4, 3)
                              << QByteArray("TIFF");
    }
    void picturesAreDecodedForTheirBox()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QSize, decoded);
        QFETCH(QSize, served);
        QFETCH(QByteArray, format);
        const QString photo = Fixtures::writePicture(path("photo." + format.toLower()), picture.width(),
                                                     picture.height(), Qt::red, format.constData());
        int width = -1, height = -1;
        const std::optional<Picture> loaded =
            PictureRendering::loadPicture(photo, app_.pictureBudget, width, height, 0xFFFFFF, false, box);
        QVERIFY(loaded);
        QCOMPARE(loaded->image.size(), decoded);
        QCOMPARE(QSize(width, height), picture);
        QCOMPARE(loaded->ownSize, picture);
        QVERIFY(PictureRendering::servesBox(*loaded, served));
        QCOMPARE(PictureRendering::servesBox(*loaded, served * 2), decoded == picture);
    }

    void hugePicturesHaveASizeButAreNotDecoded()
    {
        // A JPEG whose frame header announces 30000 x 30000 pixels (3.6 GB decoded) over a few bytes of data.
        QFile file(Fixtures::writePicture(path("bomb.jpg"), 8, 8));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qsizetype frame = file.readAll().indexOf(QByteArray::fromHex("FFC0"));
        QVERIFY(frame > 0);
        file.seek(frame + 5);
        file.write(QByteArray::fromHex("75307530"));
        file.close();
        QCOMPARE(PictureFile::readSize(file.fileName()).value_or(QSize()).width(), 30000);
        int width = -1, height = -1;
        QVERIFY(!PictureRendering::loadPicture(file.fileName(), app_.pictureBudget, width, height, 0xFFFFFF,
                                               false));
        QVERIFY(!PictureRendering::loadPicture(file.fileName(), app_.pictureBudget, width, height, 0xFFFFFF,
                                               false, QSize(100, 100)));
    }
};

QTEST_MAIN(TestMainWindowPreview)
#include "tst_mainwindowpreview.moc"
