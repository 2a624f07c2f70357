// Tests of glossmark-bench: its rows for a generated tree, checked against tags Exiv2 wrote and reads back.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

namespace {

const QString benchProgram = QStringLiteral(GLOSSMARK_BINARY_DIR "/bench/glossmark-bench");

struct Run
{
    int exitCode = -1;
    QStringList lines;
    QString err;
};

Run runBench(const QStringList &args)
{
    QProcess process;
    process.start(benchProgram, args);
    Run run;
    if (!process.waitForFinished(60000)) return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    run.lines = out.split(u'\n');
    if (run.lines.last().isEmpty()) run.lines.removeLast();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QByteArray xpBytes(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes + QByteArray(2, '\0');
}

QString exifKey(int tag)
{
    return QString::fromLatin1(Exiv2::ExifKey(uint16_t(tag), "Image").key().c_str());
}

void makeJpeg(const QString &path, int width = 16, int height = 12)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, "JPEG"));
}

// Tags go in through Exiv2, so what the reader under test finds was not written by the code under test.
void setTags(const QString &path, const QList<std::pair<int, QString>> &tags)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    Exiv2::ExifData exif = image->exifData();
    exif["Exif.Image.Make"] = "Testcam";
    for (const auto &[tag, text] : tags) {
        QByteArray bytes = xpBytes(text);
        Exiv2::DataValue value(Exiv2::unsignedByte);
        value.read(reinterpret_cast<const Exiv2::byte *>(bytes.constData()), bytes.size());
        exif.add(Exiv2::ExifKey(exifKey(tag).toStdString()), &value);
    }
    image->setExifData(exif);
    image->writeMetadata();
}

// The tag's raw bytes as Exiv2 reads them, or a null array when the file has no such tag.
QByteArray tagBytes(const QString &path, int tag)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    const Exiv2::ExifData &exif = image->exifData();
    auto it = exif.findKey(Exiv2::ExifKey(exifKey(tag).toStdString()));
    if (it == exif.end()) return {};
    QByteArray bytes(int(it->size()), '\0');
    it->copy(reinterpret_cast<Exiv2::byte *>(bytes.data()), Exiv2::invalidByteOrder);
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString escapeText = QStringLiteral("tab\there\r\nnext \\ end");
const QString escapedText = QStringLiteral("tab\\there\\r\\nnext \\\\ end");
const QString wideText = QStringLiteral("Grüße 写真");

} // namespace

class TestBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readTagsListsEveryJpegWithItsTag_data();
    void readTagsListsEveryJpegWithItsTag();
    void writeTagsSetsTheTagAndKeepsTheOthers();
    void writeTagsReportsFilesItCannotWrite();
    void detailsGivesOneRowPerFile();
    void windowCommandsLeaveTheFilesAlone();
    void thumbnailsFollowTheViewersListing();
    void searchListsHitsUntilAFileEndsIt_data();
    void searchListsHitsUntilAFileEndsIt();
    void batchRunsGoInListOrderAndEndAtAFailure();
    void badArgumentsPrintNothing_data();
    void badArgumentsPrintNothing();

private:
    void makeTree(const QString &root);
    QTemporaryDir dir;
};

void TestBench::initTestCase()
{
    QVERIFY2(QFileInfo(benchProgram).isExecutable(), qPrintable(benchProgram));
    QVERIFY(dir.isValid());
    Exiv2::LogMsg::setHandler([](int, const char *) {});
    makeTree(dir.path() + "/tree");
}

