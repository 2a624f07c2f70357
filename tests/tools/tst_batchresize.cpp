// Tests of the batch runs: which files a folder gives, which inputs the Resize command refuses, and runs that
// never touch a source or a file to be kept; and of the "Batch Resize" window as a user drives it from the
// main window's menu: its messages, a run with Stop, a failing file, and closing the window during a run.
#include "common/testfiles.h"
#include "controls/progressbar/styledprogressbar.h"
#include "controls/styledbutton/styledbutton.h"
#include "core/exiv2_helpers.h"
#include "core/fixtures.h"
#include "core/imagefile.h"
#include "core/tiff_helpers.h"
#include "core/writefile.h"
#include "main/main_helpers.h"
#include "platform/tagsaving.h"
#include "tools/batchedit.h"
#include "tools/batchprogress.h"
#include "tools/batchresize.h"
#include "tools/thumbnails.h"
#include "tools/toolfactories.h"

#include <QCheckBox>
#include <QComboBox>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace MainWindowFixture;

class TestBatchResize : public QObject
{
    Q_OBJECT
    AppContext app_; // the application object that holds the windows and the seams the test sets
    Record record_;

    // The window as the Batch Resize command opens it, started from src (or another source) to dst (or
    // another destination) at 8 x 6.
    QWidget *startResize(const QString &source = "src", bool subfolders = false,
                         const QString &destination = "dst", bool keepExisting = false)
    {
        QWidget *window = fromMenu(open(app_), "batchResizeAction", Forms::Window::BatchResize);
        QDir().mkpath(path(source));
        QDir().mkpath(path(destination));
        control<QCheckBox>(window, "includeSubfoldersBox")->setChecked(subfolders);
        if (keepExisting) QTest::mouseClick(control<QCheckBox>(window, "keepExistingBox"), Qt::LeftButton);
        control<QLineEdit>(window, "sourceBox")->setText(path(source));
        control<QLineEdit>(window, "destinationBox")->setText(path(destination));
        control<QLineEdit>(window, "widthBox")->setText("8");
        control<QLineEdit>(window, "heightBox")->setText("6");
        emit control<StyledButton>(window, "resizeButton")->Click();
        return window;
    }
    static bool runEnded(QWidget *window)
    {
        return QTest::qWaitFor([&] { return !control<StyledButton>(window, "stopButton")->isEnabled(); }) &&
               control<StyledButton>(window, "resizeButton")->isEnabled();
    }
    // Every file of src resized into the destination, written in order; the outcomes as letters: W written,
    // S skipped, F failed, T name taken, P passed over.
    QString resizeAll(const QString &destination, QSize size = QSize(8, 6), bool keepExisting = false)
    {
        BatchResize::Run run(BatchResize::listFiles(path("src"), 0), path(destination), size,
                             app_.pictureBudget);
        QString outcomes;
        while (!run.atEnd())
            outcomes += "WSFTP"[int(run.writeNext(keepExisting))];
        return outcomes;
    }
    static QStringList written() { return QDir(path("dst")).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void initTestCase() { ToolFactories::registerToolLibrary(app_); }
    void init() { record(app_, record_); }
    void cleanup() { reset(app_); }

    void listsTheFoldersJpegFiles_data()
    {
        QTest::addColumn<QString>("typed"); // "@" stands for the test's folder
        QTest::addColumn<int>("subfolders");
        QTest::addColumn<QStringList>("edit");
        QTest::addColumn<QStringList>("resize");
        const QStringList alone{"/.hidden.jpg", "/a.jpg", "/b.JPG", "/xjpg"};
        const QStringList under{"/a.jpg", "/b.JPG", "/xjpg", "/S1/c.jpeg", "/S2/d.jpg", "/S2/T/e.jfif"};
        QTest::newRow("alone, hidden included") << "@" << 0 << alone << alone;
        QTest::newRow("trailing slash")
            << "@/" << 0 << alone << QStringList{"//.hidden.jpg", "//a.jpg", "//b.JPG", "//xjpg"};
        QTest::newRow("subfolders after the folder's own") << "@" << 1 << under << under;
        QTest::newRow("grey box") << "@" << 2 << QStringList() << QStringList();
    }
    void listsTheFoldersJpegFiles()
    {
        QFETCH(QString, typed);
        QFETCH(int, subfolders);
        pictures({"a.jpg", "b.JPG", "xjpg", "c.Jpg", ".hidden.jpg", "S1/c.jpeg", "S2/d.jpg", "S2/T/e.jfif",
                  ".H/f.jpg"});
        Fixtures::writeText(path("notes.txt"));
        typed.replace("@", path(""));
        QTEST(BatchEdit::listFiles(typed, subfolders).replaceInStrings(path(""), ""), "edit");
        QTEST(BatchResize::listFiles(typed, subfolders).replaceInStrings(path(""), ""), "resize");
    }

    // The sizes' own messages are the main window's, whose test goes through them.
    void refusesTheFirstMissingInput()
    {
        const QString folder = path(""), none = path("none");
        const struct
        {
            const char *source;
            QString destination, width, height, message;
        } rows[] = {
            {"", "", "", "", " Please select input folder."},
            {"src", "", "", "", " Please select output folder."},
            {"src", folder, "", "5", " Invalid Picture Width. Please try again."},
            {"src", none, "5", "5", "Destination directory does not exist. Please try again."},
            {"none", folder, "5", "5", ""}, // the source is not tested
        };
        for (const auto &[source, destination, width, height, message] : rows)
            QCOMPARE(BatchResize::inputError(source, destination, width, height), message);
    }

    void showsEachFilesShareRoundedToEven()
    {
        QStringList eight;
        for (int i = 0; i < 8; ++i)
            eight.append(BatchProgress::percentText(i, 8));
        QCOMPARE(eight.join(' '), "12% 25% 38% 50% 62% 75% 88% 100%");
    }

    // Links in the destination (another user may plant them in a shared folder): each is replaced by the
    // new picture (with its Exif pixel size), and what it points to, a source among them, stays byte for
    // byte; kept ones stay links.
    // The source folder itself as the destination ends the run at its first file.
    void replacesLinksInTheDestinationNeverWhatTheyPointTo()
    {
        pictures({"src/a.jpg", "src/b.jpg", "src/c.jpg"});
        writeFixture(path("src/b.jpg"),
                     TestTiff::cameraJpeg(true, {}, TestFiles::contentOf(path("src/b.jpg"))));
        const QString archived = Fixtures::writePicture(path("archive/b.jpg"), 40, 30);
        const QByteArray archive = TestFiles::contentOf(archived),
                         a = TestFiles::contentOf(path("src/a.jpg"));
        QVERIFY(QDir().mkpath(path("dst")));
        QVERIFY(QFile::link("../src/a.jpg", path("dst/a.jpg")));
        QVERIFY(QFile::link("../archive/b.jpg", path("dst/b.jpg")));
        QVERIFY(QFile::link("../nowhere/c.jpg", path("dst/c.jpg")));
        for (const bool keepExisting : {true, false}) {
            QCOMPARE(resizeAll("dst", QSize(8, 6), keepExisting), keepExisting ? "SSS" : "WWW");
            for (const char *name : {"dst/a.jpg", "dst/b.jpg", "dst/c.jpg"})
                QCOMPARE(QFileInfo(path(name)).isSymLink(), keepExisting);
        }
        QCOMPARE(resizeAll("src"), "F");
        QCOMPARE(TestFiles::contentOf(archived), archive);
        QCOMPARE(TestFiles::contentOf(path("src/a.jpg")), a);
        QVERIFY(!QFileInfo::exists(path("nowhere/c.jpg")));
        QCOMPARE(Fixtures::pictureSize(path("dst/b.jpg")), QSize(8, 6));
        QCOMPARE(Exiv2Oracle::pixelDimensions(Exiv2Oracle::dump(TestFiles::contentOf(path("dst/b.jpg")))),
                 QSize(8, 6));
    }

    // As a batch edit, a run from a folder anyone may write follows the links that this user made, and passes
    // over those that other users planted (to private pictures outside it), in that folder or in one of
    // their own inside it, which would copy those pictures where the other users may see them: the end of
    // the run says how many it passed. A picture gets no permission bit its source lacks, also where it
    // replaces a file.
    void passesOverLinksThatAnotherUserMade()
    {
        if (::geteuid() != 0) QSKIP("needs root, to give links to other users");
        const QStringList sources = pictures(
            {"private/mine.jpg", "private/owners.jpg", "private/planted.jpg", "private/own.jpg", "shared/a.jpg"});
        QVERIFY(Fixtures::plantLinks(path("shared")));
        QVERIFY(QFile::setPermissions(sources[0], QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(sources[4], QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        Fixtures::writePicture(path("dst/mine.jpg"), 4, 4);
        QVERIFY(QFile::setPermissions(path("dst/mine.jpg"), QFile::ReadOwner | QFile::WriteOwner |
                                                                QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(runEnded(startResize("shared", true)));
        QCOMPARE(said(record_),
                 QStringList{"3 files were left out because they are links that other users made. | Glossmark 1.0"});
        QCOMPARE(written(), QStringList({"a.jpg", "mine.jpg"}));
        const auto mode = [](const char *name) {
            struct stat st;
            return ::stat(QFile::encodeName(path(name)).constData(), &st) == 0 ? st.st_mode & 0777 : 0777;
        };
        QCOMPARE(mode("dst/a.jpg"), 0640 & umaskedFileMode());
        QCOMPARE(mode("dst/mine.jpg"), 0600 & umaskedFileMode());
    }

    // 40 files, more than the writes begun ahead: each file takes its new tag only when the run comes to it,
    // a run destroyed between two files leaves the rest as they were and no temporary behind, a text changed
    // during the run applies from the next file on, and a file that cannot be written ends the run there.
    void batchEditWritesAheadButRenamesInOrder()
    {
        QStringList names;
        for (int i = 0; i < 40; ++i)
            names << QString("p%1.jpg").arg(i, 2, 10, QChar('0'));
        const QStringList files = pictures(names);
        const auto title = [&](int i) { return ImageFile::readXpTag(files[i], ImageFile::XPTitle).text; };
        const auto temporaries = [&] {
            return QDir(path("")).entryList(QDir::Files | QDir::Hidden).filter(".glossmark-").size();
        };
        const QByteArray last = TestFiles::contentOf(files[39]);
        {
            BatchEdit::Run run(BatchEdit::listFiles(path(""), 0));
            QVERIFY(run.writeNext(ImageFile::XPTitle, "first"));
            QCOMPARE(title(0), "first");
            QCOMPARE(title(1), "");
            QVERIFY(temporaries() > 0);
        }
        QCOMPARE(temporaries(), 0);
        QCOMPARE(title(1), "");

        QFile::setPermissions(files[30], QFile::ReadOwner);
        BatchEdit::Run run(BatchEdit::listFiles(path(""), 0));
        for (int i = 0; i < 3; ++i)
            QVERIFY(run.writeNext(ImageFile::XPTitle, "a"));
        while (!run.atEnd())
            run.writeNext(ImageFile::XPTitle, "b");
        QVERIFY(run.failed());
        QCOMPARE(run.next(), 30);
        QCOMPARE(temporaries(), 0);
        QStringList titles;
        for (int i = 0; i < 32; ++i)
            titles << title(i);
        QCOMPARE(titles.join(' '), ("a a a" + QString(" b").repeated(27) + "  "));
        QCOMPARE(TestFiles::contentOf(files[39]), last);
    }

    // A disk with room for a few temporaries, or a descriptor limit that leaves room for a few files open,
    // not for all the writes a run begins ahead: those wait for the ones before them, and the run writes
    // every file. Without a descriptor for even one write, or for its folder's listing, the run says so, not
    // that the disk is full. With none to spare for a thread, a batch resize and a thumbnail loader make
    // every picture on their own.
    void runsWaitForRoom_data()
    {
        QTest::addColumn<QString>("run"); // "edit", "resize" or "thumbnails"
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("descriptors"); // the limit during the run; 0 leaves it
        QTest::addColumn<int>("free");        // of them, the others held open; -1 holds none
        QTest::addColumn<int>("written");     // or made
        QTest::newRow("a nearly full disk") << "edit" << 8 << 0 << -1 << 8;
        QTest::newRow("64 descriptors") << "edit" << 100 << 64 << -1 << 100;
        QTest::newRow("64 descriptors, three of them free") << "edit" << 100 << 64 << 3 << 100;
        QTest::newRow("64 descriptors, one of them free") << "edit" << 100 << 64 << 1 << 0;
        QTest::newRow("64 descriptors, none free for the listing") << "edit" << 100 << 64 << 0 << 0;
        QTest::newRow("a resize, three of 64 descriptors free") << "resize" << 20 << 64 << 3 << 20;
        QTest::newRow("thumbnails, three of 64 descriptors free") << "thumbnails" << 20 << 64 << 3 << 20;
    }
    void runsWaitForRoom()
    {
        QFETCH(QString, run);
        QFETCH(int, files);
        QFETCH(int, descriptors);
        QFETCH(int, free);
        QFETCH(int, written);
        const ScratchFileSystem disk("tmpfs", {descriptors ? "size=64m" : "size=2m"});
        if (!disk.why().isEmpty()) QSKIP(qPrintable(disk.why()));
        QRandomGenerator random(3);
        QByteArray trailer(150 * 1024, Qt::Uninitialized);
        for (char &byte : trailer)
            byte = char(random.generate());
        QStringList pictures;
        for (int i = 0; i < files; ++i) {
            pictures << Fixtures::writePicture(disk.filePath(QString("p%1.jpg").arg(i)), 16, 12);
            QFile picture(pictures.back());
            QVERIFY(picture.open(QIODevice::Append) && picture.write(trailer) == trailer.size());
        }
        QVERIFY(QDir().mkpath(disk.filePath("out")));
        struct rlimit limit;
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const struct rlimit lowered = {rlim_t(descriptors), limit.rlim_max};
        if (descriptors) QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        std::vector<int> held;
        for (int fd; free >= 0 && (fd = ::dup(0)) >= 0;)
            held.push_back(fd);
        for (int i = 0; i < free && !held.empty(); ++i) {
            ::close(held.back());
            held.pop_back();
        }
        qsizetype done = 0;
        ImageFile::TagWriteFailure failure = ImageFile::TagWriteFailure::None;
        bool listingCut = false;
        if (run == "edit") {
            BatchEdit::Run edit(BatchEdit::listFiles(disk.path(), 0, &listingCut));
            while (!edit.atEnd())
                edit.writeNext(ImageFile::XPTitle, "room");
            done = edit.next();
            failure = edit.failure();
        } else if (run == "resize") {
            BatchResize::Run resize(pictures, disk.filePath("out"), QSize(8, 6), app_.pictureBudget);
            while (!resize.atEnd())
                resize.writeNext(false);
            done = resize.next();
        } else {
            Thumbnails::Loader loader(pictures, app_.pictureBudget, 0);
            for (int i = 0; i < files; ++i)
                done += loader.take(i).has_value();
        }
        for (const int fd : held)
            ::close(fd);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        QCOMPARE(done, written);
        if (run == "resize")
            QCOMPARE(QDir(disk.filePath("out")).entryList(QDir::Files | QDir::Hidden).size(), written);
        if (run != "edit") return;
        QCOMPARE(ImageFile::readXpTag(pictures.back(), ImageFile::XPTitle).text,
                 written == files ? "room" : "");
        if (written < files) // told by the listing where it met the limit, else by the write
            QCOMPARE(listingCut ? "listing cut" : TagSaving::whyNotWritten(failure, disk.filePath("p0.jpg")),
                     free == 0 ? "listing cut" : "too many files are open at once");
    }

    // The second file's destination is read-only: the first is written, the failing one and those after it
    // are not; a size beyond the decoder's limit fails at the first file.
    void endsAtAFileThatFails()
    {
        pictures({"src/1.jpg", "src/2.jpg", "src/3.jpg"});
        const QByteArray kept = TestFiles::contentOf(Fixtures::writePicture(path("dst/2.jpg"), 4, 4));
        QFile::setPermissions(path("dst/2.jpg"), QFile::ReadOwner);
        QCOMPARE(resizeAll("dst"), "WF");
        QCOMPARE(TestFiles::contentOf(path("dst/2.jpg")), kept);
        QCOMPARE(QDir(path("dst")).entryList(QDir::Files | QDir::Hidden).size(), 2);
        QVERIFY(QDir().mkpath(path("huge")));
        QCOMPARE(resizeAll("huge", QSize(60000, 60000)), "F");
    }

    void saysWhyItWritesNoMore_data()
    {
        // Of src, with its subfolders where a name has one; a name after "!" is no picture, after "~" one cut
        // off. Option "stop": Stop clicked as the run starts; "after a run": one into dst came first;
        // "sticky": dst is a sticky folder of another user's, and a.jpg there a stranger's link.
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("existing"); // pictures in dst before the run
        QTest::addColumn<QString>("option");       // "keep": Do not overwrite files; "read-only": dst is
        QTest::addColumn<QStringList>("written");  // in dst
        QTest::addColumn<QString>("said");         // "@" stands for the test's folder
        const QStringList abc{"a.jpg", "b.jpg", "c.jpg"};
        QTest::newRow("nothing to resize") << QStringList() << "dst" << QStringList() << "" << QStringList()
                                           << " No picture files to resize. Please try again. | Error";
        QTest::newRow("a picture cut off ends the run")
            << QStringList{"a.jpg", "~b.jpg", "c.jpg"} << "dst" << QStringList() << "" << QStringList{"a.jpg"}
            << " The picture \"@/src/b.jpg\" could not be resized: its file ends before the picture does. | Error";
        QTest::newRow("a name the run wrote is not written again")
            << QStringList{"x/p.jpg", "!y/p.jpg", "z/q.jpg", "z/x/p.jpg"} << "dst" << QStringList() << ""
            << QStringList{"p.jpg", "q.jpg"}
            << "2 pictures were left out because an earlier picture of the run has their name. | Glossmark "
               "1.0";
        QTest::newRow("names kept") << abc << "dst" << QStringList{"a.jpg", "c.jpg"} << "keep" << abc
                                    << "2 pictures were not written: the files of their names in the "
                                       "destination folder were left as they were. | Glossmark 1.0";
        QTest::newRow("the destination is the source folder")
            << abc << "src" << QStringList() << "after a run" << abc
            << " The destination folder \"@/src\" is the folder of the pictures to resize: choose another "
               "destination folder. | Error";
        QTest::newRow("the destination, a subfolder, holds a source picture: nothing is written there")
            << QStringList{"a.jpg", "out/c.jpg"} << "src/out" << QStringList() << "" << QStringList()
            << " The destination folder \"@/src/out\" holds \"@/src/out/c.jpg\", one of the pictures to "
               "resize: choose another destination folder. | Error";
        QTest::newRow("another user's link in a sticky folder")
            << abc << "dst" << QStringList() << "sticky" << QStringList()
            << " The resized picture could not be written to \"@/dst/a.jpg\": it is a link that another user "
               "made there, and the folder lets only them replace it. | Error";
        QTest::newRow("Yes to Stop ends the run before the next file")
            << abc << "dst" << QStringList{"b.jpg"} << "stop" << QStringList{"a.jpg", "b.jpg"}
            << "Do you want to stop the process? | Picture Resizing...";
        QTest::newRow("a destination that cannot be written")
            << abc << "dst" << QStringList() << "read-only" << QStringList()
            << " The destination folder \"@/dst\" cannot be written. | Error";
    }
    void saysWhyItWritesNoMore()
    {
        QFETCH(QStringList, sources);
        QFETCH(QString, destination);
        QFETCH(QStringList, existing);
        QFETCH(QString, option);
        QFETCH(QStringList, written);
        QFETCH(QString, said);
        for (const QString &name : sources) {
            if (name.startsWith('!'))
                Fixtures::writeText(path("src/" + name.mid(1)));
            else
                pictures({"src/" + name.mid(name.startsWith('~'))});
            if (QFile cut(path("src/" + name.mid(1))); name.startsWith('~')) QVERIFY(cut.resize(cut.size() - 10));
        }
        QHash<QString, QByteArray> kept;
        for (const QString &name : existing)
            kept[name] = TestFiles::contentOf(Fixtures::writePicture(path("dst/" + name), 4, 4));
        QDir().mkpath(path("dst"));
        if (option == "sticky") {
            if (::geteuid() != 0) QSKIP("needs root, to give the folder and the link to other users");
            const QByteArray folder = QFile::encodeName(path("dst")), link = folder + "/a.jpg";
            QVERIFY(::symlink("../nowhere/a.jpg", link.constData()) == 0 &&
                    ::lchown(link.constData(), Fixtures::Stranger, 0) == 0 &&
                    ::chown(folder.constData(), Fixtures::FolderOwner, 0) == 0 &&
                    ::chmod(folder.constData(), 01777) == 0);
        }
        std::optional<Fixtures::PermissionBitsBind> bitsBind;
        if (option == "read-only" || option == "sticky") {
            bitsBind.emplace();
            if (!bitsBind->why().isEmpty()) QSKIP(qPrintable(bitsBind->why()));
            if (option == "read-only") QFile::setPermissions(path("dst"), QFile::ReadOwner | QFile::ExeOwner);
        }
        record_.answer = MsgBox::Yes;
        const bool subfolders = sources.join(' ').contains('/');
        if (option == "after a run") QVERIFY(runEnded(startResize("src", subfolders)));
        QWidget *window = startResize("src", subfolders, destination, option == "keep");
        if (option == "stop") emit control<StyledButton>(window, "stopButton")->Click();
        QVERIFY(runEnded(window));
        bitsBind.reset();
        QFile::setPermissions(path("dst"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(TestBatchResize::written(), written);
        QCOMPARE(MainWindowFixture::said(record_), QStringList{said.replace("@", path(""))});
        for (const QString &name : written)
            if (kept.contains(name))
                QCOMPARE(TestFiles::contentOf(path("dst/" + name)), kept[name]);
            else
                QCOMPARE(Fixtures::pictureSize(path("dst/" + name)), QSize(8, 6));
        if (destination == "src/out") QCOMPARE(QDir(path("src/out")).entryList(QDir::Files), QStringList{"c.jpg"});
        // The bar and the share beside it show the files done, none of a run refused.
        const int done = control<StyledProgressBar>(window, "progressBar")->value();
        auto *percent = control<QLabel>(window, "percentLabel");
        QCOMPARE(percent->isVisible() ? percent->text() : "",
                 done > 0 ? BatchProgress::percentText(done - 1, sources.size()) : "");
        if (option == "stop") QCOMPARE(done, 0);
    }

    // A camera's folder path, longer than the list is wide, shows whole in the list's width, and whole as a
    // tip.
    void aCameraPathFitsTheFileList()
    {
        const QString camera = "Pictures from the camera/2024-06 Holiday in the mountains/DCIM/100CANON";
        const QString photo = pictures({camera + "/IMG_1234.JPG"}).first();
        QWidget *window = startResize(camera);
        QVERIFY(runEnded(window));
        auto *list = control<QListWidget>(window, "sourceList");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->toolTip(), photo);
        QVERIFY(list->visualItemRect(list->item(0)).right() < list->viewport()->width());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
    }

    // The quick-size box, typed into as a user does, takes only digits and makes a number above 100 "100",
    // selected; the size boxes get what it shows for the selected source. Its rules on pastes and completion
    // are the main window's, whose test goes through them.
    void quickSizeAppliesWhatItShows()
    {
        Fixtures::writePicture(path("src/a.jpg"), 1000, 333);
        QWidget *window = startResize();
        QVERIFY(runEnded(window));
        control<QListWidget>(window, "sourceList")->setCurrentRow(0);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *quick = control<QComboBox>(window, "quickSizeBox");
        quick->setFocus();
        quick->lineEdit()->selectAll();
        QTest::keyClicks(quick, "x15%0");
        QCOMPARE(quick->currentText() + " " + quick->lineEdit()->selectedText(), QString("100 100"));
        QCOMPARE(control<QLineEdit>(window, "widthBox")->text() + "x" +
                     control<QLineEdit>(window, "heightBox")->text(),
                 QString("1000x333"));
    }

    void closingDuringARunWritesNoMoreFiles()
    {
        pictures({"src/a.jpg", "src/b.jpg", "src/c.jpg"});
        startResize()->close();
        QVERIFY(unloaded(app_, Forms::Window::BatchResize));
        QCOMPARE(written(), QStringList{"a.jpg"});
    }
};

QTEST_MAIN(TestBatchResize)
#include "tst_batchresize.moc"
