// Tests of the folder pickers: each command's prompt (blanks included), start folder and result string, and
// on the real folder-browse dialog New Folder and the fallback where the user has no documents folder.
#include "main/folderpickers.h"
#include "main/sharedstate.h"
#include "platform/folderbrowser.h"

#include "common/modaldialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

struct Picker
{
    void (*browse)();
    QString *result;
};
const Picker Pickers[] = {
    {FolderPickers::browseForThumbnailFolder, &SharedState::selectedFolder},
    {FolderPickers::browseForJpegFolder, &SharedState::selectedFolder},
    {FolderPickers::browseForCopyFolder, &SharedState::copyTargetFolder},
    {FolderPickers::browseForSearchFolder, &SharedState::browsedFolder},
    {FolderPickers::browseForInputFolder, &SharedState::selectedFolder},
    {FolderPickers::browseForOutputFolder, &SharedState::selectedFolder},
    {FolderPickers::browseForFolder, &SharedState::selectedFolder},
    {FolderPickers::browseForStartupFolder, &SharedState::selectedFolder},
};

} // namespace

class TestFolderPickers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        FolderBrowser::setResponder({});
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).removeRecursively();
    }

    void eachPickerAsksItsOwnQuestion_data()
    {
        QTest::addColumn<int>("picker");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("fromDocuments"); // else from the root
        QTest::newRow("thumbnails") << 0 << "Glossmark  - Please select a folder to view thumbnails." << true;
        QTest::newRow("add folder, one blank")
            << 1 << "Glossmark - Please select a folder to add JPEG files." << false;
        QTest::newRow("copy") << 2 << "Make a copy of the file." << false;
        QTest::newRow("search") << 3 << "Glossmark  - Please select a folder to search comments." << true;
        QTest::newRow("input") << 4 << "Glossmark  - Please select input folder." << true;
        QTest::newRow("output") << 5 << "Glossmark  - Please select output folder." << true;
        QTest::newRow("batch edit") << 6 << "Glossmark  - Please select a folder." << true;
        QTest::newRow("startup") << 7 << "Glossmark  - Please select startup folder." << true;
    }
    void eachPickerAsksItsOwnQuestion()
    {
        QFETCH(int, picker);
        QFETCH(QString, prompt);
        QFETCH(bool, fromDocuments);
        const Picker &p = Pickers[picker];
        const QString documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documentsFolder));
        QString asked, start, answer = " /chosen ";
        FolderBrowser::setResponder([&](const QString &question, const QString &startFolder) {
            asked = question;
            start = startFolder;
            return answer;
        });
        *p.result = "before";
        p.browse();
        QCOMPARE(asked, prompt);
        QCOMPARE(start, fromDocuments ? documentsFolder + "/" : QString("/"));
        QCOMPARE(*p.result, QString("/chosen"));
        // A cancel empties the result, except the copy picker's, which keeps its folder.
        answer.clear();
        p.browse();
        QCOMPARE(*p.result, p.result == &SharedState::copyTargetFolder ? QString("/chosen") : QString());
    }

    void pickersOpenTheirDialog_data()
    {
        QTest::addColumn<int>("picker");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<bool>("newFolder");
        QTest::newRow("documents picker")
            << 0 << "Glossmark  - Please select a folder to view thumbnails." << true << false;
        QTest::newRow("add folder") << 1 << "Glossmark - Please select a folder to add JPEG files." << false
                                    << false;
        QTest::newRow("copy") << 2 << "Make a copy of the file." << false << true;
    }
    // Without a documents folder the documents pickers start, like the others, at the root, which is
    // selected so OK takes it; with one they start there.
    void pickersOpenTheirDialog()
    {
        QFETCH(int, picker);
        QFETCH(QString, prompt);
        QFETCH(bool, documents);
        QFETCH(bool, newFolder);
        const Picker &p = Pickers[picker];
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
            p.result->clear();
            p.browse();
            QCOMPARE(*p.result, start);
            QVERIFY(QDir(documentsFolder).removeRecursively());
        }
    }
};

QTEST_MAIN(TestFolderPickers)
#include "tst_folderpickers.moc"
