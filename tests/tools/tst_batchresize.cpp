// Tests of the batch runs without windows: which files a folder gives, which inputs the Resize command
// refuses, and runs that write each picture at the size asked, in list order, never touching a source or a
// file to be kept.
#include "common/testfiles.h"
#include "main/main_helpers.h"
#include "tools/batchedit.h"
#include "tools/batchprogress.h"
#include "tools/batchresize.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

using BatchResize::FileOutcome;
using namespace MainWindowFixture;

namespace {

QSize pictureSize(const QString &path)
{
    return QImageReader(path).size();
}

// Every file of the run, written in order; the outcomes as letters: W written, S skipped, F failed.
QString runAll(BatchResize::Run &run, bool keepExisting = false)
{
    QString outcomes;
    while (!run.atEnd()) {
        const FileOutcome outcome = run.writeNext(keepExisting);
        outcomes += outcome == FileOutcome::Written ? u'W' : outcome == FileOutcome::Skipped ? u'S' : u'F';
    }
    return outcomes;
}

} // namespace

class TestBatchResize : public QObject
{
    Q_OBJECT
    Record record_;

private slots:
    void init() { record(record_); }
    void cleanup() { reset(); }

    void listsTheFoldersJpegFiles_data()
    {
        QTest::addColumn<QString>("typed"); // "@" stands for the test's folder
        QTest::addColumn<int>("subfolders");
        QTest::addColumn<QStringList>("edit");
        QTest::addColumn<QStringList>("resize");
        const QStringList alone{"/.hidden.jpg", "/a.jpg", "/b.JPG", "/xjpg"};
        const QStringList under{"/a.jpg", "/b.JPG", "/xjpg", "/S1/c.jpeg", "/S2/d.jpg", "/S2/T/e.jfif"};
        QTest::newRow("alone, hidden included") << "@" << 0 << alone << alone;
        QStringList doubled;
        for (const QString &name : alone)
            doubled.append("/" + name);
        QTest::newRow("trailing slash") << "@/" << 0 << alone << doubled;
        QTest::newRow("subfolders after the folder's own") << "@" << 1 << under << under;
        QTest::newRow("grey box") << "@" << 2 << QStringList() << QStringList();
        QTest::newRow("missing folder") << "@/none" << 0 << QStringList() << QStringList();
        QTest::newRow("a file") << "@/a.jpg" << 1 << QStringList() << QStringList();
    }
    void listsTheFoldersJpegFiles()
    {
        QFETCH(QString, typed);
        QFETCH(int, subfolders);
        QFETCH(QStringList, edit);
        QFETCH(QStringList, resize);
        pictures({"a.jpg", "b.JPG", "xjpg", "c.Jpg", ".hidden.jpg", "S1/c.jpeg", "S2/d.jpg", "S2/T/e.jfif",
                  ".H/f.jpg"});
        Fixtures::writeText(path("notes.txt"));
        const QString folder = path("");
        typed.replace("@", folder);
        const auto relative = [&folder](QStringList files) {
            for (QString &file : files)
                file = file.mid(folder.size());
            return files;
        };
        QCOMPARE(relative(BatchEdit::listFiles(typed, subfolders)), edit);
        QCOMPARE(relative(BatchResize::listFiles(typed, subfolders)), resize);
    }

