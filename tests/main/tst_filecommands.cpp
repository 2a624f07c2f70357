// Tests of Copy File, Delete File and the rename check on real files, with the trash under XDG_DATA_HOME.
#include "main/filecommands.h"
#include "main/module8.h"

#include "common/scriptedmsgbox.h"
#include "common/testfiles.h"
#include "main_helpers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;

namespace {

// The main window as the commands see it: its list, count label and what they asked of it.
class Host : public FileListHost
{
public:
    // current is the path of the file the commands treat as open. Commands compare it against list
    // entries.
    explicit Host(const QString &currentFilePath) : current(currentFilePath) {}

    QWidget window;
    QListWidget list;
    QLabel label{"Total Files: "};
    // deleteFile takes this by reference and empties it after a successful delete, as
    // deleteMovesTheFileToTheTrash checks.
    QString current;
    // -1 means selectEntry was never called.
    int selected = -1;
    bool cleared = false;
    // Starts true so that a test sees it turn false only when a command disables editing.
    bool editing = true;

    QWidget *hostWindow() override { return &window; }
    QListWidget *fileList() override { return &list; }
    QLabel *fileCountLabel() override { return &label; }
    void RemoveCurrentFromList() override
    {
        // Qt::MatchFixedString matches the whole text without regard to case. Deleting the first
        // hit takes it out of the list.
        const auto found = list.findItems(current, Qt::MatchFixedString);
        if (!found.isEmpty()) delete found.first();
    }
    void ClearFileList() override
    {
        list.clear();
        cleared = true;
    }
    void selectEntry(int index) override { selected = index; }
    void setEditingControlsEnabled(bool enabled) override { editing = enabled; }
    // Writes "Total Files: " followed by the current number of entries, for example "Total Files:
    // 2".
    void showFileCount() override { label.setText(QString("Total Files: %1").arg(list.count())); }
};

} // namespace

class TestFileCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_photo;
    QByteArray m_bytes;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Empties the temporary folder and the trash before each row so that files left by an earlier
    // row don't count. It then writes a fresh 8 by 6 picture and keeps its bytes for later
    // comparison.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir(trash()).removeRecursively();
        m_photo = Fixtures::writePicture(path("photo.jpg"), 8, 6);
        m_bytes = contentOf(m_photo);
    }

    void copyReportsWhatIsThere_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("before"); // at the target; "" for none
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        // The two message styles distinguish a copy that finished from one that failed.
        const int finished = MsgBox::Information, failed = MsgBox::Critical;
        QTest::newRow("other folder")
            << "copies" << QByteArray() << " Finished copying the file." << finished << "File Copy";
        QTest::newRow("older file replaced")
            << "copies" << QByteArray("older") << " Finished copying the file." << finished << "File Copy";
        // The file cannot be copied onto itself, and is there: the copy counts as done.
        QTest::newRow("own folder") << "" << QByteArray() << " Finished copying the file." << finished
                                    << "File Copy";
        // A folder named photo.jpg inside "blocked" takes the target name, so the copy fails.
        QTest::newRow("a folder holds the name")
            << "blocked" << QByteArray() << " Error copying the file." << failed << "Error";
    }

    void copyReportsWhatIsThere()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, before);
        QFETCH(QString, message);
        QFETCH(int, style);
        QFETCH(QString, title);
        const QString target = m_dir.filePath(folder);
        QVERIFY(QDir().mkpath(target));
        // The blocking folder is made for every row, but only the "blocked" row copies into it.
        QVERIFY(QDir().mkpath(m_dir.filePath("blocked/photo.jpg")));
        if (!before.isEmpty()) Fixtures::writeText(target + "/photo.jpg", before);
        Host host(m_photo);
        host.list.addItem(m_photo);
        ScriptedMsgBox boxes;
        QString copyTargetFolder;

        // The picker callback plays the user choosing the target folder. copyFile leaves the
        // folder empty again afterwards, as the next checks show.
        FileCommands::copyFile(host, m_photo, copyTargetFolder, [&] { copyTargetFolder = target; });
        QCOMPARE(boxes.calls.size(), 1);
        QCOMPARE(boxes.calls[0].prompt, message);
        QCOMPARE(boxes.calls[0].style, style);
        QCOMPARE(boxes.calls[0].title, title);
        QCOMPARE(copyTargetFolder, QString());
        QCOMPARE(contentOf(m_photo), m_bytes);
        // In the blocked row the target name is a folder, so there is no content to compare.
        if (folder != "blocked") QCOMPARE(contentOf(target + "/photo.jpg"), m_bytes);
    }

    void copyWithoutAFileOrFolderCopiesNothing_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("messages");
        // Cancelling means the callback sets no folder: nothing is copied and no message appears.
        // A missing current file or an empty list skips the picker; only the empty list explains
        // why.
        QTest::newRow("picker cancelled") << true << "photo.jpg" << true << QStringList();
        QTest::newRow("current file gone") << true << "gone.jpg" << false << QStringList();
        QTest::newRow("empty list") << false << "" << false << QStringList{" No file to Copy."};
    }

    void copyWithoutAFileOrFolderCopiesNothing()
    {
        QFETCH(bool, listed);
        QFETCH(QString, current);
        QFETCH(bool, asked);
        QFETCH(QStringList, messages);
        Host host(path(current));
        if (listed) host.list.addItem(m_photo);
        ScriptedMsgBox boxes;
        QString copyTargetFolder;
        bool browsed = false;

        FileCommands::copyFile(host, host.current, copyTargetFolder, [&] { browsed = true; });
        QCOMPARE(browsed, asked);
        QCOMPARE(copyTargetFolder, QString());
        QStringList shown;
        for (const MsgBox::Call &call : boxes.calls)
            shown.append(call.prompt);
        QCOMPARE(shown, messages);
        // Only the original photo remains in the folder, so no copy was written anywhere.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"photo.jpg"});
    }

    void checkedCopyNamesAnInvalidSource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("missing") << "gone.jpg";
        QTest::newRow("hidden") << ".hidden.jpg";
        QTest::newRow("folder") << "folder.jpg";
    }

    void checkedCopyNamesAnInvalidSource()
    {
        QFETCH(QString, source);
        // Makes a hidden file and a folder named like a picture as invalid sources. The missing
        // row needs neither.
        QFile::copy(m_photo, path(".hidden.jpg"));
        QDir(m_dir.path()).mkdir("folder.jpg");
        ScriptedMsgBox boxes;
        Module8::CopyFileChecked(path(source), path("copy.jpg"));
        QCOMPARE(boxes.calls.size(), 1);
        // The message quotes the full source path.
        QCOMPARE(boxes.calls[0].prompt, '"' + path(source) + "\" is not valid file name.");
        QCOMPARE(boxes.calls[0].style, MsgBox::OkOnly);
        QCOMPARE(boxes.calls[0].title, QString("Glossmark 1.0"));
        QVERIFY(!QFile::exists(path("copy.jpg")));
    }

    void deleteMovesTheFileToTheTrash_data()
    {
        QTest::addColumn<QStringList>("others");
        QTest::newRow("one of several") << QStringList{"b.jpg", "c.jpg"};
        QTest::newRow("the only file") << QStringList();
    }

    void deleteMovesTheFileToTheTrash()
    {
        QFETCH(QStringList, others);
        Host host(m_photo);
        host.list.addItem(m_photo);
        for (const QString &other : others)
            host.list.addItem(Fixtures::writePicture(path(other), 2, 2));
        // The label starts hidden, so it is visible afterwards only if the delete showed it again.
        host.label.hide();
        // Answers Yes to the delete confirmation.
        ScriptedMsgBox boxes({MsgBox::Yes});

        FileCommands::deleteFile(host, host.current);
        QVERIFY(!QFile::exists(m_photo));
        // The trash keeps the content under files/ and a .trashinfo record under info/ whose Path=
        // line holds the original path.
        QCOMPARE(contentOf(trash() + "/files/photo.jpg"), m_bytes);
        QVERIFY(contentOf(trash() + "/info/photo.jpg.trashinfo")
                    .contains("\nPath=" + QFile::encodeName(m_photo)));
        QCOMPARE(host.current, QString());
        QCOMPARE(host.label.text(), QString("Total Files: %1").arg(others.size()));
        // Deleting the last file clears the list, disables editing, leaves nothing selected and
        // keeps the label hidden. Otherwise the first remaining entry is selected.
        QCOMPARE(host.cleared, others.isEmpty());
        QCOMPARE(host.editing, !others.isEmpty());
        QCOMPARE(host.selected, others.isEmpty() ? -1 : 0);
        QCOMPARE(host.label.isVisibleTo(&host.window), !others.isEmpty());
        QCOMPARE(Fixtures::entries(&host.list).size(), others.size());
    }

    void deleteLeavesAFileThatDidNotGo_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<MsgBox::Result>("answer");
        QTest::addColumn<bool>("trashAvailable");
        QTest::newRow("declined") << "photo.jpg" << MsgBox::No << true;
        // Pointing XDG_DATA_HOME at an ordinary file leaves no place to make the trash folder, so
        // the move fails.
        QTest::newRow("no trash") << "photo.jpg" << MsgBox::Yes << false;
        // The current file is not on disk, so nothing is asked.
        QTest::newRow("file gone") << "gone.jpg" << MsgBox::Yes << true;
    }

    void deleteLeavesAFileThatDidNotGo()
    {
        QFETCH(QString, current);
        QFETCH(MsgBox::Result, answer);
        QFETCH(bool, trashAvailable);
        // Restores the variable right after the call, before any QCOMPARE that could return early
        // and leave it pointing at the file.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        if (!trashAvailable) qputenv("XDG_DATA_HOME", Fixtures::writeText(path("not-a-folder")).toUtf8());
        Host host(path(current));
        host.list.addItems({m_photo, path("gone.jpg")});
        ScriptedMsgBox boxes({answer});

        FileCommands::deleteFile(host, host.current);
        qputenv("XDG_DATA_HOME", dataHome);
        QCOMPARE(contentOf(m_photo), m_bytes);
        QCOMPARE(host.current, path(current));
        QCOMPARE(Fixtures::entries(&host.list), (QStringList{m_photo, path("gone.jpg")}));
        QCOMPARE(host.label.text(), QString("Total Files: 2"));
        QVERIFY(host.editing && !host.cleared && host.selected == -1);
        // A file that is already gone gets no confirmation box.
        QCOMPARE(boxes.calls.size(), current == "gone.jpg" ? 0 : 1);
    }

    void commandsWithoutAFileSayWhy()
    {
        // No current file and an empty list.
        Host host("");
        ScriptedMsgBox boxes;
        FileCommands::deleteFile(host, host.current);
        // With an empty list, renaming is refused and a reason is shown.
        QVERIFY(!FileCommands::canRename(host));
        QCOMPARE(boxes.calls.size(), 2);
        QCOMPARE(boxes.calls[0].prompt, QString(" No file to Delete."));
        QCOMPARE(boxes.calls[1].prompt, QString(" No file to Rename."));
        for (const MsgBox::Call &call : boxes.calls) {
            QCOMPARE(call.title, QString("Error"));
            QCOMPARE(call.style, MsgBox::Information);
        }
        // The label is left as it was, with no count.
        QCOMPARE(host.label.text(), QString("Total Files: "));
        host.list.addItem(m_photo);
        // One listed entry is enough for rename to proceed, and it shows no further message.
        QVERIFY(FileCommands::canRename(host));
        QCOMPARE(boxes.calls.size(), 2);
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
