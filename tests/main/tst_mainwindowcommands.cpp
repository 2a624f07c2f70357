// Tests of the main window's menus, keys and toolbar: what each command does to the text box, the files on
// disk (trash under XDG_DATA_HOME) and the windows it opens.
#include "common/testfiles.h"
#include "main/form1.h"
#include "main/form10.h"
#include "main/modpublic.h"
#include "main/tagtextbox.h"
#include "main_helpers.h"

#include "controls/styledbutton/styledbutton.h"
#include "platform/commondialog.h"
#include "platform/folderbrowser.h"
#include "platform/forms.h"
#include "platform/shell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace TestFiles;

namespace {

// Each visible item of a menu as the user reads it: caption and key, "-" for a separator, "Sub>" for a
// submenu.
QStringList shown(const QMenu *menu)
{
    QStringList items;
    for (const QAction *action : menu->actions()) {
        if (!action->isVisible()) continue;
        QString item = action->isSeparator() ? "-" : action->text() + (action->menu() ? ">" : "");
        if (!action->shortcut().isEmpty()) item += " " + action->shortcut().toString();
        if (!action->isEnabled()) item += " (disabled)";
        items.append(item);
    }
    return items;
}

} // namespace

class TestMainWindowCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_folder;
    MainWindowFixture::Record m_said;
    Form1 *m_form = nullptr;
    QStringList m_opened;

    // The main window, active, with the given pictures dropped on its list (the last one selected).
    void openWith(const QStringList &names)
    {
        m_form = MainWindowFixture::open();
        QStringList paths;
        for (const QString &name : names)
            paths.append(Fixtures::writePicture(m_folder + "/" + name, 16, 12));
        if (!paths.isEmpty()) m_form->List1_OLEDragDrop(paths);
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
    }
    QString path(const QString &name) const { return m_folder + "/" + name; }
    QStringList messages() const
    {
        QStringList texts;
        for (const MsgBox::Call &call : m_said.messages)
            texts.append(call.prompt + " | " + call.title);
        return texts;
    }

