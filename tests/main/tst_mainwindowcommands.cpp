// Tests of the main window's menus, keys and toolbar: what each command does to the text box, to the files on
// disk (the trash under XDG_DATA_HOME) and which windows it opens.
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
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using namespace TestFiles;

class TestMainWindowCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_folder;
    MainWindowFixture::Record m_said;
    Form1 *m_form = nullptr;
    QStringList m_opened;

    // The main window, active, with the given pictures dropped on its list (which selects the last one).
    void openWith(const QStringList &names)
    {
        m_form = MainWindowFixture::open();
        QStringList paths;
        for (const QString &name : names)
            paths.append(Fixtures::writePicture(path(name), 16, 12));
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
        Shell::setOpenHandler([this](const QString &opened) { return m_opened.append(opened), true; });
    }
    void cleanup()
    {
        Shell::setOpenHandler({});
        MainWindowFixture::reset();
        QDir(trash()).removeRecursively();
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
        QCOMPARE(m_said.messages.size(), usable ? 1 : 0); // the trash's question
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
        // New, Find Next and Replace are hidden: neither Ctrl+N nor the items do anything.
        QTest::keyClick(m_form->Text1, Qt::Key_N, Qt::ControlModifier);
        m_form->mnuNext->trigger();
        m_form->mnuReplace->trigger();
        QCOMPARE(m_form->Text1->text(), QString("abcde"));
        QTest::keyClick(m_form->Text1, Qt::Key_Left, Qt::ShiftModifier);
        m_form->mnuUpperCase->trigger();
        QCOMPARE(m_form->Text1->text(), QString("abcdE"));
        QTest::keyClick(m_form->Text1, Qt::Key_F1);
        QCOMPARE(m_opened, QStringList{QCoreApplication::applicationDirPath() + "/Glossmark.chm"});
    }

    void saveAsReplacesATextFileWithTheTextAndCrLf()
    {
        openWith({"a.jpg"});
        Fixtures::writeText(path("a.txt"), "an older and much longer text");
        m_form->Text1->setText("line 1\r\nÄ 😀");
        CommonDialog::setResponder([this](CommonDialog::Kind kind, CommonDialog &dialog) {
            dialog.fileName = path("a.jpg");
            return kind == CommonDialog::Kind::Save && dialog.filter == "Text Files|*.txt";
        });
        m_form->mnuSaveAs->trigger();
        QCOMPARE(contentOf(path("a.txt")), QString("line 1\r\nÄ 😀\r\n").toUtf8());
    }

    void fontTakesTheDialogsChoice()
    {
        openWith({"a.jpg"});
        CommonDialog::setResponder([](CommonDialog::Kind, CommonDialog &dialog) {
            dialog.fontName = "DejaVu Serif";
            dialog.fontSize = 15;
            dialog.fontBold = dialog.fontItalic = dialog.fontUnderline = dialog.fontStrikethru = true;
            dialog.color = 0x0000FF; // red
            return dialog.flags == 259 && dialog.cancelError;
        });
        m_form->mnuFont->trigger();
        const QFont font = m_form->Text1->font();
        QCOMPARE(font.family(), QString("DejaVu Serif"));
        QCOMPARE(font.pointSizeF(), 15.0);
        QVERIFY(font.bold() && font.italic() && font.underline() && font.strikeOut());
        QCOMPARE(m_form->Text1->palette().color(QPalette::Text), QColor(Qt::red));
    }

    void toolbarWithAnEmptyListSaysSoExceptForFont()
    {
        openWith({});
        QList<CommonDialog::Kind> dialogs;
        CommonDialog::setResponder([&](CommonDialog::Kind kind, CommonDialog &dialog) {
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

    void copyFileReportsWhatIsThere_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("folder"); // the picker's answer; "-" for Cancel
        QTest::addColumn<QStringList>("said");
        const QString finished = " Finished copying the file. | File Copy",
                      failed = " Error copying the file. | Error";
        QTest::newRow("older file replaced") << "a.jpg"
                                             << "copies" << QStringList{finished};
        // The file cannot be copied onto itself, and is there: the copy counts as done.
        QTest::newRow("own folder") << "a.jpg"
                                    << "" << QStringList{finished};
        QTest::newRow("a folder holds the name") << "a.jpg"
                                                 << "blocked" << QStringList{failed};
        // A hidden file is no file to a directory lookup.
        QTest::newRow("hidden file") << ".a.jpg"
                                     << "copies"
                                     << QStringList{"\"%1/.a.jpg\" is not valid file name. | Glossmark 1.0",
                                                    failed};
        QTest::newRow("picker cancelled") << "a.jpg"
                                          << "-" << QStringList();
    }

    void copyFileReportsWhatIsThere()
    {
        QFETCH(QString, current);
        QFETCH(QString, folder);
        QFETCH(QStringList, said);
        openWith({current});
        QVERIFY(QDir().mkpath(path("blocked/a.jpg")));
        Fixtures::writeText(path("copies/a.jpg"), "older");
        const QByteArray bytes = contentOf(path(current));
        FolderBrowser::setResponder([&](const QString &prompt, const QString &start) {
            return prompt == "Make a copy of the file." && start == "/" && folder != "-" ? path(folder)
                                                                                         : QString();
        });
        QTest::keyClick(m_form->Text1, Qt::Key_F9);

        said.replaceInStrings("%1", m_folder);
        QCOMPARE(messages(), said);
        QCOMPARE(contentOf(path(current)), bytes);
        QCOMPARE(contentOf(path("copies/a.jpg")), folder == "copies" && current == "a.jpg" ? bytes : "older");
        QCOMPARE(modPublic::CopyTargetFolder, QString());
    }

    void deleteMovesTheFileToTheTrash_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::addColumn<bool>("trashAvailable");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("the only file") << QStringList{"a.jpg"} << MsgBox::Yes << true << QStringList();
        // The first entry is selected; the deleted file's details row stays.
        QTest::newRow("one of several")
            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << MsgBox::Yes << true << QStringList{"a.jpg", "b.jpg"};
        QTest::newRow("declined") << QStringList{"a.jpg", "b.jpg"} << MsgBox::No << true
                                  << QStringList{"a.jpg", "b.jpg"};
        QTest::newRow("no trash") << QStringList{"a.jpg", "b.jpg"} << MsgBox::Yes << false
                                  << QStringList{"a.jpg", "b.jpg"};
    }

    void deleteMovesTheFileToTheTrash()
    {
        QFETCH(QStringList, names);
        QFETCH(MsgBox::Result, answer);
        QFETCH(bool, trashAvailable);
        QFETCH(QStringList, left);
        openWith(names);
        const QString current = path(names.last());
        const QByteArray bytes = contentOf(current), dataHome = qgetenv("XDG_DATA_HOME");
        if (!trashAvailable)
            qputenv("XDG_DATA_HOME", QFile::encodeName(Fixtures::writeText(path("not-a-folder"))));
        m_said.answer = answer;
        m_form->mnuDelete->trigger();
        qputenv("XDG_DATA_HOME", dataHome);

        const bool deleted = left.size() < names.size();
        QCOMPARE(contentOf(current), deleted ? "missing" : bytes);
        QCOMPARE(contentOf(trash() + "/files/" + names.last()), deleted ? bytes : "missing");
        QStringList paths;
        for (const QString &name : left)
            paths.append(path(name));
        QCOMPARE(Fixtures::entries(m_form->List1), paths);
        QCOMPARE(m_form->ListView1->topLevelItemCount(), left.isEmpty() ? 0 : names.size());
        QCOMPARE(modPublic::CurrentFilePath, deleted ? paths.value(0) : current);
        QCOMPARE(m_form->Label4->text(), QString("Total Files: %1").arg(left.size()));
        QCOMPARE(m_form->Text1->isEnabled(), !left.isEmpty());
    }

    // The list follows even where the file system refused, and no file is ever replaced.
    void renameReplacesTheEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("newPath");
        QTest::newRow("new name") << "holiday"
                                  << "holiday.jpg";
        QTest::newRow("unchanged name") << "b"
                                        << "b.jpg";
        QTest::newRow("name of another file") << "a"
                                              << "a.jpg";
    }

    void renameReplacesTheEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, newPath);
        openWith({"b.jpg", "a.jpg"});
        Fixtures::writeText(path("a.jpg"), "a");
        m_form->selectEntry(0);
        const QByteArray b = contentOf(path("b.jpg"));
        m_form->mnuRename->trigger();
        auto *rename = qobject_cast<Form10 *>(Forms::loadedForm("Form10"));
        QCOMPARE(rename->Text2->text(), path("b.jpg"));
        QCOMPARE(rename->Text1->text(), QString("b"));
        rename->Text1->setText(name);
        QCOMPARE(rename->RenameNewPath, path(newPath));
        emit rename->StyledButton2->Click();

        QCOMPARE(contentOf(path(newPath)), name == "a" ? "a" : b);
        QCOMPARE(QFile::exists(path("b.jpg")), name != "holiday");
        QCOMPARE(Fixtures::entries(m_form->List1), (QStringList{path("a.jpg"), path(newPath)}));
        QCOMPARE(modPublic::CurrentFilePath, path("b.jpg"));
        QTRY_VERIFY(!Forms::loadedForm("Form10"));
    }
};

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
