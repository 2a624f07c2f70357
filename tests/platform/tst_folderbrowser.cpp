// Tests of the folder-browse dialog, shown offscreen: prompt, preselection, the path field, New Folder and
// the choice.
#include "platform/folderbrowser.h"

#include "common/modaldialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

class TestFolderBrowser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Enough neighbours that the start folder lies far below the first screenful of the tree.
        for (int i = 0; i < 60; ++i)
            QVERIFY(QDir(dir.path()).mkpath(QString("f%1/inner").arg(i, 2, 10, QChar('0'))));
        QVERIFY(QDir(dir.path()).mkpath("f55/My été photos"));
    }

    // The start folder is selected and scrolled into view; without one, the root is.
    void startFolderIsPreselectedAndInView_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("selected");
        const QString photos = dir.filePath("f55/My été photos");
        QTest::newRow("with trailing slash") << photos + "/" << photos;
        QTest::newRow("no such folder") << dir.filePath("no Documents/") << QString("/");
    }
    void startFolderIsPreselectedAndInView()
    {
        QFETCH(QString, start);
        QFETCH(QString, selected);
        const QString prompt = "Glossmark  - Please select a folder.";
        answerModalDialog<QDialog>([&](QDialog *dialog) {
            auto *tree = dialog->findChild<QTreeView *>();
            auto *model = qobject_cast<QFileSystemModel *>(tree->model());
            QCOMPARE(dialog->findChild<QLabel *>("prompt")->text(), prompt);
            QCOMPARE(model->filePath(tree->currentIndex()), selected);
            // The neighbours arrive in the background and push the start folder down.
            if (selected != "/") QTRY_COMPARE(model->rowCount(model->index(dir.path())), 60);
            QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())));
            okButton(dialog)->click();
        });
        QCOMPARE(FolderBrowser::browse(nullptr, prompt, start), selected);
    }

    // What the field names is what the tree selects and OK returns; while it names no folder, OK is off.
    void pathFieldSelectsWhatItNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("folder") << dir.filePath("f07/inner") << dir.filePath("f07/inner");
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
        FolderBrowseDialog dialog(nullptr, "prompt", dir.filePath("f55"));
        auto *field = dialog.findChild<QLineEdit *>("pathField");
        QCOMPARE(field->text(), dir.filePath("f55"));
        QSignalSpy changes(&dialog, &FolderBrowseDialog::selectionChanged);
        field->clear();
        QTest::keyClicks(field, typed);
        QCOMPARE(okButton(&dialog)->isEnabled(), !chosen.isEmpty());
        QCOMPARE(dialog.chosenFolder(), chosen);
        QCOMPARE(field->text(), typed);
        if (!chosen.isEmpty()) QCOMPARE(changes.last().at(0).toString(), chosen);
    }

    // A press makes a folder of a name not yet taken inside the selected one, selects it and lets the user
    // name it in place.
    void newFolderIsMadeSelectedAndNamed()
    {
        QVERIFY(QDir(dir.path()).mkpath("target/New Folder"));
        answerModalDialog<QDialog>([&](QDialog *dialog) {
            dialog->findChild<QPushButton *>("newFolder")->click();
            QVERIFY(QFileInfo(dir.filePath("target/New Folder (2)")).isDir());
            auto *field = dialog->findChild<QLineEdit *>("pathField");
            QCOMPARE(field->text(), dir.filePath("target/New Folder (2)"));
            auto *editor = dialog->findChild<QTreeView *>()->findChild<QLineEdit *>();
            QVERIFY(editor);
            editor->setText("Trips");
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(field->text(), dir.filePath("target/Trips"));
            okButton(dialog)->click();
        });
        QCOMPARE(FolderBrowser::browse(nullptr, "Make a copy of the file.", dir.filePath("target/"), 0x41),
                 dir.filePath("target/Trips"));
        QVERIFY(QFileInfo(dir.filePath("target/Trips")).isDir());
        QVERIFY(!QFileInfo::exists(dir.filePath("target/New Folder (2)")));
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
