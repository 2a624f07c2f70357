// Tests of the folder-browse dialog, shown offscreen: prompt, preselection and the choice.
#include "platform/folderbrowser.h"

#include "common/modaldialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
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

    void startFolderIsPreselectedAndInView_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("with trailing slash") << dir.filePath("f55/My été photos/");
        QTest::newRow("without") << dir.filePath("f55/My été photos");
    }
    void startFolderIsPreselectedAndInView()
    {
        QFETCH(QString, start);
        const QString prompt = "Glossmark  - Please select a folder.";
        answerModalDialog<QDialog>([&](QDialog *dialog) {
            auto *tree = dialog->findChild<QTreeView *>();
            auto *model = qobject_cast<QFileSystemModel *>(tree->model());
            QCOMPARE(dialog->findChild<QLabel *>("prompt")->text(), prompt);
            QCOMPARE(model->filePath(tree->currentIndex()), dir.filePath("f55/My été photos"));
            // The neighbours arrive in the background and push the start folder down.
            QTRY_COMPARE(model->rowCount(model->index(dir.path())), 60);
            QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(FolderBrowser::browse(nullptr, prompt, start), dir.filePath("f55/My été photos"));
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
