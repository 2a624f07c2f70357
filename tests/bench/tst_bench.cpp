// Tests of glossmark-bench: each command's rows for generated files, their tags written by Exiv2.
#include "common/testfiles.h"
#include "core/file_helpers.h"
#include "core/folderscan.h"
#include "core/imagefile.h"
#include "core/tiff_helpers.h"

#include <QImage>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

using TestFiles::contentOf;

namespace {

struct Run
{
    int exitCode = -1;
    QStringList lines;
    QString err;
};

Run runBench(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(GLOSSMARK_BINARY_DIR "/bench/glossmark-bench"), args);
    const bool ended = process.waitForFinished() && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError())};
}

// Tags go in through Exiv2, so what the reader under test finds was not written by the code under test.
void setComment(const QString &path, const QString &text)
{
    const QByteArray bytes = TestTiff::xpField(0x9C9C, text).bytes;
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    const Exiv2::DataValue value(reinterpret_cast<const Exiv2::byte *>(bytes.constData()), bytes.size());
    image->exifData().add(Exiv2::ExifKey(0x9C9C, "Image"), &value);
    image->writeMetadata();
}

} // namespace

class TestBench : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString tree;

private slots:
    // Files before subfolders; hidden entries and names outside the eight JPEG spellings are never listed.
    void initTestCase()
    {
        Exiv2::LogMsg::setHandler([](int, const char *) {});
        tree = dir.path() + "/tree";
        Fixtures::writePicture(tree + "/a.jpg", 16, 12);
        setComment(tree + "/a.jpg", "Hello");
        Fixtures::writePicture(tree + "/B.JPG", 16, 12);
        setComment(tree + "/B.JPG", "tab\there\r\nnext \\ end 写真");
        Fixtures::writeText(tree + "/e.jfif");
        for (const char *name : {"photo.Jpg", ".hidden.jpg", ".secret/f.jpg", "Sub/g.JPEG"})
            Fixtures::writePicture(tree + "/" + name, 16, 12);
    }

    void readTagsAndSearchListTheTreeInOrder()
    {
        const Run run = runBench({"read-tags", tree + "/", "40092"});
        QCOMPARE(run.lines,
                 (QStringList{"a.jpg\tpresent\tHello", "B.JPG\tpresent\ttab\\there\\r\\nnext \\\\ end 写真",
                              "e.jfif\tnot-loaded", "Sub/g.JPEG\tabsent"}));
        QVERIFY2(
            QRegularExpression("^4 files in [0-9.]+ s \\([0-9]+ files/s\\)\\n$").match(run.err).hasMatch(),
            qPrintable(run.err));
        QCOMPARE(runBench({"search", tree, "40092", "HELLO"}).lines,
                 (QStringList{"a.jpg", "skipped\te.jfif"}));
    }

    void writeTagsSetsTheTagAndKeepsTheOthers()
    {
        const QString root = dir.path() + "/write";
        Fixtures::writePicture(root + "/a.jpg", 16, 12);
        Fixtures::writePicture(root + "/locked.jpg", 16, 12);
        QFile::setPermissions(root + "/locked.jpg", QFile::ReadOwner);
        const QByteArray locked = contentOf(root + "/locked.jpg");
        const Run run = runBench({"write-tags", root, "40094", "Grüße"});
        QCOMPARE(run.lines, (QStringList{"a.jpg\twritten", "locked.jpg\tfailed"}));
        QCOMPARE(runBench({"read-tags", root, "40094"}).lines.first(), "a.jpg\tpresent\tGrüße");
        QCOMPARE(contentOf(root + "/locked.jpg"), locked);
    }

    // Bytes after the end of the picture change the size, not the picture; thumbnails list the folder alone.
    void detailsAndThumbnailsGiveTheSizes()
    {
        const QString root = dir.path() + "/details";
        Fixtures::writePicture(root + "/wide.jpg", 40, 30);
        Fixtures::writePicture(root + "/deep/tall.jpg", 9, 21);
        QVERIFY(QFile::resize(root + "/deep/tall.jpg", 1536));
        const Run run = runBench({"details", root});
        QCOMPARE(run.lines.size(), 2);
        const QString bytes = QString::number(QFileInfo(root + "/wide.jpg").size()) + " bytes";
        QCOMPARE(run.lines[0].split(u'\t').mid(0, 4), (QStringList{"wide.jpg", "40", "30", bytes}));
        QCOMPARE(run.lines[1].split(u'\t').mid(0, 4), (QStringList{"tall.jpg", "9", "21", "1.50 KB"}));

        Fixtures::writePicture(root + "/b wide.jpg", 300, 100);
        Fixtures::writeText(root + "/a.JPG");
        const Run thumbnails = runBench({"thumbnails", "--save", root, root});
        QCOMPARE(thumbnails.lines,
                 (QStringList{"a.JPG\tfailed", "b wide.jpg\tmade\t126x42", "wide.jpg\tmade\t40x30"}));
        QCOMPARE(QImage(root + "/b wide.jpg.png").size(), QSize(128, 128));
    }

    void batchRunsGoInListOrderAndEndAtAFailure()
    {
        const QString root = dir.path() + "/batch";
        for (const char *name : {"src/a.jpg", "src/b.jpg", "src/c.jpg", "dst/a.jpg"})
            Fixtures::writePicture(root + "/" + name, 16, 12);
        const QByteArray kept = contentOf(root + "/dst/a.jpg");
        const Run resized =
            runBench({"batch-resize", "--keep-existing", root + "/src", root + "/dst", "8", "6"});
        QCOMPARE(resized.lines, (QStringList{"a.jpg\tskipped", "b.jpg\twritten", "c.jpg\twritten"}));
        QCOMPARE(contentOf(root + "/dst/a.jpg"), kept);
        QCOMPARE(QImage(root + "/dst/b.jpg").size(), QSize(8, 6));

        QFile::setPermissions(root + "/src/b.jpg", QFile::ReadOwner);
        const QByteArray after = contentOf(root + "/src/c.jpg");
        const Run edited = runBench({"batch-edit", root + "/src", "40091", "New"});
        QCOMPARE(edited.lines, (QStringList{"a.jpg\twritten", "b.jpg\tfailed"}));
        QVERIFY(edited.err.contains("the run ended at file 2 of 3"));
        QCOMPARE(contentOf(root + "/src/c.jpg"), after);
    }

    // A batch edit killed while the files ahead are written and syncing: every file holds its old content
    // or the new tag, and those with the new tag come first in the run's order. Its rows go into a pipe of
    // one page (240 rows), on which it waits whenever the page is full, so killed as its tenth row is read it
    // cannot be more than two pages past it, however quick the disk: well short of the last of 600 files.
    void aKilledBatchEditLeavesEachFileOldOrNew()
    {
        const QString root = dir.path() + "/killed";
        QStringList files;
        for (int i = 0; i < 600; ++i) {
            files << root + QString("/p%1.jpg").arg(i, 3, 10, QChar('0'));
            Fixtures::writePicture(files.last(), 16, 12);
        }
        const QByteArray old = contentOf(files[0]);
        QProcess process;
        process.setChildProcessModifier([] {
            if (::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 4096) < 0) ::_exit(126);
        });
        process.start(QStringLiteral(GLOSSMARK_BINARY_DIR "/bench/glossmark-bench"),
                      {"batch-edit", root, "40091", "New"});
        int written = 0;
        while (written < 10 && process.waitForReadyRead())
            while (written < 10 && process.canReadLine())
                written += process.readLine().endsWith("\twritten\n");
        QCOMPARE(written, 10);
        // A run that has ended meanwhile is not killed, and the check below says it went too far.
        if (process.state() != QProcess::NotRunning) process.kill();
        process.waitForFinished();
        QCOMPARE(process.state(), QProcess::NotRunning);
        qsizetype renamed = 0;
        for (const QString &file : std::as_const(files)) {
            const QByteArray bytes = contentOf(file);
            if (bytes == old) continue;
            QVERIFY2(renamed == files.indexOf(file), qPrintable(file));
            QVERIFY(ImageFile::changesOnlyTag(old, bytes, ImageFile::XPTitle, "New"));
            ++renamed;
        }
        QVERIFY(renamed >= written);
        QVERIFY2(renamed < files.size(), "the kill came after the last file");
    }

    // The window commands leave the user's settings and the picture resized as they were; the message box
    // that a folder whose name is not UTF-8 brings is answered.
    void windowCommandsLeaveTheFilesAlone()
    {
        const QString root = dir.path() + "/window";
        Fixtures::writePicture(root + "/a.jpg", 64, 48);
        Fixtures::writePicture(root + "/sub/b.jpg", 16, 12);
        const QByteArray unreadable = QFile::encodeName(root) + "/sub\xff";
        QVERIFY(::mkdir(unreadable.constData(), 0700) == 0);
        QVERIFY(::link(QFile::encodeName(root + "/sub/b.jpg").constData(), unreadable + "/c.jpg") == 0);
        const QByteArray before = contentOf(root + "/a.jpg");
        const Run fill = runBench({"fill", root});
        QCOMPARE(fill.lines, QStringList{"2"});
        QVERIFY2(fill.err.contains(FolderScan::unreadableNamesNote(1)), qPrintable(fill.err));
        QVERIFY(runBench({"preview", root + "/a.jpg"}).err.contains(QRegularExpression("median [0-9.]+ s")));
        QCOMPARE(runBench({"resize", root + "/a.jpg", "32", "24"}).lines, QStringList{"resized"});
        QCOMPARE(contentOf(root + "/a.jpg"), before);
        QVERIFY(!QFileInfo::exists(
            QSettings(QSettings::IniFormat, QSettings::UserScope, "glossmark", "glossmark").fileName()));
    }

    // An unknown command, and a tag above the five.
    void badArgumentsPrintOnlyTheUsage()
    {
        for (const QStringList &args :
             {QStringList{"list", "missing-folder"}, QStringList{"read-tags", "missing-folder", "40096"}}) {
            const Run run = runBench(args);
            QVERIFY2(run.exitCode > 0 && run.lines.isEmpty() && run.err.contains("usage"),
                     qPrintable(run.err));
        }
    }
};

QTEST_GUILESS_MAIN(TestBench)
#include "tst_bench.moc"