    void refusesTheFirstMissingInput_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        QTest::newRow("everything empty") << ""
                                          << ""
                                          << ""
                                          << ""
                                          << " Please select input folder.";
        QTest::newRow("no destination") << "src"
                                        << ""
                                        << ""
                                        << ""
                                        << " Please select output folder.";
        QTest::newRow("no width") << "src"
                                  << "@"
                                  << ""
                                  << "5"
                                  << " Invalid Picture Width. Please try again.";
        QTest::newRow("zero height") << "src"
                                     << "@"
                                     << "5"
                                     << "0"
                                     << " Invalid Picture Height. Please try again.";
        QTest::newRow("missing destination") << "src"
                                             << "@/none"
                                             << "5"
                                             << "5"
                                             << "Destination directory does not exist. Please try again.";
        QTest::newRow("00 passes, the source is not tested") << "none"
                                                             << "@"
                                                             << "00"
                                                             << "5"
                                                             << "";
    }
    void refusesTheFirstMissingInput()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, message);
        destination.replace("@", path(""));
        QCOMPARE(BatchResize::inputError(source, destination, width, height), message);
    }

    void showsEachFilesShareRoundedToEven()
    {
        QStringList eight, three;
        for (int i = 0; i < 8; ++i)
            eight.append(BatchProgress::percentText(i, 8));
        for (int i = 0; i < 3; ++i)
            three.append(BatchProgress::percentText(i, 3));
        QCOMPARE(eight.join(' '), "12% 25% 38% 50% 62% 75% 88% 100%");
        QCOMPARE(three.join(' '), "33% 67% 100%");
        QCOMPARE(BatchProgress::countText(1), "1 Files");
    }

    void scalesEveryPictureToTheSizeInListOrder()
    {
        Fixtures::writePicture(path("src/a.jpg"), 400, 300);
        Fixtures::writePicture(path("src/S/a.jpg"), 300, 400, Qt::blue);
        Fixtures::writePicture(path("src/wide.jpg"), 300, 400);
        const QByteArray source = TestFiles::contentOf(path("src/a.jpg"));
        QDir().mkpath(path("dst"));
        BatchResize::Run run(BatchResize::listFiles(path("src"), 1), path("dst"), QSize(200, 150), 3);
        QCOMPARE(runAll(run), "WWW");
        QCOMPARE(pictureSize(path("dst/a.jpg")), QSize(200, 150));
        QCOMPARE(pictureSize(path("dst/wide.jpg")), QSize(200, 150));
        // The subfolder's a.jpg comes later in the list, so it is the one kept.
        QCOMPARE(QImage(path("dst/a.jpg")).pixelColor(100, 75).blue() > 200, true);
        QCOMPARE(TestFiles::contentOf(path("src/a.jpg")), source);
    }

    void keepsExistingFilesAndNeverReplacesASource()
    {
        const QStringList sources = pictures({"a.jpg", "b.jpg"});
        const QByteArray a = TestFiles::contentOf(sources[0]);
        {
            BatchResize::Run run(BatchResize::listFiles(path(""), 0), path(""), QSize(8, 6));
            QCOMPARE(runAll(run, true), "SS");
        }
        {
            BatchResize::Run run(BatchResize::listFiles(path(""), 0), path(""), QSize(8, 6));
            QCOMPARE(runAll(run), "F");
        }
        QCOMPARE(TestFiles::contentOf(sources[0]), a);
        QCOMPARE(pictureSize(sources[1]), QSize(16, 12));
    }

    void endsAtAFileThatFails_data()
    {
        QTest::addColumn<QString>("broken"); // what stands second in the list
        QTest::addColumn<QSize>("size");
        QTest::newRow("not a picture") << "text" << QSize(8, 6);
        QTest::newRow("read-only destination") << "readonly" << QSize(8, 6);
        QTest::newRow("00 wide") << "" << QSize(0, 6);
        QTest::newRow("beyond the decoder's limit") << "" << QSize(60000, 60000);
    }
    void endsAtAFileThatFails()
    {
        QFETCH(QString, broken);
        QFETCH(QSize, size);
        pictures({"src/1.jpg", "src/3.jpg"});
        if (broken == "text")
            Fixtures::writeText(path("src/2.jpg"));
        else
            pictures({"src/2.jpg"});
        QDir().mkpath(path("dst"));
        const QByteArray kept = TestFiles::contentOf(Fixtures::writePicture(path("dst/2.jpg"), 4, 4));
        if (broken == "readonly") QFile::setPermissions(path("dst/2.jpg"), QFile::ReadOwner);
        BatchResize::Run run(BatchResize::listFiles(path("src"), 0), path("dst"), size);
        const QString outcomes = runAll(run);
        QVERIFY(run.failed());
        if (size.width() == 0 || size.width() > 1000) {
            QCOMPARE(outcomes, "F");
            QVERIFY(!QFile::exists(path("dst/1.jpg")));
        } else {
            QCOMPARE(outcomes, "WF");
            QCOMPARE(pictureSize(path("dst/1.jpg")), size);
        }
        QCOMPARE(TestFiles::contentOf(path("dst/2.jpg")), kept);
        QVERIFY(!QFile::exists(path("dst/3.jpg")));
        QCOMPARE(QDir(path("dst")).entryList(QDir::Files | QDir::Hidden).size(), outcomes == "WF" ? 2 : 1);
    }
};

QTEST_MAIN(TestBatchResize)
#include "tst_batchresize.moc"