// Files of a folder come before its subfolders; hidden entries and names outside the eight JPEG spellings are
// never listed.
void TestBench::makeTree(const QString &root)
{
    makeJpeg(root + "/a.jpg");
    setTags(root + "/a.jpg", {{40092, "Hello"}, {40091, "A title"}});
    makeJpeg(root + "/B.JPG");
    setTags(root + "/B.JPG", {{40092, escapeText}});
    makeJpeg(root + "/c.jpe");
    makeJpeg(root + "/d.jpeg");
    setTags(root + "/d.jpeg", {{40092, ""}, {40095, wideText}});
    QFile broken(root + "/e.jfif");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture at all");
    broken.close();
    makeJpeg(root + "/other.png");
    makeJpeg(root + "/photo.Jpg");
    makeJpeg(root + "/.hidden.jpg");
    makeJpeg(root + "/.secret/f.jpg");
    makeJpeg(root + "/Sub/g.JPEG");
    setTags(root + "/Sub/g.JPEG", {{40091, "Only a title"}});
    makeJpeg(root + "/Sub/deeper/h.jpg");
    setTags(root + "/Sub/deeper/h.jpg", {{40092, wideText}});
    makeJpeg(root + "/sub2/i.jpg");
}

void TestBench::readTagsListsEveryJpegWithItsTag_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("comment") << 40092
                             << QStringList{"a.jpg\tpresent\tHello",
                                            "B.JPG\tpresent\t" + escapedText,
                                            "c.jpe\tabsent",
                                            "d.jpeg\tpresent\t",
                                            "e.jfif\tnot-loaded",
                                            "Sub/g.JPEG\tabsent",
                                            "Sub/deeper/h.jpg\tpresent\t" + wideText,
                                            "sub2/i.jpg\tabsent"};
    QTest::newRow("title")
        << 40091
        << QStringList{"a.jpg\tpresent\tA title",  "B.JPG\tabsent",      "c.jpe\tabsent",
                       "d.jpeg\tabsent",           "e.jfif\tnot-loaded", "Sub/g.JPEG\tpresent\tOnly a title",
                       "Sub/deeper/h.jpg\tabsent", "sub2/i.jpg\tabsent"};
    QTest::newRow("subject") << 40095
                             << QStringList{"a.jpg\tabsent",
                                            "B.JPG\tabsent",
                                            "c.jpe\tabsent",
                                            "d.jpeg\tpresent\t" + wideText,
                                            "e.jfif\tnot-loaded",
                                            "Sub/g.JPEG\tabsent",
                                            "Sub/deeper/h.jpg\tabsent",
                                            "sub2/i.jpg\tabsent"};
}

void TestBench::readTagsListsEveryJpegWithItsTag()
{
    QFETCH(int, tag);
    QFETCH(QStringList, expected);

    // A trailing slash on the folder must not change the relative paths.
    for (const QString &root : {dir.path() + "/tree", dir.path() + "/tree/"}) {
        Run run = runBench({"read-tags", root, QString::number(tag)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines, expected);
        QRegularExpression summary(
            QStringLiteral("^%1 files in [0-9.]+ s \\([0-9]+ files/s\\)\\n$").arg(expected.size()));
        QVERIFY2(summary.match(run.err).hasMatch(), qPrintable(run.err));
    }
}

void TestBench::writeTagsSetsTheTagAndKeepsTheOthers()
{
    QString root = dir.path() + "/write";
    makeTree(root);
    QByteArray broken = fileBytes(root + "/e.jfif");
    QString text = "Keywords: " + escapeText + " " + wideText;

    Run run = runBench({"write-tags", root, "40094", text});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, (QStringList{"a.jpg\twritten", "B.JPG\twritten", "c.jpe\twritten", "d.jpeg\twritten",
                                     "e.jfif\tfailed", "Sub/g.JPEG\twritten", "Sub/deeper/h.jpg\twritten",
                                     "sub2/i.jpg\twritten"}));
    QVERIFY(run.err.contains("8 files in "));

    for (const QString &name : {"a.jpg", "B.JPG", "c.jpe", "d.jpeg", "Sub/g.JPEG", "Sub/deeper/h.jpg"})
        QCOMPARE(tagBytes(root + "/" + name, 40094), xpBytes(text));
    QCOMPARE(tagBytes(root + "/a.jpg", 40092), xpBytes("Hello"));
    QCOMPARE(tagBytes(root + "/a.jpg", 40091), xpBytes("A title"));
    QCOMPARE(tagBytes(root + "/d.jpeg", 40095), xpBytes(wideText));
    QCOMPARE(tagBytes(root + "/Sub/g.JPEG", 40091), xpBytes("Only a title"));
    QCOMPARE(fileBytes(root + "/e.jfif"), broken);
    QVERIFY(tagBytes(root + "/photo.Jpg", 40094).isNull());
    QVERIFY(tagBytes(root + "/.secret/f.jpg", 40094).isNull());

    Run reread = runBench({"read-tags", root, "40094"});
    QCOMPARE(reread.exitCode, 0);
    QCOMPARE(reread.lines.size(), 8);
    QString escaped = "Keywords: " + escapedText + " " + wideText;
    for (const QString &line : reread.lines)
        QVERIFY2(line.endsWith("\tpresent\t" + escaped) || line == "e.jfif\tnot-loaded", qPrintable(line));
}

