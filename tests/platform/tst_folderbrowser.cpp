// Tests of the folder-browse dialog: the real dialog offscreen (prompt, preselection, choice) and its seam.
#include "platform/folderbrowser.h"

#include "common/modaldialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

struct Browser
{
    QDialog *dialog = nullptr;
    QTreeView *tree = nullptr;
    QFileSystemModel *model = nullptr;
    QPushButton *ok = nullptr;

    explicit Browser(QDialog *d) : dialog(d)
    {
        if (!dialog) return;
        tree = dialog->findChild<QTreeView *>();
        model = tree ? qobject_cast<QFileSystemModel *>(tree->model()) : nullptr;
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
            ok = buttons->button(QDialogButtonBox::Ok);
    }
    bool complete() const { return tree && model && ok; }
    QString current() const { return model->filePath(tree->currentIndex()); }
    bool currentInView() const
    {
        return tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex()));
    }
    QStringList children(const QString &path) const
    {
        QStringList names;
        const QModelIndex parent = model->index(path);
        for (int row = 0; row < model->rowCount(parent); ++row)
            names.append(model->fileName(model->index(row, 0, parent)));
        return names;
    }
};

} // namespace

class TestFolderBrowser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Enough neighbours that the start folder lies far below the first screenful of the tree.
        for (int i = 0; i < 60; ++i)
            QVERIFY(QDir(dir.path()).mkpath(QString("f%1/inner").arg(i, 2, 10, QChar('0'))));
        QVERIFY(QDir(dir.path()).mkpath("f55/My été photos"));
    }
    void cleanup() { FolderBrowser::setResponder({}); }

    void startFolderIsPreselectedAndChosenWithOk_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("chosen");
        const QString folder = dir.filePath("f55/My été photos");
        QTest::newRow("with trailing slash") << folder + "/" << folder;
        QTest::newRow("without") << folder << folder;
    }

    void startFolderIsPreselectedAndChosenWithOk()
    {
        QFETCH(QString, start);
        QFETCH(QString, chosen);
        const QString prompt = "Glossmark  - Please select a folder.";
        answerModalDialog<QDialog>([&](QDialog *dialog) {
            Browser b(dialog);
            QVERIFY(b.complete());
            QCOMPARE(dialog->findChild<QLabel *>("prompt")->text(), prompt);
            QCOMPARE(b.current(), chosen);
            QTRY_COMPARE(b.children(dir.path()).size(), 60);
            QTRY_VERIFY(b.currentInView());
            QVERIFY(b.ok->isEnabled());
            b.ok->click();
        });
        QCOMPARE(FolderBrowser::browse(nullptr, prompt, start), chosen);
    }

    // A folder above the start, up to the root itself, comes back as it is: nothing of the start remains.
    void choosingAnotherFolderReturnsExactlyIt_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("parent") << dir.path();
        QTest::newRow("root") << "/";
    }

    void choosingAnotherFolderReturnsExactlyIt()
    {
        QFETCH(QString, other);
        answerModalDialog<QDialog>([&](QDialog *dialog) {
            Browser b(dialog);
            QVERIFY(b.complete());
            b.tree->setCurrentIndex(b.model->index(other));
            b.ok->click();
        });
        QCOMPARE(FolderBrowser::browse(nullptr, "Make a copy of the file.", dir.filePath("f55/inner/")),
                 other);
    }

    void onlyVisibleFoldersAreListed()
    {
        const QString folder = dir.filePath("f07");
        for (const char *name : {".hidden", "B", "c"})
            QVERIFY(QDir(folder).mkdir(name));
        QFile file(folder + "/photo.jpg");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QStringList listed;
        answerModalDialog<QDialog>([&](QDialog *dialog) {
            Browser b(dialog);
            QVERIFY(b.complete());
            b.tree->expand(b.tree->currentIndex());
            QTRY_COMPARE(b.children(folder).size(), 3);
            listed = b.children(folder);
        });
        FolderBrowser::browse(nullptr, "prompt", folder);
        QCOMPARE(listed, QStringList({"B", "c", "inner"}));
    }

    void cancelOrAMissingStartGivesNothing()
    {
        answerModalDialog<QDialog>([](QDialog *dialog) { QVERIFY(Browser(dialog).complete()); });
        QCOMPARE(FolderBrowser::browse(nullptr, "prompt", dir.filePath("f01")), QString());

        bool okEnabled = true;
        answerModalDialog<QDialog>([&okEnabled](QDialog *dialog) {
            Browser b(dialog);
            QVERIFY(b.complete());
            okEnabled = b.ok->isEnabled();
            b.ok->click();
        });
        QCOMPARE(FolderBrowser::browse(nullptr, "prompt", dir.filePath("gone/")), QString());
        QVERIFY(!okEnabled);
    }

    void responderAnswersInsteadOfTheDialog()
    {
        QStringList seen;
        FolderBrowser::setResponder([&seen](const QString &prompt, const QString &start) {
            seen << prompt << start;
            return QString("/photos");
        });
        QCOMPARE(FolderBrowser::browse(nullptr, "Glossmark  - Please select output folder.", "/home/ann/"),
                 QString("/photos"));
        QCOMPARE(seen, QStringList({"Glossmark  - Please select output folder.", "/home/ann/"}));
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestFolderBrowser)
#include "tst_folderbrowser.moc"
