// Tests of the folder-browse dialog, shown offscreen: a missing start folder, and the path field.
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
    void initTestCase() { QVERIFY(QDir(dir.path()).mkpath("f07/inner")); }

    // A start folder that is not there any more leaves the root selected, and OK returns it.
    void missingStartFolderSelectsTheRoot()
    {
        const QString prompt = "Glossmark  - Please select a folder.";
        answerModalDialog<QDialog>([&](QDialog *dialog) {
            auto *tree = dialog->findChild<QTreeView *>();
            auto *model = qobject_cast<QFileSystemModel *>(tree->model());
            QCOMPARE(dialog->findChild<QLabel *>("prompt")->text(), prompt);
            QCOMPARE(model->filePath(tree->currentIndex()), QString("/"));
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

private:
    static QPushButton *okButton(QDialog *dialog)
    {
        return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    }

    QTemporaryDir dir;
};

QTEST_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