void TestBench::writeTagsReportsFilesItCannotWrite()
{
    QString root = dir.path() + "/readonly";
    makeJpeg(root + "/locked.jpg");
    setTags(root + "/locked.jpg", {{40092, "Kept"}});
    makeJpeg(root + "/open.jpg");
    QFile::setPermissions(root + "/locked.jpg", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QByteArray before = fileBytes(root + "/locked.jpg");

    Run run = runBench({"write-tags", root, "40092", "New"});
    QFile::setPermissions(root + "/locked.jpg", QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, (QStringList{"locked.jpg\tfailed", "open.jpg\twritten"}));
    QCOMPARE(fileBytes(root + "/locked.jpg"), before);
    QCOMPARE(tagBytes(root + "/open.jpg", 40092), xpBytes("New"));
}

void TestBench::detailsGivesOneRowPerFile()
{
    QString root = dir.path() + "/details";
    makeJpeg(root + "/wide.jpg", 40, 30);
    makeJpeg(root + "/deep/tall.jpg", 9, 21);
    // Bytes after the end of the picture change the size, not the picture.
    QFile tall(root + "/deep/tall.jpg");
    QVERIFY(tall.open(QIODevice::Append));
    tall.write(QByteArray(1536 - tall.size(), '\0'));
    tall.close();

    Run run = runBench({"details", root});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 2);
    QStringList wide = run.lines[0].split(u'\t');
    QStringList deep = run.lines[1].split(u'\t');
    QCOMPARE(wide.size(), 5);
    QCOMPARE(deep.size(), 5);
    QCOMPARE(wide.mid(0, 3), (QStringList{"wide.jpg", "40", "30"}));
    QCOMPARE(wide[3], QString::number(QFileInfo(root + "/wide.jpg").size()) + " bytes");
    QCOMPARE(deep.mid(0, 4), (QStringList{"tall.jpg", "9", "21", "1.50 KB"}));
    QVERIFY(!wide[4].isEmpty());
    QVERIFY(run.err.contains("2 files in "));
}

void TestBench::thumbnailsFollowTheViewersListing()
{
    const QString root = dir.path() + "/thumbnails";
    makeJpeg(root + "/b wide.jpg", 300, 100);
    makeJpeg(root + "/c.jfif");
    makeJpeg(root + "/sub/d.jpg");
    QFile broken(root + "/a.JPG");
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("no picture") > 0);
    broken.close();
    const QString out = dir.path() + "/saved";
    QVERIFY(QDir().mkpath(out));

    Run run = runBench({"thumbnails", "--save", out, root});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, (QStringList{"a.JPG\tfailed", "b wide.jpg\tmade\t126x42"}));
    QCOMPARE(QImage(out + "/b wide.jpg.png").size(), QSize(128, 128));
    QCOMPARE(QDir(out).entryList(QDir::Files).size(), 1);
    QCOMPARE(runBench({"thumbnails", "--full-decode", root}).lines, run.lines);
}

void TestBench::searchListsHitsUntilAFileEndsIt_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    const QString tree = dir.path() + "/tree";
    const QString ended = "ended-at\te.jfif";
    QTest::newRow("any case") << QStringList{tree, "40092", "HELLO"} << QStringList{"a.jpg", ended};
    QTest::newRow("case sensitive") << QStringList{"--case-sensitive", tree, "40092", "HELLO"}
                                    << QStringList{ended};
    QTest::newRow("folder alone") << QStringList{"--no-subfolders", tree + "/Sub", "40091", "title"}
                                  << QStringList{"g.JPEG"};
}

