// Tests of the folder pickers: prompts, start folders and the shared strings they leave.
#include "main/folderpickers.h"
#include "main/modpublic.h"
#include "platform/folderbrowser.h"

#include <QStandardPaths>
#include <QTest>
#include <functional>

class TestFolderPickers : public QObject
{
    Q_OBJECT
    QString prompt, start, answer;

private slots:
    void init()
    {
        FolderBrowser::setResponder([this](const QString &p, const QString &s) {
            prompt = p;
            start = s;
            return answer;
        });
    }

    void eachPickerAsksItsQuestionAndLeavesTheAnswer_data()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/";
        QTest::addColumn<int>("picker");
        QTest::addColumn<QString>("expectedPrompt");
        QTest::addColumn<QString>("expectedStart");
        QTest::newRow("thumbnails") << 0 << "Glossmark  - Please select a folder to view thumbnails."
                                    << documents;
        QTest::newRow("add folder") << 1 << "Glossmark - Please select a folder to add JPEG files."
                                    << "/";
        QTest::newRow("search") << 2 << "Glossmark  - Please select a folder to search comments."
                                << documents;
        QTest::newRow("input") << 3 << "Glossmark  - Please select input folder." << documents;
        QTest::newRow("output") << 4 << "Glossmark  - Please select output folder." << documents;
        QTest::newRow("batch edit") << 5 << "Glossmark  - Please select a folder." << documents;
        QTest::newRow("startup") << 6 << "Glossmark  - Please select startup folder." << documents;
        QTest::newRow("copy") << 7 << "Make a copy of the file."
                              << "/";
    }
    void eachPickerAsksItsQuestionAndLeavesTheAnswer()
    {
        QFETCH(int, picker);
        QFETCH(QString, expectedPrompt);
        QFETCH(QString, expectedStart);
        struct Run
        {
            std::function<void()> run;
            QString *result;
        };
        const Run runs[] = {{Module1::BrowseForThumbnailFolder, &modPublic::SelectedFolder},
                            {Module7::BrowseForJpegFolder, &modPublic::SelectedFolder},
                            {Module10::BrowseForSearchFolder, &modPublic::BrowsedFolder},
                            {Module11::BrowseForInputFolder, &modPublic::SelectedFolder},
                            {Module12::BrowseForOutputFolder, &modPublic::SelectedFolder},
                            {Module13::BrowseForFolder, &modPublic::SelectedFolder},
                            {Module14::BrowseForStartupFolder, &modPublic::SelectedFolder},
                            {Module9::BrowseForCopyFolder, &modPublic::CopyTargetFolder}};
        const Run &r = runs[picker];

        answer = "  /photos/2024 ";
        r.run();
        QCOMPARE(prompt, expectedPrompt);
        QCOMPARE(start, expectedStart);
        QCOMPARE(*r.result, QString("/photos/2024"));

        // A cancel empties the answer, except that the copy picker keeps its last folder.
        answer.clear();
        r.run();
        QCOMPARE(*r.result, picker == 7 ? QString("/photos/2024") : QString());
    }

    void documentsFolderCarriesItsSeparator()
    {
        QCOMPARE(Module1::GetSpecialFolderPath(Module1::CsidlPersonal),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/");
        QCOMPARE(Module1::GetSpecialFolderPath(0), QString());
    }
};

QTEST_MAIN(TestFolderPickers)
#include "tst_folderpickers.moc"
