// Tests of the main window's menus and keys: what each command does to the text box and to the files on
// disk (the trash under XDG_DATA_HOME).
#include "common/testfiles.h"
#include "controls/styledbutton/styledbutton.h"
#include "main/mainwindow.h"
#include "main/renamefiledialog.h"
#include "main/sharedstate.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"
#include "platform/commondialog.h"
#include "platform/folderbrowser.h"
#include "platform/forms.h"
#include "platform/imagefile.h"
#include "platform/shell.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace MainWindowFixture;
using namespace TestFiles;

class TestMainWindowCommands : public QObject
{
    Q_OBJECT
    Record record_;
    MainWindow *window = nullptr;

    // The main window, active, with these pictures in its list, the last one selected.
    void openActive(const QStringList &names)
    {
        window = openWith(pictures(names));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void init() { record(record_); }
    void cleanup()
    {
        reset();
        QDir(trash()).removeRecursively();
    }

    // Del, the main key or the keypad's, is Delete File's key even in the text box, as long as the command
    // is usable.
    void delKeyDeletesTheFileNotACharacter_data()
    {
        QTest::addColumn<bool>("usable");
        QTest::addColumn<Qt::KeyboardModifiers>("keypad");
        QTest::newRow("command usable") << true << Qt::KeyboardModifiers();
        QTest::newRow("keypad Del") << true << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("command disabled: the box takes the key") << false << Qt::KeyboardModifiers();
    }
    void delKeyDeletesTheFileNotACharacter()
    {
        QFETCH(bool, usable);
        QFETCH(Qt::KeyboardModifiers, keypad);
        openActive({"a.jpg", "b.jpg"});
        record_.answer = MsgBox::No; // the file stays, so the box keeps what it shows
        control<QAction>(window, "deleteAction")->setEnabled(usable);
        window->tagText()->setText("tag");
        window->tagText()->setFocus();
        QTRY_VERIFY(window->tagText()->hasFocus());
        QTest::keyClick(window->tagText(), Qt::Key_Home);
        QTest::keyClick(window->tagText(), Qt::Key_Delete, keypad);
        QCOMPARE(window->tagText()->text(), usable ? QString("tag") : QString("ag"));
        QCOMPARE(record_.messages.size(), usable ? 1 : 0); // the trash's question
        QVERIFY(QFile::exists(path("b.jpg")));
    }

    // Each toolbar button runs its command, found by the button's key; Save and Clear need a listed file.
    void toolbarButtonsRunTheirCommands_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("files");
        QTest::addColumn<QString>("ran");
        QTest::newRow("Add Folder") << "folder" << false
                                    << "browse: Glossmark - Please select a folder to add JPEG files.";
        QTest::newRow("View") << "thumb" << false << "window: ThumbnailViewerWindow";
        QTest::newRow("Font, even without files") << "font" << false << "dialog: font";
        QTest::newRow("Open") << "open" << false << "dialog: Open";
        QTest::newRow("Save without files") << "save" << false << "said:  File not found. | Error";
        QTest::newRow("Save") << "save" << true << "saved";
        QTest::newRow("Clear without files") << "remove" << false << "said:  File not found. | Error";
        QTest::newRow("Clear") << "remove" << true << "window: ClearDialog";
        QTest::newRow("Search") << "Search" << false << "window: CommentSearchWindow";
        QTest::newRow("Help") << "Help" << false << "opened: Glossmark.chm";
    }
    void toolbarButtonsRunTheirCommands()
    {
        QFETCH(QString, key);
        QFETCH(bool, files);
        QFETCH(QString, ran);
        window = openWith(files ? pictures({"a.jpg"}) : QStringList());
        QStringList seen;
        FolderBrowser::setResponder([&](const QString &prompt, const QString &) {
            seen << "browse: " + prompt;
            return QString();
        });
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog &dialog) {
            seen << "dialog: " + (kind == CommonDialog::Kind::Font ? QString("font") : dialog.dialogTitle);
            return false;
        });
        Shell::setOpenHandler([&](const QString &file) {
            seen << "opened: " + QFileInfo(file).fileName();
            return true;
        });
        for (const char *tool : {"ThumbnailViewerWindow", "CommentSearchWindow"})
            Forms::registerFactory(tool, [] { return new QWidget; });
        window->tagText()->setText("saved text");

        QAction *button = control<QToolBar>(window, "toolbar")->findChild<QAction *>(key);
        QVERIFY(button);
        button->trigger();
        for (const char *form : {"ThumbnailViewerWindow", "CommentSearchWindow", "ClearDialog"})
            if (Forms::loadedForm(form)) seen << QString("window: ") + form;
        for (const QString &message : said(record_))
            seen << "said: " + message;
        if (files && ImageFile::readXpTag(path("a.jpg"), ImageFile::XPComment).text == "saved text")
            seen << "saved";
        Shell::setOpenHandler({});
        QCOMPARE(seen, QStringList{ran});
    }

    // One picture size for every button; the bundled pictures stand where the icon theme has none.
    void toolbarPicturesShareOneSize()
    {
        window = open();
        auto *toolbar = control<QToolBar>(window, "toolbar");
        QCOMPARE(toolbar->iconSize(), QSize(24, 24));
        for (const QAction *button : toolbar->actions())
            QVERIFY2(!button->icon().pixmap(toolbar->iconSize()).isNull(), qPrintable(button->text()));
        QCOMPARE(QIcon(":/toolbar/search.png").pixmap(24).size(), QSize(24, 24));
    }

    // The file commands say when there is nothing to act on, and a copy that did not arrive says so.
    void fileCommandsSayWhatFailed_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("files");
        QTest::addColumn<QString>("said");
        QTest::newRow("copy, empty list") << "copyFileAction" << false << " No file to Copy. | Error";
        QTest::newRow("delete, empty list") << "deleteAction" << false << " No file to Delete. | Error";
        QTest::newRow("rename, empty list") << "renameAction" << false << " No file to Rename. | Error";
        QTest::newRow("copy into a folder that is gone")
            << "copyFileAction" << true << " Error copying the file. | Error";
    }
    void fileCommandsSayWhatFailed()
    {
        QFETCH(QString, command);
        QFETCH(bool, files);
        QFETCH(QString, said);
        window = openWith(files ? pictures({"a.jpg"}) : QStringList());
        FolderBrowser::setResponder([](const QString &, const QString &) { return path("gone"); });
        control<QAction>(window, command.toLatin1().constData())->trigger();
        QCOMPARE(MainWindowFixture::said(record_), QStringList{said});
        QVERIFY(!Forms::loadedForm("RenameFileDialog"));
    }

    // Undo is the box's one step: a second undo takes the first one back, and no undo reaches further.
    void undoTogglesTheLastEdit()
    {
        openActive({"a.jpg"});
        window->tagText()->setText("start");
        window->tagText()->setFocus();
        QTest::keyClick(window->tagText(), Qt::Key_End);
        QTest::keyClicks(window->tagText(), "X");
        Fixtures::selectText(window->tagText(), 0, 6);
        QTest::keyClick(window->tagText(), Qt::Key_Backspace);
        QCOMPARE(window->tagText()->text(), QString());
        for (const char *expected : {"startX", "", "startX"}) {
            QTest::keyClick(window->tagText(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(window->tagText()->text(), QString(expected));
        }
    }

    void cutKeepsAPictureOnTheClipboardAndHiddenItemsDoNothing()
    {
        openActive({"a.jpg"});
        auto *held = new QMimeData;
        held->setImageData(QImage(2, 2, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(held);
        window->tagText()->setText("abcdef");
        window->tagText()->setFocus();
        QTest::keyClick(window->tagText(), Qt::Key_End);
        QTest::keyClick(window->tagText(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(window->tagText(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(window->tagText()->text(), QString("abcde"));
        QCOMPARE(QApplication::clipboard()->text(), QString("f"));
        QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
        // New, Find Next and Replace are hidden: neither Ctrl+N nor the items do anything.
        QTest::keyClick(window->tagText(), Qt::Key_N, Qt::ControlModifier);
        control<QAction>(window, "findNextAction")->trigger();
        control<QAction>(window, "replaceAction")->trigger();
        QCOMPARE(window->tagText()->text(), QString("abcde"));
        QVERIFY(!Forms::loadedForm("FindReplaceDialog"));
    }

    // The text goes to the chosen name with ".txt"; the question before replacing names that file, the
    // dialog asks nothing about the name chosen, and a write that failed says so.
    void saveAsWritesTheTextAndCrLf_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::addColumn<QString>("said"); // <txt> stands for the text file's path
        const QString asked = "<txt> already exists.\nDo you want to replace it? | Save As";
        QTest::newRow("new text file") << "a.jpg" << false << MsgBox::Yes << "";
        QTest::newRow("older text file replaced") << "a.jpg" << true << MsgBox::Yes << asked;
        QTest::newRow("older text file kept") << "a.jpg" << true << MsgBox::No << asked;
        QTest::newRow("folder gone") << "gone/a.jpg" << false << MsgBox::Ok
                                     << " The text could not be saved to \"<txt>\". | Glossmark 1.0";
    }
    void saveAsWritesTheTextAndCrLf()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, exists);
        QFETCH(MsgBox::Result, answer);
        QFETCH(QString, said);
        openActive({"a.jpg"});
        const QString txt = path(chosen).replace(".jpg", ".txt");
        const QByteArray older = "an older and much longer text";
        if (exists) Fixtures::writeText(txt, older);
        window->tagText()->setText("line 1\r\nÄ 😀");
        bool dialogWouldAsk = true;
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog &dialog) {
            dialog.fileName = path(chosen);
            dialogWouldAsk = dialog.flags & CommonDialog::OverwritePrompt;
            return kind == CommonDialog::Kind::Save && dialog.filter == "Text Files|*.txt";
        });
        // The font dialog leaves its flags, the overwrite prompt among them.
        control<QAction>(window, "fontAction")->trigger();
        record_.answer = answer;
        control<QAction>(window, "saveAsAction")->trigger();
        QVERIFY(!dialogWouldAsk);
        QCOMPARE(MainWindowFixture::said(record_),
                 said.isEmpty() ? QStringList() : QStringList{said.replace("<txt>", txt)});
        const QByteArray written = QString("line 1\r\nÄ 😀\r\n").toUtf8();
        QCOMPARE(contentOf(txt), answer == MsgBox::No ? older : answer == MsgBox::Yes ? written : "missing");
        QCOMPARE(contentOf(path("a.jpg")).left(2), QByteArray("\xFF\xD8"));
    }

    void copyFileReplacesAnOlderCopy_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("older file replaced") << "copies";
        // The file cannot be copied onto itself, and is there: the copy counts as done.
        QTest::newRow("own folder") << "";
    }
    void copyFileReplacesAnOlderCopy()
    {
        QFETCH(QString, folder);
        openActive({"a.jpg"});
        Fixtures::writeText(path("copies/a.jpg"), "older");
        const QByteArray bytes = contentOf(path("a.jpg"));
        FolderBrowser::setResponder([&](const QString &prompt, const QString &) {
            return prompt == "Make a copy of the file." ? path(folder) : QString();
        });
        QTest::keyClick(window->tagText(), Qt::Key_F9);
        QCOMPARE(said(record_), QStringList{" Finished copying the file. | File Copy"});
        QCOMPARE(contentOf(path("a.jpg")), bytes);
        QCOMPARE(contentOf(path("copies/a.jpg")), folder.isEmpty() ? "older" : bytes);
    }

    void deleteMovesTheFileToTheTrash_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("the only file") << QStringList{"a.jpg"} << MsgBox::Yes << QStringList();
        // The first entry is selected; the deleted file's details row stays.
        QTest::newRow("one of several")
            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << MsgBox::Yes << QStringList{"a.jpg", "b.jpg"};
        QTest::newRow("declined") << QStringList{"a.jpg", "b.jpg"} << MsgBox::No
                                  << QStringList{"a.jpg", "b.jpg"};
    }
    void deleteMovesTheFileToTheTrash()
    {
        QFETCH(QStringList, names);
        QFETCH(MsgBox::Result, answer);
        QFETCH(QStringList, left);
        openActive(names);
        const QString current = path(names.last());
        const QByteArray bytes = contentOf(current);
        record_.answer = answer;
        control<QAction>(window, "deleteAction")->trigger();

        const bool deleted = left.size() < names.size();
        QCOMPARE(contentOf(current), deleted ? "missing" : bytes);
        QCOMPARE(contentOf(trash() + "/files/" + names.last()), deleted ? bytes : "missing");
        QCOMPARE(Fixtures::entries(window->fileList()), paths(left));
        QCOMPARE(window->detailsView()->topLevelItemCount(), left.isEmpty() ? 0 : names.size());
        QCOMPARE(SharedState::currentFilePath, deleted ? paths(left).value(0) : current);
        QCOMPARE(window->fileCountLabel()->text(), QString("Total Files: %1").arg(left.size()));
        QCOMPARE(window->tagText()->isEnabled(), !left.isEmpty());
    }

    // A rename that the file system would refuse on Windows, or that did not happen, leaves the file and its
    // entry alone and says why; no file is ever replaced.
    void renameReplacesTheEntry_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("renamed"); // "" when refused
        QTest::addColumn<QString>("message");
        QTest::newRow("new name") << "b.jpg"
                                  << "holiday"
                                  << "holiday.jpg"
                                  << "";
        QTest::newRow("unchanged name: the entry moves to the end") << "b.jpg"
                                                                    << "b"
                                                                    << "b.jpg"
                                                                    << "";
        QTest::newRow("no extension: no trailing dot") << "x"
                                                       << "y"
                                                       << "y"
                                                       << "";
        // The message names the new path; <folder> stands for the test's folder.
        const QString exists = " The file could not be renamed to \"%1\": a file of that name exists.";
        QTest::newRow("name of another file") << "b.jpg"
                                              << "a"
                                              << "" << exists.arg("<folder>/a.jpg");
        const QString invalid = "\"%1\" is not valid file name.";
        QTest::newRow("empty name") << "b.jpg"
                                    << ""
                                    << "" << invalid.arg("<folder>/.jpg");
        QTest::newRow("dot") << "b.jpg"
                             << "."
                             << "" << invalid.arg("<folder>/..jpg");
        QTest::newRow("dot dot") << "b.jpg"
                                 << ".."
                                 << "" << invalid.arg("<folder>/...jpg");
        QTest::newRow("another folder") << "b.jpg"
                                        << "../x"
                                        << "" << invalid.arg("<folder>/../x.jpg");
    }
    void renameReplacesTheEntry()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, renamed);
        QFETCH(QString, message);
        openActive({"b.jpg", "a.jpg"});
        Fixtures::writePicture(path("x"), 8, 8);
        CommonDialog::setResponder([](CommonDialog::Kind, CommonDialog &dialog) {
            dialog.fileName = path("x");
            return true;
        });
        if (source == "x")
            control<QAction>(window, "openAction")->trigger();
        else
            window->selectFile(0);
        QCOMPARE(SharedState::currentFilePath, path(source));
        const QStringList before = Fixtures::entries(window->fileList());
        const QByteArray bytes = contentOf(path(source));
        const QByteArray a = contentOf(path("a.jpg"));
        control<QAction>(window, "renameAction")->trigger();
        auto *rename = qobject_cast<RenameFileDialog *>(Forms::loadedForm("RenameFileDialog"));
        control<QLineEdit>(rename, "nameBox")->setText(name);
        emit control<StyledButton>(rename, "saveButton")->Click();

        QCOMPARE(contentOf(path("a.jpg")), a);
        if (renamed.isEmpty()) {
            QCOMPARE(said(record_), QStringList{message.replace("<folder>", path("")) + " | Glossmark 1.0"});
            QCOMPARE(contentOf(path(source)), bytes);
            QCOMPARE(Fixtures::entries(window->fileList()), before);
            QVERIFY(rename->isVisible());
            return;
        }
        QVERIFY(record_.messages.isEmpty());
        QCOMPARE(contentOf(path(renamed)), bytes);
        QCOMPARE(QFile::exists(path(source)), source == renamed);
        QStringList after = before;
        after.removeOne(path(source));
        QCOMPARE(Fixtures::entries(window->fileList()), after << path(renamed));
        QTRY_VERIFY(!Forms::loadedForm("RenameFileDialog"));
    }
};

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