void TestBench::searchListsHitsUntilAFileEndsIt()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    Run run = runBench(QStringList{"search"} + args);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, expected);
}

void TestBench::batchRunsGoInListOrderAndEndAtAFailure()
{
    const QString root = dir.path() + "/batch";
    for (const char *name : {"src/a.jpg", "src/b.jpg", "src/c.jpg", "dst/a.jpg"})
        makeJpeg(root + "/" + name);
    const QByteArray kept = fileBytes(root + "/dst/a.jpg");
    Run resized = runBench({"batch-resize", "--keep-existing", root + "/src", root + "/dst", "8", "6"});
    QCOMPARE(resized.lines, (QStringList{"a.jpg\tskipped", "b.jpg\twritten", "c.jpg\twritten"}));
    QCOMPARE(fileBytes(root + "/dst/a.jpg"), kept);
    QCOMPARE(QImage(root + "/dst/b.jpg").size(), QSize(8, 6));

    QFile::setPermissions(root + "/src/b.jpg", QFile::ReadOwner);
    const QByteArray after = fileBytes(root + "/src/c.jpg");
    Run edited = runBench({"batch-edit", root + "/src", "40091", "New"});
    QCOMPARE(edited.lines, (QStringList{"a.jpg\twritten", "b.jpg\tfailed"}));
    QVERIFY(edited.err.contains("the run ended at file 2 of 3"));
    QCOMPARE(fileBytes(root + "/src/c.jpg"), after);
}

void TestBench::badArgumentsPrintNothing_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"list", "missing-folder"};
    QTest::newRow("tag below the five") << QStringList{"read-tags", "missing-folder", "40090"};
    QTest::newRow("tag above the five") << QStringList{"read-tags", "missing-folder", "40096"};
    QTest::newRow("tag not a number") << QStringList{"read-tags", "missing-folder", "XPComment"};
    QTest::newRow("write without text") << QStringList{"write-tags", "missing-folder", "40092"};
    QTest::newRow("details with a tag") << QStringList{"details", "missing-folder", "40092"};
    QTest::newRow("preview of a missing file") << QStringList{"preview", "missing.jpg"};
    QTest::newRow("resize of a missing file") << QStringList{"resize", "missing.jpg", "8", "6"};
    QTest::newRow("thumbnails without a folder") << QStringList{"thumbnails", "--save", "out"};
    QTest::newRow("search without words") << QStringList{"search", "missing-folder", "40092"};
    QTest::newRow("batch edit without text") << QStringList{"batch-edit", "missing-folder", "40092"};
    QTest::newRow("batch resize without height") << QStringList{"batch-resize", "src", "dst", "8"};
}

// The window commands work on the files as the windows do, but the user's settings and the picture resized
// stay as they were.
void TestBench::windowCommandsLeaveTheFilesAlone()
{
    const QString root = dir.path() + "/window";
    makeJpeg(root + "/a.jpg", 64, 48);
    makeJpeg(root + "/sub/b.jpg");
    const QByteArray before = fileBytes(root + "/a.jpg");
    QCOMPARE(runBench({"fill", root}).lines, QStringList{"2"});
    QVERIFY(runBench({"preview", root + "/a.jpg"}).err.contains(QRegularExpression("median [0-9.]+ s")));
    QCOMPARE(runBench({"resize", root + "/a.jpg", "32", "24"}).lines, QStringList{"resized"});
    QCOMPARE(fileBytes(root + "/a.jpg"), before);
    QVERIFY(!QFileInfo::exists(
        QSettings(QSettings::IniFormat, QSettings::UserScope, "glossmark", "glossmark").fileName()));
}

void TestBench::badArgumentsPrintNothing()
{
    QFETCH(QStringList, args);
    Run run = runBench(args);
    QVERIFY(run.exitCode > 0);
    QVERIFY(run.lines.isEmpty());
    QVERIFY(run.err.contains("usage"));
}

QTEST_GUILESS_MAIN(TestBench)
#include "tst_bench.moc"
