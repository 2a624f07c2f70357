// Tests of the folder pickers on the real folder-browse dialog: prompts, New Folder, start folders and
// the fallback where the user has no documents folder.
#include "main/folderpickers.h"
#include "main/sharedstate.h"

#include "common/modaldialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using Picker = void (*)();
Q_DECLARE_METATYPE(Picker)

class TestFolderPickers : public QObject
{
    Q_OBJECT
private slots:
    void pickersOpenTheirDialog_data()
    {
        QTest::addColumn<Picker>("picker");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<bool>("newFolder");
        QTest::addColumn<QString *>("result");
        using namespace SharedState;
        QTest::newRow("documents picker")
            << Picker(FolderPickers::browseForThumbnailFolder)
            << "Glossmark  - Please select a folder to view thumbnails." << true << false << &selectedFolder;
        QTest::newRow("add folder") << Picker(FolderPickers::browseForJpegFolder)
                                    << "Glossmark - Please select a folder to add JPEG files." << false
                                    << false << &selectedFolder;
        QTest::newRow("copy") << Picker(FolderPickers::browseForCopyFolder) << "Make a copy of the file."
                              << false << true << &copyTargetFolder;
    }
    // Without a documents folder the documents pickers start, like the others, at the root, which is
    // selected so OK takes it; with one they start there.
    void pickersOpenTheirDialog()
    {
        QFETCH(Picker, picker);
        QFETCH(QString, prompt);
        QFETCH(bool, documents);
        QFETCH(bool, newFolder);
        QFETCH(QString *, result);
        const QString documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        for (bool present : {false, true}) {
            if (present) QVERIFY(QDir().mkpath(documentsFolder));
            QCOMPARE(FolderPickers::specialFolderPath(FolderPickers::CsidlPersonal),
                     present ? documentsFolder + "/" : QString());
            const QString start = present && documents ? documentsFolder : QString("/");
            answerModalDialog<QDialog>([&](QDialog *dialog) {
                QCOMPARE(dialog->findChild<QLabel *>("prompt")->text(), prompt);
                QCOMPARE(dialog->findChild<QPushButton *>("newFolder") != nullptr, newFolder);
                QCOMPARE(dialog->findChild<QLineEdit *>("pathField")->text(), start);
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            });
            result->clear();
            picker();
            QCOMPARE(*result, start);
            QVERIFY(QDir(documentsFolder).removeRecursively());
        }
    }
};

QTEST_MAIN(TestFolderPickers)
#include "tst_folderpickers.moc"
