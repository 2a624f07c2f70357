// Tests of the folder pickers: each command's prompt (blanks included), start folder and result string.
#include "main/folderpickers.h"
#include "main/sharedstate.h"
#include "platform/folderbrowser.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

namespace {

// Each picker, its question (blanks included), where its answer goes and whether it starts in the documents
// folder (else at the root).
const struct
{
    const char *row;
    void (*browse)();
    const char *prompt;
    QString *result;
    bool fromDocuments;
} Pickers[] = {
    {"thumbnails", FolderPickers::browseForThumbnailFolder,
     "Glossmark  - Please select a folder to view thumbnails.", &SharedState::selectedFolder, true},
    {"add folder, one blank", FolderPickers::browseForJpegFolder,
     "Glossmark - Please select a folder to add JPEG files.", &SharedState::selectedFolder, false},
    {"copy", FolderPickers::browseForCopyFolder, "Make a copy of the file.", &SharedState::copyTargetFolder,
     false},
    {"search", FolderPickers::browseForSearchFolder,
     "Glossmark  - Please select a folder to search comments.", &SharedState::browsedFolder, true},
    {"input", FolderPickers::browseForInputFolder, "Glossmark  - Please select input folder.",
     &SharedState::selectedFolder, true},
    {"output", FolderPickers::browseForOutputFolder, "Glossmark  - Please select output folder.",
     &SharedState::selectedFolder, true},
    {"batch edit", FolderPickers::browseForFolder, "Glossmark  - Please select a folder.",
     &SharedState::selectedFolder, true},
    {"startup", FolderPickers::browseForStartupFolder, "Glossmark  - Please select startup folder.",
     &SharedState::selectedFolder, true},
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

    // Each picker asks its own question, blanks included, starting in the documents folder or at the root;
    // without a documents folder every picker starts at the root. The answer comes back trimmed, and a
    // cancel empties it, except the copy picker's, which keeps its folder.
    void eachPickerAsksItsOwnQuestion_data()
    {
        QTest::addColumn<int>("picker");
        for (int i = 0; i < int(std::size(Pickers)); ++i)
            QTest::newRow(Pickers[i].row) << i;
    }
    void eachPickerAsksItsOwnQuestion()
    {
        QFETCH(int, picker);
        const auto &p = Pickers[picker];
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/";
        QString asked, start, answer = " /chosen ";
        FolderBrowser::setResponder([&](const QString &question, const QString &startFolder) {
            asked = question;
            start = startFolder;
            return answer;
        });
        p.browse();
        QCOMPARE(asked, QString(p.prompt));
        QCOMPARE(start, QString("/"));
        QCOMPARE(*p.result, QString("/chosen"));
        QVERIFY(QDir().mkpath(documents));
        answer.clear();
        p.browse();
        QCOMPARE(start, p.fromDocuments ? documents : QString("/"));
        QCOMPARE(*p.result, p.result == &SharedState::copyTargetFolder ? QString("/chosen") : QString());
    }
};

QTEST_MAIN(TestFolderPickers)
#include "tst_folderpickers.moc"
