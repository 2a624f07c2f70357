// Tests of the main window's commands: what each one runs or says, Save As and Rename; and its "New size"
// panel: quick sizes and the coupled boxes, and Resize rewriting the selected file with its tags or refusing.
#include "common/testfiles.h"
#include "controls/schemebutton/schemebutton.h"
#include "controls/styledbutton/styledbutton.h"
#include "core/exiv2_helpers.h"
#include "core/fixtures.h"
#include "core/imagefile.h"
#include "core/tiff_helpers.h"
#include "main/mainwindow.h"
#include "main/renamefiledialog.h"
#include "main/tagtextbox.h"
#include "main/toolbaricons.h"
#include "main_helpers.h"
#include "platform/bgr.h"
#include "platform/commondialog.h"
#include "platform/folderbrowser.h"
#include "platform/shell.h"
#include "platform/syscolors.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <optional>
#include <unistd.h>

using namespace MainWindowFixture;
using namespace TestFiles;

// A text arriving in a size box: "type" over the selected text, "paste", "drop" into the emptied box, "tool"
// (the whole text), "pick" the item with the aspect ratio kept; shown: the box's text, then the selected
// part.
struct SizeBoxRow
{
    const char *box, *how, *arriving, *shown;
    QSize sizes;
};
Q_DECLARE_METATYPE(SizeBoxRow)

class TestMainWindowCommands : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
    Record record_;
    MainWindow *window = nullptr;

    // The main window, active, with these pictures in its list, the last one selected.
    void openActive(const QStringList &names)
    {
        window = openWith(app_, pictures(names));
        QVERIFY(activate(window));
    }
    // The main window with pictures of these sizes in its list, the first one selected.
    MainWindow *openSized(const QList<QSize> &sizes)
    {
        QStringList paths;
        for (const QSize &size : sizes)
            paths.append(Fixtures::writePicture(path(QString("p%1.jpg").arg(paths.size())), size.width(),
                                                size.height()));
        window = openWith(app_, paths);
        window->selectFile(0);
        return window;
    }

