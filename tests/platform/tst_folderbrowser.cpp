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

namespace {

// The parts of the dialog a user works with.
struct Browser
{
    explicit Browser(QDialog *dialog)
        : tree(dialog->findChild<QTreeView *>()), model(qobject_cast<QFileSystemModel *>(tree->model())),
          ok(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok))
    {
    }
    QString current() const { return model->filePath(tree->currentIndex()); }
    int childCount(const QString &path) const { return model->rowCount(model->index(path)); }

    QTreeView *tree;
    QFileSystemModel *model;
    QPushButton *ok;
};

} // namespace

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
    void cleanup() { FolderBrowser::setResponder({}); }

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
            Browser b(dialog);
            QCOMPARE(dialog->findChild<QLabel *>("prompt")->text(), prompt);
            QCOMPARE(b.current(), dir.filePath("f55/My été photos"));
            QTRY_COMPARE(b.childCount(dir.path()), 60);
            QTRY_VERIFY(b.tree->viewport()->rect().contains(b.tree->visualRect(b.tree->currentIndex())));
            b.ok->click();
        });
        QCOMPARE(FolderBrowser::browse(nullptr, prompt, start), dir.filePath("f55/My été photos"));
    }

    void cancelOrAMissingStartGivesNothing()
    {
        answerModalDialog<QDialog>([](QDialog *) {});
        QCOMPARE(FolderBrowser::browse(nullptr, "prompt", dir.filePath("f01")), QString());

        bool okEnabled = true;
        answerModalDialog<QDialog>([&okEnabled](QDialog *dialog) {
            Browser b(dialog);
            okEnabled = b.ok->isEnabled();
            b.ok->click();
        });
        QCOMPARE(FolderBrowser::browse(nullptr, "prompt", dir.filePath("gone/")), QString());
        QVERIFY(!okEnabled);
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
