// Tests of the folder pickers: each command's prompt (blanks included), start folder and answer.
#include "main/folderpickers.h"
#include "platform/appcontext.h"
#include "platform/folderbrowser.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

namespace {

std::optional<QString> (*const Pickers[])(QWidget *) = {
    FolderPickers::browseForThumbnailFolder, FolderPickers::browseForJpegFolder,
    FolderPickers::browseForCopyFolder,      FolderPickers::browseForSearchFolder,
    FolderPickers::browseForInputFolder,     FolderPickers::browseForOutputFolder,
    FolderPickers::browseForFolder,          FolderPickers::browseForStartupFolder,
};

} // namespace

class TestFolderPickers : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object the test answers the folder browser on
    QWidget window_; // the window that asks, given app_

private slots:
    void initTestCase() { app_.adopt(&window_); }

    void cleanup()
    {
        app_.folderBrowserResponder = nullptr;
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).removeRecursively();
    }

    // Each picker asks its own question, blanks included, starting in the documents folder or at the root;
    // without a documents folder every picker starts at the root. The answer comes back trimmed, and a
    // cancel gives none.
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
        const auto browse = Pickers[picker];
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/";
        QString asked, start, answer = " /chosen ";
        app_.folderBrowserResponder = [&](const QString &question, const QString &startFolder) {
            asked = question;
            start = startFolder;
            return answer;
        };
        const std::optional<QString> chosen = browse(&window_);
        QCOMPARE(asked, prompt);
        QCOMPARE(start, QString("/"));
        QCOMPARE(chosen, QString("/chosen"));
        QVERIFY(QDir().mkpath(documents));
        answer.clear();
        const std::optional<QString> cancelled = browse(&window_);
        QCOMPARE(start, fromDocuments ? documents : QString("/"));
        QCOMPARE(cancelled, std::nullopt);
    }
};

QTEST_MAIN(TestFolderPickers)
#include "tst_folderpickers.moc"
