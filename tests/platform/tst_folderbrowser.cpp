// Tests of the folder-browse dialog, shown offscreen: a missing start folder, the path field, and a new
// folder made and named.
#include "platform/folderbrowser.h"

#include "common/modaldialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

class TestFolderBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir(dir.path()).mkpath("f07/inner")); }

    // A start folder that is not there any more leaves the root selected, and OK returns it. A screen reader
    // names the tree and the places beside it.
    void missingStartFolderSelectsTheRoot()
    {
        const QString prompt = "Glossmark  - Please select a folder.";
        answerModalDialog<QDialog>([&](QDialog *dialog) {
            auto *tree = dialog->findChild<QTreeView *>();
            auto *model = qobject_cast<QFileSystemModel *>(tree->model());
            QCOMPARE(dialog->findChild<QLabel *>("prompt")->text(), prompt);
            QCOMPARE(model->filePath(tree->currentIndex()), QString("/"));
            QCOMPARE(QAccessible::queryAccessibleInterface(tree)->text(QAccessible::Name), "Folders");
            QCOMPARE(QAccessible::queryAccessibleInterface(dialog->findChild<QListWidget *>("places"))
                         ->text(QAccessible::Name),
                     "Places");
            okButton(dialog)->click();
        });
        QCOMPARE(FolderBrowser::browse(nullptr, prompt, dir.filePath("no Documents/")), QString("/"));
    }

    // What the field names is what the tree selects and OK returns; while it names no folder, OK is off.
    void pathFieldSelectsWhatItNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("pasted with blanks and slash")
            << " " + dir.filePath("f07/") + " " << dir.filePath("f07");
        QTest::newRow("home") << "~" << QDir::homePath();
        QTest::newRow("missing") << dir.filePath("f07/none") << QString();
        QTest::newRow("relative") << "f07" << QString();
    }
    void pathFieldSelectsWhatItNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        FolderBrowseDialog dialog(nullptr, "prompt", dir.filePath("f07/inner"));
        auto *field = dialog.findChild<QLineEdit *>("pathField");
        QCOMPARE(field->text(), dir.filePath("f07/inner"));
        QSignalSpy changes(&dialog, &FolderBrowseDialog::selectionChanged);
        field->clear();
        QTest::keyClicks(field, typed);
        QCOMPARE(okButton(&dialog)->isEnabled(), !chosen.isEmpty());
        QCOMPARE(dialog.chosenFolder(), chosen);
        QCOMPARE(field->text(), typed);
        if (!chosen.isEmpty()) QCOMPARE(changes.last().at(0).toString(), chosen);
    }

    // The tree follows the field however it changes (typed, or set by an assistive tool), New Folder makes
    // the folder where the field says and opens its name for editing, and Return while naming it ends the
    // naming, not the dialog. The editor opens with the name selected, so that typing replaces it, and stays
    // open while folders arrive in the tree.
    void newFolderGoesWhereTheFieldSays_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("typed") << true;
        QTest::newRow("set by an assistive tool") << false;
    }
    void newFolderGoesWhereTheFieldSays()
    {
        QFETCH(bool, typed);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("here") && QDir(root.path()).mkpath("elsewhere"));
        FolderBrowseDialog dialog(nullptr, "prompt", root.filePath("elsewhere"),
                                  FolderBrowser::NewFolderButton);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *field = dialog.findChild<QLineEdit *>("pathField");
        if (typed) {
            field->selectAll();
            QTest::keyClicks(field, root.filePath("here"));
        } else {
            QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value, root.filePath("here"));
        }
        auto *model = qobject_cast<QFileSystemModel *>(dialog.tree()->model());
        QTRY_COMPARE(model->filePath(dialog.tree()->currentIndex()), root.filePath("here"));

        QTest::mouseClick(dialog.findChild<QPushButton *>("newFolder"), Qt::LeftButton);
        QVERIFY(QFileInfo(root.filePath("here/New Folder")).isDir());
        QTRY_VERIFY(QApplication::focusWidget() &&
                    QApplication::focusWidget()->parent() == dialog.tree()->viewport());
        // How the folder was named does not change how its new folder is named: that is typed.
        if (!typed) return;
        QWidget *editor = QApplication::focusWidget();
        // Another program makes a folder beside it and changes the new one while the name is typed: the model
        // takes in both late, from its own thread.
        const QString made = root.filePath("here/New Folder");
        QVERIFY(model->permissions(model->index(made)) & QFile::ExeOther);
        QVERIFY(QDir(root.path()).mkpath("here/Another"));
        QVERIFY(QFile::setPermissions(made, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QTRY_VERIFY(!(model->permissions(model->index(made)) & QFile::ExeOther));
        QTRY_VERIFY(model->index(root.filePath("here/Another")).isValid());
        QCOMPARE(QApplication::focusWidget(), editor);
        QTest::keyClicks(editor, "Trips");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(QFileInfo(root.filePath("here/Trips")).isDir());
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QTRY_COMPARE(field->text(), root.filePath("here/Trips"));
    }

private:
    static QPushButton *okButton(QDialog *dialog)
    {
        return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    }

    QTemporaryDir dir;
};

QTEST_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