private slots:
    void init() { record(app_, record_); }
    void cleanup() { reset(app_); }

    // The toolbar's own pictures are drawn in the colour of the palette's button captions, light on a dark
    // palette, and drawn anew, not enlarged, for a screen that shows two pixels for one: the Font picture's
    // crossbar lies on row 14 of its 24, the thumbnail windows' Exit cross meets in its middle. On a dark
    // palette the stepping buttons' arrows are drawn in its white button text, a step darker so as not to
    // be seen through, their edge blended toward the button face: no pixel is darker than the face.
    void ownPicturesFollowThePaletteAndTheScale()
    {
        SysColors::set(app_, SysColors::ButtonFace, Bgr::rgb(53, 53, 53));
        SysColors::set(app_, SysColors::ButtonText, Bgr::rgb(255, 255, 255));
        window = openWith(app_, {});
        for (const char *name : {"previousPictureButton", "nextPictureButton"}) {
            const QImage arrow = control<SchemeButton>(window, name)->pictureNormal();
            QCOMPARE(arrow.pixel(8, 8), qRgb(254, 254, 254));
            for (int y = 0; y < arrow.height(); ++y)
                for (int x = 0; x < arrow.width(); ++x)
                    QVERIFY(qGray(arrow.pixel(x, y)) >= 53);
        }
        SysColors::reset(app_);
        QPalette dark;
        dark.setColor(QPalette::ButtonText, QColor(230, 231, 232));
        for (const auto &[name, stroke] :
             {std::pair("font", QPoint(12, 14)), std::pair("exit", QPoint(12, 12))}) {
            const QIcon icon = ToolbarIcons::icon(name, dark, 24);
            for (qreal scale : {1.0, 2.0}) {
                const QImage picture = icon.pixmap(QSize(24, 24), scale).toImage();
                QCOMPARE(picture.size(), QSize(24, 24) * scale);
                QCOMPARE(picture.pixelColor(stroke * scale), QColor(230, 231, 232));
            }
        }
    }

    // Each command, found by its toolbar key or its name, runs or says why it cannot: Save and the file
    // commands need a listed file, and a copy that did not arrive says so.
    void commandsRunOrSayWhy_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("files");
        QTest::addColumn<QStringList>("ran");
        const QString notFound = "said:  File not found. | Error", none = "said:  No file to %1. | Error";
        QTest::newRow("Save without files") << "save" << false << QStringList{notFound};
        QTest::newRow("Clear") << "remove" << true << QStringList{"window: ClearDialog"};
        QTest::newRow("Help") << "Help" << false << QStringList{"opened: Glossmark.chm"};
        QTest::newRow("delete, empty list") << "deleteAction" << false << QStringList{none.arg("Delete")};
        QTest::newRow("copy into a folder that is gone")
            << "copyFileAction" << true
            << QStringList{"browse: Make a copy of the file.", "said:  Error copying the file. | Error"};
    }
    void commandsRunOrSayWhy()
    {
        QFETCH(QString, command);
        QFETCH(bool, files);
        window = openWith(app_, files ? pictures({"a.jpg"}) : QStringList());
        QStringList seen;
        app_.folderBrowserResponder = [&](const QString &prompt, const QString &) {
            seen << "browse: " + prompt;
            return prompt == "Make a copy of the file." ? path("gone") : QString();
        };
        app_.openHandler = [&](const QString &file) {
            seen << "opened: " + QFileInfo(file).fileName();
            return true;
        };

        auto *toolbar = control<QToolBar>(window, "toolbar");
        QAction *button = toolbar->findChild<QAction *>(command);
        (button ? button : control<QAction>(window, command.toLatin1().constData()))->trigger();
        for (const Forms::Window form : {Forms::Window::Clear, Forms::Window::RenameFile})
            if (app_.windows.loadedForm(form)) seen << "window: " + Forms::objectName(form);
        for (const QString &message : said(record_))
            seen << "said: " + message;
        app_.openHandler = nullptr;
        QTEST(seen, "ran");
    }

    // While a size box has the focus, the edit keys edit that box; the tag text keeps what was typed into it.
    void editKeysActOnTheFocusedField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys"); // ^ before a letter: with Ctrl
        QTest::addColumn<QString>("after");
        QTest::newRow("select all and type in Width") << "widthBox" << QString("^a0") << "0";
        QTest::newRow("select all and cut in Height") << "heightBox" << QString("^a^x") << "";
        QTest::newRow("undo in Width") << "widthBox" << QString("9^z") << "16";
        QTest::newRow("select all and type in Quick size") << "quickSizeBox" << QString("^a5") << "5";
    }
    void editKeysActOnTheFocusedField()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        openActive({"a.jpg"});
        window->tagText()->setFocus();
        QTest::keyClicks(window->tagText(), "typed tag");
        QWidget *box = control<QWidget>(window, field.toLatin1().constData());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        for (int i = 0; i < keys.size(); ++i) {
            if (keys[i] == '^')
                QTest::keyClick(box, keys[++i].toLatin1(), Qt::ControlModifier);
            else
                QTest::keyClick(box, keys[i].toLatin1());
        }
        auto *combo = qobject_cast<QComboBox *>(box);
        QTEST(combo ? combo->currentText() : qobject_cast<QLineEdit *>(box)->text(), "after");
        QCOMPARE(window->tagText()->text(), QString("typed tag"));
    }

    // The tag text's own menu has the one-step Undo of Edit > Undo, a second Undo taking back the first, and
    // no Redo.
    void theTextMenuUndoesOneStep()
    {
        openActive({"a.jpg"});
        TagTextBox *box = window->tagText();
        box->setFocus();
        QTest::keyClicks(box, "typed");
        QStringList offered, shown;
        const auto undoFromMenu = [&] {
            QTimer::singleShot(0, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (!menu) return;
                offered.clear();
                for (QAction *action : menu->actions())
                    offered << action->text().remove('&').section('\t', 0, 0);
                if (offered.contains("Undo")) menu->actions()[offered.indexOf("Undo")]->trigger();
                menu->close();
            });
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                        box->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(box->viewport(), &menuEvent);
            shown << box->text();
        };
        undoFromMenu();
        undoFromMenu();
        QCOMPARE(shown, QStringList({"", "typed"}));
        QVERIFY(!offered.contains("Redo"));
    }

    // The text goes to the chosen name with ".txt", and the question before replacing names that file; the
    // dialog itself asks nothing about the name chosen. A folder of that name is said to be one, and stays.
    void saveAsAsksAboutTheFileItWrites_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("said"); // "@" stands for the text file's path
        QTest::newRow("a file of that name")
            << false << "@ already exists.\nDo you want to replace it? | Save As";
        QTest::newRow("a folder of that name") << true << "@ is a folder.\nThe text was not saved. | Save As";
    }
    void saveAsAsksAboutTheFileItWrites()
    {
        QFETCH(bool, folder);
        QFETCH(QString, said);
        openActive({"a.jpg"});
        const QString txt = path("a.txt");
        if (folder)
            QVERIFY(QDir().mkpath(txt));
        else
            Fixtures::writeText(txt, "an older and much longer text");
        window->tagText()->setText("line 1\r\nÄ 😀");
        bool dialogWouldAsk = true;
        app_.commonDialogResponder = [&](CommonDialog::Kind kind, CommonDialog &dialog) {
            dialog.fileName = path("a.jpg");
            dialogWouldAsk = dialog.flags & CommonDialog::OverwritePrompt;
            return kind == CommonDialog::Kind::Save && dialog.filter == "Text Files|*.txt";
        };
        // The font dialog leaves its flags, the overwrite prompt among them.
        control<QAction>(window, "fontAction")->trigger();
        record_.answer = MsgBox::Yes;
        control<QAction>(window, "saveAsAction")->trigger();
        QVERIFY(!dialogWouldAsk);
        QCOMPARE(MainWindowFixture::said(record_), QStringList{said.replace("@", txt)});
        if (folder)
            QVERIFY(QFileInfo(txt).isDir());
        else
            QCOMPARE(contentOf(txt), QString("line 1\r\nÄ 😀\r\n").toUtf8());
    }

    // The renamed entry stays the selected one, and the text typed for it is the renamed file's: another
    // entry asks about it first, and it is saved into the renamed file. A rename that the file system would
    // refuse on Windows leaves the file and its entry alone and says why; no file is ever replaced.
    void renameKeepsTheEntryOrSaysWhyNot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // <folder> stands for the test's folder; none for a rename
        const QString invalid = "\"<folder>/%1.jpg\" is not valid file name.";
        QTest::newRow("renamed") << "c" << QString();
        QTest::newRow("name of another file")
            << "a"
            << " The file could not be renamed to \"<folder>/a.jpg\": a file of that name exists.";
        for (const char *name : {"", ".", "..", "../x", ".hidden", "con", "Lpt9", "nul.old", "aux ", "a:b",
                                 "a\\b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"})
            QTest::newRow(*name ? name : "empty") << QString(name) << invalid.arg(name);
    }
    void renameKeepsTheEntryOrSaysWhyNot()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        openActive({"b.jpg", "a.jpg"});
        window->selectFile(0);
        window->tagText()->setFocus();
        QTest::keyClicks(window->tagText(), "typed before the rename");
        const QStringList before = Fixtures::entries(window->fileList());
        const QByteArray bytes = contentOf(path("b.jpg")), a = contentOf(path("a.jpg"));
        control<QAction>(window, "renameAction")->trigger();
        auto *rename = qobject_cast<RenameFileDialog *>(app_.windows.loadedForm(Forms::Window::RenameFile));
        control<QLineEdit>(rename, "nameBox")->setText(name);
        emit control<StyledButton>(rename, "saveButton")->Click();

        QCOMPARE(contentOf(path("a.jpg")), a);
        if (message.isEmpty()) {
            QCOMPARE(Fixtures::entries(window->fileList()), paths({"a.jpg", "c.jpg"}));
            QCOMPARE(window->selectedIndex(), 1);
            record_.answer = MsgBox::Cancel;
            QListWidget *list = window->fileList();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            QCOMPARE(said(record_), QStringList{"Do you want to save the changes? | Glossmark 1.0"});
            QCOMPARE(window->selectedIndex(), 1);
            QTest::keyClick(window->tagText(), Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(said(record_).size(), 1);
            QCOMPARE(ImageFile::readXpTag(path("c.jpg"), ImageFile::XPComment).text,
                     QString("typed before the rename"));
            return;
        }
        QCOMPARE(said(record_), QStringList{message.replace("<folder>", path("")) + " | Glossmark 1.0"});
        QCOMPARE(contentOf(path("b.jpg")), bytes);
        QCOMPARE(Fixtures::entries(window->fileList()), before);
        QVERIFY(rename->isVisible());
    }

    // Delete File and Rename File change the entry of exactly the file they act on: with tall.jpg and
    // TALL.jpg listed (two files where letter case counts) and TALL.jpg selected, that one's.
    void fileCommandsChangeTheEntryOfTheFileActedOn_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("delete") << "deleteAction" << QStringList{"tall.jpg"};
        QTest::newRow("rename") << "renameAction" << QStringList{"tall.jpg", "new.jpg"};
    }
    void fileCommandsChangeTheEntryOfTheFileActedOn()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, after);
        openActive({"tall.jpg", "TALL.jpg"});
        record_.answer = MsgBox::Yes;
        control<QAction>(window, qPrintable(command))->trigger();
        if (QWidget *rename = app_.windows.loadedForm(Forms::Window::RenameFile)) {
            control<QLineEdit>(rename, "nameBox")->setText("new");
            emit control<StyledButton>(rename, "saveButton")->Click();
        }
        QCOMPARE(Fixtures::entries(window->fileList()), paths(after));
        QVERIFY(QFile::exists(path("tall.jpg")));
    }

    // Width, Height and Quick size keep what their keys may type however a text arrives: typed into the box
    // itself, only digits get in and nothing is completed; of a paste, a drop or a text an assistive tool
    // sets, the digits are kept, and one without a digit is refused whole. The quick size applies what it
    // then shows: above 100 it becomes "100", selected; it takes the text of one of its items whole, and a
    // picked size fills the coupled boxes, which come to rest at 498 x 166.
    void sizeBoxesKeepOnlyDigitsHoweverTheTextArrives_data()
    {
        QTest::addColumn<SizeBoxRow>("row");
        const SizeBoxRow rows[] = {
            {"widthBox", "paste", "7x", "7|", {7, 333}},
            {"widthBox", "paste", "abc", "1000|1000", {1000, 333}},
            {"heightBox", "drop", "3 0", "30|", {1000, 30}},
            {"heightBox", "tool", "12px", "12|", {1000, 12}},
            {"heightBox", "tool", "px", "333|", {1000, 333}},
            {"quickSizeBox", "type", "x7%a", "7|", {70, 23}},
            {"quickSizeBox", "type", "150", "100|100", {1000, 333}},
            {"quickSizeBox", "paste", "7x", "7|", {70, 23}},
            {"quickSizeBox", "paste", "75%", "75%|", {750, 250}},
            {"quickSizeBox", "tool", "abc", "100%|", {1000, 333}},
            {"quickSizeBox", "tool", "5x0", "50|", {500, 166}},
            {"quickSizeBox", "pick", "50%", "50%|", {498, 166}},
        };
        for (const auto &row : rows)
            QTest::addRow("%s, %s \"%s\"", row.box, row.how, row.arriving) << row;
    }
    void sizeBoxesKeepOnlyDigitsHoweverTheTextArrives()
    {
        QFETCH(SizeBoxRow, row);
        const QString how = row.how, arriving = row.arriving;
        MainWindow *panel = openSized({{1000, 333}});
        QVERIFY(activate(panel));
        auto *quick = control<QComboBox>(panel, "quickSizeBox");
        QWidget *target = control<QWidget>(panel, row.box);
        QLineEdit *edit = target == quick ? quick->lineEdit() : static_cast<QLineEdit *>(target);
        target->setFocus();
        edit->selectAll();
        if (how == "type") {
            QTest::keyClicks(target, arriving);
        } else if (how == "pick") {
            QTest::mouseClick(control<QCheckBox>(panel, "keepAspectBox"), Qt::LeftButton);
            quick->setCurrentIndex(quick->findText(arriving));
            emit quick->activated(quick->currentIndex());
        } else if (how == "paste") {
            QApplication::clipboard()->setText(arriving);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        } else if (how == "drop") {
            edit->clear();
            QMimeData data;
            data.setText(arriving);
            dropData(edit, data);
        } else {
            QAccessibleEditableTextInterface *tool =
                QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
            QVERIFY(tool);
            tool->replaceText(0, int(edit->text().size()), arriving);
        }
        QCOMPARE(edit->text() + "|" + edit->selectedText(), QString(row.shown));
        QCOMPARE(sizeBoxes(panel), row.sizes);
        QCOMPARE(quick->count(), 5);
    }

    // Resize rewrites the selected file with its tags, and its Exif pixel size, even after stepping to
    // another picture, and refuses a cut-off picture, leaving its bytes as they were, or a size box without a
    // size, naming it; on a full disk it says so.
    void resizeRewritesTheSelectedFileWithItsTags_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QString>("said");
        const QString done = "The picture is successfully resized. | Glossmark 1.0";
        QTest::newRow("after stepping to another picture") << "step" << QSize(30, 90) << done;
        QTest::newRow("cut off") << "cut" << QSize(400, 400)
                                 << " The picture is incomplete: its file ends before the picture does. "
                                    "It was not resized. | Glossmark 1.0";
        QTest::newRow("Width emptied")
            << "no width" << QSize(400, 400) << " Invalid Picture Width. Please try again. | Error";
        QTest::newRow("Height 00") << "zero height" << QSize(400, 400)
                                   << " Invalid Picture Height. Please try again. | Error";
        QTest::newRow("a full disk") << "full disk" << QSize(400, 400)
                                     << " The picture could not be resized: the disk is full. | Error";
        QTest::newRow("a file of a group this user is not in")
            << "foreign group" << QSize(400, 400)
            << " The picture could not be resized: the file belongs to another user or group, which a "
               "rewritten copy could not keep. | Error";
    }
    void resizeRewritesTheSelectedFileWithItsTags()
    {
        QFETCH(QString, how);
        QFETCH(QSize, stored);
        QFETCH(QString, said);
        openSized({{400, 400}, {30, 90}});
        const QString selected = window->fileList()->item(0)->text(),
                      other = window->fileList()->item(1)->text();
        writeFixture(selected, TestTiff::cameraJpeg(true, {}, contentOf(selected)));
        QVERIFY(ImageFile::writeXpTag(selected, ImageFile::XPTitle, "Harbour at dusk"));
        if (how == "step")
            QTest::mouseClick(control<SchemeButton>(window, "nextPictureButton"), Qt::LeftButton);
        if (how == "cut") {
            QFile file(selected);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(file.size() - 100));
        }
        if (how == "no width" || how == "zero height") {
            QVERIFY(activate(window));
            auto *box = control<QLineEdit>(window, how == "no width" ? "widthBox" : "heightBox");
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, how == "no width" ? "\b" : "00");
        }
        std::optional<ScratchFileSystem> disk; // the picture moved there, a link to it in its place
        if (how == "full disk") {
            disk.emplace("tmpfs", QStringList{"size=1m"});
            if (!disk->why().isEmpty()) QSKIP(qPrintable(disk->why()));
            const QString moved = disk->filePath("p0.jpg");
            QVERIFY(QFile::copy(selected, moved) && QFile::remove(selected) && QFile::link(moved, selected));
            QFile fill(disk->filePath("filler"));
            QVERIFY(fill.open(QIODevice::WriteOnly));
            while (fill.write(QByteArray(64 * 1024, 'f')) > 0 && fill.flush()) {
            }
        }
        std::optional<Fixtures::PermissionBitsBind> bitsBind;
        if (how == "foreign group") {
            if (::geteuid() != 0) QSKIP("needs root, to give the file a group this user is not in");
            QCOMPARE(::chown(QFile::encodeName(selected).constData(), 0, Fixtures::Stranger), 0);
            bitsBind.emplace();
            if (!bitsBind->why().isEmpty()) QSKIP(qPrintable(bitsBind->why()));
        }
        const QByteArray before = contentOf(selected);

        QTest::mouseClick(control<SchemeButton>(window, "resizeButton"), Qt::LeftButton);
        QCOMPARE(MainWindowFixture::said(record_), QStringList{said});
        if (how != "step") QCOMPARE(contentOf(selected), before);
        QCOMPARE(QImageReader(selected).size(), stored);
        QCOMPARE(Exiv2Oracle::pixelDimensions(Exiv2Oracle::dump(contentOf(selected))), stored);
        QCOMPARE(QImageReader(other).size(), QSize(30, 90));
        QCOMPARE(ImageFile::readXpTag(selected, ImageFile::XPTitle).text, QString("Harbour at dusk"));
    }
};

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
