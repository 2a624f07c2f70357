// Tests of the folder pickers: the start folder handed to the dialog and the shared strings they leave.
#include "main/folderpickers.h"
#include "main/modpublic.h"
#include "platform/folderbrowser.h"

#include <QStandardPaths>
#include <QTest>

class TestFolderPickers : public QObject
{
    Q_OBJECT
    QString start, answer;

private slots:
    void init()
    {
        FolderBrowser::setResponder([this](const QString &, const QString &s) {
            start = s;
            return answer;
        });
    }

    void answersAreTrimmedAndCancelsEmptyThem()
    {
        answer = "  /photos/2024 ";
        Module14::BrowseForStartupFolder();
        QCOMPARE(start, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/");
        QCOMPARE(modPublic::SelectedFolder, QString("/photos/2024"));
        Module10::BrowseForSearchFolder();
        QCOMPARE(modPublic::BrowsedFolder, QString("/photos/2024"));
        answer.clear();
        Module7::BrowseForJpegFolder();
        QCOMPARE(start, QString("/"));
        QCOMPARE(modPublic::SelectedFolder, QString());
        Module10::BrowseForSearchFolder();
        QCOMPARE(modPublic::BrowsedFolder, QString());
    }

    void theCopyPickerKeepsItsFolderOnACancel()
    {
        answer = "/backup";
        Module9::BrowseForCopyFolder();
        QCOMPARE(modPublic::CopyTargetFolder, QString("/backup"));
        answer.clear();
        Module9::BrowseForCopyFolder();
        QCOMPARE(modPublic::CopyTargetFolder, QString("/backup"));
    }
};

QTEST_MAIN(TestFolderPickers)
#include "tst_folderpickers.moc"