private slots:
    void init()
    {
        MainWindowFixture::record(m_said);
        static int run = 0;
        m_folder = m_dir.path() + QString("/run%1").arg(++run);
        m_opened.clear();
        Shell::setOpenHandler([this](const QString &opened) {
            m_opened.append(opened);
            return true;
        });
    }
    void cleanup()
    {
        Shell::setOpenHandler({});
        MainWindowFixture::reset();
        QDir(trash()).removeRecursively();
    }

    void menusShowTheirItemsInOrder()
    {
        openWith({});
        QStringList bar;
        for (const QAction *top : m_form->menuBar()->actions())
            bar.append(top->text());
        QCOMPARE(bar, (QStringList{"File", "Edit", "View", "Options", "Help"}));
        QCOMPARE(shown(m_form->mnuFile),
                 (QStringList{"Open Ctrl+O", "-", "Save Ctrl+S (disabled)", "Save As... (disabled)", "-",
                              "Import Ctrl+M (disabled)", "-", "Recent Files> (disabled)", "-", "Exit"}));
        QCOMPARE(
            shown(m_form->mnuEdit),
            (QStringList{"Undo Ctrl+Z (disabled)", "-", "Cut Ctrl+X (disabled)", "Copy Ctrl+C (disabled)",
                         "Paste Ctrl+V (disabled)", "Select All Ctrl+A (disabled)", "-", "Font (disabled)",
                         "-", "Find... Ctrl+F (disabled)", "-", "Batch Edit F4"}));
        QCOMPARE(shown(m_form->mnuview), (QStringList{"Thumbnails F5", "Full Screen F2 (disabled)"}));
        QCOMPARE(shown(m_form->mnuOptions),
                 (QStringList{"Settings F6", "Search Comments F7", "Insert Date and  Time F8", "Change Case>",
                              "Copy File F9", "Rename File F11", "Delete File Del", "Batch Resize F12"}));
        QCOMPARE(shown(m_form->mnuWordCase), (QStringList{"Upper Case", "Lower Case"}));
        QCOMPARE(shown(m_form->mnuHelp), (QStringList{"User Guide F1", "-", "About Glossmark"}));
        QStringList buttons;
        for (const QAction *button : m_form->Tb_Main->actions())
            buttons.append(button->objectName() + ":" + button->text() + ":" + button->toolTip());
        QCOMPARE(buttons, (QStringList{"folder:Add Folder:Add JPEG files", "thumb:View:View thumbnails",
                                       "font:Font:Font size", "open:Open:Open file",
                                       "save:Save:Save comments", "remove:Clear:Clear comments",
                                       "Search:Search:Search comments", "Help:Help:Glossmark Help"}));
    }

    // Del is Delete File's key wherever the focus is, as long as the command is usable.
    void delKeyDeletesTheFileNotACharacter_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("usable");
        QTest::newRow("tag text box") << "Text1" << true;
        QTest::newRow("width box") << "txtWidth" << true;
        QTest::newRow("command disabled: the box takes the key") << "Text1" << false;
    }

    void delKeyDeletesTheFileNotACharacter()
    {
        QFETCH(QString, focus);
        QFETCH(bool, usable);
        openWith({"a.jpg", "b.jpg"});
        m_said.answer = MsgBox::No; // the file stays, so the boxes keep what they show
        m_form->mnuDelete->setEnabled(usable);
        m_form->Text1->setText("tag");
        m_form->txtWidth->setText("16");
        auto *box = m_form->findChild<QWidget *>(focus);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);

        const QString typed = focus == "Text1" ? m_form->Text1->text() : m_form->txtWidth->text();
        const QString original = focus == "Text1" ? "tag" : "16";
        QCOMPARE(typed, usable ? original : original.mid(1));
        QCOMPARE(m_said.messages.size(), usable ? 1 : 0);
        if (usable) QCOMPARE(m_said.messages[0].title, QString("Delete File"));
        QVERIFY(QFile::exists(path("b.jpg")));
    }

    void editKeysRunTheWindowsCommandsInTheTextBox()
    {
        openWith({"a.jpg"});
        auto *held = new QMimeData;
        held->setImageData(QImage(2, 2, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(held);
        m_form->Text1->setText("abcdef");
        m_form->Text1->setFocus();
        QTest::keyClick(m_form->Text1, Qt::Key_End);
        QTest::keyClick(m_form->Text1, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(m_form->Text1, Qt::Key_X, Qt::ControlModifier);
        // Cut as the menu does it: the picture stays on the clipboard beside the text.
        QCOMPARE(m_form->Text1->text(), QString("abcde"));
        QCOMPARE(QApplication::clipboard()->text(), QString("f"));
        QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
        // New is hidden: Ctrl+N reaches no command and leaves the text.
        QTest::keyClick(m_form->Text1, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_form->Text1->text(), QString("abcde"));
        m_form->mnuNext->trigger();
        m_form->mnuReplace->trigger();
        QCOMPARE(m_form->Text1->text(), QString("abcde"));
        QTest::keyClick(m_form->Text1, Qt::Key_F1);
        QCOMPARE(m_opened, QStringList{QCoreApplication::applicationDirPath() + "/Glossmark.chm"});
    }

    void saveAsWritesTheTextBoxWithCrLf()
    {
        openWith({"a.jpg"});
        m_form->Text1->setText("line 1\r\nline 2");
        CommonDialog::setResponder([this](CommonDialog::Kind kind, CommonDialog &dialog) {
            dialog.fileName = path("a.jpg");
            return kind == CommonDialog::Kind::Save;
        });
        m_form->mnuSaveAs->trigger();
        QCOMPARE(contentOf(path("a.txt")), QByteArray("line 1\r\nline 2\r\n"));
    }

    void toolbarWithAnEmptyListSaysSoExceptForFont()
    {
        openWith({});
        QList<CommonDialog::Kind> dialogs;
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog &) {
            dialogs.append(kind);
            return false;
        });
        for (const char *key : {"save", "remove", "font"})
            m_form->Tb_Main->findChild<QAction *>(key)->trigger();
        m_form->Tb_Main_ButtonClick("Save"); // keys are compared exactly
        QCOMPARE(messages(), (QStringList{" File not found. | Error", " File not found. | Error"}));
        QCOMPARE(dialogs, QList<CommonDialog::Kind>{CommonDialog::Kind::Font});
        QVERIFY(!Forms::loadedForm("Form11"));
    }

    void commandsOpenTheirWindowsOnce_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("Find...") << "mnuFind"
                                 << "frmFind";
        QTest::newRow("Insert Date and Time") << "date"
                                              << "Dialog1";
        QTest::newRow("Settings") << "mnuSettings"
                                  << "Form6";
        QTest::newRow("About") << "mnuBlank5"
                               << "frmSplash";
        QTest::newRow("Rename File") << "mnuRename"
                                     << "Form10";
        QTest::newRow("toolbar Clear") << "remove"
                                       << "Form11";
    }

    void commandsOpenTheirWindowsOnce()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        openWith({"a.jpg"});
        auto *action = m_form->findChild<QAction *>(item);
        action->trigger();
        QWidget *shownWindow = Forms::loadedForm(window);
        QVERIFY(shownWindow && shownWindow->isVisible());
        const int loaded = Forms::count();
        action->trigger();
        QCOMPARE(Forms::loadedForm(window), shownWindow);
        QCOMPARE(Forms::count(), loaded);
    }

    void windowsOfTheFolderToolsAreLeftAlone()
    {
        openWith({"a.jpg"});
        const int loaded = Forms::count();
        for (const char *item :
             {"mnuBatchProcessing", "mnuthumb", "mnuSearch", "mnuResize", "thumb", "Search"})
            m_form->findChild<QAction *>(item)->trigger();
        QCOMPARE(Forms::count(), loaded);
        QVERIFY(m_said.messages.isEmpty());
    }

    void clearWithBothBoxesEmptiesTheWindow()
    {
        openWith({"a.jpg", "b.jpg"});
        m_form->Text1->setText("tag");
        m_form->Tb_Main->findChild<QAction *>("remove")->trigger();
        QWidget *clear = Forms::loadedForm("Form11");
        clear->findChild<QCheckBox *>("CheckBox2")->setChecked(true);
        emit clear->findChild<StyledButton *>("StyledButton1")->Click();
        QCOMPARE(m_form->Text1->text(), QString());
        QCOMPARE(m_form->List1->count(), 0);
        QCOMPARE(m_form->ListView1->topLevelItemCount(), 0);
        QCOMPARE(m_form->Label4->text(), QString("Total Files: 0"));
        QCOMPARE(modPublic::CurrentFilePath, QString());
        QVERIFY(!m_form->Text1->isEnabled() && !m_form->mnuSave->isEnabled());
        QVERIFY(QFile::exists(path("a.jpg")) && QFile::exists(path("b.jpg")));
    }

    void deletingTheOnlyFileEmptiesTheWindow()
    {
        openWith({"a.jpg"});
        m_said.answer = MsgBox::Yes;
        m_form->mnuDelete->trigger();
        QVERIFY(!QFile::exists(path("a.jpg")));
        QCOMPARE(m_form->List1->count(), 0);
        QCOMPARE(m_form->ListView1->topLevelItemCount(), 0);
        QCOMPARE(m_form->Label4->text(), QString("Total Files: 0"));
        QVERIFY(!m_form->Text1->isEnabled() && !m_form->mnuSave->isEnabled());
    }

    void deletingOneOfSeveralSelectsTheFirstAndKeepsItsRow()
    {
        openWith({"a.jpg", "b.jpg", "c.jpg"});
        m_said.answer = MsgBox::Yes;
        m_form->mnuDelete->trigger();
        QVERIFY(!QFile::exists(path("c.jpg")));
        QCOMPARE(Fixtures::entries(m_form->List1), (QStringList{path("a.jpg"), path("b.jpg")}));
        QCOMPARE(m_form->ListIndex(), 0);
        QCOMPARE(modPublic::CurrentFilePath, path("a.jpg"));
        QCOMPARE(m_form->ListView1->topLevelItemCount(), 3);
        QCOMPARE(m_form->Label4->text(), QString("Total Files: 2"));
    }

    void copyFileCopiesIntoTheChosenFolder()
    {
        openWith({"a.jpg"});
        QVERIFY(QDir().mkpath(path("copies")));
        FolderBrowser::setResponder([this](const QString &prompt, const QString &) {
            return prompt == "Make a copy of the file." ? path("copies") : QString();
        });
        QTest::keyClick(m_form->Text1, Qt::Key_F9);
        QCOMPARE(contentOf(path("copies/a.jpg")), contentOf(path("a.jpg")));
        QCOMPARE(messages(), QStringList{" Finished copying the file. | File Copy"});
        QCOMPARE(modPublic::CopyTargetFolder, QString());
    }

    // The rename window: the list follows even where the file system refused, and no file is replaced.
    void renameReplacesTheEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("newPath");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("new name") << "holiday"
                                  << "holiday.jpg" << true;
        QTest::newRow("unchanged name") << "b"
                                        << "b.jpg" << false;
        QTest::newRow("name of another file") << "a"
                                              << "a.jpg" << false;
    }

    void renameReplacesTheEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, newPath);
        QFETCH(bool, renamed);
        openWith({"b.jpg", "a.jpg"});
        m_form->selectEntry(0);
        const QByteArray a = contentOf(path("a.jpg")), b = contentOf(path("b.jpg"));
        m_form->mnuRename->trigger();
        auto *rename = qobject_cast<Form10 *>(Forms::loadedForm("Form10"));
        QCOMPARE(rename->windowTitle(), QString("Rename File"));
        QCOMPARE(rename->Text2->text(), path("b.jpg"));
        QCOMPARE(rename->Text1->text(), QString("b"));
        rename->Text1->setText(name);
        QCOMPARE(rename->RenameNewPath, path(newPath));
        emit rename->StyledButton2->Click();

        QCOMPARE(contentOf(path(newPath)), name == "a" ? a : b);
        QCOMPARE(QFile::exists(path("b.jpg")), !renamed);
        QCOMPARE(Fixtures::entries(m_form->List1), (QStringList{path("a.jpg"), path(newPath)}));
        QCOMPARE(modPublic::CurrentFilePath, path("b.jpg"));
        QTRY_VERIFY(!Forms::loadedForm("Form10"));
    }

    void renameWindowSelectsTheNameFromThePathBox()
    {
        openWith({"x.y.JPEG"});
        m_form->mnuRename->trigger();
        auto *rename = qobject_cast<Form10 *>(Forms::loadedForm("Form10"));
        QCOMPARE(rename->Text1->text(), QString("x.y"));
        QCOMPARE(rename->RenameExtension, QString("JPEG"));
        rename->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rename));
        rename->Text2->setFocus();
        QTRY_VERIFY(rename->Text2->hasFocus());
        QCOMPARE(rename->Text1->selectedText(), QString("x.y"));
        emit rename->StyledButton1->Click();
        QTRY_VERIFY(!Forms::loadedForm("Form10"));
        QVERIFY(QFile::exists(path("x.y.JPEG")));
        QCOMPARE(Fixtures::entries(m_form->List1), QStringList{path("x.y.JPEG")});
    }
};

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
